// A skin reload (WM_RELOAD_SKIN) on the seated table window with the real controls: the variant
// library repaints the table, the frame and the panes and takes the place of the old one
// everywhere; a reload that finds no library changes nothing.
#include "PlayTableSessionFixture.h"

#include "FrameIds.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "TableWndHost.h"

namespace {

constexpr DISPID kBoardCallLog = 39, kChatCallLog = 40;

// The owner's side of a reload: loads the library named (none when empty) and swaps it with the
// test's skin library, which the fixture frees at the end.
class CReloadingHost : public ITableWndHost {
public:
    explicit CReloadingHost(HMODULE& appSkin) : m_appSkin(appSkin) {}

    void RequestExit() override {}
    HMODULE LoadSkinLibrary() override {
        calls.push_back("load");
        return library.empty() ? nullptr
                               : LoadLibraryExA(library.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    HMODULE SwapSkinLibrary(HMODULE skin) override {
        calls.push_back("swap");
        HMODULE old = m_appSkin;
        m_appSkin = skin;
        return old;
    }
    void StopSkinSounds() override { calls.push_back("stop sounds"); }
    CMFCShowElement* GetCaptionElement() override { return nullptr; }
    void RefreshSkinTree() override { calls.push_back("refresh"); }

    std::string library;
    std::vector<std::string> calls;

private:
    HMODULE& m_appSkin;
};

RECT Inset(const SFrameRect& r, int by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// The two skins' felts lie 76 apart in blue; the felt's grain stays within 32 of its colour.
constexpr int kFeltGrain = 32;

}  // namespace

class SkinReloadSession : public PlayTableSession {
protected:
    // The seated full-size table on the display, with the recording host.
    void StartShownTable() {
        ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
        m_table->SetHost(&m_host);
        ASSERT_TRUE(WaitSeated(1, 15000));
        ShowTable();
    }
    // The variant skin library, beside the default one.
    static std::string VariantLibrary() {
        std::string path = EnvironmentText("TARVEK_TEST_SKIN");
        return path.substr(0, path.rfind('\\') + 1) + "vornel11.dll";
    }
    // Spots of one colour as a person sees them: the table control's empty middle and corners
    // in the felt (its background picture a grain around the felt colour), the advertisement
    // pane in the column colour.
    struct SSpots {
        std::vector<RECT> felt;
        RECT column;
    };
    SSpots Spots() const {
        const RECT area = TableOnScreen();
        RECT column = Inset(m_table->GetLayout().advert, 3);
        MapWindowPoints(m_table->GetHwnd(), nullptr, reinterpret_cast<POINT*>(&column), 2);
        return {{Part(area, 0.4, 0.5, 0.6, 0.6), Part(area, 0.0, 0.0, 0.2, 0.2),
                 Part(area, 0.8, 0.0, 1.0, 0.2)},
                column};
    }
    // Whether the display shows the skin's felt and column colours at the spots.
    static bool ShowsSkin(const CScreenCapture& shot, const SSpots& spots, HMODULE skin) {
        const COLORREF felt = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinTableColour));
        const COLORREF column = static_cast<COLORREF>(ReadSkinNumber(skin, kSkinColumnColour));
        for (const RECT& spot : spots.felt)
            if (!IsMostlyNear(shot, spot, felt, kFeltGrain)) return false;
        return shot.IsSolid(spots.column, column);
    }

    CReloadingHost m_host{m_skin};
};

// The variant library: new first, sounds stopped, swapped, the tree refreshed; every reader of
// the skin (frame, table control, score board, chat, driver, room host, notices) takes the new
// library and the display shows its colours.
TEST_F(SkinReloadSession, VariantLibraryRepaintsTheTableAndPanes) {
    ASSERT_NO_FATAL_FAILURE(StartShownTable());
    const HMODULE first = m_skin;
    const SSpots spots = Spots();
    auto showsFirst = [&](const CScreenCapture& shot) { return ShowsSkin(shot, spots, first); };
    const CScreenCapture before = CScreenCapture::TakeWhen("skin_reload_before", showsFirst);
    ASSERT_TRUE(before.IsValid()) << before.Error();
    ASSERT_TRUE(showsFirst(before)) << before.PngPath();
    const HBITMAP firstBackground = CGameManager::g_hTableBk;
    const size_t boardCalls = ControlCallLog(kScoreBoardControlId, kBoardCallLog).size();
    const size_t chatCalls = ControlCallLog(kChatControlId, kChatCallLog).size();

    m_host.library = VariantLibrary();
    EXPECT_EQ(0, SendMessageA(m_table->GetHwnd(), WM_RELOAD_SKIN, 0, 0));
    EXPECT_EQ(m_host.calls, (std::vector<std::string>{"load", "stop sounds", "swap", "refresh"}));
    const HMODULE variant = m_skin;
    ASSERT_NE(variant, first);
    ASSERT_NE(ReadSkinNumber(variant, kSkinTableColour), ReadSkinNumber(first, kSkinTableColour));
    EXPECT_EQ(static_cast<long>(m_table->GetSkinLook().tableColour),
              ReadSkinNumber(variant, kSkinTableColour));
    // Nothing reads the freed library any more.
    EXPECT_EQ(Driver()->GetSkinModule(), variant);
    EXPECT_EQ(m_table->GetRoomHost()->GetSkinValue(kSkinTableColour),
              ReadSkinNumber(variant, kSkinTableColour));
    EXPECT_NE(CGameManager::g_hTableBk, nullptr);
    EXPECT_NE(CGameManager::g_hTableBk, firstBackground);
    const CPlayTableSetup& setup = Driver()->GetPlayTable().GetSetup();
    EXPECT_EQ(setup.m_hTableBk, reinterpret_cast<intptr_t>(CGameManager::g_hTableBk));
    EXPECT_EQ(setup.m_hListLeft, reinterpret_cast<intptr_t>(m_table->GetListBitmap(0)));
    EXPECT_EQ(setup.m_corners[4], reinterpret_cast<intptr_t>(m_table->GetCornerBitmaps()[4]));
    EXPECT_EQ(setup.m_nBkColour, ReadSkinNumber(variant, kSkinTableColour));
    ASSERT_NE(m_table->GetDialogBitmap(), nullptr);
    EXPECT_EQ(Driver()->GetNotices()->GetDialogColors().m_bitmap, m_table->GetDialogBitmap());
    // The score board takes its colour before the library; the chat its colour.
    const std::string board =
        ControlCallLog(kScoreBoardControlId, kBoardCallLog).substr(boardCalls);
    EXPECT_EQ(board, "20 " + std::to_string(ReadSkinNumber(variant, kSkinScoreBoardColour)) +
                         " 0\n21 1 0\n");
    const std::string chat = ControlCallLog(kChatControlId, kChatCallLog).substr(chatCalls);
    EXPECT_NE(chat.find("17 " + std::to_string(ReadSkinNumber(variant, kSkinChatColour)) + "\n"),
              std::string::npos)
        << chat;

    auto showsVariant = [&](const CScreenCapture& shot) { return ShowsSkin(shot, spots, variant); };
    const CScreenCapture after = CScreenCapture::TakeWhen("skin_reload_after", showsVariant);
    ASSERT_TRUE(after.IsValid()) << after.Error();
    EXPECT_TRUE(showsVariant(after)) << before.PngPath() << " then " << after.PngPath();
    // The skin's sounds play from the new library.
    Driver()->PlaySkinSound("IDW_FAIL");
    EXPECT_EQ(m_app.m_bStartupFailed, 0);
}

// No library loads: no sound stops, nothing is swapped, every value and the display stay.
TEST_F(SkinReloadSession, FailedReloadKeepsEverything) {
    ASSERT_NO_FATAL_FAILURE(StartShownTable());
    const HMODULE first = m_skin;
    const SSpots spots = Spots();
    const HBITMAP background = CGameManager::g_hTableBk;
    const HBITMAP list = m_table->GetListBitmap(0);
    const HBITMAP dialog = m_table->GetDialogBitmap();
    const size_t boardCalls = ControlCallLog(kScoreBoardControlId, kBoardCallLog).size();

    EXPECT_EQ(0, SendMessageA(m_table->GetHwnd(), WM_RELOAD_SKIN, 0, 0));
    EXPECT_EQ(m_host.calls, std::vector<std::string>{"load"});
    EXPECT_EQ(m_skin, first);
    EXPECT_EQ(Driver()->GetSkinModule(), first);
    EXPECT_EQ(CGameManager::g_hTableBk, background);
    EXPECT_EQ(m_table->GetListBitmap(0), list);
    EXPECT_EQ(m_table->GetDialogBitmap(), dialog);
    EXPECT_EQ(ControlCallLog(kScoreBoardControlId, kBoardCallLog).size(), boardCalls);
    auto showsFirst = [&](const CScreenCapture& shot) { return ShowsSkin(shot, spots, first); };
    const CScreenCapture screen = CScreenCapture::TakeWhen("skin_reload_failed", showsFirst);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(showsFirst(screen)) << screen.PngPath();
}
