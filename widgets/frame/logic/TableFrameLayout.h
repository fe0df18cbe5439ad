// The table window frame's geometry as one pure function: skin values, right-column width,
// client rectangle and pane heights give the table area, the panes and their bars, the
// advertisement pane, the splitter zones, the caption buttons, the labels and the strips. The
// window classes (widgets/frame/win) only move windows to these rectangles and paint in them.
#pragma once

#include <cstdint>

struct SFrameRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Points on the left and top edges are inside, on the right and bottom edges outside.
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const SFrameRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const SFrameRect& o) const { return !(*this == o); }
};

// The skin values the frame's geometry reads (sN: string N of the skin library), 16-bit each.
struct STableFrameSkin {
    short tableTop = 0;             // 110
    short columnTop = 0;            // 112
    short titleHeight = 0;          // 113
    short tableLeft = 0;            // 114
    short bottomMargin = 0;         // 115
    short rightMargin = 0;          // 116
    short columnInsetLeft = 0;      // 118, also the vertical splitter's width
    short advertGap = 0;            // 119
    short columnInsetRight = 0;     // 120
    short spaceBelowPanes = 0;      // 121
    short advertHeight = 0;         // 124 (or 80 on a small screen, AdvertHeightForScreen)
    short captionButtonTop = 0;     // 128
    short captionButtonWidth = 0;   // 135
    short captionButtonHeight = 0;  // 136
    short buttonRowLeft = 0;        // 109
    int buttonRowExtraLeft = 0;     // 139
    int labelOffset = 0;            // 140
    short setupStripTop = 0;        // 148
};

enum EFramePane { kPaneTop = 0, kPaneMiddle = 1, kPaneBottom = 2, kPaneCount = 3 };
enum ECaptionButton { kCaptionMinimize = 0, kCaptionMaximize = 1, kCaptionClose = 2 };

struct SFrameSize {
    int width = 0, height = 0;
};

// Everything one layout reads besides the skin.
struct STableFrameInput {
    int x = 0, y = 0, cx = 0, cy = 0;  // the client rectangle laid out (RecalcLayout's arguments)
    short columnWidth = 300;           // W, the right column's width
    short barHeight = 24;              // height of a pane bar (the bar bitmap's height)
    short paneHeights[kPaneCount] = {0, 0, 0};
    int frameWidth = 0;       // GetSystemMetrics(SM_CXFRAME)
    SFrameSize setupStrip;    // size of the setup strip's image (0 x 0 without one)
    SFrameSize captionStrip;  // size of the caption-button strip's image
};

struct STableFrameLayout {
    SFrameRect tableArea;
    SFrameRect panes[kPaneCount];
    SFrameRect bars[kPaneCount];
    SFrameRect advert;         // the advertisement pane
    SFrameRect upperSplitter;  // around pane 1's bar
    SFrameRect lowerSplitter;  // around pane 2's bar
    SFrameRect verticalSplitter;
    SFrameRect captionButtons[3];  // ECaptionButton order
    SFrameRect exitLabel;          // 24 x 24 beside the table area's right edge
    SFrameRect settingsLabel;
    SFrameRect buttonRow;      // the six command buttons' row
    SFrameRect setupStrip;     // centred between the table area and the right margin
    SFrameRect captionStrip;   // its right edge at the caption buttons' right edge
    short paneAreaHeight = 0;  // handed to LayoutPanes before the panes are placed
};

// The pane area's height for a client height: cy - s121 - s113 - s124 - s119 - s115, 16-bit.
short PaneAreaHeight(const STableFrameSkin& skin, int cy);

// The whole layout. Every extent below 0 is made 0 (a rectangle is never inverted), so a window
// too small for its skin gets empty rectangles, never crossed ones.
STableFrameLayout LayoutTableFrame(const STableFrameSkin& skin, const STableFrameInput& input);

// The bar across the top of a pane: (left + s118, top, right - s120, top + bar), not inverted
// and never below the pane's bottom.
SFrameRect PaneBarRect(const STableFrameSkin& skin, const SFrameRect& pane, short barHeight);

// The splitter zones of the present pane rectangles: upper and lower 5 pixels above and below the
// bars of panes 1 and 2, vertical the s118-wide strip right of the table area from pane 0's bar
// down. The layout, every press and every release compute them.
struct SSplitterZones {
    SFrameRect upper, lower, vertical;
};
SSplitterZones SplitterZonesOf(const STableFrameSkin& skin, const SFrameRect& tableArea,
                               const SFrameRect (&panes)[kPaneCount], short barHeight);

// Caption button i's hit rectangle (ECaptionButton) in a client width: the drawn buttons' places,
// right edge of the close button at width - frameWidth - 8.
SFrameRect CaptionButtonRect(const STableFrameSkin& skin, int clientWidth, int frameWidth, int i);

// The label click areas: the label widened 25 pixels to the right, over its text.
SFrameRect LabelClickArea(const SFrameRect& label);

// The advertisement pane's height: 80 on a screen 600 pixels high or less at the first load, the
// skin's value otherwise (and after a reload).
short AdvertHeightForScreen(short skinValue, int screenHeight, bool firstLoad);

// Pane heights for a pane area b the way the game's window divides it: pane 0 b / 3 + 40, pane 1
// 3 * b / 12 - 40 (a collapsed pane keeps only its bar), pane 2 the rest; none below 0.
void DividePaneArea(short paneArea, const bool (&expanded)[kPaneCount], short barHeight,
                    short (&heights)[kPaneCount]);
