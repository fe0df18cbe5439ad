// Placement of a seat's magic-action window.
#include "ActionPlacement.h"

#include <algorithm>
#include <cstring>

namespace {

// The inner max keeps the upper limit at 1 or more, as std::clamp requires. On a 1920 screen a
// size of 5000 becomes 1920.
int32_t ClampSize(int32_t size, int32_t screen) { return std::clamp(size, 1, std::max(1, screen)); }

}  // namespace

HandRect ActionRect(int16_t seat, const HandRect& board, int32_t showWidth, int32_t showHeight,
                    const char* name, int32_t screenWidth, int32_t screenHeight) {
    const int32_t w = ClampSize(showWidth, screenWidth);
    const int32_t h = ClampSize(showHeight, screenHeight);
    // For seat 0 the height is taken upward: bottom 900 and height 300 give top 600.
    HandRect r = seat == 0 ? HandRect{board.left, board.bottom - h, board.left + w, board.bottom}
                           : HandRect{board.left, board.top, board.left + w, board.top + h};
    if (name != nullptr && std::strcmp(name, "哈哈笑") == 0) {
        r.right = r.left + 200;
        r.bottom = r.top + 200;
    }
    return r;
}
