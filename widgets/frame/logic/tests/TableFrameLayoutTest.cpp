// The frame's layout: the reference example, a table of client sizes under both skin sets, the
// labels and strips, the caption buttons and the advertisement pane's height rule.
#include "FrameTestSkins.h"
#include "TableFrameLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes a rectangle for failure messages in the order left, top, right, bottom, the same order as
// the initialisers in the expectations, so the two can be compared directly.
std::string Text(const SFrameRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Shared edges count as inside, which the bars need: a bar starts at its pane's own top and may
// fill the pane completely.
bool IsInside(const SFrameRect& inner, const SFrameRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// Fills in the pane heights with all three panes open, as the layout takes them ready-made. The
// skin must already have its final values and be the one later given to LayoutTableFrame, because
// the pane area's height is worked out from it. The column width keeps its default, which puts the
// table area's right edge at 705 for the reference skin and a width of 1000.
STableFrameInput InputFor(const STableFrameSkin& skin, int cx, int cy, short bar = 24) {
    STableFrameInput in;
    in.cx = cx;
    in.cy = cy;
    in.barHeight = bar;
    in.frameWidth = 4;
    const bool expanded[kPaneCount] = {true, true, true};
    DividePaneArea(PaneAreaHeight(skin, cy), expanded, bar, in.paneHeights);
    return in;
}

// The values follow from the skin. Panes start at 30 + 2 + 100 = 132, below the column top, the
// gap and the advertisement. They end 3 above the client's bottom, at 697, which leaves 565. The
// advertisement is inset by 4 on the left and 3 on the right: 709 to 992 between 705 and 995.
TEST(TableFrameLayoutTest, ReferenceClientAreaGivesTheKnownTableAreaAndPaneStart) {
    const STableFrameSkin skin = ReferenceSkin();
    STableFrameInput in = InputFor(skin, 1000, 700);
    const STableFrameLayout out = LayoutTableFrame(skin, in);
    EXPECT_EQ((SFrameRect{5, 30, 705, 695}), out.tableArea) << Text(out.tableArea);
    EXPECT_EQ(705, out.panes[kPaneTop].left);
    EXPECT_EQ(132, out.panes[kPaneTop].top);
    EXPECT_EQ(995, out.panes[kPaneTop].right);
    EXPECT_EQ(565, out.paneAreaHeight);
    EXPECT_EQ((SFrameRect{709, 32, 992, 132}), out.advert) << Text(out.advert);
    // The zones around the bars of panes 1 and 2 and the vertical strip beside the table area.
    const int top1 = out.panes[kPaneMiddle].top;
    EXPECT_EQ((SFrameRect{705, top1 - 5, 995, top1 + 24 + 5}), out.upperSplitter);
    // The strip is as wide as the column's left inset, 4 pixels. It starts below pane 0's 24-pixel
    // bar, at 156, and ends with the table area at 695.
    EXPECT_EQ((SFrameRect{705, 132 + 24, 709, 695}), out.verticalSplitter);
}

// Checks relations instead of fixed numbers, so the same expectations hold for both skins and for
// windows too small for their contents, down to 0 x 0.
TEST(TableFrameLayoutTest, EveryClientSizeGivesUprightStackedRectanglesUnderBothSkins) {
    const struct {
        int cx, cy;
    } sizes[] = {{0, 0},      {300, 200},   {640, 480},  {800, 600},
                 {1024, 768}, {1280, 1024}, {1920, 1200}};
    const STableFrameSkin skins[] = {DefaultSkinSizes(), ReferenceSkin()};
    for (const STableFrameSkin& skin : skins) {
        for (const auto& size : sizes) {
            STableFrameInput in = InputFor(skin, size.cx, size.cy);
            // Both strips get a real size here, so their rectangles are tested with a width and
            // height of their own even in the smallest windows.
            in.setupStrip = {113, 22};
            in.captionStrip = {48, 16};
            const STableFrameLayout out = LayoutTableFrame(skin, in);
            // The left margin tells the skins apart in a failure message: 6 for the default sizes,
            // 5 for the reference ones.
            const std::string where = std::to_string(size.cx) + "x" + std::to_string(size.cy) +
                                      " 114=" + std::to_string(skin.tableLeft);
            const SFrameRect all[] = {out.tableArea,         out.panes[0],
                                      out.panes[1],          out.panes[2],
                                      out.bars[0],           out.bars[1],
                                      out.bars[2],           out.advert,
                                      out.upperSplitter,     out.lowerSplitter,
                                      out.verticalSplitter,  out.captionButtons[0],
                                      out.captionButtons[1], out.captionButtons[2],
                                      out.exitLabel,         out.settingsLabel,
                                      out.buttonRow,         out.setupStrip,
                                      out.captionStrip};
            for (const SFrameRect& r : all) {
                EXPECT_LE(r.left, r.right) << where << " " << Text(r);
                EXPECT_LE(r.top, r.bottom) << where << " " << Text(r);
            }
            for (int i = 0; i + 1 < kPaneCount; ++i)
                EXPECT_EQ(out.panes[i].bottom, out.panes[i + 1].top) << where << " pane " << i;
            for (int i = 0; i < kPaneCount; ++i) {
                // This has to hold in small windows too, where a pane can be lower than the
                // 24-pixel bar; the bar must then shrink with it.
                EXPECT_TRUE(IsInside(out.bars[i], out.panes[i]))
                    << where << " bar " << i << Text(out.bars[i]) << Text(out.panes[i]);
                EXPECT_EQ(out.tableArea.right, out.panes[i].left) << where;
            }
            // Exact heights are required from 400 pixels up. The two lower windows, 0 and 200
            // high, are held only to the checks above.
            if (size.cy >= 400) {
                EXPECT_EQ(skin.advertHeight, out.advert.Height()) << where;
                EXPECT_EQ(out.advert.bottom, out.panes[kPaneTop].top) << where;
                EXPECT_EQ(out.paneAreaHeight, out.panes[2].bottom - out.panes[0].top) << where;
            }
        }
    }
}

// The labels are placed from the table area's right edge T, the button row from the left. With T =
// 700 the exit label runs from T - 74 to T - 50 and the settings label from T - 134 to T - 110.
// The row starts at 10 + 7 = 17. All three are 24 high from Y = 40.
TEST(TableFrameLayoutTest, LabelsAndButtonRowSitBesideTheTableAreasRightEdge) {
    STableFrameSkin skin = ReferenceSkin();
    skin.tableTop = 30;
    skin.labelOffset = 10;                            // Y = 40
    STableFrameInput in = InputFor(skin, 1000, 700);  // table area right edge T = 705
    in.columnWidth = 305;                             // T = 700
    const STableFrameLayout out = LayoutTableFrame(skin, in);
    // ASSERT stops the test here, because the label positions below are counted from 700 and would
    // fail along with it.
    ASSERT_EQ(700, out.tableArea.right);
    EXPECT_EQ((SFrameRect{626, 40, 650, 64}), out.exitLabel) << Text(out.exitLabel);
    EXPECT_EQ((SFrameRect{566, 40, 590, 64}), out.settingsLabel) << Text(out.settingsLabel);
    // The click area reaches 25 pixels past the label on the right: 650 + 25 = 675.
    EXPECT_EQ(675, LabelClickArea(out.exitLabel).right);
    EXPECT_EQ(615, LabelClickArea(out.settingsLabel).right);
    EXPECT_EQ((SFrameRect{17, 40, 113, 64}), out.buttonRow) << Text(out.buttonRow);
}

// The left edge is 705 + (290 - width) / 2, where 290 is the room from 705 to 995. For the width
// of 400 the difference is negative, -110 / 2 = -55, and the strip starts at 650 without being
// clipped.
TEST(TableFrameLayoutTest, SetupStripIsCentredBetweenTableAreaAndRightMarginTruncatingOddRoom) {
    const STableFrameSkin skin = ReferenceSkin();  // T = 705, right margin at 995
    const struct {
        int width;
        int left;
    } cases[] = {
        {112, 705 + (290 - 112) / 2},  // even room: 89 on each side
        {113, 705 + 88},               // odd room 177: the extra pixel goes right
        {111, 705 + 89},
        {0, 705 + 145},   // without an image: an empty rectangle in the middle
        {400, 705 - 55},  // wider than the room: centred all the same, overlapping the table area
    };
    for (const auto& c : cases) {
        STableFrameInput in = InputFor(skin, 1000, 700);
        in.setupStrip = {c.width, 22};
        const STableFrameLayout out = LayoutTableFrame(skin, in);
        EXPECT_EQ(c.left, out.setupStrip.left) << c.width;
        EXPECT_EQ(c.width, out.setupStrip.Width()) << c.width;
        EXPECT_EQ(skin.setupStripTop, out.setupStrip.top);
        EXPECT_EQ(22, out.setupStrip.Height());
    }
}

// The right edge is 1000 - 4 - 8 = 988: the frame width and 8 more pixels are taken off. From
// there the buttons follow leftwards without gaps, close, maximise, minimise. The strip is aligned
// to the same edge by its own width, 48, and not by the 60 pixels of the three buttons.
TEST(TableFrameLayoutTest, CaptionButtonsAndStripEndAtTheDrawnRightEdge) {
    const STableFrameSkin skin = ReferenceSkin();  // buttons 20 x 18 at top 4
    STableFrameInput in = InputFor(skin, 1000, 700);
    in.frameWidth = 4;
    in.captionStrip = {48, 16};
    const STableFrameLayout out = LayoutTableFrame(skin, in);
    const int right = 1000 - 4 - 8;
    EXPECT_EQ((SFrameRect{right - 20, 4, right, 22}), out.captionButtons[kCaptionClose]);
    EXPECT_EQ((SFrameRect{right - 40, 4, right - 20, 22}), out.captionButtons[kCaptionMaximize]);
    EXPECT_EQ((SFrameRect{right - 60, 4, right - 40, 22}), out.captionButtons[kCaptionMinimize]);
    EXPECT_EQ((SFrameRect{right - 48, 4, right, 20}), out.captionStrip);
}

// A skin without caption buttons must not leave a clickable column. The scan includes the x where
// left and right coincide, which a test that counted the right edge as inside would hit.
TEST(TableFrameLayoutTest, ZeroWidthCaptionButtonsHitNothing) {
    STableFrameSkin skin = ReferenceSkin();
    skin.captionButtonWidth = 0;
    const STableFrameLayout out = LayoutTableFrame(skin, InputFor(skin, 1000, 700));
    for (const SFrameRect& r : out.captionButtons) {
        EXPECT_EQ(0, r.Width());
        for (int x = r.left - 2; x <= r.right + 2; ++x)
            for (int y = r.top; y <= r.bottom; ++y) EXPECT_FALSE(r.Contains(x, y));
    }
}

// An area of 600 gives pane 0 600 / 3 + 40 = 240, pane 1 3 * 600 / 12 - 40 = 110 and pane 2 the
// remaining 250. Shutting pane 0 leaves pane 1 at 110, and pane 2 grows to 466.
TEST(TableFrameLayoutTest, CollapsedPanesKeepTheirBarsAndTheRestGoesToPaneTwo) {
    const STableFrameSkin skin = DefaultSkinSizes();
    const short area = PaneAreaHeight(skin, 1024);
    const struct {
        bool expanded[kPaneCount];
        short top, middle;
    } cases[] = {
        {{true, true, true}, short(area / 3 + 40), short(3 * area / 12 - 40)},
        {{false, true, true}, 24, short(3 * area / 12 - 40)},
        {{true, false, true}, short(area / 3 + 40), 24},
        {{false, false, true}, 24, 24},
    };
    for (const auto& c : cases) {
        short heights[kPaneCount];
        DividePaneArea(area, c.expanded, 24, heights);
        EXPECT_EQ(c.top, heights[kPaneTop]);
        EXPECT_EQ(c.middle, heights[kPaneMiddle]);
        // Pane 2 takes what is left, so rounding in the two divisions is never lost from the sum.
        EXPECT_EQ(area, heights[0] + heights[1] + heights[2]);
    }
    short heights[kPaneCount];
    const bool all[kPaneCount] = {true, true, true};
    DividePaneArea(-50, all, 24, heights);  // a window smaller than its skin
    // With a negative area the formulas alone would go below zero, for example 3 * -50 / 12 - 40
    // for pane 1, so the heights have to be clamped.
    for (short h : heights) EXPECT_GE(h, 0);
    EXPECT_EQ(0, heights[kPaneBottom]);
}

// At the first load a screen up to 600 high sets 80 even if the skin asks for less, as 40 becomes
// 80. At 601 the skin's height stands, and a height of 0 stays 0 on a tall screen. Later loads
// keep the skin's value even at 600.
TEST(TableFrameLayoutTest, AdvertisementPaneIs80HighOnSmallScreensAtTheFirstLoadOnly) {
    const struct {
        short skin;
        int screen;
        bool first;
        short height;
    } cases[] = {
        {124, 600, true, 80},   {124, 599, true, 80}, {124, 601, true, 124}, {124, 1024, true, 124},
        {124, 600, false, 124}, {40, 480, true, 80},  {0, 1200, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.height, AdvertHeightForScreen(c.skin, c.screen, c.first)) << c.screen;

    STableFrameSkin skin = DefaultSkinSizes();
    for (const auto& c : cases) {
        skin.advertHeight = AdvertHeightForScreen(c.skin, c.screen, c.first);
        // The chosen height must come through the layout unchanged, including 0, which leaves an
        // empty advertisement rectangle.
        const STableFrameLayout out = LayoutTableFrame(skin, InputFor(skin, 1024, 768));
        EXPECT_EQ(c.height, out.advert.Height());
    }
}

}  // namespace
