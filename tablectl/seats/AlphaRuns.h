// The visible pixels of a BGRA picture as one-pixel-high rectangles, handed on in batches, from
// which the window region of a window without per-pixel alpha is made.
#pragma once

#include "HandGeometry.h"

#include <cstdint>
#include <functional>
#include <vector>

// A pixel is visible when its alpha (fourth byte) is above this.
constexpr uint8_t kVisibleAlphaAbove = 4;
// At most this many rectangles go into one batch (one region call).
constexpr size_t kRegionBatchRects = 3000;

// A batch of rectangles and their bounds; bounds start at (0x7FFFFFFF, 0x7FFFFFFF, 0, 0) and
// widen with every rectangle.
struct CRunBatch {
    std::vector<HandRect> rects;
    HandRect bounds;
};

// Walks the rows from the top; each run of consecutive visible pixels from x1 up to (not
// including) x2 of row y is the rectangle (x1, y, x2, y + 1). flush receives every full batch
// and, at the end, the remaining one (possibly empty). Gives whether any pixel was visible.
// pixels holds width x height top-down pixels; a non-positive size walks nothing.
bool CollectVisibleRuns(const uint8_t* bgra, int32_t width, int32_t height,
                        const std::function<void(const CRunBatch&)>& flush);
