// Where a seat's magic action plays: the popup's rectangle beside the seat's avatar board.
#pragma once

#include "HandGeometry.h"

#include <cstdint>

// The action stands on the board's bottom-left corner for seat 0 and hangs from its top-left
// corner for the others; the action named "哈哈笑" is always 200 x 200 from the same top-left
// corner. Show sizes come from a catalogue, so each is clamped to 1 .. the screen's size. The
// board is given in the coordinates the popup is placed in (the screen's).
HandRect ActionRect(int16_t seat, const HandRect& board, int32_t showWidth, int32_t showHeight,
                    const char* name, int32_t screenWidth, int32_t screenHeight);

// The time a magic action shows before its window is hidden.
constexpr uint32_t kActionShowMs = 7000;
