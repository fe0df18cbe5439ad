// Points and rectangles of the hand model, in pixels, laid out like the Win32 POINT and RECT.
#pragma once

#include <cstdint>

struct HandPoint {
    int32_t x;
    int32_t y;
};

// left and top inclusive, right and bottom exclusive, as a Win32 RECT.
struct HandRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

inline bool operator==(const HandRect& a, const HandRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
