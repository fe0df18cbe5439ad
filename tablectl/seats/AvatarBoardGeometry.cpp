// Avatar board geometry and its process-wide values.
#include "AvatarBoardGeometry.h"

namespace {

constexpr int32_t kFirstBoardId = 5000;
// The gap leaves room for the hosted player's id next to its board's.
constexpr int32_t kBoardIdStep = 10;

int16_t g_coreWidth = 120;
int16_t g_coreHeight = 160;
int32_t g_nextBoardId = kFirstBoardId;

}  // namespace

void SetAvactCoreSize(int16_t width, int16_t height) {
    g_coreWidth = width;
    g_coreHeight = height;
}
int16_t AvactCoreWidth() { return g_coreWidth; }
int16_t AvactCoreHeight() { return g_coreHeight; }

int32_t TakeNextBoardId() {
    const int32_t id = g_nextBoardId;
    g_nextBoardId += kBoardIdStep;
    return id;
}
// Ids repeat after this, so no earlier board should still be in use.
void ResetBoardIdsForTest() { g_nextBoardId = kFirstBoardId; }

HandRect AvatarPlace(int16_t side, int32_t w, int32_t h, int32_t cw, int32_t ch) {
    const int32_t top = (h - ch) / 2;
    // An odd remainder adds a pixel of height: h 201 and ch 160 give 20 to 181, which is 161 rows.
    const int32_t bottom = h - (h - ch) / 2;
    if (side == kBoardSideRight) return HandRect{w - cw, top, w, bottom};
    if (side == kBoardSideLeft) return HandRect{0, top, cw, bottom};
    return HandRect{0, 0, 0, 0};
}

int32_t BoardMarkLeft(int16_t side, int32_t cw) { return side == kBoardSideLeft ? cw : 0; }

CAvatarSource AvatarSource(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Only a zero extent counts as no core. The source rectangle is filled in either way, so
    // callers test hasCore first.
    const bool hasCore = right != left && bottom != top;
    return CAvatarSource{hasCore, HandRect{left, top, left + 90, top + 160}};
}
