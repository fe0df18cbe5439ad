// Groups, card positions, extent and the paint list of the hand styles.
#include "HandFixture.h"

#include <array>

namespace {

using HandLayoutTest = HandTest;

// Reading positions does not rebuild the groups, so the result reflects the groups as they were
// last built. The gap tests below depend on that.
std::vector<int32_t> PositionsOf(const CPokeHand& hand) {
    std::vector<int32_t> xs;
    for (int16_t i = 0; i < hand.GetCount(); ++i) xs.push_back(hand.GetStyle()->GetCardX(i));
    return xs;
}

// 3 spades, 3 hearts, 3 clubs and 4 diamonds.
const std::vector<card> kPigThirteen{C(3, 14), C(3, 13), C(3, 12), C(2, 14), C(2, 13),
                                     C(2, 12), C(1, 14), C(1, 13), C(1, 12), C(0, 14),
                                     C(0, 13), C(0, 12), C(0, 11)};

TEST_F(HandLayoutTest, EmptyHandIsOneCardHighAndPaintsNothing) {
    CPokeHand hand;
    InitPigHand(hand);
    // Starting from -1 shows that GetExtent really writes both values, even for a hand without
    // cards.
    int16_t width = -1;
    int16_t height = -1;
    hand.GetExtent(&width, &height);
    EXPECT_EQ(0, width);
    // The 25 pixels of raise are added only when there are cards, as the next test shows.
    EXPECT_EQ(kCardHeight, height);
    EXPECT_TRUE(hand.GetDrawList(HandPoint{10, 10}).empty());
    EXPECT_EQ(-1, hand.Click(HandPoint{5, 50}));
}

TEST_F(HandLayoutTest, PigHandPutsOneGapBetweenSuits) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, kPigThirteen);
    int16_t width = 0;
    int16_t height = 0;
    hand.GetExtent(&width, &height);
    // 156 for twelve steps, 21 for three gaps and 71 for the last card, which shows in full, give
    // 248.
    EXPECT_EQ(12 * 13 + 3 * 7 + kCardWidth, width);
    EXPECT_EQ(25 + kCardHeight, height);
    // A card moves right by 7 for each suit change before it: the first heart stands at 3 x 13 + 7
    // = 46 and the first diamond at 9 x 13 + 21 = 138.
    EXPECT_EQ((std::vector<int32_t>{0, 13, 26, 39 + 7, 52 + 7, 65 + 7, 78 + 14, 91 + 14, 104 + 14,
                                    117 + 21, 130 + 21, 143 + 21, 156 + 21}),
              PositionsOf(hand));
    EXPECT_EQ(width, hand.GetStyle()->GetCardX(12) + kCardWidth);
    // Index 13 is one past the last card. It is accepted and yields the place where a further card
    // of the same group would start, 177 + 13 = 190.
    EXPECT_EQ(hand.GetStyle()->GetCardX(12) + 13, hand.GetStyle()->GetCardX(13));
    EXPECT_EQ(kCardWidth, hand.GetStyle()->GetVisibleWidth(12));
    // The last spade shows its 13 pixel step plus the 7 pixel gap before the first heart.
    EXPECT_EQ(20, hand.GetStyle()->GetVisibleWidth(2));
}

struct GroupKeyCase {
    int16_t trumpSuit;
    std::array<int16_t, 5> keys;
};

class GroupKeyTest : public HandTest, public ::testing::WithParamInterface<GroupKeyCase> {};

TEST_P(GroupKeyTest, TrumpGroupThenTheOtherColoursHighestFirst) {
    CPokeHand hand;
    InitHand(hand, 1);
    hand.SetMainRank(-1, 1);
    hand.SetTrumpSuit(GetParam().trumpSuit);
    // One card of each suit and a joker are held, so a key of -1 cannot come from a colour that is
    // merely absent, apart from colour 5.
    AddAll(hand, {C(0, 9), C(1, 9), C(2, 9), C(3, 9), C(4, 17)});
    EXPECT_EQ(GetParam().keys, hand.GetStyle()->GetGroupKeys());
}

// Trump suits 4 and 5 both put key 4 first and leave the four suits to fill the rest. A real trump
// suit takes the first key, the other suits follow downwards and the fifth key stays -1. Trump
// suit -1 gives no groups at all.
INSTANTIATE_TEST_SUITE_P(Suits, GroupKeyTest,
                         ::testing::Values(GroupKeyCase{3, {3, 2, 1, 0, -1}},
                                           GroupKeyCase{0, {0, 3, 2, 1, -1}},
                                           GroupKeyCase{4, {4, 3, 2, 1, 0}},
                                           GroupKeyCase{5, {4, 3, 2, 1, 0}},
                                           GroupKeyCase{-1, {-1, -1, -1, -1, -1}}));

TEST_F(HandLayoutTest, MissingTrumpSuitLeavesNoGroupAndNoGap) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(2, 14), C(2, 3), C(0, 5)});
    // Keys keep their slots when a colour is missing: the first waits for spades, the trump suit,
    // and the third for clubs.
    EXPECT_EQ((std::array<int16_t, 5>{-1, 2, -1, 0, -1}), hand.GetStyle()->GetGroupKeys());
    // Group numbers skip the empty slots, so hearts are group 0 although their key is in the
    // second slot. Counting slots instead would shift the whole hand right by a gap.
    EXPECT_EQ(0, hand.GetStyle()->GetGroupOf(2));
    // The empty club slot between hearts and diamonds adds nothing either: 26 + 7 = 33, not 26 +
    // 14.
    EXPECT_EQ((std::vector<int32_t>{0, 13, 26 + 7}), PositionsOf(hand));

    CPokeHand single;
    InitPigHand(single);
    AddAll(single, {C(1, 14), C(1, 3), C(1, 5)});
    int16_t width = 0;
    int16_t height = 0;
    single.GetExtent(&width, &height);
    EXPECT_EQ(2 * 13 + kCardWidth, width);
    EXPECT_EQ((std::vector<int32_t>{0, 13, 26}), PositionsOf(single));
}

TEST_F(HandLayoutTest, GapsGoOffAtOnceAndComeOnAtTheNextRebuild) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(2, 14), C(1, 14)});
    // Each card is a suit of its own, so each step is 13 + 7 = 20.
    ASSERT_EQ((std::vector<int32_t>{0, 20, 40}), PositionsOf(hand));

    int16_t width = 0;
    int16_t height = 0;
    hand.SetSeparate(2);
    EXPECT_EQ((std::vector<int32_t>{0, 13, 26}), PositionsOf(hand));
    hand.GetExtent(&width, &height);  // rebuilds the groups: none while the gaps are off
    hand.SetSeparate(1);
    // Switching the gaps on does not bring the groups back by itself. Positions change only after
    // the next GetExtent, so the owner has to ask for the extent before painting or hit testing.
    EXPECT_EQ((std::vector<int32_t>{0, 13, 26}), PositionsOf(hand));
    hand.GetExtent(&width, &height);
    EXPECT_EQ((std::vector<int32_t>{0, 20, 40}), PositionsOf(hand));

    // Unlike switching the gaps on, losing the trump suit shows at once, without a GetExtent in
    // between.
    hand.SetTrumpSuit(-1);
    EXPECT_EQ((std::vector<int32_t>{0, 13, 26}), PositionsOf(hand));
    EXPECT_EQ(0, hand.GetStyle()->GetGroupCount());
}

TEST_F(HandLayoutTest, ValueGroupsAreRunsOfEqualValues) {
    CPokeHand hand;
    InitHand(hand, 2);
    hand.SetMainRank(-1, 0);  // by value, so equal values stand together
    AddAll(hand, {C(3, 5), C(0, 5), C(2, 3), C(1, 14)});
    EXPECT_EQ("C14 S5 D5 H3", CardNames(CardsOf(hand)));
    int16_t width = 0;
    int16_t height = 0;
    hand.GetExtent(&width, &height);
    // Three values make two gaps, each 6 wide here against 7 between suits at the same step of 13:
    // 39 + 12 + 71 = 122.
    EXPECT_EQ(3 * 13 + 2 * 6 + kCardWidth, width);
    // The two fives share one gap offset and stand 13 apart, at 19 and 32. The three follows at 39
    // + 12 = 51.
    EXPECT_EQ((std::vector<int32_t>{0, 13 + 6, 26 + 6, 39 + 12}), PositionsOf(hand));
}

// By suit, a value can stand in two places; both take the position of its first group.
TEST_F(HandLayoutTest, SplitValueGroupTakesItsFirstGroupsPosition) {
    CPokeHand hand;
    InitHand(hand, 2);  // trump suit 0, sort with colour
    AddAll(hand, {C(3, 5), C(3, 14), C(0, 5)});
    EXPECT_EQ("D5 S14 S5", CardNames(CardsOf(hand)));
    int16_t width = 0;
    int16_t height = 0;
    hand.GetExtent(&width, &height);
    // The runs are 5, 14 and 5 again, so the value 5 is counted as two groups.
    EXPECT_EQ(3, hand.GetStyle()->GetGroupCount());
    // The group is looked up by value, so the last five finds group 0 and gets no gap offset. It
    // stands at 26, only 7 to the right of the ace at 19.
    EXPECT_EQ((std::vector<int32_t>{0, 13 + 6, 26}), PositionsOf(hand));
}

TEST_F(HandLayoutTest, NmgATrumpAceStandsInAGroupOfItsOwn) {
    CPokeHand hand;
    InitHand(hand, 14);
    hand.SetTrumpSuit(3);
    AddAll(hand, {C(2, 13), C(2, 14), C(3, 14)});
    int16_t width = 0;
    int16_t height = 0;
    hand.GetExtent(&width, &height);
    EXPECT_EQ("S14 H14 H13", CardNames(CardsOf(hand)));
    EXPECT_EQ(3, hand.GetStyle()->GetGroupCount());
    // Both aces have the value 14, yet a gap separates them because one is of the trump suit. The
    // offsets are 6 for the second ace and 12 for the king.
    EXPECT_EQ((std::vector<int32_t>{0, 13 + 6, 26 + 12}), PositionsOf(hand));
    EXPECT_EQ(2 * 13 + 2 * 6 + kCardWidth, width);
}

TEST_F(HandLayoutTest, DrawListCopiesEachFaceCellRaisedWhenSelected) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(2, 2), C(0, 11)});
    // The cards start at 0, 20 and 40. A left edge belongs to the card before it, so x 40 still
    // hits the two.
    hand.Click(HandPoint{40, 60});  // the heart two
    const std::vector<CHandDrawItem> items = hand.GetDrawList(HandPoint{100, 200});
    ASSERT_EQ(3u, items.size());
    const int32_t w = kCardWidth;
    const int32_t h = kCardHeight;
    struct Expected {
        const char* name;
        int16_t column;
        int16_t row;
        int32_t left;
        int32_t top;
        bool raised;
    };
    // The row is the colour and the column is the value minus 2. Lowered cards are painted at 200
    // + 25 = 225, and the selected one rises to 200, the y of the point passed in.
    const Expected expected[] = {{"S14", 12, 3, 100, 225, false},
                                 {"H2", 0, 2, 100 + 13 + 7, 200, true},
                                 {"D11", 9, 0, 100 + 26 + 14, 225, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const CHandDrawItem& item = items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(static_cast<int16_t>(i), item.m_nIndex);
        EXPECT_EQ(e.name, CardName(item.m_card));
        EXPECT_EQ(EHandSheet::kFaces, item.m_face.m_eSheet);
        EXPECT_EQ(e.column, item.m_face.m_nColumn) << e.name;
        EXPECT_EQ(e.row, item.m_face.m_nRow) << e.name;
        // For the spade ace this is the cell from 852, 288 to 923, 384 on the sheet.
        EXPECT_EQ((HandRect{e.column * w, e.row * h, (e.column + 1) * w, (e.row + 1) * h}),
                  item.m_rcSource)
            << e.name;
        EXPECT_EQ((HandRect{e.left, e.top, e.left + w, e.top + h}), item.m_rcDest) << e.name;
        EXPECT_EQ(e.raised, item.m_bRaised) << e.name;
    }
}

struct FaceCase {
    int16_t pokeType;
    card c;
    EHandSheet sheet;
    int16_t column;
    int16_t row;
};

class FaceTest : public HandTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FaceTest, MapsTheCardToItsCell) {
    const FaceCase& f = GetParam();
    CPokeHand hand;
    InitHand(hand, f.pokeType);
    // The card is added without sorting, since some of these colours and values lie outside what a
    // hand is dealt and only the face mapping is under test.
    hand.AddCardNoSort(static_cast<int16_t>(f.c.m_nValue), static_cast<int16_t>(f.c.m_nColor));
    const std::vector<CHandDrawItem> items = hand.GetDrawList(HandPoint{0, 0});
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(f.sheet, items[0].m_face.m_eSheet) << CardName(f.c);
    EXPECT_EQ(f.column, items[0].m_face.m_nColumn) << CardName(f.c);
    EXPECT_EQ(f.row, items[0].m_face.m_nRow) << CardName(f.c);
    int16_t x = -1;
    int16_t y = -1;
    // GetFacePos reports the corner in pixels, not in columns and rows, and has to agree with the
    // draw list.
    ASSERT_TRUE(hand.GetStyle()->GetFacePos(0, &x, &y));
    EXPECT_EQ(items[0].m_rcSource.left, x);
    EXPECT_EQ(items[0].m_rcSource.top, y);
}

constexpr EHandSheet kFace = EHandSheet::kFaces;
constexpr EHandSheet kBack = EHandSheet::kBack;

// The same card can have a face in one style and none in another: colour 6 has a cell in type 12
// but shows the back in types 1 and 10. Suit cards follow row = colour and column = value - 2, so
// C(2, 9) is column 7, row 2. The jokers and the special colours share row 4. A card without a
// cell gets the back, whose column and row are both 0.
INSTANTIATE_TEST_SUITE_P(
    Styles, FaceTest,
    ::testing::Values(FaceCase{1, C(0, 2), kFace, 0, 0}, FaceCase{1, C(3, 14), kFace, 12, 3},
                      FaceCase{1, C(4, 17), kFace, 0, 4}, FaceCase{1, C(5, 18), kFace, 1, 4},
                      FaceCase{1, C(2, 15), kBack, 0, 0}, FaceCase{1, C(6, 9), kBack, 0, 0},
                      FaceCase{1, C(-1, 9), kBack, 0, 0}, FaceCase{12, C(6, 18), kFace, 3, 4},
                      FaceCase{12, C(7, 18), kFace, 2, 4}, FaceCase{12, C(4, 17), kFace, 0, 4},
                      FaceCase{12, C(2, 9), kFace, 7, 2}, FaceCase{14, C(9, 3), kFace, 5, 4},
                      FaceCase{14, C(15, 3), kFace, 11, 4}, FaceCase{14, C(16, 3), kBack, 0, 0},
                      FaceCase{10, C(6, 14), kBack, 0, 0}, FaceCase{10, C(5, 18), kFace, 1, 4},
                      FaceCase{9, C(-1, 9), kBack, 0, 0}, FaceCase{9, C(2, -1), kBack, 0, 0},
                      FaceCase{9, C(1, 10), kFace, 8, 1}));

TEST_F(HandLayoutTest, MixHandPaintsFaceDownCardsAndNoRaise) {
    CPokeHand hand;
    InitHand(hand, 9);
    hand.AddCardNoSort(9, -1);
    hand.AddCardNoSort(10, 2);
    // The click selects the face-down card as usual; only the painting differs in this style.
    hand.Click(HandPoint{5, 60});
    ASSERT_EQ((std::vector<int16_t>{0}), hand.GetSelectedIndexes());
    const std::vector<CHandDrawItem> items = hand.GetDrawList(HandPoint{10, 20});
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(kBack, items[0].m_face.m_eSheet);
    EXPECT_EQ((HandRect{0, 0, kCardWidth, kCardHeight}), items[0].m_rcSource);
    for (const CHandDrawItem& item : items) {
        EXPECT_FALSE(item.m_bRaised);
        // The selected and the unselected card both start at the y of the origin, without the 25
        // pixel drop of the other styles.
        EXPECT_EQ(20, item.m_rcDest.top);
        EXPECT_EQ(20 + kCardHeight, item.m_rcDest.bottom);
    }
    // The hit test still finds the selected card in its raised place.
    EXPECT_EQ(0, hand.GetStyle()->HitTest(5, 10));
}

TEST_F(HandLayoutTest, UnreadableFaceSheetKeepsTheCardSize) {
    CPokeHand hand;
    // A sheet of size 0 is what a failed load leaves. On a fresh hand there is no earlier size to
    // keep, so the width is 0.
    hand.Init(1, 13, 15, 25, 0, 0);
    EXPECT_EQ(0, hand.GetStyle()->GetCardWidth());
    // The sheet holds 13 columns and 5 rows: 935 / 13 and 484 / 5 drop their remainders and give
    // 71 and 96.
    hand.Init(1, 13, 15, 25, kSheetWidth + 12, kSheetHeight + 4);  // rounded down
    EXPECT_EQ(kCardWidth, hand.GetStyle()->GetCardWidth());
    EXPECT_EQ(kCardHeight, hand.GetStyle()->GetCardHeight());
    // One bad dimension is enough for a refusal, and the size found before stays in force.
    EXPECT_FALSE(hand.GetStyle()->CalcCardSize(-5, 480));
    EXPECT_EQ(kCardWidth, hand.GetStyle()->GetCardWidth());
}

TEST_F(HandLayoutTest, HandWithoutStyleIsEmpty) {
    CPokeHand hand;
    // Init has not run, so there is no style to hold the card. It is dropped, and the calls that
    // follow have to cope with the missing style.
    hand.AddCard(14, 3);
    hand.SetSeparate(1);
    int16_t width = -1;
    int16_t height = -1;
    hand.GetExtent(&width, &height);
    // The card added before Init was not kept for later, and the hand reports width 0, no hit and
    // nothing to paint.
    EXPECT_EQ(0, hand.GetCount());
    EXPECT_EQ(0, width);
    EXPECT_EQ(-1, hand.Click(HandPoint{5, 50}));
    EXPECT_TRUE(hand.GetDrawList(HandPoint{0, 0}).empty());
}

}  // namespace
