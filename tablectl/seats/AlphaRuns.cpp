// Rows of visible pixels to rectangles.
#include "AlphaRuns.h"

#include <algorithm>

namespace {

void StartBatch(CRunBatch& batch) {
    batch.rects.clear();
    // The bounds start inside out, so the first rectangle replaces all four edges.
    batch.bounds = HandRect{0x7FFFFFFF, 0x7FFFFFFF, 0, 0};
}

void Append(CRunBatch& batch, const HandRect& r) {
    batch.rects.push_back(r);
    batch.bounds.left = std::min(batch.bounds.left, r.left);
    batch.bounds.top = std::min(batch.bounds.top, r.top);
    batch.bounds.right = std::max(batch.bounds.right, r.right);
    batch.bounds.bottom = std::max(batch.bounds.bottom, r.bottom);
}

}  // namespace

bool CollectVisibleRuns(const uint8_t* bgra, int32_t width, int32_t height,
                        const std::function<void(const CRunBatch&)>& flush) {
    CRunBatch batch;
    batch.rects.reserve(kRegionBatchRects);
    StartBatch(batch);
    bool any = false;
    if (bgra != nullptr && width > 0 && height > 0) {
        for (int32_t y = 0; y < height; ++y) {
            // Widening before the multiplication keeps large pictures from overflowing 32 bits.
            const uint8_t* row = bgra + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
            int32_t x = 0;
            while (x < width) {
                while (x < width && row[x * 4 + 3] <= kVisibleAlphaAbove) ++x;
                // The row ended without another visible pixel; going on would append an empty
                // rectangle.
                if (x == width) break;
                const int32_t x1 = x;
                while (x < width && row[x * 4 + 3] > kVisibleAlphaAbove) ++x;
                // With alphas 0 9 9 4 7 in row 2 this yields (1, 2, 3, 3) and (4, 2, 5, 3).
                Append(batch, HandRect{x1, y, x, y + 1});
                any = true;
                if (batch.rects.size() == kRegionBatchRects) {
                    // The batch is reused, so the callback must copy what it wants to keep.
                    flush(batch);
                    StartBatch(batch);
                }
            }
        }
    }
    // Exactly 3000 runs lead to one full batch and then an empty one with inside-out bounds.
    flush(batch);
    return any;
}
