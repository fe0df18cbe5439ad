// What each control-window timer does in the table and what the control then fires.
#include "FakeTable.h"

#include <gtest/gtest.h>

// Feeds timer ids straight to the model's OnTimer and checks three results: the event returned for
// the control to fire, the view's last log entry, and whether the timer is still armed. Timers are
// armed beforehand only so that a kill can be seen; the fake clock never advances here. Ids that
// belong to no seat or purpose must leave the timer and the view alone.
TEST(TimerDispatch, EachIdAndWhatTheControlFires) {
    struct SCase {
        unsigned id;
        ETableEvent event;
        const char* logged;  // the view's last entry, or "" for none
        bool killed;
    } cases[] = {
        {kTimerAutoStart, ETableEvent::kClickStart, "", true},
        {kTimerPigCry, ETableEvent::kNone, "pig cry", false},
        {kTimerAdvertisement, ETableEvent::kNone, "", true},
        {kTimerAvatarBase + 2, ETableEvent::kNone, "rotate 2", true},
        {kTimerAvatarBase + 4, ETableEvent::kNone, "", false},
        {kTimerActionBase + 3, ETableEvent::kNone, "hide action 3", true},
        {kTimerActionBase + 4, ETableEvent::kNone, "hide centre action", true},
        {kTimerActionBase + 5, ETableEvent::kNone, "", false},
        {4, ETableEvent::kNone, "", false},
        {999, ETableEvent::kNone, "", false},
    };
    for (const SCase& c : cases) {
        STable t;
        t.timers.SetTimer(c.id, 10);
        EXPECT_EQ(c.event, t.model.OnTimer(c.id)) << c.id;
        // One timer event may log several entries, so only the last is compared.
        const auto log = t.view.TakeLog();
        EXPECT_EQ(std::string(c.logged), log.empty() ? "" : log.back()) << c.id;
        EXPECT_EQ(c.killed, !t.timers.IsArmed(c.id)) << c.id;
    }
}

TEST(TimerDispatch, TheLocalClockFiresTimeOutOrExposeOnlyAtItsEnd) {
    STable t;
    t.model.SetTimerOut(10, 2);
    t.model.StartOneHand();
    t.model.StartChoice(0);
    // With a full count of 2 the first tick only counts down and the second ends the turn. The
    // expose case below uses a count of 1, so its first tick is already the last.
    EXPECT_EQ(ETableEvent::kNone, t.model.OnTimer(kTimerLocalClock));
    EXPECT_EQ(ETableEvent::kTimeOut, t.model.OnTimer(kTimerLocalClock));

    STable e;
    e.model.SetTimerOut(10, 1);
    e.model.StartExpose(0);
    EXPECT_EQ(ETableEvent::kExposeNone, e.model.OnTimer(kTimerLocalClock));
}

TEST(TimerDispatch, ReviewModeKillsEveryTimerOnArrival) {
    STable t;
    t.model.SetReviewMode(true);
    for (unsigned id : {0u, 100u, 103u, 108u, 200u, 243u, 254u}) {
        t.timers.SetTimer(id, 10);
        EXPECT_EQ(ETableEvent::kNone, t.model.OnTimer(id)) << id;
        EXPECT_FALSE(t.timers.IsArmed(id)) << id;
    }
    // The kill comes before any dispatch, so no id reaches the view.
    EXPECT_TRUE(t.view.m_log.empty());
}

TEST(TimerDispatch, FewerSeatsMoveTheCentreActionId) {
    STable t;
    t.model.SetSeatCount(2);
    // The centre's id follows the last seat's: base + 2 with two seats, where four seats would
    // make it base + 4.
    t.timers.SetTimer(kTimerActionBase + 2, 10);
    t.model.OnTimer(kTimerActionBase + 2);
    EXPECT_EQ("hide centre action", t.view.m_log.back());
    t.model.OnTimer(2);  // not a seat of this table
    // Unchanged log: id 2 would be a seat clock at a larger table but is ignored here.
    EXPECT_EQ("hide centre action", t.view.m_log.back());
}
