// The local count-down over fake timers: full count, time-outs and the halving after one, the
// warning sound, auto-send, the expose phase, 出牌 restoring the full count, other seats' clocks.
#include "FakeTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the local turn to its time-out; returns the number of ticks it lasted.
int TurnLength(STable& t) {
    t.model.StartChoice(0);
    const long start = t.timers.Now();
    // Far longer than any turn measured here, the longest being 30 ticks of 1000 ms, so the clock
    // is sure to run out. Exactly one event also shows that it stops afterwards.
    const auto fired = t.timers.Advance(t.model, 400000);
    EXPECT_EQ(1u, fired.size());
    // EXPECT_EQ does not end the function, so an empty result must leave before fired[0] is read.
    if (fired.empty()) return -1;
    EXPECT_EQ(ETableEvent::kTimeOut, fired[0].event);
    // Dividing by the period turns time into ticks, for example 30000 / 1000 = 30, so turns
    // compare equally under different periods.
    return static_cast<int>((fired[0].at - start) / t.model.Clock().Period());
}

}  // namespace

TEST(TurnClock, ThirtyTicksWithThePingAtSixteen) {
    STable t;
    t.model.StartOneHand();
    t.model.StartChoice(0);
    EXPECT_TRUE(t.model.IsMyTurn());
    EXPECT_EQ(1000u, t.timers.PeriodOf(kTimerLocalClock));
    t.timers.Advance(t.model, 999);
    EXPECT_TRUE(t.view.m_clockShown.empty());  // first drawn one period after the start
    t.timers.Advance(t.model, 1);
    ASSERT_EQ(1u, t.view.m_clockShown.size());
    EXPECT_EQ(30, t.view.m_clockShown[0]);
    // Tick n shows 31 - n. This brings the clock to tick 15, which shows 16 and plays the only
    // ping of the turn.
    t.timers.Advance(t.model, 14000);
    EXPECT_EQ(16, t.view.m_clockShown.back());
    EXPECT_EQ(1, t.view.m_nPings);
    // The last tick, at 30000 ms, draws 1 and ends the turn in the same step; a 0 is never drawn.
    const auto fired = t.timers.Advance(t.model, 15000);
    ASSERT_EQ(1u, fired.size());
    EXPECT_EQ(30000, fired[0].at);
    EXPECT_EQ(ETableEvent::kTimeOut, fired[0].event);
    EXPECT_EQ(1, t.view.m_clockShown.back());
    EXPECT_EQ(30u, t.view.m_clockShown.size());
    EXPECT_EQ(1, t.view.m_nPings);
    EXPECT_FALSE(t.timers.IsArmed(kTimerLocalClock));
    EXPECT_TRUE(t.model.Clock().IsTimedOut());
    EXPECT_FALSE(t.model.IsMyTurn());
}

TEST(TurnClock, TurnsAfterATimeOutAreShortened) {
    struct SCase {
        int32_t full;
        std::vector<int> turns;
    } cases[] = {
        {30, {30, 15, 7, 5, 5}},
        {12, {12, 6, 5, 5}},
        {8, {8, 5, 5}},
        {4, {4, 4, 4}},  // never longer than N
        {1, {1, 1}},
    };
    for (const SCase& c : cases) {
        STable t;
        t.model.SetTimerOut(50, c.full);
        // Started once, outside the loop, because a new hand restores the full count. The turns
        // must follow each other within one hand: 30 is halved to 15 and 7, then the next half, 3,
        // is raised to the minimum of 5. With a full count of 4 the minimum is capped at 4.
        t.model.StartOneHand();
        for (size_t k = 0; k < c.turns.size(); ++k)
            EXPECT_EQ(c.turns[k], TurnLength(t)) << "N = " << c.full << ", turn " << k;
    }
}

TEST(TurnClock, SendingRestoresTheFullCountAndSoDoHandsAndSettings) {
    STable t;
    t.model.StartOneHand();
    EXPECT_EQ(30, TurnLength(t));
    EXPECT_EQ(15, TurnLength(t));
    t.model.StartChoice(0);
    // Sending ends the turn and clears the mark left by the time-outs. Without that the next turn
    // would last 7 ticks instead of 30.
    ASSERT_TRUE(t.model.OnSendClicked(true));
    EXPECT_FALSE(t.timers.IsArmed(kTimerLocalClock));
    EXPECT_FALSE(t.model.IsMyTurn());
    EXPECT_EQ(30, TurnLength(t));

    EXPECT_EQ(15, TurnLength(t));
    // The previous turn lasted 15 ticks, so the 30 that follows shows that a new hand alone
    // restores the count.
    t.model.StartOneHand();
    EXPECT_EQ(30, TurnLength(t));

    t.model.SetTimerOut(1000, 20);
    EXPECT_EQ(20, TurnLength(t));
    EXPECT_EQ(10, TurnLength(t));
    // Values of 0 and -1 keep the period of 1000 and the count of 20, yet the call still cancels
    // the shortening: the next turn is 20 ticks, not 5.
    t.model.SetTimerOut(0, -1);  // none given: the settings stay, the flag is cleared
    EXPECT_EQ(1000, t.model.Clock().Period());
    EXPECT_EQ(20, t.model.Clock().FullCount());
    EXPECT_EQ(20, TurnLength(t));
}

TEST(TurnClock, SendClickDoesNothingForAWatcherInAutoSendOrWithoutCards) {
    for (int kind = 0; kind < 3; ++kind) {
        STable t;
        if (kind == 0) t.model.SetPlayMode(false);
        if (kind == 1) t.model.SetAutoSend(true);
        t.model.StartChoice(0);
        // Kinds 0 and 1 click with cards selected and are refused for their mode; kind 2 is
        // refused for the missing cards. A refused click must leave the running clock armed.
        EXPECT_FALSE(t.model.OnSendClicked(kind != 2)) << kind;
        EXPECT_TRUE(t.timers.IsArmed(kTimerLocalClock)) << kind;
    }
}

TEST(TurnClock, AutoSendEndsTheTurnAfterOneTickEvenWithCardsSelected) {
    STable t;
    t.model.SetAutoSend(true);
    t.view.m_nSelected = 2;
    // The host approves the selection from inside StartChoice, but auto-send overrides its
    // approval and the button stays disabled.
    t.view.m_onRequest = [&](int) { t.model.EnableSendButton(1); };
    t.model.StartChoice(0);
    EXPECT_EQ(1, t.view.m_nRequests);
    EXPECT_FALSE(t.view.m_bSendEnabled);
    // One period is enough: auto-send cuts the turn to a single tick whatever the full count is.
    const auto fired = t.timers.Advance(t.model, 1000);
    ASSERT_EQ(1u, fired.size());
    EXPECT_EQ(ETableEvent::kTimeOut, fired[0].event);
    EXPECT_EQ(1000, fired[0].at);
}

TEST(TurnClock, ExposePhaseTimeOutReportsNoExposeAndLeavesTheFlag) {
    STable t;
    t.view.m_nSelected = 2;
    t.model.StartExpose(0);
    EXPECT_EQ(kPhaseExpose, t.model.Phase());
    EXPECT_EQ(0, t.view.m_nRequests);  // no send request while exposing
    EXPECT_FALSE(t.view.m_bSendEnabled);
    const auto fired = t.timers.Advance(t.model, 30000);
    ASSERT_EQ(1u, fired.size());
    EXPECT_EQ(ETableEvent::kExposeNone, fired[0].event);
    // Unlike a play turn, an expose phase that runs out does not mark the player as timed out.
    EXPECT_FALSE(t.model.Clock().IsTimedOut());
    EXPECT_FALSE(t.model.IsMyTurn());
    const auto log = t.view.TakeLog();
    // Searched for anywhere in the log, since clock drawings and other entries surround it and
    // their order is not under test.
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "erase 0"));
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(),
                                   "disable " + std::to_string(kButtonExpose | kButtonPass)));
}

TEST(TurnClock, OtherSeatsCountUpAndStopAfter299) {
    STable t;
    t.model.SetTimerOut(10, 30);
    t.model.StartChoice(2);
    EXPECT_TRUE(t.timers.IsArmed(2));
    EXPECT_FALSE(t.timers.IsArmed(kTimerLocalClock));
    // Other seats count up from 0, so tick n shows n - 1 and no event is fired for them.
    EXPECT_EQ(0, t.model.Clock().Count(2));
    t.timers.Advance(t.model, 10);
    EXPECT_EQ("clock 2 0", t.view.m_log.back());
    // Together with the first 10 ms this makes 300 ticks of 10 ms; the last shows 299 and kills
    // the timer.
    t.timers.Advance(t.model, 2990);
    EXPECT_EQ("clock 2 299", t.view.m_log.back());
    EXPECT_FALSE(t.timers.IsArmed(2));
    // Emptied so that any entry found after the next second could only come from a clock still
    // running.
    t.view.TakeLog();
    EXPECT_TRUE(t.timers.Advance(t.model, 1000).empty());
    EXPECT_TRUE(t.view.m_log.empty());
}
