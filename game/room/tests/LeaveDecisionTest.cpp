// The leave dialog's two leave buttons over every state of the table and every end of the inner
// question: what reaches the table driver, the leaving flag, the close flag and WM_CLOSE.
#include "LeaveDecision.h"
#include "LeaveTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cancel and time-out stay separate so that the table can show both, although the fake's Ask turns
// both into false.
enum class EAnswer { kOk, kCancel, kTimeOut };

// Writes every action into one list, so a comparison checks the order as well as the set of calls.
// The answer to the question is fixed when the fake is built.
class CFakeLeaveActions : public ILeaveActions {
public:
    explicit CFakeLeaveActions(EAnswer answer) : m_answer(answer) {}
    void Leave(bool force) override { m_calls.push_back(force ? "Leave 1" : "Leave 0"); }
    void QuitBeforeStart() override { m_calls.push_back("QuitBeforeStart"); }
    void SendExitRequest() override { m_calls.push_back("SendExitRequest"); }
    void SetLeaving() override { m_calls.push_back("leaving"); }
    bool Ask(const char* text, int milliseconds) override {
        // Text and time limit are part of the entry, so a wrong question or a limit other than
        // 8000 fails the comparison.
        m_calls.push_back(std::string("ask ") + text + " " + std::to_string(milliseconds));
        return m_answer == EAnswer::kOk;
    }
    void PostCloseMainWindow() override { m_calls.push_back("WM_CLOSE"); }

    EAnswer m_answer;
    std::vector<std::string> m_calls;
};

}  // namespace

TEST(LeaveDecision, EveryStateButtonAndAnswer) {
    // The flags go by position. The first is review mode and the second is false for a watcher;
    // the third is false before the start and the fourth false between hands. A change of field
    // order would silently change these states.
    const CLeaveState review{true, true, true, true};
    // The fourth flag is set here, so a hand is running, and still the watcher leaves without a
    // question.
    const CLeaveState watcher{false, false, true, true};
    const CLeaveState notStarted{false, true, false, false};
    const CLeaveState betweenHands{false, true, true, false};
    const CLeaveState inHand{false, true, true, true};
    const std::string force = std::string("ask ") + kTextForceExitQuestion + " 8000";
    const std::string request = std::string("ask ") + kTextRequestExitQuestion + " 8000";
    using V = std::vector<std::string>;
    // The leaving flag has to be set before WM_CLOSE is posted, and comparing whole lists holds
    // that order.
    const V leaveNow{"Leave 0", "leaving", "WM_CLOSE"};
    const V quitNow{"QuitBeforeStart", "leaving", "WM_CLOSE"};
    struct Case {
        const char* name;
        CLeaveState state;
        ELeaveButton button;
        EAnswer answer;
        V calls;
        bool close;
    };
    const ELeaveButton kForce = ELeaveButton::kForceExit, kRequest = ELeaveButton::kRequestExit;
    // Only a player in a running hand is asked. In the other rows the answer varies but must not
    // matter, as no "ask" entry is expected. A granted request sends the exit request and keeps
    // the dialog open, so its close flag is false.
    const Case cases[] = {
        {"review, force", review, kForce, EAnswer::kOk, {"WM_CLOSE"}, true},
        {"review, request", review, kRequest, EAnswer::kCancel, {"WM_CLOSE"}, true},
        {"watcher, force", watcher, kForce, EAnswer::kCancel, leaveNow, true},
        {"watcher, request", watcher, kRequest, EAnswer::kCancel, leaveNow, true},
        {"not started, force", notStarted, kForce, EAnswer::kCancel, quitNow, true},
        {"not started, request", notStarted, kRequest, EAnswer::kOk, quitNow, true},
        {"between hands, force", betweenHands, kForce, EAnswer::kCancel, leaveNow, true},
        {"between hands, request", betweenHands, kRequest, EAnswer::kOk, leaveNow, true},
        {"in a hand, force, OK",
         inHand,
         kForce,
         EAnswer::kOk,
         {force, "Leave 1", "leaving", "WM_CLOSE"},
         true},
        {"in a hand, force, Cancel", inHand, kForce, EAnswer::kCancel, {force}, false},
        {"in a hand, force, time-out", inHand, kForce, EAnswer::kTimeOut, {force}, false},
        {"in a hand, request, OK",
         inHand,
         kRequest,
         EAnswer::kOk,
         {request, "SendExitRequest"},
         false},
        {"in a hand, request, Cancel", inHand, kRequest, EAnswer::kCancel, {request}, false},
        {"in a hand, request, time-out", inHand, kRequest, EAnswer::kTimeOut, {request}, false},
    };
    for (const Case& c : cases) {
        CFakeLeaveActions actions(c.answer);
        EXPECT_EQ(RunLeaveButton(c.state, c.button, actions), c.close) << c.name;
        EXPECT_EQ(actions.m_calls, c.calls) << c.name;
    }
}

TEST(LeaveDecision, ReviewModeWinsOverEveryOtherFlag) {
    // The three low bits cover the 8 combinations of the other flags: 5, binary 101, sets the
    // second and fourth and leaves the third false.
    for (int bits = 0; bits < 8; ++bits) {
        const CLeaveState state{true, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        EXPECT_EQ(DecideLeave(state, ELeaveButton::kForceExit), ELeaveStep::kClose) << bits;
        EXPECT_EQ(DecideLeave(state, ELeaveButton::kRequestExit), ELeaveStep::kClose) << bits;
    }
}

// At width 300 the box holds x from 260 to 289 and y from 10 to 39, 30 pixels each way. It ends 10
// pixels short of the right edge, so 289 is inside and 290 is not.
TEST(LeaveDecision, TheCloseBoxIsThirtyPixelsSquareInTheTopRightCorner) {
    const int width = 300;
    const struct {
        int x, y;
        bool inside;
    } presses[] = {
        {260, 10, true},        {289, 39, true},  {275, 25, true},  // corners and middle
        {259, 25, false},       {290, 25, false},                   // left of it, right of it
        {275, 9, false},        {275, 40, false},                   // above, below
        {width - 5, 20, false},                                     // 5 from the right: a drag only
        {10, 20, false},
    };
    for (const auto& p : presses) {
        EXPECT_EQ(IsInCloseBox(width, p.x, p.y), p.inside) << p.x << "," << p.y;
    }
}
