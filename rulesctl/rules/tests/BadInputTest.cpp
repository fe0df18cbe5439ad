// Tests that bad input from the host (locations outside 0..3, counts of 0 or less, null arrays,
// colours that name no colour) leaves the rules state as it was and never reads or writes
// outside it.
#include "RulesTestSupport.h"

#include <functional>

namespace {

// Each test gets a fresh engine placed in a state where most fields differ from their defaults, so
// that a wrongly accepted call has something visible to change.
class BadInput : public ::testing::Test {
protected:
    // A hand in the middle of a trick, with exposures and a colour already led.
    void SetUp() override {
        // Location 2 led 9C and 3 holds the trick with JC, so location 0 is next. Diamonds are
        // flagged as led earlier and the 9C lead flags clubs, which leaves hearts and spades at 0.
        SetUpPosition(rules, {"AH 3H 5C 5C QS 2D", "S H", "D", 2, "2:9C 3:JC"});
        rules.SetHandNo(3);
        // The recorder is attached after the position is built, so notifications from the set-up
        // are not in its list and every test starts with an empty one.
        rules.SetEventSink(&events);
    }
    CPig rules;
    // The engine keeps a plain pointer to this and does not own it, so the recorder lives in the
    // fixture beside it.
    CEventRecorder events;
};

// Runs one bad call after another on the same engine and compares the whole state with a single
// snapshot taken before the first. The IsChuPai rows check their answer inside the lambda, because
// a wrong return value would not show in the snapshot.
TEST_F(BadInput, CallsWithBadArgumentsChangeNothingAndFireNothing) {
    const std::vector<card> play = Cards("5C");
    const card* cards = play.data();
    // The colours are -1, 4 and 7 with counts above 0, so the colour alone is the reason for
    // dropping each entry.
    const exposeinfo badExposures[] = {{-1, 1}, {4, 1}, {7, 3}};
    // Hearts and spades are still 0 in the fixture, so accepting these flags would change the
    // snapshot. The array has four entries, and the counts 3 and 5 are refused because the count
    // must match exactly.
    const int16_t flags[kColorCount] = {1, 1, 1, 1};
    const struct {
        const char* name;
        std::function<void()> call;
    } calls[] = {
        {"SetRecvCards loc 4", [&] { rules.SetRecvCards(4, 3, 1, 1, cards); }},
        {"SetRecvCards loc -1", [&] { rules.SetRecvCards(-1, 3, 1, 1, cards); }},
        {"SetRecvCards loc 5 (watcher)", [&] { rules.SetRecvCards(5, 3, 1, 1, cards); }},
        {"SetRecvCards maxloc 4", [&] { rules.SetRecvCards(0, 4, 1, 1, cards); }},
        {"SetRecvCards maxloc -2", [&] { rules.SetRecvCards(0, -2, 1, 1, cards); }},
        {"SetRecvCards num 0", [&] { rules.SetRecvCards(0, 3, 1, 0, cards); }},
        {"SetRecvCards num -3", [&] { rules.SetRecvCards(0, 3, 1, -3, cards); }},
        {"SetRecvCards null cards", [&] { rules.SetRecvCards(0, 3, 1, 1, nullptr); }},
        {"SetRecvCardsInRecover loc 4", [&] { rules.SetRecvCardsInRecover(4, 3, 1, 1, cards); }},
        {"SetRecvCardsInRecover maxloc 9", [&] { rules.SetRecvCardsInRecover(0, 9, 1, 1, cards); }},
        {"SetRecvCardsInRecover num 0", [&] { rules.SetRecvCardsInRecover(0, 3, 1, 0, cards); }},
        {"SetRecvCardsInRecover null cards",
         [&] { rules.SetRecvCardsInRecover(0, 3, 1, 2, nullptr); }},
        {"SetMyReceiveCards loc -1", [&] { rules.SetMyReceiveCards(-1, 1, cards); }},
        {"SetMyReceiveCards loc 4", [&] { rules.SetMyReceiveCards(4, 1, cards); }},
        {"SetMyReceiveCards num -1", [&] { rules.SetMyReceiveCards(0, -1, cards); }},
        {"SetMyReceiveCards null cards", [&] { rules.SetMyReceiveCards(0, 1, nullptr); }},
        {"AddCardsToMyHand num 0", [&] { rules.AddCardsToMyHand(0, cards); }},
        {"AddCardsToMyHand num -5", [&] { rules.AddCardsToMyHand(-5, cards); }},
        {"AddCardsToMyHand null cards", [&] { rules.AddCardsToMyHand(3, nullptr); }},
        {"StartOneHand head 4", [&] { rules.StartOneHand(0, 4); }},
        {"StartOneHand head -2", [&] { rules.StartOneHand(0, -2); }},
        {"StartOneTrick loc 4", [&] { rules.StartOneTrick(4); }},
        {"StartOneTrick loc -3", [&] { rules.StartOneTrick(-3); }},
        {"StartOneTrickInRecover firstloc 6", [&] { rules.StartOneTrickInRecover(5, 6); }},
        {"SetMaxLocInOneTrick 4", [&] { rules.SetMaxLocInOneTrick(4); }},
        {"SetLastLocInOneTrick -5", [&] { rules.SetLastLocInOneTrick(-5); }},
        {"SetFirstLocInRecover 32767", [&] { rules.SetFirstLocInRecover(32767); }},
        {"SetExposeCard num 0", [&] { rules.SetExposeCard(0, 0, badExposures); }},
        {"SetExposeCard null infos", [&] { rules.SetExposeCard(0, 2, nullptr); }},
        {"SetExposeCard colours outside 0..3", [&] { rules.SetExposeCard(0, 3, badExposures); }},
        {"SetSendedColor num 3", [&] { rules.SetSendedColor(3, flags); }},
        {"SetSendedColor num 5", [&] { rules.SetSendedColor(5, flags); }},
        {"SetSendedColor null", [&] { rules.SetSendedColor(4, nullptr); }},
        {"SetFirstSend 4", [&] { rules.SetFirstSend(4); }},
        {"IsChuPai count -1", [&] { EXPECT_EQ(rules.IsChuPai(-1, cards), 0); }},
        {"IsChuPai null cards", [&] { EXPECT_EQ(rules.IsChuPai(1, nullptr), 0); }},
    };
    // Taken once and not renewed in the loop: a call that did change the state would make the rows
    // after it fail too, so the first failing name is the one to look at.
    const RulesSnapshot before = TakeSnapshot(rules);
    for (const auto& c : calls) {
        c.call();
        EXPECT_EQ(TakeSnapshot(rules), before) << c.name;
        EXPECT_TRUE(events.m_events.empty()) << c.name;
        // Emptied after each row so that a notification is reported against the call that fired it
        // and not again for the next ones.
        events.m_events.clear();
    }
}

// A call with no usable cards still rebuilds the groups. The set-up has already grouped this same
// hand, so the rebuilt list is equal and the snapshot does not change.
TEST_F(BadInput, DeleteCardsWithoutCardsOnlyRegroups) {
    const RulesSnapshot before = TakeSnapshot(rules);
    rules.DeleteCardsFromMyHand(-2, Cards("5C").data());
    rules.DeleteCardsFromMyHand(4, nullptr);
    EXPECT_EQ(TakeSnapshot(rules), before);
}

TEST_F(BadInput, FirstPlayOfAnUnknownCardFlagsNoColour) {
    // A new trick is needed because only its first play can flag a colour; the fixture's trick
    // already has its lead.
    rules.StartOneTrick(1);
    const card unknown[] = {{-1, -1}};
    const card joker[] = {{5, 18}};
    rules.SetRecvCards(1, 1, 2, 1, unknown);
    // The play itself is accepted and counted; it is just the colour flag that is left out.
    EXPECT_EQ(rules.GetRecvNum(), 1);
    EXPECT_EQ(rules.GetFirstSend(), -1);
    // Diamonds were flagged by the position and clubs by its 9C lead; the unknown card must add
    // nothing to these two.
    for (int color = 0; color < kColorCount; ++color)
        EXPECT_EQ(rules.GetSendedColor(color),
                  color == kColorDiamonds || color == kColorClubs ? 1 : 0);
    // The accessor answers 0 for a colour outside 0..3 instead of indexing the array.
    EXPECT_EQ(rules.GetSendedColor(-1), 0);
    EXPECT_EQ(rules.GetSendedColor(4), 0);
    // Following an unknown lead: no card of its colour is held, so any allowed card goes.
    EXPECT_EQ(IsLegal(rules, Cards("2D")), 1);

    // The same again with a colour above the range, since a check against negative colours alone
    // would let 5 through.
    rules.StartOneTrick(2);
    rules.SetRecvCards(2, 2, 3, 1, joker);
    EXPECT_EQ(rules.GetFirstSend(), -1);
    EXPECT_EQ(rules.GetSendedColor(kColorHearts), 0);
    EXPECT_EQ(rules.GetSendedColor(kColorSpades), 0);
}

// Puts cards whose colours lie below and above 0..3 into the hand, then judges and chooses both as
// a follower and as the leader.
TEST_F(BadInput, CardsOfNoColourInTheHandAreJudgedSafely) {
    const card odd[] = {{-1, -1}, {4, 17}, {5, 18}, {1000, 3}};
    rules.AddCardsToMyHand(4, odd);
    rules.StartOneHandInRecover();
    // The six cards of the position and the four odd ones: nothing is filtered out of the hand.
    EXPECT_EQ(rules.GetLeftNum(), 10);
    EXPECT_EQ(IsLegal(rules, Cards("5C")), 1);
    EXPECT_EQ(rules.IsChuPai(1, &odd[0]), 0);  // clubs led, clubs held
    std::vector<card> chosen;
    // The clubs lead still stands after the restart, so the choice is the highest club held, 5C,
    // and the odd cards are passed over.
    EXPECT_TRUE(rules.AutoSendCards(chosen));
    EXPECT_EQ(CardsText(chosen), "5C");

    // With location 0 leading there is no suit to follow, so a single card of colour 1000 is a
    // legal lead.
    rules.StartOneTrick(0);
    EXPECT_EQ(rules.IsChuPai(1, &odd[3]), 1);
    EXPECT_TRUE(rules.AutoSendCards(chosen));
    // Stops the test before chosen[0] is read from a list that might be empty.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].m_nColor, -1);  // the lowest "colour" in the descending order
}

// No deal, hand or trick has been started, so the leader is -1 and the hand is empty.
// AutoSendCards still returns true, since no fourth play has been recorded, and the views answer
// with an empty list for locations 7 and -1.
TEST(BadInputNoState, JudgementsOnAFreshObjectAnswerSafely) {
    CPig rules;
    EXPECT_EQ(rules.IsChuPai(0, nullptr), 0);
    EXPECT_EQ(rules.Compare(0), 0);  // nobody leads yet
    std::vector<card> chosen;
    EXPECT_TRUE(rules.AutoSendCards(chosen));
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(rules.GetRecvCards(7).empty());
    EXPECT_TRUE(rules.GetRecvGroups(-1).empty());
}

}  // namespace
