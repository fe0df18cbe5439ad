// Where a seat puts its avatar boards, crying pig, clock, played cards and texts on the table.
#pragma once

#include "HandGeometry.h"

#include <cstdint>

// Sizes every seat shares.
constexpr int32_t kSeatBoardWidth = 120;
constexpr int32_t kSeatBoardHeight = 160;
constexpr int32_t kSeatTextWidth = 120;
constexpr int16_t kSeatCount = 4;

// What the table tells a seat's layout: the control's client area, the screen height that
// chooses the layout, the size of "clock.png" (0 x 0 when it is missing) and the top of the
// expose row.
struct CSeatLayoutInput {
    HandRect client;
    int32_t screenHeight;
    int32_t clockWidth;
    int32_t clockHeight;
    int32_t exposeTop;
};

struct CSeatLayout {
    HandRect board;  // where the seat's avatar boards stand
    HandRect cry;    // its top-left corner is where the crying pig is drawn
    HandRect clock;  // where the table draws the seat's clock
};

// Screens 768 pixels high or more get the large layout, lower ones the small one.
bool IsLargeSeatLayout(int32_t screenHeight);

// The seat's rectangles; every one is empty for an index other than 0 to 3.
CSeatLayout LayoutSeat(int16_t seat, const CSeatLayoutInput& in);

// The rectangle the seat's played cards (a row of rowWidth x rowHeight) are painted in, beside
// the board; sendTop is the top of the send button (seat 0 stands its cards on it). Empty for
// an index other than 0 to 3; the caller gives an empty rectangle for an empty row.
HandRect PlayedCardRect(int16_t seat, const HandRect& client, const HandRect& board,
                        int32_t screenHeight, int32_t rowWidth, int32_t rowHeight, int32_t sendTop);

// The name below the board and the nickname below the name, each the text width wide and as
// high as its measured (word-wrapped) text.
struct CSeatTextRects {
    HandRect name;
    HandRect nick;
};
CSeatTextRects SeatTextRects(const HandRect& board, int32_t nameHeight, int32_t nickHeight);

inline bool IsEmptyRect(const HandRect& r) { return r.right <= r.left || r.bottom <= r.top; }
