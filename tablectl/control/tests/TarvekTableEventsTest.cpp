// The table control's events as its host receives them: each window message or click of the
// control window over a recording table, the event and arguments it fires, calls back into the
// control from inside events, and a host that releases the control inside one.
#include "SembraTestSupport.h"
#include "TableMessages.h"
#include "TableResourceIds.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Listens to every event of the hosted control. Input goes in through Window() and Click(), the
// recording table logs the calls it gets, and the handlers set up here log what reaches the host,
// so a test can compare the two lists and their order.
class TableEventsTest : public HostedTableTest {
public:
    HWND Window() const { return controls->ControlWindow(kTableControlId); }
    // Sends what a button would send its parent, with no button handle in lParam. SendMessageA
    // returns only after the control has handled the message, so the events are already in fired
    // on the next line.
    void Click(UINT id) { SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

protected:
    void SetUp() override {
        HostedTableTest::SetUp();
        // The recorded input lives outside the fixture, so settings from an earlier test would
        // carry over without this reset.
        RecordedInput() = SRecordedInput{};
        // The event interface has ids 1 to 13. Subscribing to the whole range makes an event no
        // test expects show up in fired instead of passing unnoticed.
        for (DISPID dispid = 1; dispid <= 13; ++dispid)
            controls->Events().On(kTableControlId, dispid, [this, dispid](const CEventArgs& args) {
                fired.push_back(EventText(dispid, args));
                // The entry has the same index as the event in fired. The empty case needs its own
                // answer because back() on an empty vector is undefined.
                callsBeforeEvent.push_back(TableCalls().empty() ? "" : TableCalls().back());
                // Runs last, so the event is already recorded when the hook calls back into the
                // control or destroys it.
                if (onEvent) onEvent(dispid);
            });
    }

    std::vector<std::string> fired;
    std::vector<std::string> callsBeforeEvent;  // the last table call when each event fired
    // Empty in tests that only record; a test sets it to act as the host from inside an event.
    std::function<void(DISPID)> onEvent;
};

// One row of the input table: set prepares what the recording table will answer, then one message
// is sent. Both lists are compared whole, so an empty list asserts that nothing was called or
// fired.
struct SInputCase {
    const char* name;
    std::function<void(SRecordedInput&)> set;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::vector<std::string> calls;
    std::vector<std::string> events;
};

// Event text shows a card's two members with a colon between them, after the number of cards: one
// selected queen gives "1,3:12".
const card kQueenOfSpades = {3, 12};
const card kTwoOfClubs = {1, 2};

// One table serves all the rows, so each row has to start from fresh input and empty logs.
TEST_F(TableEventsTest, EachInputFiresItsEventWithItsArguments) {
    const std::vector<SInputCase> cases = {
        {"card click with a selection",
         [](SRecordedInput& in) { in.selection = {kQueenOfSpades}; },
         WM_LBUTTONDOWN,
         0,
         MAKELPARAM(120, 400),
         {"OnHandClicked(120,400)"},
         {"RequestSend(1,3:12)"}},
        {"card click left of and above the window reads signed",
         [](SRecordedInput&) {},
         WM_LBUTTONDOWN,
         0,
         MAKELPARAM(-5, -7),
         {"OnHandClicked(-5,-7)"},
         {}},
        {"出牌",
         [](SRecordedInput& in) {
             // The higher card comes first on purpose: the event must list 3:12 before 1:2, in the
             // order of the selection and not sorted.
             in.selection = {kQueenOfSpades, kTwoOfClubs};
         },
         WM_COMMAND,
         MAKEWPARAM(IDC_SEND, BN_CLICKED),
         0,
         {"OnClickedSend()"},
         {"SendCard(2,3:12,1:2)"}},
        {"出牌 that does nothing",
         [](SRecordedInput&) {},
         WM_COMMAND,
         MAKEWPARAM(IDC_SEND, BN_CLICKED),
         0,
         {"OnClickedSend()"},
         {}},
        {"right click that sends",
         [](SRecordedInput& in) {
             in.selection = {kTwoOfClubs};
             // With this set, the control asks RightClickSends() and then goes on to
             // OnClickedSend(), as for the button. The next row leaves it unset and the control
             // stops after asking.
             in.rightClickSends = true;
         },
         WM_RBUTTONDOWN,
         0,
         0,
         {"RightClickSends()", "OnClickedSend()"},
         {"SendCard(1,1:2)"}},
        {"right click while sending is not allowed",
         [](SRecordedInput& in) { in.selection = {kTwoOfClubs}; },
         WM_RBUTTONDOWN,
         0,
         0,
         {"RightClickSends()"},
         {}},
        {"亮牌 with the spades queen and the hearts ace",
         [](SRecordedInput& in) {
             // Entries 0 and 1 keep their default, which prints as -1:0. The event carries all
             // four entries, filled or not, so the two cards stay at positions 2 and 3.
             in.exposeCount = 4;
             in.exposeEntries[2] = {2, 1};
             in.exposeEntries[3] = {3, 1};
         },
         WM_COMMAND,
         MAKEWPARAM(IDC_EXPOSE, BN_CLICKED),
         0,
         {"OnClickedExpose()"},
         {"Expose(4,-1:0,-1:0,2:1,3:1)"}},
        {"亮牌 with no special card",
         [](SRecordedInput& in) { in.exposeCount = 4; },
         WM_COMMAND,
         MAKEWPARAM(IDC_EXPOSE, BN_CLICKED),
         0,
         {"OnClickedExpose()"},
         {"Expose(4,-1:0,-1:0,-1:0,-1:0)"}},
        {"亮牌 with nothing selected",
         [](SRecordedInput&) {},
         WM_COMMAND,
         MAKEWPARAM(IDC_EXPOSE, BN_CLICKED),
         0,
         {"OnClickedExpose()"},
         {"Expose(0,null)"}},
        {"亮牌 for a watcher",
         [](SRecordedInput& in) { in.canExpose = false; },
         WM_COMMAND,
         MAKEWPARAM(IDC_EXPOSE, BN_CLICKED),
         0,
         {"OnClickedExpose()"},
         {}},
        {"不亮",
         [](SRecordedInput&) {},
         WM_COMMAND,
         MAKEWPARAM(IDC_PASS, BN_CLICKED),
         0,
         {"OnClickedNoExpose()"},
         {"Expose(0,null)"}},
        {"不亮 in auto-send mode",
         [](SRecordedInput& in) { in.canExpose = false; },
         WM_COMMAND,
         MAKEWPARAM(IDC_PASS, BN_CLICKED),
         0,
         {"OnClickedNoExpose()"},
         {}},
        {"提示",
         [](SRecordedInput&) {},
         WM_COMMAND,
         MAKEWPARAM(IDC_PROMPT, BN_CLICKED),
         0,
         {"OnClickedPrompt()"},
         {}},
        {"开始",
         [](SRecordedInput&) {},
         WM_COMMAND,
         MAKEWPARAM(IDC_START, BN_CLICKED),
         0,
         {"OnClickedStart()"},
         {"RequestDeal()"}},
        {"开始 for a watcher",
         [](SRecordedInput& in) { in.canStart = false; },
         WM_COMMAND,
         MAKEWPARAM(IDC_START, BN_CLICKED),
         0,
         {"OnClickedStart()"},
         {}},
        {"a button's other notification",
         [](SRecordedInput&) {},
         WM_COMMAND,
         MAKEWPARAM(IDC_START, BN_SETFOCUS),
         0,
         {},
         {}},
        {"the local time runs out in the play phase",
         [](SRecordedInput& in) { in.timerEvent = ETableEvent::kTimeOut; },
         WM_TIMER,
         0,
         0,
         {"OnTimer(0)"},
         {"TimeOut(0)"}},
        {"the local time runs out in the expose phase",
         [](SRecordedInput& in) { in.timerEvent = ETableEvent::kExposeNone; },
         WM_TIMER,
         0,
         0,
         {"OnTimer(0)"},
         {"Expose(0,null)"}},
        {"the auto-start timer",
         [](SRecordedInput& in) { in.timerEvent = ETableEvent::kClickStart; },
         WM_TIMER,
         103,
         0,
         {"OnTimer(103)", "OnClickedStart()"},
         {"RequestDeal()"}},
        {"a timer the table keeps", [](SRecordedInput&) {}, WM_TIMER, 240, 0, {"OnTimer(240)"}, {}},
        {"the bar's 上一轮",
         [](SRecordedInput&) {},
         WM_CONTROL_PRETRICK,
         0,
         0,
         {"ReviewPrevTrick()"},
         {}},
        {"the bar's 下一轮",
         [](SRecordedInput&) {},
         WM_CONTROL_NEXTTRICK,
         0,
         0,
         {"ReviewNextTrick()"},
         {}},
        {"the bar's 动作/魔法",
         [](SRecordedInput&) {},
         WM_CONTROL_SELECTACTION,
         0,
         0,
         {},
         {"SelectAction()"}},
    };
    MakeTable();
    for (const SInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the watcher row's canExpose = false would still hold in the row after
        // it, and the Expose(0,null) expected there would not fire.
        RecordedInput() = SRecordedInput{};
        c.set(RecordedInput());
        // Cleared after set and just before the message, so the logs hold only what this row's
        // message caused.
        TableCalls().clear();
        fired.clear();
        SendMessageA(Window(), c.message, c.wParam, c.lParam);
        EXPECT_EQ(TableCalls(), c.calls);
        EXPECT_EQ(fired, c.events);
    }
}

TEST_F(TableEventsTest, RequestSendMessageFiresTheSendersArray) {
    MakeTable();
    const card cards[] = {kQueenOfSpades, kTwoOfClubs};
    // wParam is the number of cards and lParam points to them. The array belongs to the sender and
    // need only live until SendMessageA returns, so the event has to fire during the call.
    SendMessageA(Window(), WM_REQUESTSEND, 2, reinterpret_cast<LPARAM>(cards));
    EXPECT_EQ(fired, std::vector<std::string>{"RequestSend(2,3:12,1:2)"});
}

// MakeTable is left out here. The selection and the timer event are set all the same, so a message
// that did reach a table would have something to fire. SelectAction still comes through because
// its handler calls no table method.
TEST_F(TableEventsTest, WithoutATableOnlyTheBarsActionFires) {
    RecordedInput().selection = {kQueenOfSpades};
    RecordedInput().timerEvent = ETableEvent::kTimeOut;
    for (UINT id : {IDC_SEND, IDC_EXPOSE, IDC_PASS, IDC_PROMPT, IDC_START}) Click(id);
    SendMessageA(Window(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    SendMessageA(Window(), WM_RBUTTONDOWN, 0, 0);
    SendMessageA(Window(), WM_TIMER, 0, 0);
    SendMessageA(Window(), WM_CONTROL_PRETRICK, 0, 0);
    SendMessageA(Window(), WM_CONTROL_SELECTACTION, 0, 0);
    EXPECT_TRUE(TableCalls().empty());
    EXPECT_EQ(fired, std::vector<std::string>{"SelectAction()"});
}

TEST_F(TableEventsTest, TheTableHasStoppedTheClockBeforeExposeAndStartFire) {
    MakeTable();
    Click(IDC_EXPOSE);
    Click(IDC_PASS);
    Click(IDC_START);
    EXPECT_EQ(fired,
              (std::vector<std::string>{"Expose(0,null)", "Expose(0,null)", "RequestDeal()"}));
    // Each event is matched with the last table call before it. Expose after OnClickedExpose()
    // shows that the table's own click method ran before the host heard of the click.
    EXPECT_EQ(
        callsBeforeEvent,
        (std::vector<std::string>{"OnClickedExpose()", "OnClickedNoExpose()", "OnClickedStart()"}));
}

// Each callback is nested in the table call that led to the event: OnHandClicked fires
// RequestSend, whose handler calls EnableSend, and OnClickedSend fires SendCard, whose handler
// calls SetRecvCards. The whole call list is compared, so it also relies on MakeTable leaving no
// calls of its own in it.
TEST_F(TableEventsTest, HostCallsBackIntoTheControlInsideEvents) {
    MakeTable();
    onEvent = [this](DISPID dispid) {
        if (dispid == DISPID_TABLE_REQUESTSEND) {
            EXPECT_EQ(table->EnableSend(1), S_OK);
        }
        if (dispid == DISPID_TABLE_SENDCARD) {
            card played = kQueenOfSpades;
            EXPECT_EQ(table->SetRecvCards(0, 1, &played, 0, 1, 0, 0), S_OK);
        }
    };
    RecordedInput().selection = {kQueenOfSpades};
    SendMessageA(Window(), WM_LBUTTONDOWN, 0, MAKELPARAM(50, 60));
    Click(IDC_SEND);
    EXPECT_EQ(fired, (std::vector<std::string>{"RequestSend(1,3:12)", "SendCard(1,3:12)"}));
    EXPECT_EQ(TableCalls(),
              (std::vector<std::string>{"OnHandClicked(50,60)", "EnableSendButton(1)",
                                        "OnClickedSend()", "SetRecvCards(0,1,3:12,1)"}));
}

// The nesting is StartChoice, WM_REQUESTSEND, the RequestSend event, then InitTable_Avact.
// Deleting the old table at that point would let StartChoice return into a destroyed object, so
// for a while two tables exist.
TEST_F(TableEventsTest, TableRemadeInsideItsOwnRequestSendIsDeletedOnlyWhenItsCallIsOver) {
    MakeTable();
    // The card table's StartChoice sends WM_REQUESTSEND; the host starts a new table inside it.
    RecordedInput().requestSendInStartChoice = true;
    onEvent = [this](DISPID dispid) {
        if (dispid != DISPID_TABLE_REQUESTSEND) return;
        // Cleared before the new table is made, so a later StartChoice would not send the message
        // and remake the table again.
        RecordedInput().requestSendInStartChoice = false;
        EXPECT_EQ(table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>("C:\\game")), S_OK);
    };
    ASSERT_EQ(table->StartChoice(0), S_OK);
    const std::vector<std::string>& calls = TableCalls();
    const auto returned =
        std::find(calls.begin(), calls.end(), "StartChoice returned with 2 tables");
    // Fatal, because the next check uses this position as the end of its search.
    ASSERT_NE(returned, calls.end()) << "the old table was deleted while its StartChoice ran";
    // A search that finds nothing returns the end of its range, so equality means no table was
    // destroyed before StartChoice came back.
    EXPECT_EQ(std::find(calls.begin(), returned, "~table"), returned);
    EXPECT_EQ(calls.back(), "~table") << "the old table goes when the call is over";
    EXPECT_EQ(LiveRecordingTables(), 1);
    EXPECT_EQ(fired, std::vector<std::string>{"RequestSend(0)"});
}

// Each case makes the control fire one event whose handler gives the control up, then checks that
// the call unwinds and that control and table are gone.
TEST_F(TableEventsTest, HostThatReleasesTheControlInsideAnEventDoesNotCrashIt) {
    const struct {
        const char* name;
        std::function<void(TableEventsTest&)> fire;
    } cases[] = {
        {"SendCard",
         [](TableEventsTest& t) {
             RecordedInput().selection = {kTwoOfClubs};
             t.Click(IDC_SEND);
         }},
        {"Expose", [](TableEventsTest& t) { t.Click(IDC_PASS); }},
        {"TimeOut",
         [](TableEventsTest& t) {
             RecordedInput().timerEvent = ETableEvent::kTimeOut;
             SendMessageA(t.Window(), WM_TIMER, 0, 0);
         }},
        {"RequestSend",
         [](TableEventsTest& t) {
             RecordedInput().selection = {kTwoOfClubs};
             SendMessageA(t.Window(), WM_LBUTTONDOWN, 0, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case destroyed the control, so every case but the first makes it again. The
        // handlers from SetUp are not added again: the container keeps them by control id.
        if (!controls->HasControl(kTableControlId)) {
            ASSERT_EQ(
                controls->CreateControl(CLSID_TarvekTable, kTableControlId, RECT{0, 0, 800, 600}),
                S_OK);
            ASSERT_EQ(controls->QueryControl(kTableControlId, table), S_OK);
        }
        MakeTable();
        RecordedInput() = SRecordedInput{};
        fired.clear();
        onEvent = [this](DISPID) {
            // Drops the test's own reference and then the container's control, while the control
            // is still handling the message further up the stack.
            table.Reset();
            controls->DestroyControl(kTableControlId);
        };
        c.fire(*this);
        // Keeps the next case's MakeTable, or the teardown, from running the releasing hook.
        onEvent = nullptr;
        // Exactly one: nothing more may fire once the host has let go.
        EXPECT_EQ(fired.size(), 1u);
        EXPECT_FALSE(controls->HasControl(kTableControlId));
        EXPECT_EQ(LiveRecordingTables(), 0) << "the table went with the released control";
    }
}

}  // namespace
