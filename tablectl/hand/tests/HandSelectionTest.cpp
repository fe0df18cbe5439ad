// Selection by clicks, the same-rank rules of the styles, exposable cards and stale indexes.
#include "HandFixture.h"

#include <algorithm>
#include <random>

namespace {

using HandSelectionTest = HandTest;

// The point in the lowered band of card i's strip, for a hand without gaps and x step 13.
HandPoint StripOf(int16_t i) { return HandPoint{i * 13 + 5, 60}; }

TEST_F(HandSelectionTest, ClicksRaiseAndLowerAndKeepTheirOrder) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(3, 13), C(3, 12), C(3, 11)});
    EXPECT_EQ(2, hand.Click(StripOf(2)));
    EXPECT_EQ(0, hand.Click(StripOf(0)));
    EXPECT_EQ(1, hand.Click(StripOf(1)));
    EXPECT_EQ((std::vector<int16_t>{2, 0, 1}), hand.GetSelectedIndexes());
    EXPECT_EQ(3, hand.GetSelectedCount());
    std::vector<bool> raised;
    for (const CHandDrawItem& item : hand.GetDrawList(HandPoint{0, 0})) {
        raised.push_back(item.m_bRaised);
    }
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), raised);

    // A raised card is clicked in its raised place; it drops back, the others keep their order.
    EXPECT_EQ(0, hand.Click(HandPoint{5, 10}));
    EXPECT_EQ((std::vector<int16_t>{2, 1}), hand.GetSelectedIndexes());
    // A click that hits nothing changes nothing.
    EXPECT_EQ(-1, hand.Click(HandPoint{5, 10}));
    EXPECT_EQ(-1, hand.Click(HandPoint{200, 60}));
    EXPECT_EQ((std::vector<int16_t>{2, 1}), hand.GetSelectedIndexes());

    hand.ClearSelection();
    EXPECT_EQ(0, hand.GetSelectedCount());
    EXPECT_TRUE(hand.GetSelectedIndexes().empty());
}

// The value styles: every later card of the clicked card's value follows it.
TEST_F(HandSelectionTest, ValueStyleClickTakesTheLaterCardsOfItsValue) {
    CPokeHand hand;
    InitHand(hand, 2, 13, 0);
    hand.SetMainRank(-1, 0);
    AddAll(hand, {C(3, 5), C(2, 5), C(0, 5), C(1, 3)});
    ASSERT_EQ("S5 H5 D5 C3", CardNames(CardsOf(hand)));
    hand.Click(StripOf(1));
    EXPECT_EQ((std::vector<int16_t>{1, 2}), hand.GetSelectedIndexes());
    hand.Click(StripOf(0));
    EXPECT_EQ((std::vector<int16_t>{1, 2, 0}), hand.GetSelectedIndexes());
    hand.Click(HandPoint{18, 10});  // card 1, raised
    EXPECT_EQ((std::vector<int16_t>{0}), hand.GetSelectedIndexes());
}

// The suit styles: only identical cards follow (with several packs), up to a limit.
TEST_F(HandSelectionTest, SuitStyleClickTakesOnlyIdenticalCards) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(3, 14), C(3, 14), C(2, 14)});
    hand.Click(StripOf(0));
    EXPECT_EQ((std::vector<int16_t>{0, 1, 2}), hand.GetSelectedIndexes());
    hand.ClearSelection();

    hand.GetStyle()->ToggleSelect(0);
    hand.SelectSameRank(0, 2);  // at most one more
    EXPECT_EQ((std::vector<int16_t>{0, 1}), hand.GetSelectedIndexes());
    hand.GetStyle()->ToggleSelect(0);
    hand.SelectSameRank(0, 2);  // deselecting has no limit
    EXPECT_TRUE(hand.GetSelectedIndexes().empty());
}

TEST_F(HandSelectionTest, OneCardStylesExceptions) {
    CPokeHand royal;
    InitHand(royal, 12, 13, 0);
    AddAll(royal, {C(4, 17), C(5, 17), C(3, 9), C(2, 9)});
    ASSERT_EQ("J5:17 J4:17 S9 H9", CardNames(CardsOf(royal)));
    royal.Click(StripOf(0));
    EXPECT_EQ((std::vector<int16_t>{0}), royal.GetSelectedIndexes());
    royal.Click(StripOf(2));
    EXPECT_EQ((std::vector<int16_t>{0, 2, 3}), royal.GetSelectedIndexes());
    royal.DestroyStyle();

    CPokeHand nmga;
    InitHand(nmga, 14, 13, 0);
    nmga.SetTrumpSuit(3);
    AddAll(nmga, {C(3, 14), C(2, 14), C(1, 14)});
    ASSERT_EQ("S14 H14 C14", CardNames(CardsOf(nmga)));
    nmga.Click(StripOf(0));
    EXPECT_EQ((std::vector<int16_t>{0}), nmga.GetSelectedIndexes());
    nmga.Click(StripOf(1));
    EXPECT_EQ((std::vector<int16_t>{0, 1, 2}), nmga.GetSelectedIndexes());
}

TEST_F(HandSelectionTest, SelectExposableTakesTheFourCardsInHandOrder) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 13), C(2, 13), C(0, 10)});
    hand.Click(StripOf(0));
    hand.SelectExposable();
    EXPECT_TRUE(hand.GetSelectedIndexes().empty());

    hand.Clear();
    AddAll(hand, {C(2, 14), C(0, 2), C(3, 12), C(1, 10), C(0, 11), C(1, 11)});
    ASSERT_EQ("S12 H14 C11 C10 D11 D2", CardNames(CardsOf(hand)));
    hand.SelectExposable();
    EXPECT_EQ((std::vector<int16_t>{0, 1, 3, 4}), hand.GetSelectedIndexes());
}

// Indexes outside the hand (left by a removal the owner did not follow with a clear) are
// ignored by every reader, so they never reach a card that is not there.
TEST_F(HandSelectionTest, StaleIndexesAreIgnored) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(3, 13), C(3, 12)});
    hand.Click(HandPoint{60, 60});  // the last card
    hand.Click(StripOf(0));
    ASSERT_EQ((std::vector<int16_t>{2, 0}), hand.GetSelectedIndexes());
    hand.RemoveCard(12, 3);
    EXPECT_EQ(2, hand.GetCount());
    EXPECT_EQ((std::vector<int16_t>{0}), hand.GetSelectedIndexes());
    EXPECT_EQ(1, hand.GetSelectedCount());
    EXPECT_FALSE(hand.GetStyle()->IsSelected(2));
    EXPECT_EQ(2u, hand.GetDrawList(HandPoint{0, 0}).size());
    hand.GetStyle()->RemoveSelected();
    EXPECT_EQ("S13", CardNames(CardsOf(hand)));
    EXPECT_EQ(0, hand.GetSelectedCount());

    // Init empties the cards and keeps the selection, which then points at nothing.
    hand.Click(HandPoint{5, 60});
    hand.Init(1, 13, 15, 25, kSheetWidth, kSheetHeight);
    EXPECT_EQ(0, hand.GetCount());
    EXPECT_TRUE(hand.GetSelectedIndexes().empty());
    hand.SelectSameRank(5, -1);
    hand.GetStyle()->ToggleSelect(7);
    EXPECT_TRUE(hand.GetSelectedIndexes().empty());
    int16_t value = 0;
    int16_t color = 0;
    EXPECT_FALSE(hand.GetCard(0, &value, &color));
    EXPECT_FALSE(hand.GetCard(-1, &value, &color));
}

TEST_F(HandSelectionTest, ClearAndRemoveCard) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(2, 13)});
    hand.Click(StripOf(0));
    hand.RemoveCard(9, 1);  // not held
    EXPECT_EQ("S14 H13", CardNames(CardsOf(hand)));
    EXPECT_EQ((std::vector<int16_t>{0}), hand.GetSelectedIndexes());
    hand.Clear();
    EXPECT_EQ(0, hand.GetCount());
    EXPECT_EQ(0, hand.GetSelectedCount());
}

// Cards outside the dealt range can make an ordering rule inconsistent; every style still
// sorts them without losing, duplicating or reading past a card.
TEST_F(HandSelectionTest, SortingOutOfRangeCardsLosesNothing) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> color(-3, 9);
    std::uniform_int_distribution<int> value(-5, 25);
    for (int16_t type : {1, 2, 3, 8, 9, 10, 11, 12, 14, 15}) {
        for (int16_t suit : {-1, 0, 3, 4}) {
            ResetSortSettings();
            CPokeHand hand;
            InitHand(hand, type);
            hand.SetTrumpSuit(suit);
            std::vector<card> cards;
            for (int i = 0; i < 120; ++i) cards.push_back(C(color(random), value(random)));
            AddAll(hand, cards);
            hand.Click(HandPoint{500, 10});
            std::vector<card> sorted = CardsOf(hand);
            auto byFields = [](const card& a, const card& b) {
                return a.m_nColor != b.m_nColor ? a.m_nColor < b.m_nColor : a.m_nValue < b.m_nValue;
            };
            std::sort(cards.begin(), cards.end(), byFields);
            std::sort(sorted.begin(), sorted.end(), byFields);
            EXPECT_EQ(CardNames(cards), CardNames(sorted)) << "type " << type;
        }
    }
}

}  // namespace
