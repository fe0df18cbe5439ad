// The skin elements under Wine: registration, the refresh walk over a snapshot, windows leaving
// when destroyed, the person-list and caption elements loaded from the picture library, and a
// reload of the variant skin after which every registered window is told once.
#include "Bar_Bitmaps.h"
#include "CaptionShowElements.h"
#include "DibCanvas.h"
#include "Module.h"
#include "PaneShowElements.h"
#include "PersonListShowElements.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "SkinTesting.h"
#include "WidgetMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class SkinElementTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_top.IsWindow());
        ShowWindow(m_top.GetHwnd(), SW_SHOWNA);  // hidden windows keep no update region
        for (auto& window : m_windows) window = std::make_unique<CSkinListener>(m_top.GetHwnd());
    }
    HWND Redraw(int k) const { return m_windows[k]->GetHwnd(); }
    std::vector<HWND> Order(const CMFCShowElement& element) const {
        std::vector<HWND> out;
        for (const auto& pair : element.GetWindows().Pairs()) out.push_back(pair.redraw);
        return out;
    }

    CSkinListener m_top;
    std::unique_ptr<CSkinListener> m_windows[4];
    CSkinListener m_notify[3];  // top-level windows to tell
};

// A person-list element whose head-icon loading is the default library's, with a letter log.
class CHeadIconElement : public CPersonListShowElements {
public:
    std::string m_letters;
    std::string m_folder;

protected:
    BOOL LoadModule(char letter) override {
        m_letters += letter;
        const std::string path = m_folder + "\\room\\" + GetHeadBaseName() + letter + ".dll";
        HMODULE library = OpenResourceLibrary(path.c_str());
        if (library == nullptr) return FALSE;
        const long count = ReadElementNumber(library, kHeadIconCountString);
        for (long k = 0; k < count; ++k) {
            char name[32];
            wsprintfA(name, kHeadIconNamePattern, static_cast<int>(GetHeadIconCount() + k));
            AddHeadIcon(LoadIconA(library, name));
        }
        AddToHeadIconCount(count);
        AddHeadLibrary(library);
        return TRUE;
    }
};

}  // namespace

TEST_F(SkinElementTest, RegisteringKeepsOnePairPerWindowAndRemovingKeepsTheOrder) {
    CChatShowElements chat;
    chat.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    chat.AddWindow(Redraw(0), m_notify[1].GetHwnd());
    EXPECT_EQ(1u, chat.GetWindows().Size());
    chat.AddWindow(Redraw(1), m_notify[1].GetHwnd());
    chat.AddWindow(Redraw(2), m_notify[2].GetHwnd());
    chat.RemoveWindow(Redraw(3));
    EXPECT_EQ(3u, chat.GetWindows().Size());
    chat.RemoveWindow(Redraw(1));
    EXPECT_EQ((std::vector<HWND>{Redraw(0), Redraw(2)}), Order(chat));
    EXPECT_EQ(m_notify[2].GetHwnd(), chat.GetWindows().Pairs()[1].notify);
}

TEST_F(SkinElementTest, RefreshTellsThenRedrawsEachPairOnce) {
    CMFCShowElement element;
    element.Refresh();  // nothing registered: nothing happens
    std::vector<int> told;
    for (int k = 0; k < 3; ++k) {
        element.AddWindow(Redraw(k), m_notify[k].GetHwnd());
        m_notify[k].m_onSkinChanged = [&told, k] { told.push_back(k); };
        TakeUpdatePending(Redraw(k));
    }
    element.Refresh();
    EXPECT_EQ((std::vector<int>{0, 1, 2}), told);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(1, m_notify[k].m_nTold);
        EXPECT_TRUE(TakeUpdatePending(Redraw(k))) << k;
    }
}

TEST_F(SkinElementTest, RefreshWalksASnapshotOfTheRegisteredWindows) {
    CMFCShowElement element;
    for (int k = 0; k < 3; ++k) element.AddWindow(Redraw(k), m_notify[k].GetHwnd());
    // The first window's handler takes the second pair out and registers a fourth window.
    m_notify[0].m_onSkinChanged = [&] {
        element.RemoveWindow(Redraw(1));
        element.AddWindow(Redraw(3), m_notify[1].GetHwnd());
    };
    element.Refresh();
    EXPECT_EQ(1, m_notify[0].m_nTold);
    EXPECT_EQ(0, m_notify[1].m_nTold);  // removed before its turn, and the new pair waits
    EXPECT_EQ(1, m_notify[2].m_nTold);
    element.Refresh();
    EXPECT_EQ(2, m_notify[0].m_nTold);
    EXPECT_EQ(1, m_notify[1].m_nTold);
    EXPECT_EQ(2, m_notify[2].m_nTold);
}

TEST_F(SkinElementTest, DestroyedWindowsLeaveEveryElement) {
    CChatShowElements chat;
    CTreeShowElements tree;
    chat.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    chat.AddWindow(Redraw(1), m_notify[1].GetHwnd());
    tree.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    tree.AddWindow(Redraw(2), m_notify[2].GetHwnd());
    m_windows[0]->DestroyWindow();
    EXPECT_EQ((std::vector<HWND>{Redraw(1)}), Order(chat));
    EXPECT_EQ((std::vector<HWND>{Redraw(2)}), Order(tree));
    // A window to tell that goes takes its pairs along.
    m_notify[1].DestroyWindow();
    EXPECT_TRUE(chat.GetWindows().IsEmpty());
    // Children go with their parent: the hook sees only the parent.
    tree.AddWindow(Redraw(3), m_notify[2].GetHwnd());
    m_top.DestroyWindow();
    EXPECT_TRUE(tree.GetWindows().IsEmpty());
    tree.Refresh();
    EXPECT_EQ(0, m_notify[2].m_nTold);
}

TEST_F(SkinElementTest, TreeTabSplitterAndRoomElements) {
    CTabShowElements tab;
    tab.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    tab.AddWindow(Redraw(1), m_notify[1].GetHwnd());
    TakeUpdatePending(Redraw(0));
    tab.NotifyControls();
    EXPECT_EQ(1, m_notify[0].m_nTold);
    EXPECT_EQ(1, m_notify[1].m_nTold);
    EXPECT_FALSE(TakeUpdatePending(Redraw(0)));
    tab.Refresh();  // redraw only
    EXPECT_EQ(1, m_notify[0].m_nTold);
    EXPECT_TRUE(TakeUpdatePending(Redraw(0)));

    CRoomShowElements room;
    room.AddWindow(Redraw(2), m_notify[2].GetHwnd());
    room.CopyFrom(tab);  // replaces
    EXPECT_EQ((std::vector<HWND>{Redraw(0), Redraw(1)}), Order(room));
    CMFCShowElement plain;
    plain.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    plain.CopyFrom(tab);  // appends, duplicates included
    EXPECT_EQ((std::vector<HWND>{Redraw(0), Redraw(0), Redraw(1)}), Order(plain));
}

TEST_F(SkinElementTest, PersonListElementLoadsFromThePictureLibrary) {
    CResourceLibrary picture(PictureLibraryPath().c_str());
    ASSERT_TRUE(picture.IsOpen());
    CHeadIconElement element;
    element.m_folder = DistFolder();
    element.LoadSkin(picture.Get());
    EXPECT_EQ(ReadElementNumber(picture.Get(), kPictureListColour2), element.GetColor2());
    EXPECT_EQ(ReadElementNumber(picture.Get(), kPictureListValue1287), element.GetValue1287());
    EXPECT_EQ(16777215, element.GetValue1287());
    EXPECT_NE(nullptr, element.GetListBitmap());
    const long count = ReadElementNumber(picture.Get(), kPictureListIconCount);
    ASSERT_EQ(static_cast<size_t>(count), element.GetListIcons().size());
    for (HICON icon : element.GetListIcons()) {
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        const CBitmap colour(info.hbmColor), mask(info.hbmMask);
    }
    EXPECT_STREQ("head", element.GetHeadBaseName());

    // Head icons: 'a' loads, 'b' does not exist, and the walk stops there.
    element.LoadModules();
    EXPECT_EQ("ab", element.m_letters);
    ASSERT_EQ(1u, element.GetHeadLibraries().size());
    EXPECT_GT(element.GetHeadIconCount(), 0);
    EXPECT_EQ(static_cast<size_t>(element.GetHeadIconCount()), element.GetHeadIcons().size());
    EXPECT_NE(nullptr, element.GetHeadIcons().front());
    element.LoadModules();  // loaded already
    EXPECT_EQ("ab", element.m_letters);

    CPersonListShowElements copy;
    copy.CopyFrom(element);
    EXPECT_EQ(element.GetHeadIcons().size(), copy.GetHeadIcons().size());
    EXPECT_TRUE(copy.GetListIcons().empty());

    element.ReleaseResources();
    EXPECT_TRUE(element.GetListIcons().empty());
    EXPECT_EQ(nullptr, element.GetListBitmap());
    ASSERT_EQ(1u, element.GetHeadLibraries().size());  // the entry stays, emptied
    EXPECT_EQ(nullptr, element.GetHeadLibraries().front());
    element.LoadModules();
    EXPECT_EQ("ab", element.m_letters);
}

// The walk asks from 'a' on, stops at the first FALSE and never goes past 'j'; the base, which
// loads nothing, answers FALSE at once.
TEST_F(SkinElementTest, LoadModulesWalksTheLettersUntilALoadFails) {
    struct CCounting : CPersonListShowElements {
        std::string letters;
        bool useBase = false;
        char failAt = 0;  // the letter that gives FALSE; 0: every letter gives TRUE
        BOOL LoadModule(char letter) override {
            letters += letter;
            if (useBase) return CPersonListShowElements::LoadModule(letter);
            return letter == failAt ? FALSE : TRUE;
        }
    };
    struct SCase {
        const char* what;
        bool useBase;
        char failAt;
        const char* asked;
    };
    for (const SCase& c :
         {SCase{"the base", true, 0, "a"}, SCase{"every letter loads", false, 0, "abcdefghij"},
          SCase{"'c' fails", false, 'c', "abc"}, SCase{"'j' fails", false, 'j', "abcdefghij"}}) {
        CCounting element;
        element.useBase = c.useBase;
        element.failAt = c.failAt;
        element.LoadModules();
        EXPECT_EQ(c.asked, element.letters) << c.what;
        EXPECT_TRUE(element.GetHeadLibraries().empty()) << c.what;
    }
}

TEST_F(SkinElementTest, CaptionElementLoadsAndRepaintsTheMainFrame) {
    CResourceLibrary picture(PictureLibraryPath().c_str());
    ASSERT_TRUE(picture.IsOpen());
    CCaptionShowElements caption;
    caption.LoadSkin(picture.Get());
    for (int k = 1; k <= 5; ++k) EXPECT_NE(nullptr, caption.GetIcon(k)) << k;
    EXPECT_EQ(nullptr, caption.GetIcon(6));
    EXPECT_NE(nullptr, caption.GetBitmapA());
    EXPECT_NE(nullptr, caption.GetBitmapB());

    CSkinListener main;
    const HWND previousMain = GetMainWindow();
    SetMainWindow(main.GetHwnd());
    const auto frameRecomputations = [&main] {
        return std::count(main.m_messages.begin(), main.m_messages.end(),
                          static_cast<UINT>(WM_NCCALCSIZE));
    };
    const auto before = frameRecomputations();
    caption.Refresh();  // no control registered: only the frame is recomputed
    EXPECT_EQ(before + 1, frameRecomputations());
    caption.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    caption.AddWindow(Redraw(1), m_notify[1].GetHwnd());
    caption.Refresh();
    EXPECT_EQ(1, m_notify[0].m_nTold);
    EXPECT_EQ(0, m_notify[1].m_nTold);  // only the first window is told
    SetMainWindow(previousMain);
    caption.ReleaseResources();
    EXPECT_EQ(nullptr, caption.GetIcon(1));
    EXPECT_EQ(nullptr, caption.GetBitmapA());
}

// The reload the table window does on WM_RELOAD_SKIN, with the skin tree's refresh after it: the
// painters show the variant's look at once and every registered window is told exactly once.
TEST_F(SkinElementTest, VariantSkinReloadsAndEveryRegisteredWindowIsToldOnce) {
    CResourceLibrary skin(SkinLibraryPath(0).c_str());
    ASSERT_TRUE(skin.IsOpen());
    CBar_Bitmaps bar;
    bar.Load(skin.Get(), SkinNames::kPaneBar[0], SkinNames::kPaneBar[1], SkinNames::kPaneBar[2]);
    CChatShowElements chat;
    CPersonListShowElements list;
    chat.AddWindow(Redraw(0), m_notify[0].GetHwnd());
    list.AddWindow(Redraw(1), m_notify[1].GetHwnd());
    list.AddWindow(Redraw(2), m_notify[2].GetHwnd());

    CDibCanvas before(200, 24, RGB(255, 0, 255));
    bar.DrawTiled(before.GetDC(), 0, 0, 200);
    ASSERT_TRUE(skin.Open(SkinLibraryPath(1).c_str()));
    bar.Load(skin.Get(), SkinNames::kPaneBar[0], SkinNames::kPaneBar[1], SkinNames::kPaneBar[2]);
    CDibCanvas after(200, 24, RGB(255, 0, 255));
    bar.DrawTiled(after.GetDC(), 0, 0, 200);
    EXPECT_NE(before.Pixel(16 + 8, 12), after.Pixel(16 + 8, 12));
    EXPECT_EQ(BitmapPixel(skin.Get(), "IDB_BORDER42", 8, 12), after.Pixel(16 + 8, 12));

    chat.Refresh();
    list.Refresh();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(1, m_notify[k].m_nTold) << k;
    EXPECT_EQ(0, m_windows[3]->m_nTold);
}
