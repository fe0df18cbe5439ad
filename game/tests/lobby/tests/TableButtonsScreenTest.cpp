// The table control's buttons at the game program's table as a person sees them: with the
// default images beside the program, 出牌 has its picture's size and shows it on screen. A
// button whose images are missing is laid out 0 x 0, where no click can reach it.
#include "LobbyTesting.h"

#include "ScreenCapture.h"

namespace {

constexpr int kSendButtonId = 106;  // 出牌, shown (disabled) from the table's start
constexpr LONG kSmallestButton = 16;

HWND FindButton(HWND parent, int id) {
    return FindChildWindow(parent, [id](HWND window) {
        char name[16] = {};
        GetClassNameA(window, name, sizeof name);
        return GetDlgCtrlID(window) == id && lstrcmpiA(name, "Button") == 0;
    });
}

using TableButtonsScreenTest = CGameServerTest;

TEST_F(TableButtonsScreenTest, TheSendButtonHasItsPictureAtTheTable) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    HWND send = nullptr;
    PumpMessagesFor(10000, [&] {
        send = FindButton(frame, kSendButtonId);
        return send != nullptr && IsWindowVisible(send);
    });
    ASSERT_NE(send, nullptr) << "no 出牌 on the table";
    const RECT box = ScreenRectOf(send);
    EXPECT_GE(box.right - box.left, kSmallestButton);
    EXPECT_GE(box.bottom - box.top, kSmallestButton);
    // The picture (a card and an arrow on a grey face) is more than one colour.
    auto drawn = [&](const CScreenCapture& screen) {
        return box.right - box.left >= kSmallestButton &&
               screen.CountOtherThan(box, screen.Pixel(box.left + 2, box.top + 2)) >
                   kSmallestButton * 4;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("game_table_send_button", drawn);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(drawn(screen)) << "出牌 at " << box.left << "," << box.top << " "
                               << screen.PngPath();
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

}  // namespace
