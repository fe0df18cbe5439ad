// The main frame's placement and caption strip geometry.
#include "FrameGeometry.h"

#include <algorithm>

// Works out the main frame's rectangles, size limits and pointer hits by integer arithmetic alone,
// with no window calls, so callers pass in the measurements and apply the results.
// CaptionStripLayout and HitCaptionStrip belong together: the layout made for a client width is
// what the pointer is tested against. The restored size is cut to the work area before centring,
// so a 1920 x 1040 area at (0, 0) on a big screen gives left 448 and top 136.
SMainFrameRect RestoredFrameRect(const SMainFrameRect& workArea, bool bigScreen) {
    const int width = std::min(bigScreen ? 1024 : 800, std::max(workArea.Width(), 0));
    const int height = std::min(bigScreen ? 768 : 600, std::max(workArea.Height(), 0));
    SMainFrameRect rect;
    rect.left = workArea.left + (workArea.Width() - width) / 2;
    rect.top = workArea.top + (workArea.Height() - height) / 2;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return rect;
}

SMainFrameRect RestoredPlacement(const SMainFrameRect& normal) {
    // Only the size of normal is used, so placing the result again changes nothing: any 800 x 600
    // rectangle becomes (10, 10, 810, 610).
    return {kRestoredFrameLeft, kRestoredFrameTop, kRestoredFrameLeft + normal.Width(),
            kRestoredFrameTop + normal.Height()};
}

SMainFrameSize MinimumFrameSize(bool bigScreen) {
    return bigScreen ? SMainFrameSize{800, 600} : SMainFrameSize{640, 480};
}

bool IsCaptionRepaintOnlyHit(int hitCode) {
    enum : int {
        kHitCaption = 2,       // HTCAPTION
        kHitSysMenu = 3,       // HTSYSMENU
        kHitGrowBox = 4,       // HTGROWBOX
        kHitMenu = 5,          // HTMENU
        kHitMinButton = 8,     // HTMINBUTTON
        kHitMaxButton = 9,     // HTMAXBUTTON
        kHitLeft = 10,         // HTLEFT, the first sizing border
        kHitBottomRight = 17,  // HTBOTTOMRIGHT, the last
        kHitBorder = 18,       // HTBORDER
        kHitClose = 20,        // HTCLOSE
    };
    switch (hitCode) {
        case kHitCaption:
        case kHitSysMenu:
        case kHitGrowBox:
        case kHitMenu:
        case kHitMinButton:
        case kHitMaxButton:
        case kHitBorder:
        case kHitClose:
            return true;
        default:
            // The sizing borders have consecutive codes, 10 to 17, so a range test covers them.
            return hitCode >= kHitLeft && hitCode <= kHitBottomRight;
    }
}

SCaptionStrip CaptionStripLayout(int clientWidth) {
    const int width = std::max(clientWidth, 0);
    SCaptionStrip layout;
    layout.strip = {0, 0, width, kCaptionStripHeight};
    layout.close = {std::max(width - kCaptionStripHeight, 0), 0, width, kCaptionStripHeight};
    const int titleRight = std::max(layout.close.left - kCaptionTitleMargin, 0);
    // At width 800 the title spans 8 to 768 and the close control 776 to 800. At width 20 the
    // title's right edge is clamped to 0 and min pulls its left there too, leaving it empty, not
    // inverted.
    layout.title = {std::min(kCaptionTitleMargin, titleRight), 0, titleRight, kCaptionStripHeight};
    return layout;
}

SMainFrameRect TableWindowRect(int cx, int cy) {
    const int width = std::max(cx, 0), height = std::max(cy, 0);
    // An area lower than the strip gives an empty rectangle: at height 10, top and bottom are both
    // 10.
    return {0, std::min(kCaptionStripHeight, height), width, height};
}

ECaptionHit HitCaptionStrip(const SCaptionStrip& layout, int x, int y) {
    // The close control lies inside the strip, so it must be tested first or its hits would count
    // as Caption.
    if (layout.close.Contains(x, y)) return ECaptionHit::Close;
    if (layout.strip.Contains(x, y)) return ECaptionHit::Caption;
    return ECaptionHit::None;
}
