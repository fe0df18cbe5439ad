// Tests of the trick bookkeeping: starting hands and tricks, recording plays, the colour-led
// flags, the exposed list, the events and the setters of a restored hand.
#include "RulesTestSupport.h"

namespace {

// Drives a CPig through the calls a host makes and reads the result back through its getters and
// its recorded events. The fixture connects a recorder and deals location 0, the local player, six
// cards including a pair of clubs fives. A normal run is StartOneHand, StartOneTrick, then one
// SetRecvCards per play; the calls with InRecover in their names set the same state without
// events. CHostLikeSink covers the nested case, where the next engine call is made from inside an
// event.
class TrickState : public ::testing::Test {
protected:
    void SetUp() override {
        rules.SetEventSink(&events);
        const std::vector<card> hand = Cards("AH 3H 5C 5C QS 2D");
        rules.AddCardsToMyHand(static_cast<int16_t>(hand.size()), hand.data());
    }
    CPig rules;
    CEventRecorder events;
};

// Answers StartNewHand as the game does, from inside the event.
class CHostLikeSink : public CEventRecorder {
public:
    explicit CHostLikeSink(CPig& rules) : m_rules(rules) {}
    void StartNewHand(int16_t firstloc) override {
        CEventRecorder::StartNewHand(firstloc);
        // Read before the nested StartOneTrick, so these two values show the state at the moment
        // the event fires.
        m_leftAtStart = m_rules.GetLeftNum();
        m_groupsAtStart = GroupsText(m_rules.GetMyGroups());
        // Runs while StartOneHand is still on the stack; its own event lands in this same
        // recorder, after the hand event.
        m_rules.StartOneTrick(firstloc);
    }
    CPig& m_rules;
    int m_leftAtStart = -1;
    std::string m_groupsAtStart;
};

TEST_F(TrickState, StartNewHandFiresLastAndItsHandlerMayStartTheTrick) {
    CHostLikeSink host(rules);
    rules.SetEventSink(&host);
    // Three flags are raised first so that the zeros checked at the end prove a reset.
    // StartOneHand must do it, since StartOneTrick keeps the flags.
    const int16_t flags[kColorCount] = {1, 1, 0, 1};
    rules.SetSendedColor(4, flags);
    rules.StartOneHand(3, 2);
    EXPECT_EQ(host.m_events, (std::vector<std::string>{"hand(2)", "trick(2)"}));
    EXPECT_EQ(host.m_leftAtStart, 6);
    // Groups are sorted by colour, spades first and diamonds last, and identical cards merge, so
    // six cards give five groups.
    EXPECT_EQ(host.m_groupsAtStart, "QS AH 3H 5C*2 2D");
    EXPECT_EQ(rules.GetFirstLoc(), 2);
    EXPECT_EQ(rules.GetMaxLoc(), 2);
    EXPECT_EQ(rules.GetTrickNo(), 1);
    for (int color = 0; color < kColorCount; ++color) EXPECT_EQ(rules.GetSendedColor(color), 0);
}

TEST_F(TrickState, TrickCounterCountsEveryTrickAcrossHands) {
    rules.StartOneHand(0, 1);
    rules.StartOneTrick(1);
    rules.StartOneTrick(3);
    rules.StartOneHand(0, 0);  // a new hand does not reset it
    rules.StartOneTrick(0);
    EXPECT_EQ(rules.GetTrickNo(), 3);
    EXPECT_EQ(events.m_events,
              (std::vector<std::string>{"hand(1)", "trick(1)", "trick(3)", "hand(0)", "trick(0)"}));

    // Sets the counter to the given number instead of adding one: 3 becomes 9, not 4.
    rules.StartOneTrickInRecover(9, 2);
    EXPECT_EQ(rules.GetTrickNo(), 9);
    EXPECT_EQ(rules.GetFirstLoc(), 2);
    EXPECT_EQ(rules.GetMaxLoc(), 2);
    // The second argument does not move the first location, which stays 2.
    rules.SetTrickNo(4, 1);
    EXPECT_EQ(rules.GetTrickNo(), 4);
    EXPECT_EQ(rules.GetFirstLoc(), 2);
    EXPECT_EQ(events.m_events.size(), 5u);  // the recovery forms fire nothing
}

TEST_F(TrickState, PlaysFillTheTrickUntilTheFourth) {
    rules.StartOneHand(0, 2);
    rules.StartOneTrick(2);
    events.m_events.clear();
    const struct {
        int loc, maxloc, nextloc;
        const char* cards;
        // nextPlayer is not a location: it is 1 while fewer than three plays are recorded and -1
        // from the third on, whatever nextloc says. lastLoc stays -1 until the fourth play names
        // its player.
        int16_t nextPlayer, lastLoc;
    } plays[] = {
        {2, 2, 3, "9C", 1, -1},
        {3, 3, 0, "JC", 1, -1},
        {0, 3, 1, "5C", -1, -1},
        {1, 1, -1, "KC", -1, 1},
    };
    int recorded = 0;
    for (const auto& p : plays) {
        Record(rules, p.loc, p.maxloc, p.nextloc, Cards(p.cards));
        ++recorded;
        EXPECT_EQ(rules.GetRecvNum(), recorded);
        EXPECT_EQ(rules.GetMaxLoc(), p.maxloc);
        EXPECT_EQ(rules.GetNextPlayer(), p.nextPlayer) << "after " << recorded;
        EXPECT_EQ(rules.GetLastLocInOneTrick(), p.lastLoc) << "after " << recorded;
        EXPECT_EQ(CardsText(rules.GetRecvCards(p.loc)), p.cards);
        EXPECT_EQ(GroupsText(rules.GetRecvGroups(p.loc)), p.cards);
    }
    // The event carries maxloc and nextloc, not the player: the 5C from location 0 gives recv(3,1)
    // because the JC from location 3 still leads.
    EXPECT_EQ(events.m_events,
              (std::vector<std::string>{"recv(2,3)", "recv(3,0)", "recv(3,1)", "recv(1,-1)"}));
    EXPECT_EQ(CardsText(rules.GetMyCards()), "AH 3H 5C QS 2D");  // one 5C left the hand

    rules.StartOneTrick(1);
    EXPECT_EQ(rules.GetRecvNum(), 0);
    EXPECT_EQ(rules.GetLastLocInOneTrick(), -1);
    for (int loc = 0; loc < kLocCount; ++loc) {
        EXPECT_TRUE(rules.GetRecvCards(loc).empty());
        EXPECT_TRUE(rules.GetRecvGroups(loc).empty());
    }
}

TEST_F(TrickState, OnlySetRecvCardsTakesTheLocalPlayersCardsFromTheHand) {
    rules.StartOneHand(0, 0);
    rules.StartOneTrick(0);
    const std::vector<card> pair = Cards("5C 5C");
    // Stores the cards alone: no groups are built and the play is not counted.
    rules.SetMyReceiveCards(0, 2, pair.data());
    EXPECT_EQ(CardsText(rules.GetRecvCards(0)), "5C 5C");
    EXPECT_TRUE(rules.GetRecvGroups(0).empty());
    EXPECT_EQ(rules.GetRecvNum(), 0);
    rules.SetRecvCardsInRecover(0, 0, 1, 2, pair.data());
    // The recovery form counts the play and builds its groups but leaves the hand at six cards, so
    // a restored hand must not still contain cards already played.
    EXPECT_EQ(rules.GetLeftNum(), 6);
    EXPECT_EQ(rules.GetRecvNum(), 1);
    EXPECT_EQ(GroupsText(rules.GetRecvGroups(0)), "5C*2");
    EXPECT_EQ(rules.GetSendedColor(kColorClubs), 0);  // the recovery form flags no colour
    EXPECT_EQ(events.m_events, (std::vector<std::string>{"hand(0)", "trick(0)"}));

    rules.StartOneTrick(0);
    Record(rules, 0, 0, 1, pair);
    // Both fives are gone, so four cards remain. The card list keeps the order of dealing, while
    // the groups are sorted.
    EXPECT_EQ(CardsText(rules.GetMyCards()), "AH 3H QS 2D");
    EXPECT_EQ(GroupsText(rules.GetMyGroups()), "QS AH 3H 2D");
}

TEST_F(TrickState, FirstTrickLedInAColourIsNamedUntilTheNextTrick) {
    rules.StartOneHand(0, 1);
    rules.StartOneTrick(1);
    Record(rules, 1, 1, 2, Cards("9H"));
    EXPECT_EQ(rules.GetFirstSend(), kColorHearts);
    EXPECT_EQ(rules.GetSendedColor(kColorHearts), 1);
    Record(rules, 2, 2, 3, Cards("2C"));  // only the trick's first play counts
    EXPECT_EQ(rules.GetSendedColor(kColorClubs), 0);
    // The flag is already 1, but during the very trick that first leads hearts this still answers
    // false; it turns true once the next trick starts.
    EXPECT_EQ(rules.IsColorSended(kColorHearts), false);

    rules.StartOneTrick(2);
    EXPECT_EQ(rules.GetFirstSend(), -1);
    EXPECT_EQ(rules.GetSendedColor(kColorHearts), 1);
    EXPECT_TRUE(rules.IsColorSended(kColorHearts));
    Record(rules, 2, 2, 3, Cards("KH"));
    EXPECT_EQ(rules.GetFirstSend(), -1);  // a later hearts lead
    EXPECT_TRUE(rules.IsColorSended(kColorHearts));
}

TEST_F(TrickState, RestoreSettersForFlagsAndFirstColour) {
    const int16_t flags[kColorCount] = {1, 0, 1, 0};
    // A count other than the four colours is ignored here: flags[0] is 1, yet colour 0 still reads
    // 0 afterwards.
    rules.SetSendedColor(3, flags);
    EXPECT_EQ(rules.GetSendedColor(0), 0);
    rules.SetSendedColor(4, flags);
    EXPECT_EQ(rules.GetSendedColor(0), 1);
    EXPECT_EQ(rules.GetSendedColor(2), 1);

    rules.SetFirstSend(2);
    EXPECT_EQ(rules.GetFirstSend(), 2);
    // The earlier 2 is replaced, not kept: -7 is stored as -1, the value for no colour.
    rules.SetFirstSend(-7);
    EXPECT_EQ(rules.GetFirstSend(), -1);

    // Four different values, so a setter that wrote into another one's field would show up below.
    rules.SetMaxLocInOneTrick(3);
    rules.SetLastLocInOneTrick(2);
    rules.SetFirstLocInRecover(1);
    rules.SetHandNo(12);
    EXPECT_EQ(rules.GetMaxLoc(), 3);
    EXPECT_EQ(rules.GetLastLocInOneTrick(), 2);
    EXPECT_EQ(rules.GetFirstLoc(), 1);
    EXPECT_EQ(rules.GetHandNo(), 12);
}

TEST_F(TrickState, ExposuresAccumulateUntilStartExpose) {
    const std::vector<exposeinfo> first = Exposures("S");
    const std::vector<exposeinfo> second = Exposures("H D0");
    rules.SetExposeCard(1, 1, first.data());
    rules.SetExposeCard(3, 2, second.data());
    // Entries are appended in call order, those of count 0 included; the location passed with them
    // is not part of the list.
    EXPECT_EQ(rules.GetExposeList(), (std::vector<exposeinfo>{{3, 1}, {2, 1}, {0, 0}}));
    rules.StartExpose();
    EXPECT_TRUE(rules.GetExposeList().empty());
}

TEST_F(TrickState, OperationsTheHostNeverReliesOnChangeNothing) {
    rules.StartOneHand(0, 1);
    rules.StartOneTrick(1);
    // A play in progress gives the snapshot a count, a colour flag and received cards, so a call
    // that cleared any of them would be noticed.
    Record(rules, 1, 1, 2, Cards("9H"));
    const RulesSnapshot before = TakeSnapshot(rules);
    const std::vector<card> more = Cards("KD");
    rules.ExitOneTrick();
    rules.ExitOneHand(1, 2, 3);
    rules.ExitDeal();
    rules.SetPlayerScores(1, 2, 3, 4);
    rules.AddCardsToMyHandWithoutShow(1, more.data());
    rules.NoOperation();
    EXPECT_EQ(TakeSnapshot(rules), before);
    EXPECT_EQ(rules.IsShowChoice(2), 1);
    EXPECT_TRUE(rules.IsCardPairAllowed(more[0], more[0]));
}

// Uses no fixture, because its SetUp would already have changed the hand.
TEST(RulesCreation, StartsWithTheInitialValues) {
    CPig rules;
    EXPECT_EQ(TakeSnapshot(rules).scalars,
              (std::vector<int>{-1, 0, -1, -1, 0, 0, 1, -1, 0, 0, 0, 0}));
    rules.SetSubType(7);
    EXPECT_EQ(rules.GetSubType(), 7);
    EXPECT_EQ(rules.GetNextPlayer(), 1);
}

}  // namespace
