// The person list at the table as a person sees it: its background is the picture library's
// person-list colour (not black), and each person's row shows the head icon of the head-icon
// library beside the program.
#include "LobbyTesting.h"

#include "ScreenCapture.h"

#include <string>

namespace {

// Colour 1 of the default picture library's person-list element (string 1281).
constexpr COLORREF kListBackground = RGB(0xF4, 0xF2, 0xE6);
// The person-list control's rows (its header is one row too) and where a row's icon is drawn.
constexpr int kRowHeight = 18;
constexpr int kIconLeft = 2, kIconSize = 16;

HWND FindChildByText(HWND parent, const char* text) {
    return FindChildWindow(parent, [text](HWND window) {
        char title[64] = {};
        GetWindowTextA(window, title, sizeof title);
        return std::string(title) == text;
    });
}

using PersonListScreenTest = CGameServerTest;

TEST_F(PersonListScreenTest, TheListHasTheSkinsBackgroundAndEachPersonsHeadIcon) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(State()["headicons"], "12");  // room\heada.dll beside the program
    HWND list = nullptr;
    PumpMessagesFor(10000, [&] {
        return (list = FindChildByText(frame, "CPersonList.KvPersonList")) != nullptr;
    });
    ASSERT_NE(list, nullptr);
    const RECT box = ScreenRectOf(list);
    // Four persons: the header and four rows, the rest of the list is its background.
    const int rowsBottom = box.top + 5 * kRowHeight;
    ASSERT_GT(box.bottom - rowsBottom, 40) << "the list is too small to show its background";
    const RECT emptyLeft = {box.left + 4, box.bottom - 24, box.left + 24, box.bottom - 4};
    const RECT emptyRight = {box.right - 24, box.bottom - 24, box.right - 4, box.bottom - 4};
    const RECT belowRows = {box.left + 40, rowsBottom + 6, box.left + 60, rowsBottom + 26};
    // The second person's row is not selected: its icon square against the background.
    const int secondRow = box.top + 2 * kRowHeight;
    const RECT icon = {box.left + kIconLeft, secondRow + 1, box.left + kIconLeft + kIconSize,
                       secondRow + 1 + kIconSize};
    auto painted = [&](const CScreenCapture& screen) {
        return screen.IsSolid(emptyLeft, kListBackground) &&
               screen.IsSolid(emptyRight, kListBackground) &&
               screen.CountOtherThan(icon, kListBackground) > kIconSize * 2;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("game_person_list", painted);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.IsSolid(emptyLeft, kListBackground)) << screen.PngPath();
    EXPECT_TRUE(screen.IsSolid(emptyRight, kListBackground)) << screen.PngPath();
    EXPECT_TRUE(screen.IsSolid(belowRows, kListBackground)) << screen.PngPath();
    EXPECT_GT(screen.CountOtherThan(icon, kListBackground), kIconSize * 2)
        << "no head icon drawn: " << screen.PngPath();
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

}  // namespace
