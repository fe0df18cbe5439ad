// The game program's table window with its real panes, from outside as a person meets it: timer
// 230 loads the advertisement page into the advertisement pane once, with the table's address;
// dragging the splitters and toggling a pane by its bar show and hide the pane controls and move
// them below their bars.
#include "LobbyTesting.h"

#include "FrameIds.h"
#include "SessionTexts.h"
#include "SkinLibrary.h"
#include "TableLayoutProbe.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The hosted pane controls: score board, person list, chat.
constexpr UINT kScoreBoard = 32785, kPersonList = 32777, kChat = 32784;

class GameWindowPanes : public CGameServerTest {
protected:
    void TearDown() override {
        SetEnvironmentVariableA("TARVEK_GAME_TIMER_PERIODS", nullptr);
        CGameServerTest::TearDown();
    }

    // The table window of the frame; ShowTable first.
    HWND Table(HWND frame) const { return GetWindow(frame, GW_CHILD); }
    bool Shown(HWND frame, UINT id) const { return IsWindowVisible(GetDlgItem(Table(frame), id)); }
    RECT Place(HWND frame, UINT id) const {
        RECT rect = {};
        GetWindowRect(GetDlgItem(Table(frame), id), &rect);
        return rect;
    }
};

std::string WindowText(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST_F(GameWindowPanes, Timer230LoadsTheAdvertisementPageOnceWithTheTablesAddress) {
    // A short period for 230; the shipped 5 s are the same code path.
    SetEnvironmentVariableA("TARVEK_GAME_TIMER_PERIODS", "230=300");
    CTestLobby lobby;
    const CLobbyScenario scenario = DefaultScenario();
    const HWND frame = ShowTable(lobby, scenario);
    ASSERT_NE(frame, nullptr);
    const HWND pane = GetDlgItem(Table(frame), kIdAdvertPane);
    ASSERT_NE(pane, nullptr);
    const std::string expected = scenario.gameAdvert +
                                 "?type=" + std::to_string(scenario.gameType) +
                                 "&subtype=" + std::to_string(scenario.subType) +
                                 "&roomid=" + std::to_string(scenario.roomId);
    EXPECT_TRUE(PumpMessagesFor(8000, [&] { return WindowText(pane) == expected; }))
        << "the pane shows " << WindowText(pane);
    // A second expiry would load the page again: the pane keeps what this test wrote.
    SendMessageA(pane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    PumpMessagesFor(2000, [] { return false; });
    EXPECT_EQ(WindowText(pane), "") << "timer 230 fired again";
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

// The mouse as a person moves it, on the display the game program's window is on.
void SendMouse(DWORD flags, POINT at = {}) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) {
        input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
        input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    SendInput(1, &input, sizeof input);
    // The game program takes each step before the next.
    PumpMessagesFor(60, [] { return false; });
}

// In steps of at most 10 pixels, as a hand moves: the first must stay near the bar it pressed.
void Drag(POINT from, POINT to) {
    SendMouse(MOUSEEVENTF_MOVE, from);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    const int distance =
        static_cast<int>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
    const int steps = std::max(1, distance / 10);
    for (int i = 1; i <= steps; ++i)
        SendMouse(MOUSEEVENTF_MOVE,
                  {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    SendMouse(MOUSEEVENTF_LEFTUP);
    // As a person, not a double click: the next press comes after the double-click time.
    PumpMessagesFor(GetDoubleClickTime() + 100, [] { return false; });
}

void Click(POINT at) {
    SendMouse(MOUSEEVENTF_MOVE, at);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpMessagesFor(GetDoubleClickTime() + 100, [] { return false; });
}

TEST_F(GameWindowPanes, SplittersAndBarClicksShowAndHideThePaneControls) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    RECT client = {};
    GetClientRect(frame, &client);
    const std::string skinPath = WindowsPath(std::string(TARVEK_SKIN_DIST) + "/vornel01.dll");
    CResourceLibrary skin;
    ASSERT_TRUE(skin.Open(skinPath.c_str())) << skinPath;
    CTableLayoutProbe probe;
    ASSERT_TRUE(probe.Open(skin.Get(), client.right, client.bottom));
    const STableFrameLayout& l = probe.GetLayout();
    // Nothing listens on the lobby's port: the failed connect's modal notice holds the frame
    // disabled for 2 s, and the mouse needs it enabled; the next attempt is 45 s away.
    ASSERT_TRUE(
        PumpMessagesFor(15000, [&] { return FindProcessDialog(m_game, kTextConnectFailed); }));
    ASSERT_TRUE(PumpMessagesFor(15000, [&] {
        return !FindProcessDialog(m_game, kTextConnectFailed) && IsWindowEnabled(frame);
    }));
    for (UINT id : {kScoreBoard, kPersonList, kChat}) ASSERT_TRUE(Shown(frame, id)) << id;

    const int bar = l.bars[kPaneMiddle].Height();
    POINT column{(l.bars[kPaneMiddle].left + l.bars[kPaneMiddle].right) / 2, 0};
    ClientToScreen(Table(frame), &column);
    const int x = column.x;
    // A pane's top on the screen, from where its control lies now (bar pixels below it).
    auto paneTop = [&](UINT control) { return static_cast<int>(Place(frame, control).top) - bar; };
    auto where = [&] {
        std::string text;
        for (UINT id : {kScoreBoard, kPersonList, kChat}) {
            const RECT r = Place(frame, id);
            text += " " + std::to_string(id) + (Shown(frame, id) ? " shown " : " hidden ") +
                    std::to_string(r.top) + ".." + std::to_string(r.bottom);
        }
        return text;
    };
    // A splitter is pressed on its bar below the toggle place (20 pixels from the pane's top).
    constexpr int kOnBar = 22;

    // The upper splitter (pane 1's bar) up to 30 pixels below pane 0's top: the score board's
    // pane is too low for its control, which goes; then back down, and it is shown again.
    const int top = paneTop(kScoreBoard), upper = paneTop(kPersonList);
    Drag({x, upper + kOnBar}, {x, top + 30 + kOnBar});
    EXPECT_TRUE(PumpMessagesFor(3000, [&] { return !Shown(frame, kScoreBoard); })) << where();
    EXPECT_TRUE(Shown(frame, kPersonList)) << where();
    Drag({x, paneTop(kPersonList) + kOnBar}, {x, upper + kOnBar});
    EXPECT_TRUE(PumpMessagesFor(3000, [&] { return Shown(frame, kScoreBoard); })) << where();
    EXPECT_EQ(paneTop(kPersonList), upper) << where();

    // The lower splitter (pane 2's bar) up to 30 pixels below pane 1's top: the person list goes
    // and the chat follows its bar; back down, the person list is shown again. (The chat pane
    // keeps at least 74 pixels: no drag hides it.)
    const int middle = paneTop(kPersonList), lower = paneTop(kChat);
    Drag({x, lower + kOnBar}, {x, middle + 30 + kOnBar});
    EXPECT_TRUE(PumpMessagesFor(3000, [&] { return !Shown(frame, kPersonList); })) << where();
    EXPECT_TRUE(Shown(frame, kChat)) << where();
    EXPECT_LT(paneTop(kChat), middle + 40) << where();
    Drag({x, paneTop(kChat) + kOnBar}, {x, lower + kOnBar});
    EXPECT_TRUE(PumpMessagesFor(3000, [&] { return Shown(frame, kPersonList); })) << where();
    EXPECT_EQ(paneTop(kChat), lower) << where();

    // Pane 1's bar near its top toggles the person list: collapsed, then expanded again.
    const POINT toggle{x, paneTop(kPersonList) + 4};
    Click(toggle);
    EXPECT_TRUE(PumpMessagesFor(3000, [&] { return !Shown(frame, kPersonList); })) << where();
    Click(toggle);
    EXPECT_TRUE(PumpMessagesFor(3000, [&] { return Shown(frame, kPersonList); })) << where();

    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

}  // namespace
