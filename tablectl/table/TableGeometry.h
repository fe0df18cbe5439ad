// Pure geometry of the card table: the back buffer, the centre picture's fit, card sizes, the
// hand rectangle and the places of the buttons and the score list.
#pragma once

#include <cstdint>

struct SRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const SRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct SSize {
    int32_t width = 0, height = 0;
    bool operator==(const SSize& o) const { return width == o.width && height == o.height; }
};

// The first back-buffer size: 580 x 500 on a screen narrower than 1024 pixels, else 720 x 650.
SSize InitialBackBufferSize(int32_t screenWidth);

// What a resize does with the back buffer. The picture (fill and centre picture) is always
// painted again for the new rectangle; the allocation is replaced only when there is none yet,
// the rectangle outgrows the stored size in either direction, or a rebuild was asked for.
struct SBackBufferPlan {
    bool reallocate = false;
    SSize size;  // the stored size after the resize (the allocation's size)
};
SBackBufferPlan PlanBackBuffer(bool exists, SSize stored, SSize rect, bool rebuild);

// How the centre picture fills a rectangle: stretched when it is narrower or lower, else its
// middle part of the rectangle's size 1:1 from sourceX, sourceY.
struct SPictureFit {
    bool stretch = false;
    int32_t sourceX = 0, sourceY = 0;
};
SPictureFit FitPicture(SSize picture, SSize rect);

// Card size from the 13 x 5 face sheet; none when the sheet size is unknown (0 or less).
bool CardSizeOfSheet(SSize sheet, SSize* card);

// Where the hand is painted: from the top of seat 0's board, centred in the client area.
SRect HandRect(const SRect& client, int32_t handWidth, int32_t boardTop, int32_t cardHeight,
               int32_t raise);

// Inputs of the button layout: client rectangle, top of seat 0's board, the normal image sizes.
struct SButtonLayoutInput {
    SRect client;
    int32_t boardTop = 0;
    int32_t raise = 0;
    int32_t seat0RowHeight = 0;
    SSize bar, expose, send, start;
};
struct SButtonLayout {
    SRect controlBar, exposeRow, sendButton, startButton;
    // The three expose buttons side by side in the expose row.
    SRect ExposeButton(int index) const;
};
SButtonLayout LayoutButtons(const SButtonLayoutInput& in);

// The score list in the top-right corner of a client area of the given width.
SRect ScoreListRect(int32_t clientWidth, SSize list);
