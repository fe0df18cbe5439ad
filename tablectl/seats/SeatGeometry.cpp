// Seat geometry of the two layouts: integer arithmetic only, as the views expect.
#include "SeatGeometry.h"

namespace {

// Turns a seat index, the client rectangle and a few measured sizes into rectangles, keeping no
// state. LayoutSeat places the board first, because the cry rectangle is the board shifted
// sideways and the clock is set beside it. PlayedCardRect and SeatTextRects take a board worked
// out beforehand, so the layout has to come before them. Clocks and played cards share
// BoxBesideBoard and differ only in size and in the offsets used for seats 0 and 2.
constexpr HandRect kEmpty{0, 0, 0, 0};

// Half the difference between the text width and the board width, when the text is wider.
constexpr int32_t kTextOverhang =
    kSeatBoardWidth < kSeatTextWidth ? (kSeatTextWidth - kSeatBoardWidth) / 2 : 0;

struct CMargins {
    int32_t across;
    int32_t down;
};

CMargins MarginsFor(int32_t screenHeight) {
    return IsLargeSeatLayout(screenHeight) ? CMargins{50, 20} : CMargins{10, 5};
}

HandRect Moved(const HandRect& r, int32_t dx) {
    return HandRect{r.left + dx, r.top, r.right + dx, r.bottom};
}

// The centring takes half a difference without adding the client's origin back, so the formulas
// expect a client area that starts at 0, 0.
HandRect BoardRect(int16_t seat, const HandRect& c, bool large) {
    const int32_t a = kSeatBoardWidth;
    const int32_t h = kSeatBoardHeight;
    const int32_t g = kTextOverhang;
    // In a client 600 high this is (600 - 160) / 2 = 220 for the large layout and 195 for the
    // small one.
    const int32_t sideTop = (c.bottom - h - c.top) / 2 - (large ? 0 : 25);
    switch (seat) {
        case 0: {
            const int32_t left = large ? 20 : 2;
            const int32_t bottom = c.bottom - (large ? 35 : 25);
            return HandRect{left, bottom - h, left + a, bottom};
        }
        case 1: {
            const int32_t left = c.left + g + (large ? 5 : 0);
            return HandRect{left, sideTop, left + a, sideTop + h};
        }
        case 2: {
            const int32_t left = (c.right - a - c.left) / 2;
            const int32_t top = large ? 5 : 1;
            return HandRect{left, top, left + a, h + top};
        }
        case 3: {
            const int32_t right = c.right - g - (large ? 5 : 0);
            return HandRect{right - a, sideTop, right, sideTop + h};
        }
        default:
            return kEmpty;
    }
}

// A w x h box beside a seat's board, as the clocks and played cards are placed: seat 0's centred
// with its bottom at seat0Bottom, seat 2's centred seat2Gap below the board, seats 1 and 3 beside
// the board by the screen's margins.
HandRect BoxBesideBoard(int16_t seat, const HandRect& client, const HandRect& board,
                        int32_t screenHeight, int32_t w, int32_t h, int32_t seat0Bottom,
                        int32_t seat2Gap) {
    const CMargins m = MarginsFor(screenHeight);
    const int32_t centred = (client.right - w - client.left) / 2;
    switch (seat) {
        // The bottom edge is the fixed one, so a taller box grows upward and never covers what
        // lies below seat0Bottom.
        case 0:
            return HandRect{centred, seat0Bottom - h, centred + w, seat0Bottom};
        case 1: {
            const int32_t left = board.right + m.across;
            const int32_t top = board.top + m.down;
            return HandRect{left, top, left + w, top + h};
        }
        case 2: {
            const int32_t top = board.bottom + seat2Gap;
            return HandRect{centred, top, centred + w, top + h};
        }
        // Mirrors seat 1 with the right edge fixed, so a wider box grows away from the board.
        case 3: {
            const int32_t right = board.left - m.across;
            const int32_t top = board.top + m.down;
            return HandRect{right - w, top, right, top + h};
        }
        default:
            return kEmpty;
    }
}

HandRect ClockRect(int16_t seat, const CSeatLayoutInput& in, const HandRect& board, bool large) {
    return BoxBesideBoard(seat, in.client, board, in.screenHeight, in.clockWidth, in.clockHeight,
                          in.exposeTop - (large ? 30 : 5), 50);
}

}  // namespace

bool IsLargeSeatLayout(int32_t screenHeight) { return screenHeight > 767; }

CSeatLayout LayoutSeat(int16_t seat, const CSeatLayoutInput& in) {
    // Checked before anything else because seat indexes kCryShift below.
    if (seat < 0 || seat >= kSeatCount) return CSeatLayout{kEmpty, kEmpty, kEmpty};
    const bool large = IsLargeSeatLayout(in.screenHeight);
    CSeatLayout out;
    out.board = BoardRect(seat, in.client, large);
    // Seats 0 and 1 shift to the right, seats 2 and 3 to the left. Seat 0's large board at 20
    // gives 20 + 125 = 145, and seat 2's at 340 gives 340 - 140 = 200.
    static constexpr int32_t kCryShift[kSeatCount] = {kSeatBoardWidth + 5, kSeatBoardWidth + 10,
                                                      -(kSeatBoardWidth + 20),
                                                      -(kSeatBoardWidth + 10)};
    out.cry = Moved(out.board, kCryShift[seat]);
    out.clock = ClockRect(seat, in, out.board, large);
    return out;
}

HandRect PlayedCardRect(int16_t seat, const HandRect& c, const HandRect& board,
                        int32_t screenHeight, int32_t w, int32_t h, int32_t sendTop) {
    return BoxBesideBoard(seat, c, board, screenHeight, w, h, sendTop - 2, 40);
}

// Text wider than the board sticks out equally on both sides; with both at 120 the overhang is 0
// and the edges line up.
CSeatTextRects SeatTextRects(const HandRect& board, int32_t nameHeight, int32_t nickHeight) {
    const int32_t left = board.left - kTextOverhang;
    const int32_t right = left + kSeatTextWidth;
    const HandRect name{left, board.bottom, right, board.bottom + nameHeight};
    return CSeatTextRects{name, HandRect{left, name.bottom, right, name.bottom + nickHeight}};
}
