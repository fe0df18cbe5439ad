// The hit test at card edges, overlaps and the raised band, with and without suit gaps.
#include "HandFixture.h"

namespace {

struct HitCase {
    int32_t x;
    int32_t y;
    int16_t expected;
};

// Four spades, x step 13, cards 71 x 96, raise 25: the cards start at 0, 13, 26 and 39 and the
// hand is 110 wide. Lowered cards lie from 25 to 121, raised ones from 0 to 96.
class HandHitTestTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        InitPigHand(m_hand);
        AddAll(m_hand, {C(3, 14), C(3, 13), C(3, 12), C(3, 11)});
    }
    int16_t Hit(int32_t x, int32_t y) const { return m_hand.GetStyle()->HitTest(x, y); }
    void Select(int16_t index) { m_hand.GetStyle()->ToggleSelect(index); }
    void ExpectHits(std::initializer_list<HitCase> cases) const {
        for (const HitCase& c : cases) {
            EXPECT_EQ(c.expected, Hit(c.x, c.y)) << "at " << c.x << ", " << c.y;
        }
    }

    CPokeHand m_hand;
};

TEST_F(HandHitTestTest, LoweredCardsByTheirStrips) {
    ExpectHits({
        {0, 60, -1},  // a strip's left edge is not its own
        {1, 60, 0},
        {13, 60, 0},  // the left edge of card 1 belongs to card 0
        {14, 60, 1},
        {39, 60, 2},
        {40, 60, 3},
        {110, 60, 3},  // the last card across its full width
        {111, 60, -1},
        {-1, 60, -1},
        {5, 25, -1},  // the band is open at both ends
        {5, 26, 0},
        {5, 120, 0},
        {5, 121, -1},
        {5, 10, -1},  // above a lowered card
    });
}

TEST_F(HandHitTestTest, RaisedCardOverLoweredNeighbours) {
    Select(1);
    ExpectHits({
        {20, 10, 1},  // its raised band
        {84, 10, 1},  // the band reaches over the lowered cards to its full width
        {85, 10, -1},
        {13, 10, -1},
        {20, 60, 1},  // its strip down to the card's bottom
        {20, 95, 1},
        {30, 60, 2},  // lowered neighbour's strip
        {20, 1, 1},
        {20, 0, -1},  // above the hand: nothing, the raised card stays raised
        {20, -30, -1},
    });
}

TEST_F(HandHitTestTest, RaisedCardCoveredByTheNextRaisedCard) {
    Select(2);
    Select(1);
    ExpectHits({
        {26, 10, 1},
        {27, 10, 2},  // card 2 covers card 1 from its left edge on
        {97, 10, 2},
        {98, 10, -1},
    });
}

TEST_F(HandHitTestTest, RaisedLastCard) {
    Select(3);
    ExpectHits({
        {100, 10, 3},
        {100, 95, 3},
        {100, 96, -1},
        {100, 0, -1},
        {30, 60, 2},
    });
}

// Across a suit gap a raised card counts as covered when the next raised card starts within a
// card width of its own strip's end.
TEST_F(HandTest, RaisedCardsAcrossASuitGap) {
    CPokeHand hand;
    InitPigHand(hand);
    AddAll(hand, {C(3, 14), C(3, 13), C(2, 14)});  // at 0, 13 and 33
    hand.GetStyle()->ToggleSelect(1);
    hand.GetStyle()->ToggleSelect(2);
    EXPECT_EQ(1, hand.GetStyle()->HitTest(33, 10));
    EXPECT_EQ(2, hand.GetStyle()->HitTest(34, 10));
    EXPECT_EQ(2, hand.GetStyle()->HitTest(104, 10));
    EXPECT_EQ(-1, hand.GetStyle()->HitTest(105, 10));
    EXPECT_EQ(0, hand.GetStyle()->HitTest(13, 60));
}

}  // namespace
