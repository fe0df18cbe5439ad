// The close rules of the game program as a person meets them: TarvekGame.exe started through the
// test lobby against the practice server (TARVEK_TEST_PORT), closed through WM_CLOSE to its main
// frame or through the setup strip's 退出, in each situation of the table (TARVEK_TEST_ARG:
// "situation:route"; close_rules_e2e.py gives the server its fault steps for each row, and my
// person record, which decides whether I may force an exit).
#include "LobbyTesting.h"

#include "ExitRules.h"
#include "FrameIds.h"
#include "LeaveDialogIds.h"
#include "LeaveTexts.h"
#include "SessionTexts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

enum class ESituation {
    Idle,
    InHand,
    ForcedExitForbidden,
    Watcher,
    Leaving,
    Reconnecting,
    StartupFailed
};
enum class ERoute { FrameClose, SetupStripExit };

struct SSituationRow {
    const char* name;
    ESituation situation;
};

// Every situation the python table names.
constexpr SSituationRow kSituations[] = {
    {"idle", ESituation::Idle},
    {"inhand", ESituation::InHand},
    {"forbidden", ESituation::ForcedExitForbidden},
    {"watcher", ESituation::Watcher},
    {"leaving", ESituation::Leaving},
    {"reconnecting", ESituation::Reconnecting},
    {"startup", ESituation::StartupFailed},
};

struct SRow {
    ESituation situation = ESituation::Idle;
    ERoute route = ERoute::FrameClose;
    std::string text;  // as the row was given
};

// "situation:route" from TARVEK_TEST_ARG; false when it names no row.
bool ReadRow(SRow& row) {
    const char* arg = std::getenv("TARVEK_TEST_ARG");
    if (arg == nullptr) return false;
    row.text = arg;
    const size_t colon = row.text.find(':');
    if (colon == std::string::npos) return false;
    const std::string situation = row.text.substr(0, colon), route = row.text.substr(colon + 1);
    if (route != "close" && route != "exit") return false;
    row.route = route == "close" ? ERoute::FrameClose : ERoute::SetupStripExit;
    for (const SSituationRow& s : kSituations) {
        if (situation != s.name) continue;
        row.situation = s.situation;
        return true;
    }
    return false;
}

// The keep-alive every second and the receive watchdog after 3 s for the reconnecting row: the
// dropped connection is noticed within seconds, and the refused reconnections keep the table
// reconnecting a while.
constexpr const char* kShortPeriods = "201=1000,205=3000";

// A visible dialog of the process that holds the item: the leave dialog (IDC_FORCE_EXIT).
HWND FindDialogWithItem(DWORD process, int item) {
    for (HWND dialog = FindWindowExA(nullptr, nullptr, "#32770", nullptr); dialog != nullptr;
         dialog = FindWindowExA(nullptr, dialog, "#32770", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(dialog, &owner);
        if (owner == process && IsWindowVisible(dialog) && GetDlgItem(dialog, item) != nullptr)
            return dialog;
    }
    return nullptr;
}

// The table control's 开始 button (its dialog item) among the frame's windows, when it is shown.
constexpr int kStartButtonId = 112;
HWND VisibleStartButton(HWND frame) {
    HWND found = nullptr;
    EnumChildWindows(
        frame,
        [](HWND window, LPARAM param) -> BOOL {
            if (GetDlgCtrlID(window) != kStartButtonId || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(param) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

class CloseRules : public CGameServerTest {
protected:
    void SetUp() override {
        CGameServerTest::SetUp();
        ASSERT_TRUE(ReadRow(m_row))
            << "TARVEK_TEST_ARG names no row: "
            << (std::getenv("TARVEK_TEST_ARG") ? std::getenv("TARVEK_TEST_ARG") : "");
        const char* port = std::getenv("TARVEK_TEST_PORT");
        ASSERT_NE(port, nullptr) << "run by close_rules_e2e.py";
        m_port = static_cast<uint16_t>(std::atoi(port));
        // Only the reconnecting row needs the short periods; on a loaded machine a 3 s watchdog
        // may reconnect the other rows' tables in the middle of their case.
        SetEnvironmentVariableA(
            "TARVEK_GAME_TIMER_PERIODS",
            m_row.situation == ESituation::Reconnecting ? kShortPeriods : nullptr);
    }

    CLobbyScenario Scenario() const {
        CLobbyScenario scenario = DefaultScenario();
        scenario.serverPort = m_port;
        switch (m_row.situation) {
            case ESituation::Watcher:
                scenario.watchStyle = 1;
                scenario.persons[0].status = 5;
                scenario.persons[0].watchno = 0;
                break;
            case ESituation::StartupFailed:
                // Nobody of that name at the table: the table cannot start.
                scenario.me = "无名";
                break;
            default:
                break;
        }
        return scenario;
    }

    // Shows the table and brings it into the row's situation; the frame (null when it is gone).
    HWND Prepare(CTestLobby& lobby) {
        EXPECT_EQ(lobby.Create(), S_OK);
        EXPECT_EQ(lobby.PassSettings(Scenario()), S_OK);
        EXPECT_EQ(lobby.ShowWindow(), S_OK);
        m_game = TheGameProcess();
        HWND frame = nullptr;
        PumpMessagesFor(10000, [&] {
            return (frame = FindProcessWindow(m_game, "TarvekGameMainFrame", false)) != nullptr;
        });
        if (frame == nullptr) return nullptr;
        switch (m_row.situation) {
            case ESituation::InHand:
            case ESituation::ForcedExitForbidden: {
                // 开始 once the hand is offered; the players are ready at once and I am dealt.
                HWND start = nullptr;
                EXPECT_TRUE(PumpMessagesFor(15000, [&] {
                    start = VisibleStartButton(frame);
                    return start != nullptr && IsWindowEnabled(start);
                })) << "the hand's 开始";
                if (start != nullptr)
                    PostMessageA(GetParent(start), WM_COMMAND,
                                 MAKEWPARAM(kStartButtonId, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(start));
                EXPECT_TRUE(
                    PumpMessagesFor(5000, [&] { return VisibleStartButton(frame) == nullptr; }));
                PumpMessagesFor(3000, [] { return false; });
                break;
            }
            case ESituation::Leaving:
                // The refused login's message, up while the table leaves.
                EXPECT_TRUE(PumpMessagesFor(15000, [&] {
                    return FindProcessDialog(m_game, kTextCannotConnect) != nullptr;
                })) << "the refused login's message";
                break;
            case ESituation::Reconnecting:
                // Seated, dropped after 0.5 s, noticed by the 3 s watchdog; the refused attempts
                // that follow keep the table reconnecting.
                PumpMessagesFor(7000, [] { return false; });
                break;
            case ESituation::StartupFailed:
                break;
            default:
                // Logged in and seated.
                PumpMessagesFor(3000, [] { return false; });
                break;
        }
        return IsWindow(frame) ? frame : nullptr;
    }

    // Closes by the row's route, as the user would.
    void AskToClose(HWND frame) {
        if (m_row.route == ERoute::FrameClose) {
            PostMessageA(frame, WM_CLOSE, 0, 0);
            return;
        }
        const HWND strip = GetDlgItem(GetWindow(frame, GW_CHILD), kIdSetupStrip);
        ASSERT_NE(strip, nullptr) << "the setup strip";
        RECT cells = {};
        GetClientRect(strip, &cells);
        // 退出 is the last of its four cells.
        const LPARAM point = MAKELPARAM(cells.right * 7 / 8, cells.bottom / 2);
        PostMessageA(strip, WM_MOUSEMOVE, 0, point);
        PostMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageA(strip, WM_LBUTTONUP, 0, point);
    }

    // Counts the leave dialog when it is up (each one a window of its own).
    void NoteLeaveDialog(std::set<HWND>& seen) const {
        if (HWND dialog = FindDialogWithItem(m_game, IDC_FORCE_EXIT)) seen.insert(dialog);
    }

    // Pumps for ms and counts the leave dialogs that appeared (each a window of its own).
    void WatchLeaveDialogs(DWORD ms, std::set<HWND>& seen, HWND frame,
                           bool untilFrameGone = false) {
        PumpMessagesFor(ms, [&] {
            NoteLeaveDialog(seen);
            return untilFrameGone && !IsWindow(frame);
        });
    }

    // Waits for the leave dialog and presses the item.
    ::testing::AssertionResult AnswerLeaveDialog(int item, std::set<HWND>& seen) {
        HWND dialog = nullptr;
        if (!PumpMessagesFor(10000,
                             [&] { return (dialog = FindDialogWithItem(m_game, IDC_FORCE_EXIT)); }))
            return ::testing::AssertionFailure() << "no leave dialog";
        seen.insert(dialog);
        PostMessageA(GetDlgItem(dialog, item), BM_CLICK, 0, 0);
        return ::testing::AssertionSuccess();
    }

    // A forced exit in a hand asks "你想招惹众怒吗？" first: its 同意 (item 1).
    void AgreeToTheForcedExitQuestion(std::set<HWND>& seen) {
        HWND question = nullptr;
        EXPECT_TRUE(PumpMessagesFor(8000,
                                    [&] {
                                        NoteLeaveDialog(seen);
                                        return (question = FindProcessDialog(
                                                    m_game, kTextForceExitQuestion)) != nullptr;
                                    }))
            << m_row.text << ": the forced exit's question";
        if (question != nullptr) PostMessageA(GetDlgItem(question, IDOK), BM_CLICK, 0, 0);
    }

    // The program reached its orderly end (ExitInstance writes the phase). Its process ending
    // after that is the shutdown's matter, tested by the lobby tests; here a late end is only
    // reported (the fixture ends what is left): under Wine 8.0 about one row in thirty to ninety
    // never ends by itself. The lobby's Unadvise and Release arrive as the program stops
    // pumping; Wine counts a call on the interface that never completes, and OleUninitialize
    // waits for it in RpcServerUnregisterIf for good. Windows dispatches such calls inside
    // CoUninitialize.
    void ExpectClosedAndEnded(CTestLobby& lobby) {
        lobby.Release();
        EXPECT_TRUE(PumpMessagesFor(15000, [&] { return State()["phase"] == "exit"; }))
            << m_row.text << ": phase " << State()["phase"];
        if (!WaitForProcessEnd(m_game, 15000))
            std::printf(
                "note: %s: the game process was still running 15 s after its end "
                "(Wine's COM teardown, see ExpectClosedAndEnded)\n",
                m_row.text.c_str());
    }

    SRow m_row;
    uint16_t m_port = 0;
};

// Idle, in a hand, a watcher: the leave dialog, once; 取消 keeps the table, 强制退出 closes it.
TEST_F(CloseRules, TheLeaveDialogDecides) {
    CTestLobby lobby;
    const HWND frame = Prepare(lobby);
    ASSERT_NE(frame, nullptr) << m_row.text;

    std::set<HWND> seen;
    AskToClose(frame);
    ASSERT_TRUE(AnswerLeaveDialog(IDCANCEL, seen)) << m_row.text;
    WatchLeaveDialogs(3000, seen, frame);
    EXPECT_TRUE(IsWindow(frame)) << m_row.text << ": 取消 keeps the table";
    EXPECT_EQ(FindDialogWithItem(m_game, IDC_FORCE_EXIT), nullptr) << m_row.text;
    EXPECT_EQ(seen.size(), 1u) << m_row.text << ": the leave dialog once";

    seen.clear();
    AskToClose(frame);
    ASSERT_TRUE(AnswerLeaveDialog(IDC_FORCE_EXIT, seen)) << m_row.text;
    if (m_row.situation == ESituation::InHand) AgreeToTheForcedExitQuestion(seen);
    WatchLeaveDialogs(10000, seen, frame, true);
    EXPECT_FALSE(IsWindow(frame)) << m_row.text << ": 强制退出 closes the table";
    EXPECT_EQ(seen.size(), 1u) << m_row.text << ": the leave dialog once";
    ExpectClosedAndEnded(lobby);
}

// A player in a hand whose forced exits are forbidden: the notice, no leave dialog, the frame
// stays; the notice closes by itself.
TEST_F(CloseRules, AForbiddenForcedExitIsRefused) {
    CTestLobby lobby;
    const HWND frame = Prepare(lobby);
    ASSERT_NE(frame, nullptr) << m_row.text;

    std::set<HWND> seen;
    AskToClose(frame);
    HWND notice = nullptr;
    EXPECT_TRUE(PumpMessagesFor(5000,
                                [&] {
                                    NoteLeaveDialog(seen);
                                    return (notice = FindProcessDialog(
                                                m_game, kForcedExitRefusedText)) != nullptr;
                                }))
        << m_row.text << ": the refusal's notice";
    EXPECT_TRUE(PumpMessagesFor(8000,
                                [&] {
                                    NoteLeaveDialog(seen);
                                    return FindProcessDialog(m_game, kForcedExitRefusedText) ==
                                           nullptr;
                                }))
        << m_row.text << ": the notice closes by itself";
    WatchLeaveDialogs(2000, seen, frame);
    EXPECT_TRUE(IsWindow(frame)) << m_row.text << ": the frame stays";
    EXPECT_TRUE(seen.empty()) << m_row.text << ": no leave dialog";
}

// Leaving, reconnecting, a start that failed: the frame closes at once, without a question.
TEST_F(CloseRules, TheFrameClosesAtOnce) {
    CTestLobby lobby;
    const HWND frame = Prepare(lobby);
    std::set<HWND> seen;
    if (frame != nullptr) {
        AskToClose(frame);
        WatchLeaveDialogs(10000, seen, frame, true);
        EXPECT_FALSE(IsWindow(frame)) << m_row.text << ": closed at once";
    }
    EXPECT_TRUE(seen.empty()) << m_row.text << ": no leave dialog";
    ExpectClosedAndEnded(lobby);
    // Read from the state the program's end wrote: the one written when the window showed may
    // precede the start's outcome.
    if (m_row.situation == ESituation::StartupFailed) {
        EXPECT_EQ(State()["startupfailed"], "1");
    }
}

}  // namespace
