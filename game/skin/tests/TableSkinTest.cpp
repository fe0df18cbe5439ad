// The table skin tree under Wine: loading from the default picture library and head-icon
// library, the order in which a refresh tells the elements' windows, and copying from another
// tree.
#include "TableShowElements.h"

#include "WidgetMessages.h"
#include "WinTesting.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string DistFolder() { return PathBesideTestProgram(TARVEK_SKIN_DIST_FROM_TEST); }

// An owned picture library opened as data, as the application opens it.
struct CPictureLibrary {
    CPictureLibrary()
        : module(LoadLibraryExA((DistFolder() + "\\picture11.dll").c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~CPictureLibrary() {
        if (module) FreeLibrary(module);
    }
    HMODULE module;
};

TEST(TableSkinTest, LoadsTheCaptionAndPersonListFromTheDefaultPictureLibrary) {
    const CPictureLibrary picture;
    ASSERT_NE(picture.module, nullptr);
    CTableShowElements tree;
    tree.LoadSkin(picture.module);

    const CCaptionShowElements& caption = tree.GetCaptionElement();
    for (int number = 1; number <= 5; ++number) EXPECT_NE(caption.GetIcon(number), nullptr);
    EXPECT_NE(caption.GetBitmapA(), nullptr);
    EXPECT_NE(caption.GetBitmapB(), nullptr);

    CTable_PersonListShowElements& list = tree.GetPersonListElement();
    EXPECT_EQ(list.GetColor1(), static_cast<long>(RGB(0xF4, 0xF2, 0xE6)));
    EXPECT_EQ(list.GetValue1284(), 20);
    EXPECT_EQ(list.GetValue1287(), 16777215);
    EXPECT_NE(list.GetListBitmap(), nullptr);
    EXPECT_EQ(list.GetListIcons().size(), 4u);
    EXPECT_STREQ(list.GetHeadBaseName(), "head");

    // The default head-icon library lies in room\ beside the picture library.
    list.SetHeadIconFolder(DistFolder());
    list.LoadModules();
    EXPECT_EQ(list.GetHeadLibraries().size(), 1u);
    EXPECT_EQ(list.GetHeadIconCount(), 12);
    for (HICON icon : list.GetHeadIcons()) EXPECT_NE(icon, nullptr);

    // Released, the elements hold nothing loaded; the head icons stay usable.
    tree.ReleaseResources();
    EXPECT_EQ(caption.GetIcon(1), nullptr);
    EXPECT_EQ(list.GetListBitmap(), nullptr);
    EXPECT_TRUE(list.GetListIcons().empty());
    EXPECT_EQ(list.GetHeadLibraries(), std::vector<HMODULE>{nullptr});
    EXPECT_EQ(list.GetHeadIcons().size(), 12u);
}

TEST(TableSkinTest, WithoutAPictureLibraryEverythingIsEmptyAndNoHeadsLoad) {
    CTableShowElements tree;
    tree.LoadSkin(nullptr);
    CTable_PersonListShowElements& list = tree.GetPersonListElement();
    EXPECT_EQ(tree.GetCaptionElement().GetIcon(1), nullptr);
    EXPECT_EQ(list.GetColor1(), 0);
    EXPECT_TRUE(list.GetListIcons().empty());
    EXPECT_STREQ(list.GetHeadBaseName(), "");
    list.SetHeadIconFolder(DistFolder());
    list.LoadModules();
    EXPECT_TRUE(list.GetHeadLibraries().empty());
    EXPECT_EQ(list.GetHeadIconCount(), 0);
}

// A window that writes its name to a shared log when it is told of a skin change.
class CToldWindow : public CWindow {
public:
    CToldWindow(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {
        Create(nullptr, RECT{0, 0, 40, 30}, m_name.c_str(), WS_POPUP);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SKIN_CHANGED) {
            m_log.push_back(m_name);
            return 0;
        }
        return CWindow::WindowProc(message, wParam, lParam);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// A tree with two elements in each list and one told window registered with each element.
struct CToldTree {
    explicit CToldTree(std::vector<std::string>& log) : log(log) {
        for (int i = 0; i < 2; ++i) {
            tree.GetFirstList().push_back(std::make_unique<CTabShowElements>());
            tree.GetSecondList().push_back(std::make_unique<CMFCShowElement>());
        }
        Register("caption", tree.GetCaptionElement());
        Register("tab0", tree.GetTabElement(0));
        Register("tab1", tree.GetTabElement(1));
        Register("room", tree.GetRoomElement());
        Register("list", tree.GetPersonListElement());
        Register("chat", tree.GetChatElement());
        Register("splitter", tree.GetSplitterElement());
        Register("tree", tree.GetTreeElement());
        Register("first0", *tree.GetFirstList()[0]);
        Register("first1", *tree.GetFirstList()[1]);
        Register("second0", *tree.GetSecondList()[0]);
        Register("second1", *tree.GetSecondList()[1]);
    }
    void Register(const std::string& name, CMFCShowElement& element) {
        windows.push_back(std::make_unique<CToldWindow>(name, log));
        element.AddWindow(windows.back()->GetHwnd(), windows.back()->GetHwnd());
    }
    std::vector<std::string>& log;
    std::vector<std::unique_ptr<CToldWindow>> windows;
    CTableShowElements tree;
};

TEST(TableSkinTest, ARefreshTellsTheElementsInTheTreesOrder) {
    std::vector<std::string> log;
    CToldTree told(log);
    told.tree.Refresh();
    // Each tab is told by its notify and not again by its refresh; of the first list only the
    // first element is told; splitter, tree and the second list are redrawn or left alone.
    EXPECT_EQ(log, (std::vector<std::string>{"caption", "tab0", "tab1", "list", "room", "chat",
                                             "first0"}));
}

TEST(TableSkinTest, AnEmptyFirstListIsLeftOut) {
    std::vector<std::string> log;
    CTableShowElements tree;
    CToldWindow chat("chat", log);
    tree.GetChatElement().AddWindow(chat.GetHwnd(), chat.GetHwnd());
    tree.Refresh();
    EXPECT_EQ(log, std::vector<std::string>{"chat"});
}

size_t WindowCount(const CMFCShowElement& element) { return element.GetWindows().Pairs().size(); }

TEST(TableSkinTest, CopyingFromAnotherTreeAppendsItsElementsWindows) {
    std::vector<std::string> log;
    CToldTree source(log);
    CTableShowElements copy;
    copy.GetFirstList().push_back(std::make_unique<CTabShowElements>());  // one only: index 1
    copy.CopyFrom(source.tree);                                           // is skipped
    const std::vector<const CMFCShowElement*> copied = {
        &copy.GetCaptionElement(),   &copy.GetTabElement(0),       &copy.GetTabElement(1),
        &copy.GetRoomElement(),      &copy.GetPersonListElement(), &copy.GetChatElement(),
        copy.GetFirstList()[0].get()};
    for (const CMFCShowElement* element : copied) EXPECT_EQ(WindowCount(*element), 1u);
    EXPECT_EQ(copy.GetFirstList().size(), 1u);
    EXPECT_TRUE(copy.GetSecondList().empty());
    EXPECT_EQ(WindowCount(copy.GetSplitterElement()), 0u);
    EXPECT_EQ(WindowCount(copy.GetTreeElement()), 0u);
    EXPECT_EQ(WindowCount(copy), 0u);

    // The room's copy replaces its windows; the others append once more.
    copy.CopyFrom(source.tree);
    EXPECT_EQ(WindowCount(copy.GetRoomElement()), 1u);
    EXPECT_EQ(WindowCount(copy.GetChatElement()), 2u);

    // From anything but a tree, or from itself, nothing.
    CChatShowElements plain;
    plain.AddWindow(source.windows[0]->GetHwnd(), nullptr);
    copy.CopyFrom(plain);
    copy.CopyFrom(copy);
    EXPECT_EQ(WindowCount(copy.GetChatElement()), 2u);
    EXPECT_EQ(WindowCount(copy), 0u);
}

TEST(TableSkinTest, CopyingBringsThePersonListsHeadIcons) {
    const CPictureLibrary picture;
    CTableShowElements source;
    source.LoadSkin(picture.module);
    source.GetPersonListElement().SetHeadIconFolder(DistFolder());
    source.GetPersonListElement().LoadModules();
    CTableShowElements copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetPersonListElement().GetHeadIcons(),
              source.GetPersonListElement().GetHeadIcons());
    // Only the icons: colours, list icons and libraries stay the copy's own.
    EXPECT_EQ(copy.GetPersonListElement().GetColor1(), 0);
    EXPECT_TRUE(copy.GetPersonListElement().GetListIcons().empty());
    EXPECT_TRUE(copy.GetPersonListElement().GetHeadLibraries().empty());
}

}  // namespace
