// Inside an avatar board: where the avatar, the ready sign and the exposed-card icons go, the
// process-wide avatar core size and the boards' child-window ids.
#pragma once

#include "HandGeometry.h"

#include <cstdint>

// Board sides: the avatar at the right edge (drawn on board_left.png) or at the left edge
// (on board_right.png).
enum : int16_t {
    kBoardSideRight = 1,
    kBoardSideLeft = 2,
};

// The avatar core size every board of the process uses; 120 x 160 at load.
void SetAvactCoreSize(int16_t width, int16_t height);
int16_t AvactCoreWidth();
int16_t AvactCoreHeight();

// Child-window ids of the boards: 5000 for the first, each next one 10 higher; a board's
// hosted player has its id + 1.
int32_t TakeNextBoardId();
void ResetBoardIdsForTest();

// Where the avatar is drawn on a board of width x height (core cw x ch); empty for another side.
HandRect AvatarPlace(int16_t side, int32_t width, int32_t height, int32_t cw, int32_t ch);

// The left edge of the ready sign and of the expose icons: 0 on side 1, the core width on side 2.
int32_t BoardMarkLeft(int16_t side, int32_t cw);

// The part of the avatar picture shown when the item has a core rectangle: 90 x 160 pixels at
// its left and top corner. hasCore is false when the core has zero width or height.
struct CAvatarSource {
    bool hasCore;
    HandRect source;
};
CAvatarSource AvatarSource(int32_t left, int32_t top, int32_t right, int32_t bottom);
