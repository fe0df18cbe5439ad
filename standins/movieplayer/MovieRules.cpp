// The stand-in player's picture choice, limits, placement and colour texts.
#include "MovieRules.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::vector<std::string> MoviePictureCandidates(const std::string& moviePath) {
    if (moviePath.empty() || moviePath.size() > kMaxMoviePathChars) return {};
    if (moviePath.find_first_not_of(' ') == std::string::npos) return {};
    const size_t slash = moviePath.find_last_of("\\/");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = moviePath.find_last_of('.');
    // A dot inside a folder name is no extension: "C:\v1.2\intro" keeps its whole text and gives
    // "C:\v1.2\intro.gif".
    if (dot == std::string::npos || dot < nameStart) dot = moviePath.size();
    // Nothing is left as a name, as in ".swf" or a path ending in a slash.
    if (dot == nameStart) return {};
    const std::string base = moviePath.substr(0, dot);
    return {base + ".gif", base + ".png"};
}

bool IsMovieFileSizeAccepted(uint64_t bytes) { return bytes > 0 && bytes <= kMaxMovieFileBytes; }

bool IsMovieImageSizeAccepted(int32_t width, int32_t height) {
    return width > 0 && height > 0 && width <= kMaxMovieSide && height <= kMaxMovieSide;
}

SPlaceRect ShowAllRect(int32_t width, int32_t height, const SPlaceRect& bounds) {
    const int64_t bw = static_cast<int64_t>(bounds.right) - bounds.left;
    const int64_t bh = static_cast<int64_t>(bounds.bottom) - bounds.top;
    if (width <= 0 || height <= 0 || bw <= 0 || bh <= 0) return {0, 0, 0, 0};
    // Full width is tried first, then full height if that is too tall. A 100 x 200 picture in 100
    // x 100 would be 200 high, so it becomes 50 x 100 with its left edge at 25.
    int64_t w = bw;
    int64_t h = bw * height / width;
    if (h > bh) {
        h = bh;
        w = bh * width / height;
    }
    const int64_t left = bounds.left + (bw - w) / 2;
    const int64_t top = bounds.top + (bh - h) / 2;
    return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + w),
            static_cast<int32_t>(top + h)};
}

bool PicturePixelAt(int32_t width, int32_t height, const SPlaceRect& bounds, int32_t x, int32_t y,
                    int32_t* px, int32_t* py) {
    const SPlaceRect r = ShowAllRect(width, height, bounds);
    // A very thin picture can shrink to no height; the y tests then fail for every point, so the
    // divisions below never see 0.
    if (r.right <= r.left || x < r.left || x >= r.right || y < r.top || y >= r.bottom) return false;
    *px = static_cast<int32_t>(static_cast<int64_t>(x - r.left) * width / (r.right - r.left));
    *py = static_cast<int32_t>(static_cast<int64_t>(y - r.top) * height / (r.bottom - r.top));
    return true;
}

bool ParseColourText(const std::string& text, uint32_t* rgb) {
    std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (digits.size() != 6 && digits.size() != 8) return false;
    uint32_t value = 0;
    for (char c : digits) {
        if (!IsHexDigit(c)) return false;
        // IsHexDigit has passed, so anything above '9' is a letter, and | 0x20 makes it lower
        // case: 'F' gives 15. Eight digits just fill the 32 bits, and the mask then drops the
        // alpha: "80FF8000" gives 0xFF8000.
        value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    *rgb = value & 0xFFFFFF;
    return true;
}
