// The table window's session against the practice server on loopback: the socket control
// hosted in the table window, its events through the window's sink, the session's timers as the
// window's timers and its notices as dialogs. Each case runs against a server that
// session_e2e.py started for it (TARVEK_TEST_PORT, with the case's fault steps) and whose side
// of the story that script checks. The session's 30- and 45-second periods are shortened through
// the table window's test hook.
#include <winsock2.h>  // before any header that brings in windows.h

#include "ActionSelectDlg.h"
#include "ControlContainer.h"
#include "EventRouter.h"
#include "ExitTimerDialog.h"
#include "GameCloseDialog.h"
#include "LeaveDialogIds.h"
#include "LeaveTexts.h"
#include "MagicActionIds.h"
#include "TableLeavingFixture.h"
#include "TableLeaveActions.h"
#include "TableSessionFixture.h"
#include "TableWndHost.h"
#include "WidgetMessages.h"

namespace {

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

    // Shown, the seated table window reaches the X display: the play table's colour (skin value
    // 101; none loaded here) at the corners of the part the main window's client area shows.
    ShowTable();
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
    const COLORREF face = static_cast<COLORREF>(m_table->GetSkinLook().tableColour);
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
    class CRecordingBrowser : public IAdvertBrowser {
    public:
        void Navigate(const char* address) override { addresses.push_back(address); }
        std::vector<std::string> addresses;
    } browser;
    m_app.m_sGameAdvUrl = "http://ad.example/table";
    m_app.m_nRoomId = 117;
    StartTable();
    m_table->SetAdvertBrowser(&browser);
    ASSERT_TRUE(WaitSeated(1, 15000));
    const HWND table = m_table->GetHwnd();
    SetTimer(table, kTimerAdvertPage, 10, nullptr);
    PumpFor(300);
    EXPECT_FALSE(KillTimer(table, kTimerAdvertPage));  // gone already
    // Timer 230 navigated the advertisement pane once, with the table's types and room.
    EXPECT_EQ(browser.addresses,
              std::vector<std::string>{"http://ad.example/table?type=2&subtype=1&roomid=117"});
    EXPECT_EQ(m_main.m_closeRequests, 0);
    SetTimer(table, TIMER_CLOSE, 10, nullptr);
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests == 1; }, 3000));
    EXPECT_FALSE(KillTimer(table, TIMER_CLOSE));
}

// The browser program's launches, recorded.
class CRecordingLauncher : public IWebPageLauncher {
public:
    void Launch(const char* program, const char* parameter) override {
        launches.push_back(std::string(program) + " " + parameter);
    }
    std::vector<std::string> launches;
};

// The shop and help buttons open the lobby's addresses in the browser program, each quoted as
// its one parameter, and nothing for an address that is not a plain web address.
TEST_F(TableSession, ShopAndHelpOpenOnlyWebAddresses) {
    CRecordingLauncher launcher;
    StartTable();
    m_table->SetWebPageLauncher(&launcher);
    ASSERT_TRUE(WaitSeated(1, 15000));
    const struct {
        const char* shop;
        const char* help;
        std::vector<std::string> launches;
    } cases[] = {
        {"http://shop.example/",
         "https://help.example/a?b=1",
         {"IExplore.exe \"http://shop.example/\"", "IExplore.exe \"https://help.example/a?b=1\""}},
        {"", "", {}},
        {"file:///c:/windows/notepad.exe", "c:\\windows\\notepad.exe", {}},
        {"http://shop.example/\" -x", "http://help.example/ two", {}},
    };
    for (const auto& c : cases) {
        launcher.launches.clear();
        m_app.m_sShopUrl = c.shop;
        m_app.m_sHelpUrl = c.help;
        m_table->OnShop();
        m_table->OnHelp();
        EXPECT_EQ(launcher.launches, c.launches) << c.shop;
    }
    EXPECT_EQ(m_main.m_closeRequests, 0);
}

// What the table window asks of its owner, recorded.
class CRecordingHost : public ITableWndHost {
public:
    void RequestExit() override { ++exits; }
    HMODULE LoadSkinLibrary() override { return nullptr; }
    HMODULE SwapSkinLibrary(HMODULE skin) override { return skin; }
    void StopSkinSounds() override {}
    CMFCShowElement* GetCaptionElement() override { return nullptr; }
    int exits = 0;
};

// Every row of the event sink has its handler; the rows that do nothing do nothing, the table
// control's Exit asks the owner once, and chat event 6 or any other pair finds no handler.
TEST_F(TableSession, EventSinkTakesEveryRowAndIgnoresTheRest) {
    CRecordingHost host;
    StartTable();
    m_table->SetHost(&host);
    ASSERT_TRUE(WaitSeated(1, 15000));
    const CEventRouter& events = m_table->GetControls()->Events();
    const struct {
        UINT control;
        std::vector<DISPID> dispids;
    } rows[] = {
        {kSocketControlId, {1, 2}},           {kPersonListControlId, {1, 2, 3, 4}},
        {kChatControlId, {1, 2, 3, 4, 5, 7}}, {kTableControlId, {3, 5, 11, 13}},
        {kRulesControlId, {1, 2, 3, 4}},
    };
    for (const auto& row : rows)
        for (DISPID dispid : row.dispids)
            EXPECT_TRUE(events.Handles(row.control, dispid)) << row.control << " " << dispid;
    DISPPARAMS none = {};
    // The rows that do nothing, and the exit request.
    const struct {
        UINT control;
        DISPID dispid;
        bool handled;
        int exits;
    } dispatched[] = {
        {kTableControlId, 5, true, 0},
        {kRulesControlId, 2, true, 0},
        {kRulesControlId, 3, true, 0},
        {kRulesControlId, 4, true, 0},
        {kTableControlId, 11, true, 1},
        {kChatControlId, 6, false, 1},
        {kTableControlId, 99, false, 1},
        {kRulesControlId, 5, false, 1},
        {12345, 1, false, 1},
        {kSocketControlId, 3, false, 1},
    };
    for (const auto& d : dispatched) {
        EXPECT_EQ(events.Dispatch(d.control, d.dispid, none), d.handled)
            << d.control << " " << d.dispid;
        EXPECT_EQ(host.exits, d.exits) << d.control << " " << d.dispid;
    }
    PumpFor(300);
    EXPECT_EQ(Driver()->GetStartResultCount(), 1) << "the session went on";
    EXPECT_EQ(m_main.m_closeRequests, 0);
    EXPECT_TRUE(m_boxes.empty());
}

// The setup strip's cells as the frame sends them: 商城 and 帮助 to the launcher, 设置 twice
// shows one and the same settings dialog, 退出 asks the owner to end the game.
TEST_F(TableSession, SetupStripReachesShopHelpSettingsAndExit) {
    CRecordingLauncher launcher;
    CRecordingHost host;
    m_app.m_sShopUrl = "http://shop.example/";
    m_app.m_sHelpUrl = "https://help.example/";
    StartTable();
    m_table->SetWebPageLauncher(&launcher);
    m_table->SetHost(&host);
    ASSERT_TRUE(WaitSeated(1, 15000));
    const HWND table = m_table->GetHwnd();
    SendMessageA(table, WM_SETUP_SHOP, 0, 0);
    SendMessageA(table, WM_SETUP_HELP, 0, 0);
    EXPECT_EQ(launcher.launches,
              (std::vector<std::string>{"IExplore.exe \"http://shop.example/\"",
                                        "IExplore.exe \"https://help.example/\""}));
    EXPECT_EQ(m_table->GetSetDialog(), nullptr);
    SendMessageA(table, WM_SETUP_SETTINGS, 0, 0);
    const CSetDialog* first = m_table->GetSetDialog();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetHwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(first->GetHwnd()));
    const HWND firstWindow = first->GetHwnd();
    ShowWindow(firstWindow, SW_HIDE);
    SendMessageA(table, WM_SETUP_SETTINGS, 0, 0);
    EXPECT_EQ(m_table->GetSetDialog(), first);
    EXPECT_EQ(first->GetHwnd(), firstWindow) << "the same dialog, shown again";
    EXPECT_TRUE(IsWindowVisible(firstWindow));
    EXPECT_EQ(host.exits, 0);
    SendMessageA(table, WM_SETUP_EXIT, 0, 0);
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(m_main.m_closeRequests, 0) << "the owner decides";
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

// Chat: the pane's control ids (the stand-in's edit box and send button are its children 1 and 2),
// the call log's dispatch ids, and the practice server's lines.
constexpr DISPID kChatCallLog = 40, kListCallLog = 31;
constexpr int kChatEditId = 1, kChatSendId = 2;
constexpr COLORREF kSystemLineColour = RGB(0x80, 0, 0);
const std::string kMyLine = "练习者(player)说：大家好，我是练习者";

// A line typed into the chat and sent with its button goes out before the first hand (3009; the
// server checks it and relays it to the whole table) and comes back shown, the sender's prefix
// in front.
TEST_F(TableSession, TypedLineGoesOutBeforeTheFirstHandAndComesBack) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_FALSE(Driver()->IsGameStarted());
    const HWND chat = ControlWindow(kChatControlId);
    ASSERT_NE(chat, nullptr);
    SetWindowTextA(GetDlgItem(chat, kChatEditId), "大家好，我是练习者");
    SendMessageA(GetDlgItem(chat, kChatSendId), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitChatLines(1, 10000));
    EXPECT_EQ(ShownChatLines(), std::vector<std::string>{kMyLine});
    const std::string log = ControlCallLog(kChatControlId, kChatCallLog);
    EXPECT_NE(log.find("11 0 " + kMyLine + "\n"), std::string::npos) << log;
    char typed[64] = {};
    GetWindowTextA(GetDlgItem(chat, kChatEditId), typed, sizeof typed);
    EXPECT_STREQ(typed, "");  // the edit box is emptied for the next line
}

// Two practice players speak (3009, 3021) and a system line comes (3819, dark red): shown in
// that order, the players' lines without "[?]" as their prefixes name their senders; the system
// line in its colour on the display.
TEST_F(TableSession, PlayersLinesAndTheSystemLineAreShown) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(WaitChatLines(3, 10000));
    const std::vector<std::string> expected = {"练习甲(practice1)说：大家好",
                                               "练习乙(practice2)说：出牌快一点",
                                               "系统消息：欢迎来到练习桌"};
    EXPECT_EQ(ShownChatLines(), expected);
    const std::string log = ControlCallLog(kChatControlId, kChatCallLog);
    for (const std::string& line : expected)
        EXPECT_NE(log.find("11 0 " + line + "\n"), std::string::npos) << line << log;

    ExpectChatTextInColour("table_chat_lines", kSystemLineColour);
}

// A chat body that is its head alone: dropped (a debug line), counted as handled, and the next
// header is read: the system line after it is shown and the session goes on without a
// reconnection.
TEST_F(TableSession, ShortChatBodyIsDroppedAndTheSessionGoesOn) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(WaitChatLines(1, 10000));
    PumpFor(1500);
    EXPECT_EQ(ShownChatLines(), std::vector<std::string>{"系统消息：练习继续"});
    EXPECT_EQ(Driver()->GetStartResultCount(), 1);
    EXPECT_FALSE(Driver()->IsReconnecting());
    EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 0);
    ExpectSeatedWithThreeOthers();
}

// A chat body whose 450 bytes of text have no zero: shown cut at 399 bytes, the body's end taken
// as its terminator; the system line after it is shown too.
TEST_F(TableSession, UnterminatedChatBodyIsShownCutAt399Bytes) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(WaitChatLines(2, 10000));
    const std::vector<std::string> lines = ShownChatLines();
    ASSERT_EQ(lines.size(), 2u);
    const std::string prefix = "练习甲(practice1)说：";
    ASSERT_EQ(lines[0].size(), 399u);
    EXPECT_EQ(lines[0].compare(0, prefix.size(), prefix), 0);
    for (size_t i = prefix.size(); i < lines[0].size(); ++i)
        ASSERT_EQ(lines[0][i], static_cast<char>('0' + (i - prefix.size()) % 10)) << i;
    EXPECT_EQ(lines[1], "系统消息：练习继续");
    EXPECT_EQ(Driver()->GetStartResultCount(), 1);
    ExpectSeatedWithThreeOthers();
}

// The person list shows the four players (the lobby's records, which the server's list fills
// in): one row each, in the list's header and rows on the display; its right-click menu opens
// and its "魔法动作" reaches the table window as command 50001 and opens the picker.
TEST_F(TableSession, PersonListShowsTheFourPlayersAndItsMenu) {
    AddPracticePlayers();
    // Tall enough for the person-list pane to show its header and every row.
    SetWindowPos(m_main.GetHwnd(), nullptr, 0, 0, 1100, 900, SWP_NOZORDER | SWP_NOMOVE);
    StartTable(RECT{0, 0, 1100, 900});
    ASSERT_TRUE(WaitSeated(1, 15000));
    const std::string log = ControlCallLog(kPersonListControlId, kListCallLog);
    for (const char* name : {"player", "practice1", "practice2", "practice3"})
        EXPECT_NE(log.find(std::string("8 ") + name + "\n"), std::string::npos) << name << log;

    std::vector<std::string> menuTexts;
    int magicActionId = 0;
    m_table->GetRoomHost()->SetPopupHook([&](HMENU menu) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[128] = {};
            GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            menuTexts.push_back(text);
            if (menuTexts.back() == "魔法动作")
                magicActionId = static_cast<int>(GetMenuItemID(menu, i));
        }
        return magicActionId;
    });
    const HWND list = ControlWindow(kPersonListControlId);
    ASSERT_NE(list, nullptr);
    constexpr int kRow = 18;  // the stand-in's header and row height
    const LPARAM secondRow = MAKELPARAM(30, kRow + kRow + kRow / 2);
    SendMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, secondRow);
    SendMessageA(list, WM_RBUTTONUP, 0, secondRow);
    ASSERT_FALSE(menuTexts.empty()) << "no menu";
    EXPECT_EQ(menuTexts.front(), "魔法动作");
    EXPECT_EQ(magicActionId, kMenuMagicAction);
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return m_table->GetMagicActionCommandCount() == 1; }, 3000));
    ASSERT_NE(m_table->GetSelectedPerson(), nullptr);
    EXPECT_STREQ(m_table->GetSelectedPerson()->username, "practice1");
    // The command opened the magic-action picker; hidden again for the pictures below.
    const CActionSelectDlg* picker = Driver()->GetActionSelectDlg();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->GetHwnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(picker->GetHwnd()));
    ShowWindow(picker->GetHwnd(), SW_HIDE);

    // On the display: the grey header band and, selected in turn by a left click, each of the
    // four rows as the selection's band; below them no row.
    ShowTable();
    RECT box = {};
    GetClientRect(list, &box);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&box), 2);
    RECT client = m_main.GetClientRect();  // the part of the list the main window shows
    MapWindowPoints(m_main.GetHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    IntersectRect(&box, &box, &client);
    auto band = [&](int row, int top, int bottom) {
        return RECT{box.left + 2, box.top + row * kRow + top, box.right - 2,
                    box.top + row * kRow + bottom};
    };
    const COLORREF selection = RGB(49, 106, 197);
    for (int row = 1; row <= 4; ++row) {
        const LPARAM point = MAKELPARAM(30, row * kRow + kRow / 2);
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(list, WM_LBUTTONUP, 0, point);
        auto shown = [&](const CScreenCapture& shot) {
            return shot.IsSolid(band(0, 0, 2), RGB(192, 192, 192)) &&
                   shot.IsSolid(band(row, 0, 2), selection) &&
                   shot.CountOtherThan(band(row, 2, kRow - 2), selection) > 10;  // its text
        };
        auto onlyThisRow = [&](const CScreenCapture& shot) {
            for (int other = 1; other <= 5; ++other)
                if (other != row && shot.IsSolid(band(other, 0, 2), selection)) return false;
            return shown(shot);
        };
        const CScreenCapture screen =
            CScreenCapture::TakeWhen("table_person_list_row" + std::to_string(row), shown);
        ASSERT_TRUE(screen.IsValid()) << screen.Error();
        std::string bands;
        for (int other = 0; other <= 5; ++other)
            bands += " " + std::to_string(screen.CountOtherThan(band(other, 0, 2), selection));
        EXPECT_TRUE(onlyThisRow(screen)) << screen.PngPath() << " non-selection pixels:" << bands;
    }
    // Four rows only: a click below them selects nobody.
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5 * kRow + kRow / 2));
    EXPECT_STREQ(m_table->GetSelectedPerson()->username, "practice3");
}

// Leaving and exit requests: the leave dialog over the running table, the exit question, and what
// the server's players do (the fixture: TableLeavingFixture.h).

const std::string kFirstPlayerQuestion = "练习甲(practice1)要退出,你同意吗?";
const std::string kFirstPlayerAgreedOut = "经大家许可，practice1(练习甲)退出游戏";
const std::string kMeAgreedOut = "经大家许可，player(练习者)退出游戏";

// Before the first hand either leave button quits the table (3005, which the server logs).
TEST_F(TableLeaving, LeavingBeforeTheFirstHandQuitsTheTable) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_FALSE(Driver()->IsGameStarted());
    LeaveByTheRowsButton();
}

// A watcher's leave dialog: either button sends 3027 (the server checks it is a watcher's).
TEST_F(TableLeaving, AWatcherLeavesWithTheWatchersMessage) {
    m_app.m_pMe->watchno = 0;
    m_app.m_pMe->status = 5;
    m_app.m_bPlayer = 0;
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_FALSE(Driver()->IsCountedPlayer());
    LeaveByTheRowsButton();
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
}

// My exit requests (3031), answered by the server's players as the row's --exit-answer list says:
// a refusal comes as 3033 and its notice, after which a second request may go once the pause
// between two has passed; agreement as 3026 reason 3 for me, whose message ends the table. My own
// request echoed back asks me nothing. After two refusals a third request is refused here and
// sends nothing (the server counts the requests).
TEST_F(TableLeaving, ExitRequestsGetThePlayersAnswers) {
    const std::vector<std::string> answers = SplitAtCommas(CaseArgument());
    ASSERT_FALSE(answers.empty()) << "the row gives the players' answers";
    m_watcher.PressOkOn(kMeAgreedOut);
    // The refusal notice is modal inside the receive path for its shipped 4 s, and the keep-alive
    // answers are read after it: a receive watchdog of 6 s, still far below the shipped one.
    StartTable([](unsigned id, unsigned period) {
        return id == TIMER_RECEIVE ? 6000u : ShortPeriod(id, period);
    });
    ASSERT_TRUE(WaitSeated(1, 15000));
    CTableLeave& leave = Driver()->GetLeave();
    for (size_t request = 0; request < 2; ++request) {
        const std::string& answer = answers[std::min(request, answers.size() - 1)];
        ASSERT_TRUE(PumpMessagesUntil([&] { return leave.CanRequestExit(); }, 5000)) << request;
        leave.SendExitRequest();
        EXPECT_FALSE(leave.CanRequestExit()) << "right after request " << request + 1;
        if (answer == "agree") {
            ExpectTableEndedWith(kMeAgreedOut);
            EXPECT_EQ(m_watcher.Seen(kTextExitRefused), static_cast<int>(request));
            EXPECT_EQ(m_table->GetExitQuestions()->GetOpenQuestion(), nullptr);
            return;
        }
        ASSERT_TRUE(PumpMessagesUntil(
            [&] { return m_watcher.Seen(kTextExitRefused) == static_cast<int>(request) + 1; },
            10000));
        ASSERT_TRUE(
            PumpMessagesUntil([&] { return !m_watcher.IsShowing(kTextExitRefused); }, 5000));
        EXPECT_FALSE(Driver()->IsLeaving());
        EXPECT_EQ(m_table->GetExitQuestions()->GetOpenQuestion(), nullptr) << "my own echo";
    }
    PumpFor(2500);  // longer than the pause between two requests
    EXPECT_FALSE(leave.CanRequestExit());
    leave.SendExitRequest();
    PumpFor(1500);
    EXPECT_EQ(m_watcher.Seen(kTextExitRefused), 2);
    EXPECT_FALSE(Driver()->IsLeaving());
    EXPECT_EQ(m_main.m_closeRequests, 0);
}

// 练习甲 asks to leave: the question shows with its buttons and is answered once, as the row
// says: 同意 (the server then lets him go with 3026 reason 3, which ends the table), 不同意, or
// nothing until its 4-second time-out, which refuses. The server checks the one 3032.
TEST_F(TableLeaving, AnotherPlayersExitRequestIsAnsweredOnce) {
    const std::string how = CaseArgument();
    ASSERT_TRUE(how == "agree" || how == "refuse" || how == "timeout") << how;
    m_watcher.PressOkOn(kFirstPlayerAgreedOut);
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return m_watcher.IsShowing(kFirstPlayerQuestion); }, 10000));
    const CExitTimerDialog* question = m_table->GetExitQuestions()->GetOpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetRequesterId(), 900001u);
    EXPECT_FALSE(question->IsNoticeOnly());
    const HWND dialog = question->GetHwnd();
    const HWND agree = GetDlgItem(dialog, IDOK), refuse = GetDlgItem(dialog, IDCANCEL);
    EXPECT_TRUE(IsWindowVisible(agree) && IsWindowVisible(refuse));
    if (how != "timeout") SendMessageA(how == "agree" ? agree : refuse, BM_CLICK, 0, 0);
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return !m_watcher.IsShowing(kFirstPlayerQuestion); }, 6000));
    if (const CExitTimerDialog* open = m_table->GetExitQuestions()->GetOpenQuestion()) {
        EXPECT_TRUE(open->HasAnswered());
    }
    if (how == "agree") {
        ExpectTableEndedWith(kFirstPlayerAgreedOut);
    } else {
        PumpFor(2000);
        EXPECT_EQ(m_watcher.Seen(kFirstPlayerAgreedOut), 0);
        EXPECT_FALSE(Driver()->IsLeaving());
        EXPECT_EQ(m_main.m_closeRequests, 0);
        ExpectSeatedWithThreeOthers();
    }
    EXPECT_EQ(m_watcher.Seen(kFirstPlayerQuestion), 1);
}

// 练习甲 leaves (3026 with the row's reason): the table ends with that reason's text.
TEST_F(TableLeaving, AnotherPlayersLeaveEndsTheTableWithItsText) {
    const struct {
        const char* reason;
        const char* text;
    } kTexts[] = {{"0", "practice1(练习甲)正常退出游戏"},
                  {"1", "practice1(练习甲)强行退出游戏"},
                  {"2", "practice1(练习甲)断线，游戏结束"},
                  {"42", "其他原因，游戏结束"}};
    std::string text;
    for (const auto& row : kTexts)
        if (CaseArgument() == row.reason) text = row.text;
    ASSERT_FALSE(text.empty()) << "no text for reason " << CaseArgument();
    m_watcher.PressOkOn(text);
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ExpectTableEndedWith(text);
}

// A 3026 for an id nobody at the table holds: the table ends all the same, naming the id; the
// person list stays as it was.
TEST_F(TableLeaving, AnUnknownPersonsLeaveEndsTheTableNamingTheId) {
    const std::string text = "用户强退，游戏结束,玩家id=123456789";
    m_watcher.PressOkOn(text);
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ExpectTableEndedWith(text);
    EXPECT_EQ(m_app.m_persons.size(), 4u);
}

// 练习甲 drops off line (3016): the red line in the chat, on the display too; the table goes on.
TEST_F(TableLeaving, APlayerOffLineGetsTheRedLine) {
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ASSERT_TRUE(WaitChatLines(1, 10000));
    PumpFor(1000);
    EXPECT_EQ(ShownChatLines(), std::vector<std::string>{"练习甲(practice1)已经断线，请等待重连"});
    EXPECT_FALSE(Driver()->IsLeaving());
    ExpectSeatedWithThreeOthers();

    ExpectChatTextInColour("table_offline_line", RGB(0xFF, 0, 0));
}

}  // namespace
