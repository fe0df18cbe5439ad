// Pure geometry of the card table.
#include "TableGeometry.h"

// Computes sizes and rectangles for the table from the numbers passed in, keeping no state, so
// each function can be called alone and in any order. Only the button layout has an inner order:
// the send and start buttons are placed from the right edge of the expose row.
SSize InitialBackBufferSize(int32_t screenWidth) {
    return screenWidth < 1024 ? SSize{580, 500} : SSize{720, 650};
}

SBackBufferPlan PlanBackBuffer(bool exists, SSize stored, SSize rect, bool rebuild) {
    const bool fits = stored.width >= rect.width && stored.height >= rect.height;
    // Without a rebuild, a smaller rectangle keeps the larger buffer, so shrinking the window
    // costs no allocation.
    if (exists && fits && !rebuild) return {false, stored};
    // A new allocation takes the rectangle's size when one existed (so it may shrink); the
    // first one is made at the stored size, as the table was constructed.
    if (!exists && fits) return {true, stored};
    // Both dimensions come from the rectangle: stored 720 x 650 with a rectangle of 800 x 600
    // becomes 800 x 600.
    return {true, rect};
}

SPictureFit FitPicture(SSize picture, SSize rect) {
    // One short side is enough to stretch. Otherwise a 600 x 400 picture in a 500 x 300 rectangle
    // is read from 50, 50.
    if (picture.width < rect.width || picture.height < rect.height) return {true, 0, 0};
    return {false, (picture.width - rect.width) / 2, (picture.height - rect.height) / 2};
}

bool CardSizeOfSheet(SSize sheet, SSize* card) {
    // On false, card is left untouched, so the caller must check the result before using it.
    if (sheet.width <= 0 || sheet.height <= 0) return false;
    *card = SSize{sheet.width / 13, sheet.height / 5};
    return true;
}

SRect HandRect(const SRect& client, int32_t handWidth, int32_t boardTop, int32_t cardHeight,
               int32_t raise) {
    SRect r;
    r.top = boardTop;
    r.bottom = boardTop + cardHeight + raise;
    r.left = (client.right - handWidth - client.left) / 2;
    r.right = r.left + handWidth;
    return r;
}

SRect SButtonLayout::ExposeButton(int index) const {
    // Integer division: an exposeRow width not divisible by 3 leaves one or two pixels unused at
    // its right end. LayoutButtons makes the row exactly three images wide.
    const int32_t w = exposeRow.Width() / 3;
    return SRect{exposeRow.left + index * w, exposeRow.top, exposeRow.left + (index + 1) * w,
                 exposeRow.bottom};
}

SButtonLayout LayoutButtons(const SButtonLayoutInput& in) {
    const int32_t w = in.client.Width(), h = in.client.Height();
    SButtonLayout out;
    out.controlBar = SRect{w - in.bar.width, h - in.bar.height, w, h};
    SRect& row = out.exposeRow;
    row.bottom = in.boardTop - 5;
    row.top = row.bottom - in.expose.height;
    row.left = (in.client.right - 3 * in.expose.width - in.client.left) / 2;
    row.right = row.left + 3 * in.expose.width;
    SRect& send = out.sendButton;
    send.left = row.right + 30;
    send.right = send.left + in.send.width;
    send.bottom = in.boardTop - 5;
    send.top = send.bottom - in.send.height;
    SRect& start = out.startButton;
    start.left = row.right + 25;
    start.right = start.left + in.start.width;
    start.bottom = in.client.bottom - in.raise - in.seat0RowHeight - in.client.top - 32;
    start.top = start.bottom - in.start.height;
    return out;
}

SRect ScoreListRect(int32_t clientWidth, SSize list) {
    return SRect{clientWidth - list.width - 2, 5, clientWidth - 2, list.height + 5};
}
