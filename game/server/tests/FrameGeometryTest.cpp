// The main frame's restored rectangle and its caption strip's layout and hit test.
#include "FrameGeometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the main frame's geometry helpers with plain numbers, so no window is created. Most tests
// walk a table of inputs and expected results, and stream the input or a label into the failure
// text where a bare number would not tell which row failed. The expected rectangles are written
// out as literals rather than computed, so a change to a frame size, an offset or the rounding
// shows up here. Rectangles are left, top, right, bottom, with right and bottom exclusive.
struct SRestoredCase {
    const char* what;
    SMainFrameRect workArea;
    bool bigScreen;
    SMainFrameRect expected;
};

// The frame is 1024x768 with the big-screen flag and 800x600 without, cut to the work area where
// that is smaller. In the taskbar case the area is 984 high, so the top is 40 + (984 - 768) / 2 =
// 148. An inverted area gives size 0, placed at its midpoint: (10 + 0) / 2 = 5.
TEST(FrameGeometry, RestoredFrameIsCentredInTheWorkAreaAndNeverLarger) {
    const SRestoredCase cases[] = {
        {"big screen", {0, 0, 1280, 1024}, true, {128, 128, 1152, 896}},
        {"small screen", {0, 0, 800, 600}, false, {0, 0, 800, 600}},
        {"work area below a taskbar", {0, 40, 1280, 1024}, true, {128, 148, 1152, 916}},
        {"work area of a second monitor", {-1024, 0, 0, 768}, false, {-912, 84, -112, 684}},
        {"work area smaller than the frame", {0, 0, 1024, 700}, true, {0, 0, 1024, 700}},
        {"empty work area", {10, 10, 10, 10}, true, {10, 10, 10, 10}},
        {"inverted work area", {10, 10, 0, 0}, false, {5, 5, 5, 5}},
    };
    for (const SRestoredCase& c : cases) {
        const SMainFrameRect r = RestoredFrameRect(c.workArea, c.bigScreen);
        EXPECT_EQ(r.left, c.expected.left) << c.what;
        EXPECT_EQ(r.top, c.expected.top) << c.what;
        EXPECT_EQ(r.right, c.expected.right) << c.what;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.what;
        EXPECT_GE(r.Width(), 0) << c.what;
        EXPECT_GE(r.Height(), 0) << c.what;
    }
}

// The close control is a square as wide as the strip is high, flush with the right edge; the title
// takes what is left, less one margin on either side.
TEST(FrameGeometry, CaptionStripHasTheTitleLeftAndASquareCloseControlRight) {
    const SCaptionStrip wide = CaptionStripLayout(1280);
    EXPECT_EQ(wide.strip.Width(), 1280);
    EXPECT_EQ(wide.strip.Height(), kCaptionStripHeight);
    EXPECT_EQ(wide.close.right, 1280);
    EXPECT_EQ(wide.close.Width(), kCaptionStripHeight);
    EXPECT_EQ(wide.close.Height(), kCaptionStripHeight);
    EXPECT_EQ(wide.title.left, kCaptionTitleMargin);
    EXPECT_EQ(wide.title.right, wide.close.left - kCaptionTitleMargin);

    // Narrower than the close control and its margins: nothing goes negative or overlaps.
    for (int width : {0, 5, kCaptionStripHeight, kCaptionStripHeight + kCaptionTitleMargin, -3}) {
        // Width 0 and -3 must give an empty strip, and a strip just wide enough for the close
        // control must give an empty title, not one with its right edge left of its left edge.
        const SCaptionStrip narrow = CaptionStripLayout(width);
        EXPECT_GE(narrow.close.left, 0) << width;
        EXPECT_GE(narrow.title.Width(), 0) << width;
        EXPECT_LE(narrow.title.right, narrow.close.left) << width;
        EXPECT_GE(narrow.strip.Width(), 0) << width;
    }
}

// At width 640 the close control starts at 640 - 24 = 616, so 615 is still caption and 639 is the
// last column that hits. Row 23 is the last row of the strip; row 24 already lies below it.
TEST(FrameGeometry, HitTestTellsTheCloseControlFromTheCaptionAndTheRest) {
    const SCaptionStrip layout = CaptionStripLayout(640);
    const struct {
        int x, y;
        ECaptionHit expected;
    } cases[] = {
        {0, 0, ECaptionHit::Caption}, {615, 23, ECaptionHit::Caption},
        {616, 0, ECaptionHit::Close}, {639, 23, ECaptionHit::Close},
        {640, 10, ECaptionHit::None}, {320, 24, ECaptionHit::None},
        {-1, 5, ECaptionHit::None},   {628, -1, ECaptionHit::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitCaptionStrip(layout, c.x, c.y), c.expected) << c.x << "," << c.y;
}

// Only the size of the normal rectangle survives. The third row is 300 - (-500) = 800 wide and 200
// - (-400) = 600 high, which puts its corner at 810, 610.
TEST(FrameGeometry, RestoredPlacementIsAtTenTenWithTheSameSize) {
    const struct {
        SMainFrameRect normal;
        SMainFrameRect expected;
    } cases[] = {
        {{128, 128, 1152, 896}, {10, 10, 1034, 778}},
        {{10, 10, 810, 610}, {10, 10, 810, 610}},
        {{-500, -400, 300, 200}, {10, 10, 810, 610}},
        {{0, 0, 0, 0}, {10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        const SMainFrameRect r = RestoredPlacement(c.normal);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// Both minimums lie below the restored sizes for the same flag, 1024x768 and 800x600, so the user
// can still shrink a restored frame.
TEST(FrameGeometry, MinimumSizeFollowsTheBigScreenFlag) {
    EXPECT_EQ(MinimumFrameSize(true).cx, 800);
    EXPECT_EQ(MinimumFrameSize(true).cy, 600);
    EXPECT_EQ(MinimumFrameSize(false).cx, 640);
    EXPECT_EQ(MinimumFrameSize(false).cy, 480);
}

TEST(FrameGeometry, OnlyTheFramesOwnHitsRepaintTheCaptionAlone) {
    // Hit codes -2 (HTERROR) to 21 (HTHELP): the caption's parts, the sizing borders, the border
    // and the close button repaint; nowhere, the client area, the scroll bars, the
    // object and help get the default handling.
    const bool expected[] = {
        false, false, false,        // -2, -1 (transparent), 0 (nowhere)
        false,                      // 1 client
        true,  true,  true,  true,  // 2 caption, 3 system menu, 4 grow box, 5 menu
        false, false,               // 6, 7 scroll bars
        true,  true,                // 8 minimise, 9 maximise
        true,  true,  true,  true, true, true, true, true,  // 10 to 17 sizing borders
        true,                                               // 18 border
        false,                                              // 19 object
        true,                                               // 20 close
        false,                                              // 21 help
    };
    // The table starts at code -2, hence the offset: code 20 reads expected[22]. A changed loop
    // range needs a table of the same length.
    for (int code = -2; code <= 21; ++code)
        EXPECT_EQ(IsCaptionRepaintOnlyHit(code), expected[code + 2]) << code;
}

// The top is the strip height, but no more than the client height: a client area 10 high gives top
// 10 and an empty window. Negative sizes count as 0.
TEST(FrameGeometry, TableWindowFillsTheClientAreaBelowTheStrip) {
    const struct {
        int cx, cy;
        SMainFrameRect expected;
    } cases[] = {
        {1280, 1024, {0, kCaptionStripHeight, 1280, 1024}},
        {800, 600, {0, kCaptionStripHeight, 800, 600}},
        {300, 10, {0, 10, 300, 10}},
        {0, 0, {0, 0, 0, 0}},
        {-5, -5, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SMainFrameRect r = TableWindowRect(c.cx, c.cy);
        EXPECT_EQ(r.left, c.expected.left) << c.cx << "x" << c.cy;
        EXPECT_EQ(r.top, c.expected.top) << c.cx << "x" << c.cy;
        EXPECT_EQ(r.right, c.expected.right) << c.cx << "x" << c.cy;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.cx << "x" << c.cy;
    }
}

}  // namespace
