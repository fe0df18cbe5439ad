// Tests of the grouping of cards, the two orders and the hand operations that regroup.
#include "RulesTestSupport.h"

namespace {

// Colour is compared before value, spades highest and diamonds lowest, which is why 2S stands
// before KH.
TEST(CardOrder, DescendingIsColourThenValueAndAscendingItsReverse) {
    std::vector<card> cards = Cards("3D KH 2S 10C AS 2D QS");
    SortDescending(cards);
    EXPECT_EQ(CardsText(cards), "AS QS 2S KH 10C 3D 2D");

    CPig rules;
    std::vector<cardgroup> groups;
    rules.MakeGroups(Cards("3D KH 2S 3D"), groups);
    EXPECT_EQ(GroupsText(groups), "2S KH 3D*2");
    SortAscending(groups);
    EXPECT_EQ(GroupsText(groups), "3D*2 KH 2S");
}

// The single 5C already in the list is joined by the two new ones to make 5C*3; the second call
// does not start a fresh list.
TEST(Grouping, MakeGroupsAppendsToTheListAndSortsIt) {
    CPig rules;
    std::vector<cardgroup> groups;
    rules.MakeGroups(Cards("5C"), groups);
    rules.MakeGroups(Cards("AS 5C 5C 2D"), groups);
    EXPECT_EQ(GroupsText(groups), "AS 5C*3 2D");
}

// Triples are colour, value, count. AddCardToGroups takes out the first 5C group and appends
// 2+1=3, leaving the group of 4 alone. MergeCardToGroups takes out both and appends 1+2+4=7.
TEST(Grouping, AddCardToGroupsFoldsOnlyTheFirstIdenticalGroupAndAppends) {
    CPig rules;
    std::vector<cardgroup> groups = {{1, 5, 2}, {3, 9, 1}, {1, 5, 4}};
    rules.AddCardToGroups({1, 5, 1}, groups);
    EXPECT_EQ(groups, (std::vector<cardgroup>{{3, 9, 1}, {1, 5, 4}, {1, 5, 3}}));

    groups = {{1, 5, 2}, {3, 9, 1}, {1, 5, 4}};
    rules.MergeCardToGroups({1, 5, 1}, groups);
    EXPECT_EQ(groups, (std::vector<cardgroup>{{3, 9, 1}, {1, 5, 7}}));
}

// The counts differ in several pairs here to show that they play no part in the tests. MergeGroup,
// by contrast, adds them: 2+3=5.
TEST(Grouping, CardTestsReadOnlyColourAndValue) {
    CPig rules;
    EXPECT_TRUE(rules.IsBiggerCard({0, 9, 1}, {3, 9, 5}));  // equal value counts, colour ignored
    EXPECT_TRUE(rules.IsBiggerCard({0, 10, 1}, {3, 9, 1}));
    EXPECT_FALSE(rules.IsBiggerCard({3, 8, 1}, {0, 9, 1}));
    EXPECT_TRUE(rules.IsSameCard({2, 14, 1}, {2, 14, 3}));
    EXPECT_FALSE(rules.IsSameCard({2, 14, 1}, {3, 14, 1}));
    EXPECT_EQ(rules.MergeGroup({2, 14, 2}, {2, 14, 3}), (cardgroup{2, 14, 5}));
}

// Cards are appended to the output, one for each count, so a count of 0 adds none. The values 17
// and 18 replace the group's own colour with 4 and 5.
TEST(Grouping, ExpandGroupGivesJokersTheirOwnColours) {
    std::vector<card> out;
    ExpandGroup({1, 7, 3}, out);
    ExpandGroup({0, 17, 1}, out);
    ExpandGroup({2, 18, 1}, out);
    ExpandGroup({2, 9, 0}, out);
    EXPECT_EQ(out, (std::vector<card>{{1, 7}, {1, 7}, {1, 7}, {4, 17}, {5, 18}}));
}

// Dealing only extends the hand; the groups stay behind until StartOneHand rebuilds them, so code
// that reads the groups needs that call first.
TEST(MyHand, StartOneHandGroupsTheDealtCards) {
    CPig rules;
    const std::vector<card> dealt = Cards("5C KS 5C");
    rules.AddCardsToMyHand(3, dealt.data());
    EXPECT_TRUE(rules.GetMyGroups().empty());  // not regrouped by the deal itself
    EXPECT_EQ(rules.GetLeftNum(), 3);
    EXPECT_EQ(CardsText(rules.GetMyCards()), "5C KS 5C");  // kept in the order given

    rules.StartOneHand(0, 1);
    EXPECT_EQ(GroupsText(rules.GetMyGroups()), "KS 5C*2");
}

TEST(MyHand, DeleteCardsRemovesWhatItFindsOnceAndRegroups) {
    CPig rules;
    const std::vector<card> dealt = Cards("5C KS 5C 2D");
    rules.AddCardsToMyHand(4, dealt.data());
    // One 5C is named while two are held, so the first goes and the second stays; AH is not held
    // and is ignored.
    const std::vector<card> gone = Cards("5C AH");
    rules.DeleteCardsFromMyHand(2, gone.data());
    EXPECT_EQ(CardsText(rules.GetMyCards()), "KS 5C 2D");
    EXPECT_EQ(GroupsText(rules.GetMyGroups()), "KS 5C 2D");

    // Adding AH leaves the groups out of date, which gives the empty delete below something to put
    // right.
    rules.AddCardsToMyHand(1, Cards("AH").data());
    rules.DeleteCardsFromMyHand(0, nullptr);  // regroups even without cards
    EXPECT_EQ(GroupsText(rules.GetMyGroups()), "KS AH 5C 2D");
}

// Both ways of emptying must clear the groups together with the cards. The second pass refills the
// hand that the first one emptied.
TEST(MyHand, StartDealAndDeleteAllEmptyTheHand) {
    CPig rules;
    const std::vector<card> dealt = Cards("5C KS");
    for (int way = 0; way < 2; ++way) {
        rules.AddCardsToMyHand(2, dealt.data());
        rules.StartOneHandInRecover();
        if (way == 0)
            rules.StartDeal(1, 2, 3);
        else
            rules.DeleteAllFromMyHand();
        EXPECT_EQ(rules.GetLeftNum(), 0);
        EXPECT_TRUE(rules.GetMyGroups().empty());
    }
}

// The four are JD, 10C, AH and QS. The second case holds the same values in other colours, so
// value alone must not be enough.
TEST(MyHand, IsExposeSeesOnlyTheFourExposableCards) {
    const struct {
        const char* hand;
        int16_t expected;
    } cases[] = {
        {"", 0}, {"JC 10D AS QH KS", 0}, {"JD", 1}, {"2D 10C", 1}, {"AH", 1}, {"3S QS", 1},
    };
    for (const auto& c : cases) {
        CPig rules;
        const std::vector<card> hand = Cards(c.hand);
        // The hand is not started, so its groups are still empty and the answer has to come from
        // the cards themselves.
        rules.AddCardsToMyHand(static_cast<int16_t>(hand.size()), hand.data());
        EXPECT_EQ(rules.IsExpose(), c.expected) << c.hand;
    }
}

}  // namespace
