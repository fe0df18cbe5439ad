// The table window's session against the practice server on loopback: the socket control
// hosted in the table window, its events through the window's sink, the session's timers as the
// window's timers and its notices as dialogs. Each case runs against a server that
// session_e2e.py started for it (TARVEK_TEST_PORT, with the case's fault steps) and whose side
// of the story that script checks. The session's 30- and 45-second periods are shortened through
// the table window's test hook.
#include <winsock2.h>  // before any header that brings in windows.h

#include "ControlContainer.h"
#include "IntegrityKeys.h"
#include "IntegrityKeysFile.h"
#include "LobbySettings.h"
#include "Module.h"
#include "NoticeWatcher.h"
#include "RoomIds.h"
#include "RoomTexts.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "TableWnd.h"
#include "ScreenCapture.h"
#include "WinTesting.h"
#include "Window.h"

#include <ole2.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

class CSessionEnvironment : public testing::Environment {
public:
    void SetUp() override {
        WSADATA data;
        ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        CIntegrityKeys keys;
        std::string error;
        ASSERT_TRUE(LoadIntegrityKeysFile(EnvironmentText("TARVEK_TEST_KEYS"), keys, error))
            << error;
        InstallIntegrityKeys(keys);
    }
    void TearDown() override {
        OleUninitialize();
        WSACleanup();
    }
};

const auto* const g_environment = testing::AddGlobalTestEnvironment(new CSessionEnvironment);

// The main window: counts its close requests and stays.
class CMainWindow : public CWindow {
public:
    int m_closeRequests = 0;

protected:
    void OnClose() override { ++m_closeRequests; }
};

// Test periods: keep-alive 1 s; the receive and start watchdogs 3 s; the rest as shipped.
unsigned ShortPeriod(unsigned id, unsigned period) {
    switch (id) {
        case TIMER_KEEPALIVE:
            return 1000;
        case TIMER_RECEIVE:
        case TIMER_STARTWAIT:
            return 3000;
        default:
            return period;
    }
}

class TableSession : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_main.Create(nullptr, RECT{0, 0, 640, 480}, "", WS_OVERLAPPEDWINDOW));
        SetMainWindow(m_main.GetHwnd());
        auto me = std::make_unique<CPersonRecord>();
        me->id = 4242;
        GbkCopyName(me->username, "player");
        me->deskno = 3;
        me->seatno = 0;
        me->status = 4;
        m_app.m_pMe = m_app.m_persons.Add(std::move(me));
        m_app.m_nSeatNum = 4;
        m_app.m_bPlayer = 1;
        m_app.m_nServiceType = 1;
        m_app.m_nGameType = 2;
        m_app.m_nSubType = 1;
        m_app.m_serverAddress.m_sHost = "127.0.0.1";
        m_app.m_serverAddress.m_nPort = std::atoi(EnvironmentText("TARVEK_TEST_PORT").c_str());
        ASSERT_GT(m_app.m_serverAddress.m_nPort, 0) << "TARVEK_TEST_PORT names the practice server";
    }
    void TearDown() override {
        m_table.reset();
        SetMainWindow(nullptr);
        m_main.DestroyWindow();
    }

    static void GbkCopyName(char* field, const char* text) { std::strcpy(field, text); }

    // Creates the table window and starts the table, as the main frame does.
    void StartTable() {
        m_table = std::make_unique<CTableWnd>(m_app);
        ASSERT_TRUE(
            m_table->CreateTableWnd(m_main.GetHwnd(), RECT{0, 0, 640, 480}, kTableWindowId));
        m_table->SetTimerPeriodHook(&ShortPeriod);
        m_table->InitPanes();
        ASSERT_EQ(m_app.m_bStartupFailed, 0);
        ASSERT_NE(Driver(), nullptr);
    }
    COrvPokeVelmotImp* Driver() const { return m_table->GetTableDriver(); }
    // Seated (start result 1) for the nth time.
    bool WaitSeated(int times, DWORD timeoutMs) {
        return PumpMessagesUntil(
            [&] {
                return Driver()->GetStartResultCount() >= times &&
                       Driver()->GetLastStartResult() == 1;
            },
            timeoutMs);
    }
    void PumpFor(DWORD milliseconds) {
        PumpMessagesUntil([] { return false; }, milliseconds);
    }
    void ExpectSeatedWithThreeOthers() {
        COrvSessionDriver* session = Driver()->GetSession();
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(session->GetReconnectCount(), 0);
        EXPECT_FALSE(session->IsLeaving());
        EXPECT_TRUE(session->IsHeaderPhase());
        // The server's person list: me and its three players.
        EXPECT_EQ(m_app.m_persons.size(), 4u);
        EXPECT_EQ(m_app.m_pMe->id, 4242u);
        EXPECT_TRUE(Driver()->IsCountedPlayer());
        EXPECT_FALSE(Driver()->GetNotices()->HasPendingNotice());
    }

    CNoticeWatcher m_watcher;
    CMainWindow m_main;
    CLobbySettings m_app;
    std::unique_ptr<CTableWnd> m_table;
};

TEST_F(TableSession, LogsInAndIsSeated) {
    StartTable();
    // The socket control's site is the hidden "OrvSock" child of the table window.
    const HWND socket = GetDlgItem(m_table->GetHwnd(), kSocketControlId);
    ASSERT_NE(socket, nullptr);
    char text[32] = {};
    GetWindowTextA(socket, text, sizeof text);
    EXPECT_STREQ(text, "OrvSock");
    EXPECT_FALSE(IsWindowVisible(socket));
    EXPECT_TRUE(Driver()->GetNotices()->HasPendingNotice());  // "连接服务器，请稍候.."
    ASSERT_TRUE(WaitSeated(1, 15000));
    ExpectSeatedWithThreeOthers();
    EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 0);
    EXPECT_EQ(m_main.m_closeRequests, 0);

    // Shown, the seated table window reaches the X display: its face colour at the corners of
    // the part the main window's client area shows. The stand-in main window loses its caption
    // first, as the game's frame has none.
    const HWND main = m_main.GetHwnd();
    SetWindowLongPtrA(main, GWL_STYLE, GetWindowLongPtrA(main, GWL_STYLE) & ~WS_CAPTION);
    SetWindowPos(main, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(m_main.GetHwnd(), SW_SHOWNORMAL);
    UpdateWindow(m_main.GetHwnd());
    RECT visible = ScreenRectOf(m_table->GetHwnd()), client = m_main.GetClientRect();
    MapWindowPoints(m_main.GetHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&visible, &visible, &client);
    // The table area only: the panes of the right column start at the chat's left edge.
    if (const HWND chat = m_table->GetControls()->ControlWindow(kChatControlId))
        visible.right = std::min(visible.right, ScreenRectOf(chat).left);
    const RECT corners[] = {{visible.left, visible.top, visible.left + 6, visible.top + 6},
                            {visible.right - 6, visible.top, visible.right, visible.top + 6},
                            {visible.left, visible.bottom - 6, visible.left + 6, visible.bottom},
                            {visible.right - 6, visible.bottom - 6, visible.right, visible.bottom}};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto shown = [&](const CScreenCapture& shot) {
        for (const RECT& corner : corners)
            if (!shot.IsSolid(corner, face)) return false;
        return true;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("table_window_seated", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    EXPECT_GT(visible.right - visible.left, 100);
    EXPECT_TRUE(shown(screen)) << screen.PngPath();
}

// The table window keeps timer 230 (it stops at its first expiry) and hands the others to the
// table driver's session: TIMER_CLOSE closes the main window.
TEST_F(TableSession, TimersOtherThan230GoToTheSession) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    const HWND table = m_table->GetHwnd();
    SetTimer(table, kTimerAdvertPage, 10, nullptr);
    PumpFor(300);
    EXPECT_FALSE(KillTimer(table, kTimerAdvertPage));  // gone already
    EXPECT_EQ(m_main.m_closeRequests, 0);
    SetTimer(table, TIMER_CLOSE, 10, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests == 1; }, 3000));
    EXPECT_FALSE(KillTimer(table, TIMER_CLOSE));
}

TEST_F(TableSession, KeepsTheConnectionAlive) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    // Keep-alives every second; the server's answers keep the receive watchdog quiet.
    PumpFor(5000);
    EXPECT_EQ(Driver()->GetStartResultCount(), 1);
    ExpectSeatedWithThreeOthers();
    EXPECT_FALSE(Driver()->IsReconnecting());
}

// Wrong digest, bad sequence number, oversized length: the modal "网络故障,重连服务器", whose OK
// does not close the game, then a new connection and a new seating.
TEST_F(TableSession, FaultyFrameShowsTheReconnectNoticeAndReconnects) {
    m_watcher.PressOkOn(kTextReconnecting);
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(WaitSeated(2, 20000));
    EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 1);
    PumpFor(500);
    EXPECT_EQ(m_main.m_closeRequests, 0);
    ExpectSeatedWithThreeOthers();
}

// A connection the server dropped, a truncated frame (with or without a close) and a silent
// server: no notice; the receive watchdog notices the silence and reconnects, and the server seats
// us again.
TEST_F(TableSession, ReceiveWatchdogReconnectsWithoutANotice) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(WaitSeated(2, 20000));
    ExpectSeatedWithThreeOthers();
    EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 0);
    EXPECT_EQ(m_main.m_closeRequests, 0);
}

// A server that reads the login and never answers: the receive watchdog reconnects.
TEST_F(TableSession, SilentLoginIsRetried) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 20000));
    EXPECT_EQ(Driver()->GetStartResultCount(), 1);
    ExpectSeatedWithThreeOthers();
}

TEST_F(TableSession, UnknownMessageIsDroppedAndTheSessionGoesOn) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    PumpFor(4000);
    EXPECT_EQ(Driver()->GetStartResultCount(), 1);
    EXPECT_TRUE(Driver()->GetPartialRecord().m_gameMessageIds.empty());
    ExpectSeatedWithThreeOthers();
    EXPECT_TRUE(m_watcher.SeenTexts().size() <= 1);  // the connecting notice only
}

TEST_F(TableSession, RefusedLoginEndsTheGame) {
    m_watcher.PressOkOn(kTextCannotConnect);
    StartTable();
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests > 0; }, 15000));
    EXPECT_EQ(m_watcher.Seen(kTextCannotConnect), 1);
    EXPECT_TRUE(Driver()->IsLeaving());
    EXPECT_EQ(Driver()->GetStartResultCount(), 0);
}

// Connections that the server closes at once: each connect succeeded, so the count starts again
// every time and the client keeps trying until it is served.
TEST_F(TableSession, ClosedConnectionsAreRetriedUntilServed) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 40000));
    ExpectSeatedWithThreeOthers();
    EXPECT_EQ(m_watcher.Seen(kTextCannotConnect), 0);
    EXPECT_EQ(m_main.m_closeRequests, 0);
}

// No server on the port: each connect fails with the 2-second notice; the receive watchdog makes
// three attempts and its fourth expiry ends the game with the table's message dialog.
TEST_F(TableSession, FourFailedAttemptsEndTheGame) {
    m_watcher.PressOkOn(kTextCannotConnect);
    StartTable();
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests > 0; }, 40000));
    EXPECT_EQ(m_watcher.Seen(kTextConnectFailed), 4);
    EXPECT_EQ(m_watcher.Seen(kTextCannotConnect), 1);
    EXPECT_TRUE(Driver()->IsLeaving());
    EXPECT_EQ(Driver()->GetSession()->GetReconnectCount(), 0);
    // Leaving: the watchdogs are only killed now; nothing connects again.
    PumpFor(4000);
    EXPECT_EQ(m_watcher.Seen(kTextConnectFailed), 4);
}

// No server on the port: the connect fails and the 2-second notice shows and closes itself.
TEST_F(TableSession, FailedConnectShowsTheConnectFailedNotice) {
    StartTable();
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_watcher.Seen(kTextConnectFailed) > 0; }, 15000));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_watcher.IsShowing(kTextConnectFailed); }, 5000));
    EXPECT_EQ(m_main.m_closeRequests, 0);
    EXPECT_FALSE(Driver()->IsLeaving());
}

}  // namespace
