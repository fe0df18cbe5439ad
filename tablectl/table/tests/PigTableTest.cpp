// The pig table's turns and tricks: the send button's truth table, a hand in both call orders,
// the trick pause and its filing, the review walk, and the plays that end a turn or a review.
#include "ExposeCards.h"
#include "FakeTable.h"

#include <gtest/gtest.h>

namespace {

constexpr card kSpadesQueen = {3, 12};
constexpr card kHeartsAce = {2, 14};
constexpr card kHeartsKing = {2, 13};

card Card(int32_t color, int32_t value) { return card{color, value}; }

bool SameCards(const std::vector<card>& a, const std::vector<card>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].m_nColor != b[i].m_nColor || a[i].m_nValue != b[i].m_nValue) return false;
    return true;
}

// One card of trick k for a seat: value k + 1 in the seat's colour.
std::vector<card> TrickCard(int trick, int seat) { return {Card(seat, trick + 1)}; }

// Plays trick k by every seat, leader first, as the host does with each play it relays.
void PlayTrick(STable& t, int trick) {
    for (int16_t seat = 0; seat < 4; ++seat)
        t.model.SetRecvCards(seat, TrickCard(trick, seat), true);
}

// A hand whose first trick (led by seat 0 after the pause) has been played by every seat.
void PlayFirstTrick(STable& t) {
    t.model.StartOneHand();
    t.model.StartOneTrick(0);
    t.timers.Advance(t.model, 1500);
    PlayTrick(t, 1);
}

}  // namespace

TEST(PigTable, SendButtonTruthTable) {
    struct SCase {
        bool autoSend, allowed, myTurn, playMode;
        ESendButton expected;
    } cases[] = {
        {false, true, true, true, ESendButton::kEnable},
        {false, true, true, false, ESendButton::kKeep},
        {true, true, true, true, ESendButton::kDisable},
        {false, false, true, true, ESendButton::kDisable},
        {false, true, false, true, ESendButton::kDisable},
        {true, false, false, false, ESendButton::kDisable},
        {false, false, true, false, ESendButton::kDisable},
        {false, true, false, false, ESendButton::kDisable},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(c.expected, DecideSendButton(c.autoSend, c.allowed, c.myTurn, c.playMode))
            << c.autoSend << c.allowed << c.myTurn << c.playMode;
}

TEST(PigTable, TurnWithCardsSelectedAsksTheHostBeforeStartChoiceReturns) {
    STable t;
    t.model.StartOneHand();
    t.view.m_nSelected = 2;
    int askedWith = 0;
    t.view.m_onRequest = [&](int n) {
        askedWith = n;
        EXPECT_TRUE(t.model.IsMyTurn());
        t.model.EnableSendButton(1);
    };
    t.model.StartChoice(0);
    EXPECT_EQ(2, askedWith);
    EXPECT_TRUE(t.view.m_bSendEnabled);
    EXPECT_TRUE(t.model.RightClickSends(true));
    EXPECT_FALSE(t.model.RightClickSends(false));

    // A click outside the turn: the host's EnableSend(1) leaves 出牌 disabled.
    STable idle;
    idle.model.EnableSendButton(1);
    EXPECT_FALSE(idle.view.m_bSendEnabled);
    EXPECT_FALSE(idle.model.RightClickSends(true));
}

TEST(PigTable, NoSecondSendAfterATimeOutOrAnOwnPlay) {
    for (int how = 0; how < 2; ++how) {
        STable t;
        t.model.SetTimerOut(10, 3);
        t.model.StartOneHand();
        t.model.StartChoice(0);
        if (how == 0) {
            ASSERT_EQ(1u, t.timers.Advance(t.model, 30).size());  // the time-out
        } else {
            t.model.SetRecvCards(0, {kHeartsKing}, true);  // the play shows before the turn ends
        }
        EXPECT_FALSE(t.model.IsMyTurn()) << how;
        t.model.EnableSendButton(1);  // a late verdict on a selection
        EXPECT_FALSE(t.view.m_bSendEnabled) << how;
        EXPECT_FALSE(t.model.RightClickSends(true)) << how;
    }
}

TEST(PigTable, HandInTheGamesCallOrder) {
    // The game starts the first trick, then the hand: the pause files an empty entry 0 and the
    // leader's turn starts when it ends.
    STable t;
    t.model.StartOneTrick(2);
    t.model.StartOneHand();
    EXPECT_EQ(kPhasePlay, t.model.Phase());
    EXPECT_EQ(0, t.model.Tricks().TrickNumber());
    EXPECT_TRUE(t.timers.IsArmed(kTimerTrickPause));
    EXPECT_FALSE(t.timers.IsArmed(2));
    t.timers.Advance(t.model, 1500);
    EXPECT_TRUE(t.timers.IsArmed(2));  // seat 2 leads
    EXPECT_EQ(1u, t.model.Tricks().HistorySize(0));
    PlayTrick(t, 1);
    t.model.StartOneTrick(1);
    t.timers.Advance(t.model, 1500);
    ASSERT_EQ(2u, t.model.Tricks().HistorySize(3));
    EXPECT_TRUE(SameCards(TrickCard(1, 3), t.model.Tricks().History(3)[1]));
    EXPECT_TRUE(t.model.Tricks().History(3)[0].empty());
    EXPECT_TRUE(t.view.m_rows[3].empty());
    EXPECT_TRUE(t.timers.IsArmed(1));
}

TEST(PigTable, HandInTheOrderOfStartThenFirstTrick) {
    STable t;
    t.model.StartOneHand();
    t.model.StartOneTrick(0);
    EXPECT_EQ(1, t.model.Tricks().TrickNumber());
    EXPECT_FALSE(t.timers.IsArmed(kTimerLocalClock));
    t.timers.Advance(t.model, 1499);
    EXPECT_FALSE(t.timers.IsArmed(kTimerLocalClock));
    t.timers.Advance(t.model, 1);
    EXPECT_TRUE(t.model.IsMyTurn());
    EXPECT_TRUE(t.timers.IsArmed(kTimerLocalClock));
    PlayTrick(t, 1);
    EXPECT_FALSE(t.timers.IsArmed(kTimerLocalClock));
    t.model.StartOneTrick(3);
    // The finished trick stays 1500 ms.
    t.timers.Advance(t.model, 1000);
    EXPECT_TRUE(SameCards(TrickCard(1, 2), t.view.m_rows[2]));
    t.timers.Advance(t.model, 500);
    EXPECT_TRUE(t.view.m_rows[2].empty());
    EXPECT_EQ(2u, t.model.Tricks().HistorySize(2));
}

TEST(PigTable, ReviewModeFilesTheTrickAtOnce) {
    STable t;
    t.model.SetReviewMode(true);
    t.model.StartOneHand();
    t.model.StartOneTrick(1);
    EXPECT_FALSE(t.timers.IsArmed(kTimerTrickPause));
    EXPECT_FALSE(t.model.Tricks().IsPausePending());
    EXPECT_EQ(1u, t.model.Tricks().HistorySize(0));
    // Every timer that fires in review mode is killed and ignored.
    EXPECT_TRUE(t.timers.IsArmed(1));
    EXPECT_TRUE(t.timers.Advance(t.model, 5000).empty());
    EXPECT_FALSE(t.timers.IsArmed(1));
}

TEST(PigTable, ChoiceInTheLastTricksPauseStartsNoClock) {
    for (int16_t choice : {-1, 2}) {
        STable t;
        PlayFirstTrick(t);
        t.model.StartOneTrick(0);  // the last trick is complete; the score follows
        t.model.StartChoice(choice);
        if (choice == 2) t.model.StopChoice(2);
        const auto fired = t.timers.Advance(t.model, 60000);
        EXPECT_TRUE(fired.empty()) << choice;  // no TimeOut
        for (unsigned seat = 0; seat < 4; ++seat) EXPECT_FALSE(t.timers.IsArmed(seat)) << choice;
        EXPECT_FALSE(t.model.IsMyTurn());
        EXPECT_EQ(2u, t.model.Tricks().HistorySize(0)) << choice;  // the trick was still filed
        // The next trick's pause starts its leader's turn again.
        t.model.StartOneTrick(0);
        t.timers.Advance(t.model, 1500);
        EXPECT_TRUE(t.timers.IsArmed(kTimerLocalClock)) << choice;
    }
}

TEST(PigTable, PlayInThePauseIsFiledInTheNewTrickAndStaysShown) {
    STable t;
    PlayFirstTrick(t);
    t.model.StartOneTrick(3);
    t.timers.Advance(t.model, 500);
    t.model.SetRecvCards(3, TrickCard(2, 3), true);  // seat 3 leads at once
    EXPECT_TRUE(SameCards(TrickCard(2, 3), t.view.m_rows[3]));
    EXPECT_TRUE(SameCards(TrickCard(1, 1), t.view.m_rows[1]));
    t.timers.Advance(t.model, 1000);
    EXPECT_TRUE(SameCards(TrickCard(2, 3), t.view.m_rows[3]));  // kept
    EXPECT_TRUE(t.view.m_rows[1].empty());
    EXPECT_TRUE(SameCards(TrickCard(1, 3), t.model.Tricks().History(3)[1]));
    EXPECT_FALSE(t.timers.IsArmed(3));  // the leader who played gets no new turn
    // The next trick files the play made in the pause.
    for (int16_t seat = 0; seat < 3; ++seat) t.model.SetRecvCards(seat, TrickCard(2, seat), true);
    t.model.StartOneTrick(0);
    t.timers.Advance(t.model, 1500);
    ASSERT_EQ(3u, t.model.Tricks().HistorySize(3));
    EXPECT_TRUE(SameCards(TrickCard(2, 3), t.model.Tricks().History(3)[2]));
}

TEST(PigTable, ReviewWalkInTheThirdTrick) {
    STable t;
    t.model.StartOneHand();
    for (int trick = 1; trick <= 2; ++trick) {
        t.model.StartOneTrick(0);
        t.timers.Advance(t.model, 1500);
        PlayTrick(t, trick);
    }
    t.model.StartOneTrick(0);
    t.timers.Advance(t.model, 1500);
    t.model.SetRecvCards(0, TrickCard(3, 0), true);
    ASSERT_EQ(3, t.model.Tricks().TrickNumber());

    const std::vector<card> expected[] = {TrickCard(2, 1), TrickCard(1, 1), {}, {}};
    for (int step = 0; step < 4; ++step) {
        t.model.ReviewPrevTrick();
        EXPECT_TRUE(SameCards(expected[step], t.view.m_rows[1])) << step;
    }
    EXPECT_EQ(0, t.model.Tricks().ReviewOffset());
    EXPECT_TRUE(SameCards(TrickCard(3, 0), t.view.m_rows[0]));  // the current trick again

    // Forward from trick 1 back to the current trick.
    t.model.ReviewPrevTrick();
    t.model.ReviewPrevTrick();
    t.model.ReviewNextTrick();
    EXPECT_TRUE(SameCards(TrickCard(2, 1), t.view.m_rows[1]));
    t.model.ReviewNextTrick();
    EXPECT_TRUE(t.view.m_rows[1].empty());
    EXPECT_EQ(0, t.model.Tricks().ReviewOffset());

    // A step left alone returns after 2000 ms.
    t.model.ReviewPrevTrick();
    t.timers.Advance(t.model, 1999);
    EXPECT_EQ(-1, t.model.Tricks().ReviewOffset());
    t.timers.Advance(t.model, 1);
    EXPECT_EQ(0, t.model.Tricks().ReviewOffset());
    EXPECT_TRUE(SameCards(TrickCard(3, 0), t.view.m_rows[0]));
}

TEST(PigTable, APlayEndsAReviewOnlyWhenSentAndOutsideReviewMode) {
    struct SCase {
        bool issend, reviewMode;
        int16_t offsetAfter;
    } cases[] = {{true, false, 0}, {false, false, -1}, {true, true, -1}};
    for (const SCase& c : cases) {
        STable t;
        PlayFirstTrick(t);
        t.model.StartOneTrick(0);
        t.timers.Advance(t.model, 1500);
        t.model.ReviewPrevTrick();
        ASSERT_EQ(-1, t.model.Tricks().ReviewOffset());
        t.model.SetReviewMode(c.reviewMode);
        t.model.SetRecvCards(2, TrickCard(2, 2), c.issend);
        EXPECT_EQ(c.offsetAfter, t.model.Tricks().ReviewOffset()) << c.issend << c.reviewMode;
        EXPECT_EQ(c.offsetAfter == 0, !t.timers.IsArmed(kTimerReview));
        if (c.offsetAfter == 0) {
            EXPECT_TRUE(t.view.m_rows[1].empty());  // the current trick
        }
    }
}

TEST(PigTable, SeatIndexesOutsideTheSeatsAreIgnored) {
    STable t;
    t.model.SetRecvCards(4, {kHeartsAce}, true);
    t.model.SetRecvCards(-1, {kHeartsAce}, true);
    EXPECT_TRUE(t.view.m_rows.empty());
    t.model.StartOneTrick(0);
    t.model.FileTrick(7);  // ignored: the pause stays
    EXPECT_TRUE(t.model.Tricks().IsPausePending());
    t.model.StopChoice(5);
    EXPECT_TRUE(t.view.m_log.empty());

    for (int16_t count : {int16_t{0}, int16_t{-2}, int16_t{9}}) {
        STable s;
        s.model.SetSeatCount(count);
        EXPECT_EQ(count > 0 ? 4 : 0, s.model.SeatCount());
        s.model.StartChoice(0);
        EXPECT_EQ(count > 0, s.timers.IsArmed(kTimerLocalClock));
    }
}

TEST(PigTable, ExposeCountsAndEntries) {
    const card cards[] = {kSpadesQueen, kHeartsAce, kHeartsKing};
    int16_t counts[4] = {9, 9, 9, 9};
    CountExposeCards(3, cards, counts);
    EXPECT_EQ(0, counts[0]);
    EXPECT_EQ(0, counts[1]);
    EXPECT_EQ(1, counts[2]);
    EXPECT_EQ(1, counts[3]);
    const auto entries = ExposeEntries(2, cards);
    const int16_t colours[] = {-1, -1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(colours[i], entries[i].m_nColor);
        EXPECT_EQ(colours[i] < 0 ? 0 : 1, entries[i].m_nExpose);
    }
    const card odd[] = {{1, 2}, {7, 11}, {-1, 10}, {0, 11}, {0, 11}};
    CountExposeCards(5, odd, counts);
    EXPECT_EQ(2, counts[0]);
    EXPECT_EQ(0, counts[1] + counts[2] + counts[3]);
    CountExposeCards(3, nullptr, counts);
    EXPECT_EQ(0, counts[0]);
}
