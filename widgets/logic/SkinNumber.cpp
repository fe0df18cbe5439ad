// The skin strings' decimal reader.
#include "SkinNumber.h"

#include "SkinIds.h"

#include <cstdint>

// Reads digits up to the first other character, saturating in 64-bit arithmetic, and bounds a list
// count read that way.
long ParseSkinNumber(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // The negative limit is one larger, 2147483648, which 32 signed bits cannot hold.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Checking after each digit keeps the next multiplication far from overflow.
        if (value > limit) {
            value = limit;
            break;
        }
    }
    return static_cast<long>(negative ? -value : value);
}

int ClampListIconCount(long value) {
    if (value < 0) return 0;
    if (value > kMaxListIcons) return kMaxListIcons;
    return static_cast<int>(value);
}
