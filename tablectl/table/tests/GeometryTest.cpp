// The card table's geometry: back buffer sizes and reuse, the centre picture's fit, card sizes,
// the hand rectangle and the button and score-list places.
#include "TableGeometry.h"

#include <gtest/gtest.h>

// Checks the table's layout functions with plain sizes and rectangles, so no window or bitmap is
// needed. Each call gets its whole input as arguments and is compared with worked coordinates,
// which makes the tests independent of each other and of their order. The tables of cases cover
// the boundaries where a decision flips, such as an area one pixel wider than the stored buffer.
TEST(TableGeometry, FirstBackBufferDependsOnTheScreenWidth) {
    EXPECT_EQ((SSize{580, 500}), InitialBackBufferSize(1023));
    // The larger buffer starts at exactly 1024; a width of 0 falls in the small class.
    EXPECT_EQ((SSize{720, 650}), InitialBackBufferSize(1024));
    EXPECT_EQ((SSize{580, 500}), InitialBackBufferSize(0));
}

TEST(TableGeometry, BackBufferIsKeptUntilOutgrownOrRebuilt) {
    struct SCase {
        const char* what;
        bool exists;
        SSize stored, rect;
        bool rebuild;
        bool reallocate;
        SSize size;
    } cases[] = {
        {"first, fits", false, {720, 650}, {700, 500}, false, true, {720, 650}},
        {"first on a small screen", false, {580, 500}, {400, 300}, false, true, {580, 500}},
        {"800 x 600 outgrows 720 x 650", true, {720, 650}, {800, 600}, false, true, {800, 600}},
        {"smaller area keeps the larger", true, {800, 600}, {640, 480}, false, false, {800, 600}},
        {"same size after SetBkBitmap", true, {800, 600}, {800, 600}, true, true, {800, 600}},
        {"lower but wider", true, {720, 650}, {721, 100}, false, true, {721, 100}},
        {"equal size is kept", true, {720, 650}, {720, 650}, false, false, {720, 650}},
    };
    for (const SCase& c : cases) {
        const SBackBufferPlan plan = PlanBackBuffer(c.exists, c.stored, c.rect, c.rebuild);
        // The size is checked even when nothing is reallocated, since the plan must then report
        // the stored size rather than the smaller area.
        EXPECT_EQ(c.reallocate, plan.reallocate) << c.what;
        EXPECT_EQ(c.size, plan.size) << c.what;
    }
}

TEST(TableGeometry, CentrePictureIsStretchedOrCentred) {
    struct SCase {
        SSize picture, rect;
        bool stretch;
        int32_t x, y;
    } cases[] = {
        {{400, 300}, {720, 650}, true, 0, 0},
        {{1000, 800}, {720, 650}, false, 140, 75},
        {{1000, 600}, {720, 650}, true, 0, 0},  // lower only
        {{720, 650}, {720, 650}, false, 0, 0},
        {{723, 652}, {720, 650}, false, 1, 1},  // integer halves
    };
    for (const SCase& c : cases) {
        // A picture lower or narrower than the area is stretched from its origin. Otherwise the
        // source offset is half the surplus: (1000 - 720) / 2 = 140 and (800 - 650) / 2 = 75,
        // while a surplus of 3 gives 1.
        const SPictureFit fit = FitPicture(c.picture, c.rect);
        EXPECT_EQ(c.stretch, fit.stretch) << c.picture.width << "x" << c.picture.height;
        EXPECT_EQ(c.x, fit.sourceX);
        EXPECT_EQ(c.y, fit.sourceY);
    }
}

TEST(TableGeometry, CardSizeOfTheFaceSheet) {
    SSize card{-1, -1};
    ASSERT_TRUE(CardSizeOfSheet({949, 490}, &card));
    // 949 / 13 = 73 and 490 / 5 = 98.
    EXPECT_EQ((SSize{73, 98}), card);
    // A tiny positive sheet still succeeds, and integer division brings both card sides down to 0.
    ASSERT_TRUE(CardSizeOfSheet({12, 4}, &card));
    EXPECT_EQ((SSize{0, 0}), card);
    card = SSize{5, 5};
    EXPECT_FALSE(CardSizeOfSheet({0, 490}, &card));
    EXPECT_FALSE(CardSizeOfSheet({949, -1}, &card));
    EXPECT_EQ((SSize{5, 5}), card);  // unknown sheet: nothing written
}

TEST(TableGeometry, HandButtonsAndScoreListPlaces) {
    // The hand is centred, (800 - 300) / 2 = 250, and its height is the card height plus the
    // raise, 480 + 98 + 25 = 603.
    EXPECT_EQ((SRect{250, 480, 550, 603}), HandRect(SRect{0, 0, 800, 600}, 300, 480, 98, 25));

    SButtonLayoutInput in;
    in.client = SRect{0, 0, 800, 600};
    in.boardTop = 480;
    in.raise = 25;
    in.seat0RowHeight = 98;
    in.bar = {28, 84};
    in.expose = {64, 26};
    in.send = {64, 26};
    in.start = {64, 26};
    const SButtonLayout layout = LayoutButtons(in);
    EXPECT_EQ((SRect{772, 516, 800, 600}), layout.controlBar);
    // Three buttons of 64 make a row of 192, centred at 400 - 96 = 304; button 1 therefore begins
    // at 304 + 64 = 368.
    EXPECT_EQ((SRect{304, 449, 496, 475}), layout.exposeRow);
    EXPECT_EQ((SRect{526, 449, 590, 475}), layout.sendButton);
    EXPECT_EQ((SRect{521, 419, 585, 445}), layout.startButton);
    EXPECT_EQ((SRect{368, 449, 432, 475}), layout.ExposeButton(1));

    // The list keeps 2 pixels from the right edge, so its left side is 800 - 2 - 310 = 488.
    EXPECT_EQ((SRect{488, 5, 798, 166}), ScoreListRect(800, {310, 161}));
}
