// Leaving inside a running hand against the practice server: the forced exit and its question,
// the exit requests counted per hand, the version alarm's leave, and the table going while the
// leave dialog's question is open. My plays go by my clock (one second a play).
#include <winsock2.h>  // before any header that brings in windows.h

#include "LeaveTexts.h"
#include "OrvSockIds.h"
#include "PigHandTexts.h"
#include "TableLeavingFixture.h"

#include <functional>

namespace {

// Runs an action once, as soon as a visible top-level window with this text exists (a thread
// timer: a modal loop may hold the test's thread).
class CWhenShowing {
public:
    CWhenShowing(std::string text, std::function<void(HWND)> action)
        : m_text(std::move(text)), m_action(std::move(action)) {
        s_current = this;
        m_timer = SetTimer(nullptr, 0, 50, &CWhenShowing::OnTick);
    }
    ~CWhenShowing() {
        KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    CWhenShowing(const CWhenShowing&) = delete;
    CWhenShowing& operator=(const CWhenShowing&) = delete;

    bool HasRun() const { return m_bRun; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
        CWhenShowing* self = s_current;
        if (self == nullptr || self->m_bRun) return;
        const HWND window = FindWindowA(nullptr, self->m_text.c_str());
        if (window == nullptr || !IsWindowVisible(window)) return;
        self->m_bRun = true;
        self->m_action(window);
    }

    static inline CWhenShowing* s_current = nullptr;
    std::string m_text;
    std::function<void(HWND)> m_action;
    UINT_PTR m_timer = 0;
    bool m_bRun = false;
};

class TableLeavingHand : public TableLeaving {
protected:
    // Seated at the full-size table with these periods, my deal in: a hand is running.
    void StartMyHand(CTimerPeriodHook periods = &ShortPeriod) {
        m_app.m_nPlayTime = 1;
        LoadDefaultSkin();
        SetWindowPos(m_main.GetHwnd(), nullptr, 0, 0, 1100, 800, SWP_NOZORDER | SWP_NOMOVE);
        StartTable(RECT{0, 0, 1100, 800}, std::move(periods));
        ASSERT_TRUE(WaitSeated(1, 15000));
        ShowTable();  // the 开始 button is pressed where a person sees it
        ASSERT_TRUE(PressStartAndWaitForMyDeal());
        ASSERT_TRUE(Driver()->IsInHand());
    }
    // The hand played to its score: 52 plays, mine by my clock.
    ::testing::AssertionResult WaitHandScored() {
        const CPlayTable& play = Driver()->GetPlayTable();
        if (!PumpMessagesUntil(
                [&] { return play.GetPlayRecords().size() >= 52 && !play.IsInHand(); }, 150000))
            return ::testing::AssertionFailure()
                   << "plays: " << play.GetPlayRecords().size() << ", in hand " << play.IsInHand();
        return ::testing::AssertionSuccess();
    }
    // How many bytes of one the socket control takes to send (0 once its connection is closed;
    // -1 when the call fails), asked as the session asks it, by dispatch id.
    short SocketTakesOneByte() const {
        CInterfacePtr<IDispatch> socket;
        if (FAILED(m_table->GetControls()->QueryControl(kSocketControlId, IID_IDispatch,
                                                        socket.PutVoid())))
            return -1;
        static const uint8_t kByte = 0;
        VARIANT args[3];  // in reverse order: flags, count, address
        for (VARIANT& arg : args) VariantInit(&arg);
        args[0].vt = VT_I2;
        args[0].iVal = 0;
        args[1].vt = VT_I2;
        args[1].iVal = 1;
        args[2].vt = VT_I8;
        args[2].llVal = reinterpret_cast<LONG_PTR>(&kByte);
        DISPPARAMS params = {args, nullptr, 3, 0};
        VARIANT result;
        VariantInit(&result);
        if (FAILED(socket->Invoke(DISPID_ORVSOCK_SEND, IID_NULL, 0, DISPATCH_METHOD, &params,
                                  &result, nullptr, nullptr)))
            return -1;
        return result.vt == VT_I2 ? result.iVal : -1;
    }
    // Each refusal notice shown and gone by itself.
    ::testing::AssertionResult WaitRefusals(int count) {
        if (!PumpMessagesUntil([&] { return m_watcher.Seen(kTextExitRefused) == count; }, 10000))
            return ::testing::AssertionFailure()
                   << "refusals seen: " << m_watcher.Seen(kTextExitRefused) << " of " << count;
        if (!PumpMessagesUntil([&] { return !m_watcher.IsShowing(kTextExitRefused); }, 5000))
            return ::testing::AssertionFailure() << "refusal " << count << " stays";
        return ::testing::AssertionSuccess();
    }
};

// The refusal notice is modal inside the receive path for its 2 s, with the plays queued behind
// it: a receive watchdog of 6 s, still far below the shipped one.
unsigned PeriodsWithRefusals(unsigned id, unsigned period) {
    return id == TIMER_RECEIVE ? 6000u : ShortPeriod(id, period);
}

// 强制退出 in a running hand asks "你想招惹众怒吗？" first. The row says how it ends: "ok" sends
// the forced leave (3026 with 1, which the server logs) and closes the table; "timeout" lets the
// question run out (shortened to 1.5 s) and "shipped" after its own 8 s: he stays, nothing goes
// out, and the hand goes on to its score.
TEST_F(TableLeavingHand, ForcedExitInAHandAsksFirst) {
    const std::string how = CaseArgument();
    ASSERT_TRUE(how == "ok" || how == "timeout" || how == "shipped") << how;
    if (how == "ok") m_watcher.PressOkOn(kTextForceExitQuestion);
    ASSERT_NO_FATAL_FAILURE(StartMyHand());

    const ULONGLONG started = GetTickCount64();
    const int closeFlag = RunLeaveDialog(IDC_FORCE_EXIT, how == "timeout" ? 1500 : 0);
    const ULONGLONG asked = GetTickCount64() - started;
    EXPECT_EQ(m_watcher.Seen(kTextForceExitQuestion), 1);
    if (how == "ok") {
        EXPECT_EQ(closeFlag, 1);
        EXPECT_TRUE(Driver()->IsLeaving());
        ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests == 1; }, 3000));
        // The main frame's close destroys the table; nothing goes out after the leave.
        m_table.reset();
        PumpFor(2500);
        EXPECT_EQ(m_main.m_closeRequests, 1);
        EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 0);
        return;
    }
    EXPECT_EQ(closeFlag, 0);
    if (how == "timeout") {
        EXPECT_LT(asked, 6000u) << "the shortened question";
    } else {
        EXPECT_GE(asked, 7500u) << "the shipped question";
    }
    EXPECT_FALSE(Driver()->IsLeaving());
    ASSERT_TRUE(WaitHandScored());
    EXPECT_EQ(m_main.m_closeRequests, 0);
    EXPECT_FALSE(Driver()->IsLeaving());
    EXPECT_EQ(m_app.m_pMe->winnum + m_app.m_pMe->losenum + m_app.m_pMe->equalnum, 1);
}

// Two exit requests in the first hand use it up, refused or not (the players refuse each); the
// count holds between the hands and starts again with the second hand, where a third request
// goes out (the server counts three).
TEST_F(TableLeavingHand, ExitRequestsStartAgainWithEachHand) {
    ASSERT_NO_FATAL_FAILURE(StartMyHand(&PeriodsWithRefusals));
    CTableLeave& leave = Driver()->GetLeave();
    for (int request = 1; request <= 2; ++request) {
        ASSERT_TRUE(PumpMessagesUntil([&] { return leave.CanRequestExit(); }, 5000)) << request;
        leave.SendExitRequest();
        EXPECT_FALSE(leave.CanRequestExit()) << "right after request " << request;
        ASSERT_TRUE(WaitRefusals(request));
    }
    PumpFor(2500);  // longer than the pause between two requests
    EXPECT_FALSE(leave.CanRequestExit()) << "two used up in the first hand";
    EXPECT_TRUE(Driver()->IsInHand());

    ASSERT_TRUE(WaitHandScored());
    EXPECT_FALSE(leave.CanRequestExit()) << "between the hands";
    ASSERT_TRUE(PumpMessagesUntil([&] { return leave.CanRequestExit(); }, 10000))
        << "the second hand's start";
    EXPECT_TRUE(Driver()->IsGameStarted());
    EXPECT_EQ(leave.GetExitRequestCount(), 0);
    leave.SendExitRequest();
    ASSERT_TRUE(WaitRefusals(3));
    EXPECT_FALSE(Driver()->IsLeaving());
    EXPECT_EQ(m_main.m_closeRequests, 0);
}

// The version alarm (a player's ready is command 99): the table's message naming the player,
// whose OK closes the main window. Before it the driver has sent the alarm's chat line to the
// table and my leave (3026 with 0) and closed the socket: the server logs both frames, and the
// line's relay finds the connection closed, so it is never shown here.
TEST_F(TableLeavingHand, VersionAlarmLeavesAndEndsTheTable) {
    const std::string text = "练习甲(practice1)版本不对，游戏结束";
    m_watcher.PressOkOn(text);
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    ExpectTableEndedWith(text);
    EXPECT_EQ(SocketTakesOneByte(), 0) << "the connection is closed";
    EXPECT_TRUE(ShownChatLines().empty());
}

// The table goes (as the main frame's close destroys it) while the forced exit's question is
// open; the question's OK then reaches no driver: nothing is sent, the leave dialog ends.
TEST_F(TableLeavingHand, TableGoingInsideTheForcedExitQuestion) {
    ASSERT_NO_FATAL_FAILURE(StartMyHand());
    CGameCloseDialog dialog(m_main.GetHwnd());
    dialog.SetImageFolder(Driver()->GetImageFolder());
    CTableLeaveActions actions(*Driver(), false, dialog.GetImageFolder());
    ASSERT_TRUE(actions.HasTable());
    dialog.SetLeaveTable(&actions);
    CWhenShowing tableGoes(kTextForceExitQuestion, [&](HWND question) {
        m_table.reset();
        PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    CPressWhenShown press(dialog, IDC_FORCE_EXIT);
    dialog.DoModal();
    EXPECT_TRUE(press.WasPressed());
    EXPECT_TRUE(tableGoes.HasRun());
    EXPECT_FALSE(actions.HasTable());
    EXPECT_FALSE(actions.CanRequestExit());
    PumpFor(1500);  // time for anything sent to reach the server
}

}  // namespace
