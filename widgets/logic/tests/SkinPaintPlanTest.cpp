// Bar and frame drawing plans: caps, tiles, the inset, the grip, the stretched bar, frame edges,
// fill and overlay, and the frame cache rule.
#include "SkinPaintPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Describe(const std::vector<SPieceCopy>& copies) {
    std::string text;
    for (const SPieceCopy& c : copies) {
        text += std::to_string(c.piece) + "@" + std::to_string(c.x) + "," + std::to_string(c.y) +
                ":" + std::to_string(c.width) + "x" + std::to_string(c.height);
        if (c.srcX != 0) text += "+" + std::to_string(c.srcX);
        text += " ";
    }
    return text;
}

}  // namespace

TEST(BarPlan, CapsAndTilesCutAtTheRightCap) {
    // 100 wide, 30-pixel caps: tiles at +30 (30 wide) and +60 (10 wide).
    EXPECT_EQ("0@10,5:30x24 2@80,5:30x24 1@40,5:30x24 1@70,5:10x24 ",
              Describe(PlanBarTiled(10, 5, 100, 30, 24, false)));
    // Tiles that fit exactly: no cut tile of width 0 at the end.
    EXPECT_EQ("0@0,0:16x24 2@48,0:16x24 1@16,0:16x24 1@32,0:16x24 ",
              Describe(PlanBarTiled(0, 0, 64, 16, 24, false)));
}

TEST(BarPlan, NarrowBarsDrawNoEmptyOrNegativeTiles) {
    // Exactly two caps wide: both caps, the middle tile of width 0 is skipped.
    EXPECT_EQ("0@0,0:16x24 2@16,0:16x24 ", Describe(PlanBarTiled(0, 0, 32, 16, 24, false)));
    // Narrower than two caps: the caps overlap, no middle tile at all.
    EXPECT_EQ("0@0,0:16x24 2@4,0:16x24 ", Describe(PlanBarTiled(0, 0, 20, 16, 24, false)));
    EXPECT_TRUE(PlanBarTiled(0, 0, 100, 0, 24, false).empty());
    EXPECT_TRUE(PlanBarTiled(0, 0, 100, 16, 0, false).empty());
}

TEST(BarPlan, InsetLeavesTheFirstThreeColumnsOut) {
    const std::vector<SPieceCopy> copies = PlanBarTiled(0, 0, 1000, 32, 28, true);
    EXPECT_EQ(3, copies.front().x);
    EXPECT_EQ(3, copies.front().srcX);
    EXPECT_EQ(29, copies.front().width);
    EXPECT_EQ(kBarThird, copies[1].piece);
    EXPECT_EQ(968, copies[1].x);
    EXPECT_EQ(copies.size(), PlanBarTiled(0, 0, 1000, 32, 28, false).size());
}

TEST(BarPlan, GripRunsFortyPixelsAroundTheMiddle) {
    const SPlanRect grip = PlanBarGrip(0, 10, 100);
    EXPECT_EQ(32, grip.left);
    EXPECT_EQ(72, grip.right);
    EXPECT_EQ(12, grip.top);
    EXPECT_EQ(14, grip.bottom);
    const SPlanRect shifted = PlanBarGrip(700, 0, 288);
    EXPECT_EQ(700 + 126, shifted.left);
    EXPECT_EQ(40, shifted.right - shifted.left);
}

TEST(BarPlan, StretchedUsesTheWholeFirstPieceAndCentresTheSecond) {
    const SBarStretchPlan plan = PlanBarStretched(0, 0, 1000, 28, 32, true, 32);
    EXPECT_EQ(1000, plan.destination.right);
    EXPECT_EQ(28, plan.destination.bottom);
    EXPECT_EQ(32, plan.sourceWidth);
    EXPECT_EQ(28, plan.sourceHeight);
    ASSERT_TRUE(plan.hasOverlay);
    EXPECT_EQ(484, plan.overlay.x);
    EXPECT_EQ(32, plan.overlay.width);
    EXPECT_EQ(28, plan.overlay.height);
    EXPECT_FALSE(PlanBarStretched(0, 0, 1000, 28, 32, false, 0).hasOverlay);
}

TEST(FramePlan, CornersEdgesAndFill) {
    const SFramePlan plan = PlanFrame(0, 0, 20, 16, 6, 6, false, 0, 0);
    EXPECT_EQ(5, plan.fill.left);
    EXPECT_EQ(5, plan.fill.top);
    EXPECT_EQ(15, plan.fill.right);
    EXPECT_EQ(11, plan.fill.bottom);
    // Left/right edges from y 6 to 10 (one tile of 4); top/bottom from x 6 to 14 (6, then 2).
    EXPECT_EQ(
        "0@0,0:6x6 1@14,0:6x6 2@0,10:6x6 3@14,10:6x6 4@0,6:6x4 6@14,6:6x4 "
        "5@6,0:6x6 7@6,10:6x6 5@12,0:2x6 7@12,10:2x6 ",
        Describe(plan.copies));
}

TEST(FramePlan, ExactFitsAndTinyFramesDrawNoEmptyTiles) {
    // 18 x 18 with 6-pixel pieces: one whole edge tile per side, no zero-length tile after it.
    EXPECT_EQ(4u + 4u, PlanFrame(0, 0, 18, 18, 6, 6, false, 0, 0).copies.size());
    // Exactly the two corners: no edge tile at all.
    EXPECT_EQ(4u, PlanFrame(0, 0, 12, 12, 6, 6, false, 0, 0).copies.size());
    EXPECT_TRUE(PlanFrame(0, 0, 100, 100, 0, 6, false, 0, 0).copies.empty());
    EXPECT_FALSE(PlanFrame(0, 0, 11, 11, 6, 6, false, 0, 0).fill.IsEmpty());
    EXPECT_TRUE(PlanFrame(0, 0, 10, 10, 6, 6, false, 0, 0).fill.IsEmpty());
}

TEST(FramePlan, OverlayIsCentredOnTheTopEdge) {
    const SFramePlan plan = PlanFrame(10, 20, 300, 100, 6, 6, true, 40, 12);
    const SPieceCopy& overlay = plan.copies.back();
    EXPECT_EQ(kFrameTopOverlay, overlay.piece);
    EXPECT_EQ(10 + 130, overlay.x);
    EXPECT_EQ(20, overlay.y);
    EXPECT_EQ(40, overlay.width);
    EXPECT_EQ(12, overlay.height);
}

TEST(FrameCache, RenderedOncePerSizeAndAgainAfterADrop) {
    CFrameCacheState cache;
    EXPECT_TRUE(cache.NeedsRender(300, 200));
    cache.Rendered(300, 200);
    EXPECT_FALSE(cache.NeedsRender(300, 200));
    EXPECT_TRUE(cache.NeedsRender(301, 200));
    cache.Rendered(301, 200);
    EXPECT_FALSE(cache.NeedsRender(301, 200));
    cache.Drop();  // new pieces or fill colour
    EXPECT_TRUE(cache.NeedsRender(301, 200));
    EXPECT_FALSE(cache.NeedsRender(0, 200));
    EXPECT_FALSE(cache.NeedsRender(300, -1));
}
