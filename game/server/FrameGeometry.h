// Where the main frame opens (the work area when maximised, a restored rectangle inside it), its
// size limits, the pointer hits that only repaint the caption, and the parts of the plain caption
// strip it draws until the table window's skinned caption lands.
#pragma once

#include <cstdint>

struct SMainFrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The restored frame: 1024 x 768 on a big screen, else 800 x 600 (each above that screen's
// minimum tracking size), cut to the work area and centred in it.
SMainFrameRect RestoredFrameRect(const SMainFrameRect& workArea, bool bigScreen);

// A restored frame keeps its size and is placed at (10, 10) of the work area.
constexpr int kRestoredFrameLeft = 10;
constexpr int kRestoredFrameTop = 10;
SMainFrameRect RestoredPlacement(const SMainFrameRect& normal);

// The smallest frame the user can size: 800 x 600 on a big screen (1024 pixels or wider), else
// 640 x 480.
struct SMainFrameSize {
    int cx = 0;
    int cy = 0;
};
SMainFrameSize MinimumFrameSize(bool bigScreen);

// The pointer's hit codes (WM_NCHITTEST's values) over which a move of the pointer only repaints
// the table window's caption: the caption, the system menu, the grow box, the menu, the minimise
// and maximise buttons, the eight sizing borders, the border and the close button.
bool IsCaptionRepaintOnlyHit(int hitCode);

// The caption strip across the top of the frame's client area, in client coordinates: the title
// on the left, a square close control on the right (drawn with lines, never a font's glyph).
constexpr int kCaptionStripHeight = 24;
constexpr int kCaptionTitleMargin = 8;
constexpr int kCloseCrossInset = 7;  // from each side of the close control to its cross
// The strip's colours as COLORREF values (0x00BBGGRR).
constexpr uint32_t kCaptionStripColour = 0x00644020;
constexpr uint32_t kCaptionInkColour = 0x00FFFFFF;

struct SCaptionStrip {
    SMainFrameRect strip;
    SMainFrameRect title;
    SMainFrameRect close;
};
SCaptionStrip CaptionStripLayout(int clientWidth);

// The table window's place in the frame's client area of cx x cy: everything below the strip.
SMainFrameRect TableWindowRect(int cx, int cy);

enum class ECaptionHit { None, Caption, Close };
ECaptionHit HitCaptionStrip(const SCaptionStrip& layout, int x, int y);
