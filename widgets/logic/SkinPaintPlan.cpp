// Bar and frame drawing plans.
#include "SkinPaintPlan.h"

namespace {

// Computes copy lists and rectangles for bars and frames without drawing. The tiled plans append
// through AddCopy, which drops pieces without area, so their loops may produce an empty or
// negative last tile. They return early when the pieces have no size, because the loops step by
// that size and would otherwise never end.
void AddCopy(std::vector<SPieceCopy>& copies, int piece, int x, int y, int width, int height,
             int srcX = 0) {
    if (width <= 0 || height <= 0) return;
    copies.push_back(SPieceCopy{piece, x, y, width, height, srcX, 0});
}

}  // namespace

std::vector<SPieceCopy> PlanBarTiled(int x, int y, int width, int pieceWidth, int pieceHeight,
                                     bool inset) {
    std::vector<SPieceCopy> copies;
    const int w = pieceWidth;
    const int h = pieceHeight;
    if (w <= 0 || h <= 0) return copies;
    if (inset) {
        // Destination and source shift by the same 3 pixels, so the remaining columns stay where
        // they would be without the inset.
        AddCopy(copies, kBarFirst, x + 3, y, w - 3, h, 3);
    } else {
        AddCopy(copies, kBarFirst, x, y, w, h);
    }
    const int capLeft = x + width - w;
    AddCopy(copies, kBarThird, capLeft, y, w, h);
    // Tiles from the left cap up to the right cap; the last is cut there.
    int p = x + w;
    do {
        // With x 0, width 100 and pieces 30 wide, capLeft is 70: the tiles are 30 wide at 30 and
        // 10 wide at 60.
        const int tile = p + w > capLeft ? capLeft - p : w;
        AddCopy(copies, kBarSecond, p, y, tile, h);
        p += w;
    } while (p <= capLeft);
    return copies;
}

SPlanRect PlanBarGrip(int x, int y, int width) {
    // The halves differ by 5, which makes the mark 40 wide: width 100 gives 32 to 72.
    return SPlanRect{x + (width - 35) / 2, y + 2, x + (width - 25) / 2 + 35, y + 4};
}

SBarStretchPlan PlanBarStretched(int x, int y, int width, int height, int firstWidth,
                                 bool hasSecond, int secondWidth) {
    SBarStretchPlan plan;
    plan.destination = SPlanRect{x, y, x + width, y + height};
    plan.sourceWidth = firstWidth;
    plan.sourceHeight = height;
    if (hasSecond && secondWidth > 0 && height > 0) {
        plan.hasOverlay = true;
        plan.overlay =
            SPieceCopy{kBarSecond, x + (width - secondWidth) / 2, y, secondWidth, height, 0, 0};
    }
    return plan;
}

SFramePlan PlanFrame(int x, int y, int width, int height, int pieceWidth, int pieceHeight,
                     bool hasOverlay, int overlayWidth, int overlayHeight) {
    SFramePlan plan;
    const int w = pieceWidth;
    const int h = pieceHeight;
    // Set before the size check, so a frame without pieces still gets its interior.
    plan.fill = SPlanRect{x + 5, y + 5, x + width - 5, y + height - 5};
    if (w <= 0 || h <= 0) return plan;
    std::vector<SPieceCopy>& copies = plan.copies;
    // Right and bottom place the far corners and also mark where the edge tiles are cut.
    const int right = x + width - w;
    const int bottom = y + height - h;
    AddCopy(copies, kFrameTopLeft, x, y, w, h);
    AddCopy(copies, kFrameTopRight, right, y, w, h);
    AddCopy(copies, kFrameBottomLeft, x, bottom, w, h);
    AddCopy(copies, kFrameBottomRight, right, bottom, w, h);
    // When the tiles fit exactly, q reaches bottom with a length of 0 and AddCopy drops that tile.
    for (int q = y + h; q <= bottom; q += h) {
        const int tile = q + h > bottom ? bottom - q : h;
        AddCopy(copies, kFrameLeftEdge, x, q, w, tile);
        AddCopy(copies, kFrameRightEdge, right, q, w, tile);
    }
    for (int p = x + w; p <= right; p += w) {
        const int tile = p + w > right ? right - p : w;
        AddCopy(copies, kFrameTopEdge, p, y, tile, h);
        AddCopy(copies, kFrameBottomEdge, p, bottom, tile, h);
    }
    // Appended last, after the top edge tiles whose place it shares.
    if (hasOverlay) {
        AddCopy(copies, kFrameTopOverlay, x + (width - overlayWidth) / 2, y, overlayWidth,
                overlayHeight);
    }
    return plan;
}
