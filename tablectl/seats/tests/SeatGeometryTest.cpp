// Seat rectangles of both layouts, played-card rectangles and text rectangles.
#include "SeatGeometry.h"
#include "SeatTexts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Pins the seat rectangles to exact pixels on one 800 x 600 client, with screen heights 768 and
// 767 choosing the large and small layouts. Input builds what LayoutSeat needs. The layout cases
// check its three rectangles, and the played-card cases take their board from it, so a wrong board
// fails both suites. The text tests stand apart and use a fixed board and a person record filled
// by hand.
constexpr HandRect kClient{0, 0, 800, 600};
constexpr int32_t kClockW = 40;
constexpr int32_t kClockH = 50;
// Only seat 0's clock depends on this: its bottom is 450 - 30 = 420 in the large layout and 450 -
// 5 = 445 in the small one.
constexpr int32_t kExposeTop = 450;

// The screen height is separate from the client's 600 because it alone chooses the layout, so one
// client serves both.
CSeatLayoutInput Input(int32_t screenHeight, int32_t cw = kClockW, int32_t ch = kClockH) {
    return CSeatLayoutInput{kClient, screenHeight, cw, ch, kExposeTop};
}

struct LayoutCase {
    int32_t screenHeight;
    int16_t seat;
    HandRect board;
    HandRect cry;
    HandRect clock;
};

class SeatLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(SeatLayoutTest, RectanglesOfAnEightHundredBySixHundredClient) {
    const LayoutCase& c = GetParam();
    const CSeatLayout out = LayoutSeat(c.seat, Input(c.screenHeight));
    EXPECT_EQ(c.board, out.board);
    EXPECT_EQ(c.cry, out.cry);
    EXPECT_EQ(c.clock, out.clock);
}

// Seat 1 in the large layout: the board starts at 5, the cry rectangle at 5 + 130 = 135, and the
// clock at 125 + 50 = 175 across and 220 + 20 = 240 down. Seat 3 mirrors it, with the clock's
// right edge at 675 - 50 = 625.
INSTANTIATE_TEST_SUITE_P(
    BothLayouts, SeatLayoutTest,
    testing::Values(
        // 768 high: the large layout.
        LayoutCase{768, 0, {20, 405, 140, 565}, {145, 405, 265, 565}, {380, 370, 420, 420}},
        LayoutCase{768, 1, {5, 220, 125, 380}, {135, 220, 255, 380}, {175, 240, 215, 290}},
        LayoutCase{768, 2, {340, 5, 460, 165}, {200, 5, 320, 165}, {380, 215, 420, 265}},
        LayoutCase{768, 3, {675, 220, 795, 380}, {545, 220, 665, 380}, {585, 240, 625, 290}},
        // 767 high: the small layout.
        LayoutCase{767, 0, {2, 415, 122, 575}, {127, 415, 247, 575}, {380, 395, 420, 445}},
        LayoutCase{767, 1, {0, 195, 120, 355}, {130, 195, 250, 355}, {130, 200, 170, 250}},
        LayoutCase{767, 2, {340, 1, 460, 161}, {200, 1, 320, 161}, {380, 211, 420, 261}},
        LayoutCase{767, 3, {680, 195, 800, 355}, {550, 195, 670, 355}, {630, 200, 670, 250}},
        // No seat beyond the fourth.
        LayoutCase{768, 4, {}, {}, {}}, LayoutCase{767, -1, {}, {}, {}}));

// A size of 0 x 0 moves the centred clock of seat 0 to 800 / 2 = 400 and leaves seat 3's two edges
// together at 625. IsEmptyRect goes by the extent, so these count as empty although their corners
// are not 0.
TEST(SeatLayoutClockTest, MissingClockPictureGivesEmptyClocksAtTheSamePlaces) {
    const CSeatLayoutInput in = Input(768, 0, 0);
    EXPECT_EQ((HandRect{175, 240, 175, 240}), LayoutSeat(1, in).clock);
    EXPECT_EQ((HandRect{400, 420, 400, 420}), LayoutSeat(0, in).clock);
    EXPECT_EQ((HandRect{625, 240, 625, 240}), LayoutSeat(3, in).clock);
    for (int16_t seat = 0; seat < kSeatCount; ++seat)
        EXPECT_TRUE(IsEmptyRect(LayoutSeat(seat, in).clock)) << seat;
}

// Tests both sides of the limit; a height of 0 counts as small.
TEST(SeatLayoutTest, LayoutSwitchesBetween767And768) {
    EXPECT_FALSE(IsLargeSeatLayout(0));
    EXPECT_FALSE(IsLargeSeatLayout(767));
    EXPECT_TRUE(IsLargeSeatLayout(768));
    EXPECT_TRUE(IsLargeSeatLayout(1200));
}

struct CardsCase {
    int32_t screenHeight;
    int16_t seat;
    HandRect expected;
};

class PlayedCardRectTest : public testing::TestWithParam<CardsCase> {};

// A row of 100 x 96 beside the boards of the 800 x 600 client; the send button's top is 500.
TEST_P(PlayedCardRectTest, RowStandsWhereTheClockStands) {
    const CardsCase& c = GetParam();
    // Only the board is taken, so the clock size and expose top inside Input have no effect on
    // these cases.
    const HandRect board = LayoutSeat(c.seat, Input(c.screenHeight)).board;
    EXPECT_EQ(c.expected, PlayedCardRect(c.seat, kClient, board, c.screenHeight, 100, 96, 500));
}

// Seat 0's row ends at 500 - 2 = 498 in both layouts because it does not depend on the board. Seat
// 2's starts 40 below the board, 165 + 40 = 205, where the clock keeps 50. Seat 3's runs leftward
// from 675 - 50 = 625 to 525.
INSTANTIATE_TEST_SUITE_P(BothLayouts, PlayedCardRectTest,
                         testing::Values(CardsCase{768, 0, {350, 402, 450, 498}},
                                         CardsCase{768, 1, {175, 240, 275, 336}},
                                         CardsCase{768, 2, {350, 205, 450, 301}},
                                         CardsCase{768, 3, {525, 240, 625, 336}},
                                         CardsCase{767, 0, {350, 402, 450, 498}},
                                         CardsCase{767, 1, {130, 200, 230, 296}},
                                         CardsCase{767, 2, {350, 201, 450, 297}},
                                         CardsCase{767, 3, {570, 200, 670, 296}},
                                         CardsCase{768, 4, {0, 0, 0, 0}}));

// The nickname starts at the name's bottom edge: 380 + 14 = 394, or 380 + 28 = 408 when the name
// wraps.
TEST(SeatTextRectsTest, NicknameMovesDownByTheNameHeight) {
    const HandRect board{5, 220, 125, 380};
    const CSeatTextRects one = SeatTextRects(board, 14, 14);
    EXPECT_EQ((HandRect{5, 380, 125, 394}), one.name);
    EXPECT_EQ((HandRect{5, 394, 125, 408}), one.nick);
    // A wrapped name of two lines pushes the nickname down by both.
    const CSeatTextRects wrapped = SeatTextRects(board, 28, 14);
    EXPECT_EQ((HandRect{5, 380, 125, 408}), wrapped.name);
    EXPECT_EQ((HandRect{5, 408, 125, 422}), wrapped.nick);
}

TEST(SeatTextsTest, NameInBracketsAndNicknameWithinTheirFields) {
    // Zeroed first, so the short strings copied next are followed by zeros to the end of their
    // fields.
    CPersonRecord person{};
    std::strcpy(person.username, "alice");
    std::strcpy(person.nickname, "爱丽丝");
    const CSeatTexts texts = SeatTexts(person);
    EXPECT_EQ("[alice]", texts.name);
    EXPECT_EQ("爱丽丝", texts.nick);

    // Fields without their zero (bad server data) stop at the field's end.
    std::memset(person.username, 'u', sizeof person.username);
    std::memset(person.nickname, 'n', sizeof person.nickname);
    const CSeatTexts full = SeatTexts(person);
    // Both fields hold 34 bytes. Without that bound the read would run on past the field in search
    // of a zero.
    EXPECT_EQ("[" + std::string(34, 'u') + "]", full.name);
    EXPECT_EQ(std::string(34, 'n'), full.nick);
}

}  // namespace
