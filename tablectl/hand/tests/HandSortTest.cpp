// The documented orders of each hand style, and how the process-wide settings reach the hands.
#include "HandFixture.h"
#include "PokeTypes.h"

#include <algorithm>
#include <random>

namespace {

using HandSortTest = HandTest;

// Every card of one pack, shuffled with a fixed seed.
std::vector<card> ShuffledPack() {
    std::vector<card> cards;
    for (int32_t color = 0; color < 4; ++color) {
        for (int32_t value = 2; value <= 14; ++value) cards.push_back(card{color, value});
    }
    // The generator yields the same numbers everywhere, but std::shuffle may use them differently
    // in each standard library, so a test must not rely on one particular permutation.
    std::mt19937 random(20261219);
    std::shuffle(cards.begin(), cards.end(), random);
    return cards;
}

// Sorts a whole pack of 52 cards, so the expected text fixes the place of each card and no tie can
// hide. It begins "S14 S13" and ends "D3 D2".
TEST_F(HandSortTest, PigHandReadsSpadesHeartsClubsDiamondsFromTheAceDown) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, ShuffledPack());
    std::string expected;
    // These letters are colours 3, 2, 1 and 0 in that order, so the suits run from the highest
    // colour number down.
    for (const char* suit : {"S", "H", "C", "D"}) {
        for (int value = 14; value >= 2; --value) {
            // The separator goes before each name except the first, so the text has no leading or
            // trailing blank to upset the exact comparison.
            expected += (expected.empty() ? "" : " ") + std::string(suit) + std::to_string(value);
        }
    }
    EXPECT_EQ(expected, CardNames(CardsOf(hand)));
}

// One row of the order table. The value -2 means that a setter is not called at all; -1 could not
// serve for that, because both setters accept it as a real argument.
struct SortCase {
    const char* name;
    int16_t pokeType;
    int16_t trumpSuit;  // set after creation through SetTrumpSuit unless -2
    int16_t mainRank;   // set through SetMainRank(rank, keep) unless -2
    // Reaches the hand only together with mainRank, so it has no effect in rows where mainRank is
    // -2. A 0 switches from suit-first to by-value order.
    int16_t keep;
    std::vector<card> cards;
    const char* expected;
};

class HandSortCaseTest : public HandTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(HandSortCaseTest, ReadsInTheDocumentedOrder) {
    const SortCase& c = GetParam();
    CPokeHand hand;
    // The style has to exist before the setters run: creating one can overwrite the shared trump
    // suit and main rank, as StyleCreationTest shows, and would undo values set earlier.
    InitHand(hand, c.pokeType);
    if (c.trumpSuit != -2) hand.SetTrumpSuit(c.trumpSuit);
    if (c.mainRank != -2) hand.SetMainRank(c.mainRank, c.keep);
    // The cards go in once backwards and once as listed. Equal text from both runs shows that the
    // result does not depend on the order of arrival.
    std::vector<card> reversed(c.cards.rbegin(), c.cards.rend());
    AddAll(hand, reversed);
    EXPECT_EQ(c.expected, CardNames(CardsOf(hand)));
    // Only the cards are replaced here. The setters are not called again, so the second run also
    // needs the trump suit and main rank to outlast Clear.
    hand.Clear();
    AddAll(hand, c.cards);
    EXPECT_EQ(c.expected, CardNames(CardsOf(hand))) << "from the sorted order";
}

// Expected names are a suit letter and a value, with jokers as J, colour and value. In
// WindFullTrumpLadder the trump suit is 1, so C2 precedes S2, C5 precedes H5 and C3 precedes D3;
// the remaining clubs C14 and C4 follow, then the other suits. Types 3 and 11 differ in their top
// line: type 3 puts jokers above fives, type 11 fives above jokers. The row name becomes part of
// the test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Styles, HandSortCaseTest,
    ::testing::Values(
        // Suit first with a trump suit: jokers (18, 17), the trump suit's main card, the other
        // main cards from the highest colour down, the trump suit, then the other suits.
        SortCase{"SuitWithTrump",
                 1,
                 2,
                 7,
                 1,
                 {C(4, 17), C(5, 18), C(2, 7), C(3, 7), C(0, 7), C(2, 14), C(2, 3), C(3, 14),
                  C(3, 2), C(1, 13), C(0, 9)},
                 "J5:18 J4:17 H7 S7 D7 H14 H3 S14 S2 C13 D9"},
        SortCase{"SuitNoTrump",
                 1,
                 -2,
                 7,
                 1,
                 {C(2, 7), C(3, 13), C(3, 2), C(2, 14), C(0, 10), C(4, 17)},
                 "J4:17 H7 S13 S2 H14 D10"},
        // By value (after SetMainRank with keep 0): jokers, main cards by colour, then values.
        SortCase{"ByValue",
                 1,
                 3,
                 5,
                 0,
                 {C(0, 14), C(3, 5), C(1, 5), C(2, 14), C(3, 2), C(4, 19), C(2, 13)},
                 "J4:19 S5 C5 H14 D14 H13 S2"},
        SortCase{"WindWithTrump",
                 8,
                 3,
                 -2,
                 1,
                 {C(3, 2), C(2, 2), C(3, 5), C(1, 5), C(3, 14), C(2, 13)},
                 "S2 H2 S5 C5 S14 H13"},
        SortCase{"WindNoTrump",
                 8,
                 -2,
                 -2,
                 1,
                 {C(3, 2), C(2, 2), C(3, 5), C(1, 5), C(3, 14), C(2, 13)},
                 "S2 H2 S5 C5 S14 H13"},
        SortCase{"WindFullTrumpLadder",
                 8,
                 1,
                 -2,
                 1,
                 {C(5, 18), C(4, 17), C(1, 2), C(3, 2), C(1, 5), C(2, 5), C(1, 3), C(0, 3),
                  C(1, 2 + 12), C(1, 4), C(3, 14), C(0, 13)},
                 "J5:18 J4:17 C2 S2 C5 H5 C3 D3 C14 C4 S14 D13"},
        SortCase{"ThreeFiveJokersFirst", 3, -2, -2, 1, {C(5, 18), C(2, 5), C(1, 4)}, "J5:18 H5 C4"},
        SortCase{
            "ThreeFive1FivesFirst", 11, -2, -2, 1, {C(2, 5), C(5, 18), C(1, 4)}, "H5 J5:18 C4"},
        SortCase{"ThreeFive1WithTrump",
                 11,
                 3,
                 -2,
                 1,
                 {C(3, 5), C(2, 5), C(5, 18), C(4, 17), C(3, 3), C(2, 3), C(3, 14), C(0, 14)},
                 "S5 H5 J5:18 J4:17 S3 H3 S14 D14"},
        SortCase{"CfdhTwoBeforeAce", 15, -2, -2, 1, {C(1, 2), C(3, 14), C(0, 3)}, "C2 S14 D3"},
        SortCase{"CfdhJokersMainTwos",
                 15,
                 -2,
                 9,
                 1,
                 {C(5, 18), C(4, 17), C(0, 9), C(2, 2), C(1, 14), C(3, 10), C(0, 3)},
                 "J5:18 J4:17 D9 H2 C14 S10 D3"},
        SortCase{"NmgATrumpAceFirst", 14, 3, -2, 1, {C(3, 14), C(2, 14), C(2, 13)}, "S14 H14 H13"},
        SortCase{"NmgAPriorities",
                 14,
                 3,
                 -2,
                 1,
                 {C(3, 14), C(5, 18), C(4, 17), C(2, 3), C(1, 2), C(1, 14), C(0, 14), C(2, 4)},
                 "S14 J5:18 J4:17 H3 C2 C14 D14 H4"},
        SortCase{"Royal",
                 12,
                 -2,
                 2,
                 1,
                 {C(5, 18), C(6, 18), C(4, 17), C(1, 2), C(3, 14), C(2, 14), C(0, 4)},
                 "#6:18 J5:18 J4:17 C2 S14 H14 D4"}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return info.param.name; });

// Keep 0 works as a one-way switch: a later call with keep 1 leaves the flag at 0 instead of
// turning suit-first order back on.
TEST_F(HandSortTest, KeepZeroOrdersByValueForTheRestOfTheProcess) {
    CPokeHand hand;
    InitHand(hand, 1);
    // No card has the value -1, so there are no main cards and the order below depends on the flag
    // alone.
    hand.SetMainRank(-1, 0);
    EXPECT_EQ(0, g_bSortWithColor);
    hand.SetMainRank(-1, 1);
    EXPECT_EQ(0, g_bSortWithColor);
    // Suit-first order would give "S2 D14", as in the next test; by value the ace leads whatever
    // its suit.
    AddAll(hand, {C(3, 2), C(0, 14)});
    EXPECT_EQ("D14 S2", CardNames(CardsOf(hand)));
}

// The settings are shared, but a setter sorts only the hand it is called on.
TEST_F(HandSortTest, SettersSortOnlyTheirOwnHand) {
    CPokeHand first;
    CPokeHand second;
    InitHand(first, 1);
    InitHand(second, 1);
    first.SetMainRank(-1, 1);
    AddAll(first, {C(3, 2), C(0, 14)});
    AddAll(second, {C(3, 2), C(0, 14)});
    // This has to hold before going on, since the later check that the second hand is unchanged
    // means nothing from another starting order.
    ASSERT_EQ("S2 D14", CardNames(CardsOf(second)));
    // Rank 14 turns D14 into a main card, which moves it ahead of S2. The second hand shares the
    // new rank but keeps its old arrangement until its own Sort call.
    first.SetMainRank(14, 1);
    EXPECT_EQ("D14 S2", CardNames(CardsOf(first)));
    EXPECT_EQ("S2 D14", CardNames(CardsOf(second)));
    second.Sort();
    EXPECT_EQ("D14 S2", CardNames(CardsOf(second)));
}

TEST_F(HandSortTest, TrumpSuitSetter) {
    CPokeHand hand;
    InitHand(hand, 1);
    hand.SetMainRank(-1, 1);
    hand.SetTrumpSuit(5);
    // A 5 is stored as 4, yet the 7 below is stored unchanged, so this is a special case and not
    // an upper limit.
    EXPECT_EQ(4, g_nTrumpSuit);
    hand.SetTrumpSuit(7);
    EXPECT_EQ(7, g_nTrumpSuit);
    // -1 does not sort: a card added without sorting stays where it is.
    hand.AddCardNoSort(2, 0);
    // The arguments are value and then colour, the reverse of card and C: this adds S14, behind
    // the D2 added before it.
    hand.AddCardNoSort(14, 3);
    hand.SetTrumpSuit(-1);
    EXPECT_EQ(-1, g_nTrumpSuit);
    EXPECT_EQ("D2 S14", CardNames(CardsOf(hand)));
    // Unlike -1, a real suit sorts at once, which brings the spade to the front.
    hand.SetTrumpSuit(3);
    EXPECT_EQ("S14 D2", CardNames(CardsOf(hand)));
}

// The wind order is shared by the process and must be empty at the start, or the first two checks
// fail on what an earlier test left behind.
TEST_F(HandSortTest, WindOrderIsRebuiltByTheTrumpSuitOfAWindHandOnly) {
    CPokeHand plain;
    InitHand(plain, 1);
    plain.SetTrumpSuit(3);
    EXPECT_TRUE(g_vecWindOrder.empty());
    CPokeHand wind;
    InitHand(wind, 8);
    // A wind hand alone is not enough; without a real trump suit nothing is built.
    wind.SetTrumpSuit(-1);
    EXPECT_TRUE(g_vecWindOrder.empty());
    wind.SetTrumpSuit(3);
    EXPECT_EQ(19u, g_vecWindOrder.size());
    // It keeps the main rank it was built with.
    wind.SetMainRank(7, 1);
    // The 2 is the main rank that creating a type 8 hand sets, still in place although the shared
    // rank is now 7.
    EXPECT_EQ(2, g_vecWindOrder[14]);
}

// The shared settings and the group gap expected after creating a hand of one type.
struct CreationCase {
    int16_t pokeType;
    int16_t mainRank;
    int16_t trumpSuit;
    int32_t sortWithColor;
    int16_t groupGap;
};

class StyleCreationTest : public HandTest, public ::testing::WithParamInterface<CreationCase> {};

// Settings before creation: main rank 9, trump suit 3, sort with colour.
TEST_P(StyleCreationTest, SetsTheProcessWideSettings) {
    const CreationCase& c = GetParam();
    // A 9 still present afterwards shows that creation left the main rank alone. Types 3 and 11
    // replace it with 3, and type 8 with 2.
    g_nMainRank = 9;
    g_nTrumpSuit = 3;
    CPokeHand hand;
    hand.Init(c.pokeType, 13, 15, 25, kSheetWidth, kSheetHeight);
    EXPECT_EQ(c.mainRank, g_nMainRank);
    EXPECT_EQ(c.trumpSuit, g_nTrumpSuit);
    EXPECT_EQ(c.sortWithColor, g_bSortWithColor);
    EXPECT_EQ(c.groupGap, hand.GetStyle()->GetGroupGap());
}

// Types 2, 10, 12, 14 and 15 put the trump suit to 0 and use the gap 6. Of these, 10, 12 and 14
// also turn off suit-first order. Types 0 and 77 expect the same results as type 1.
INSTANTIATE_TEST_SUITE_P(
    Styles, StyleCreationTest,
    ::testing::Values(CreationCase{1, 9, 3, 1, 7}, CreationCase{2, 9, 0, 1, 6},
                      CreationCase{3, 3, 3, 1, 7}, CreationCase{8, 2, 3, 1, 7},
                      CreationCase{9, 9, 3, 1, 7}, CreationCase{10, 9, 0, 0, 6},
                      CreationCase{11, 3, 3, 1, 7}, CreationCase{12, 9, 0, 0, 6},
                      CreationCase{14, 9, 0, 0, 6}, CreationCase{15, 9, 0, 1, 6},
                      CreationCase{0, 9, 3, 1, 7}, CreationCase{77, 9, 3, 1, 7}));

TEST_F(HandSortTest, ASecondInitKeepsTheFirstStyle) {
    CPokeHand hand;
    hand.Init(2, 13, 15, 25, kSheetWidth, kSheetHeight);
    const CCommPoke* style = hand.GetStyle();
    // Set after the first Init, because creating the type 2 style puts the trump suit to 0.
    g_nTrumpSuit = 3;
    hand.Init(8, 13, 15, 25, kSheetWidth, kSheetHeight);
    EXPECT_EQ(style, hand.GetStyle());
    EXPECT_EQ(3, g_nTrumpSuit);  // no new style, so no creation side effects
}

TEST_F(HandSortTest, ThreeFiveTypesShareTheOrderOfTheFirstToSort) {
    CPokeHand typeEleven;
    InitHand(typeEleven, 11);
    typeEleven.SetTrumpSuit(3);
    CPokeHand typeThree;
    InitHand(typeThree, 3);
    // Type 11 has to be filled first. Both types read one shared order, and with the two AddAll
    // calls swapped type 3 would be the first to sort cards.
    AddAll(typeEleven, {C(2, 5), C(5, 18)});
    AddAll(typeThree, {C(2, 5), C(5, 18)});
    // Type 3 with a trump suit ranks through the order: type 11's puts the fives on top.
    // Type 3 keeps its own first line, so the joker still leads there.
    EXPECT_EQ("H5 J5:18", CardNames(CardsOf(typeEleven)));
    EXPECT_EQ("J5:18 H5", CardNames(CardsOf(typeThree)));
    // The order runs from low to high, so the fives on top are its last entry.
    EXPECT_EQ(5, g_vecThreeFiveOrder.back());
}

}  // namespace
