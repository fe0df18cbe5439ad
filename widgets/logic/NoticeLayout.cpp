// The notice dialogs' arithmetic.
#include "NoticeLayout.h"

#include <algorithm>
#include <cstdio>

// Computes dialog sizes, button places, screen positions and the counter's text and repaint area
// from measured sizes. Each dialog is its text width plus a fixed margin, and the placement
// functions subtract that same margin again, so they take the text width and not the dialog width.
STimerDialogLayout LayoutTimerDialog(int textWidth, bool questionMode, bool fromShowModeless) {
    const int width = textWidth + kNoticeMargin;
    if (!questionMode) return STimerDialogLayout{width, kTimerNoticeHeight, false, {0, 0}, {0, 0}};
    STimerDialogLayout layout{width, kTimerQuestionHeight, true, {0, 0}, {0, 0}};
    // The width is taken as a 16-bit value, as the dialog has always done.
    const int d = static_cast<int16_t>(width);
    // The two buttons and the gap between them span 150 pixels, centred as a group: a width of 200
    // puts them at 25 and 125.
    if (d > 150) {
        const int y = fromShowModeless ? 50 : 60;
        layout.okButton = {(d - 150) / 2, y};
        layout.cancelButton = {(d - 150) / 2 + 100, y};
    } else {
        layout.okButton = {10, 50};
        // A 50-pixel button here ends 10 pixels before the right edge, mirroring the first one's
        // left margin.
        layout.cancelButton = {d - 60, 50};
    }
    return layout;
}

SNoticePoint PlaceOnWindow(int clientWidth, int clientHeight, SNoticePoint windowTopLeft,
                           int textWidth, int dialogHeight) {
    return SNoticePoint{windowTopLeft.x + (clientWidth - textWidth - kNoticeMargin) / 2,
                        windowTopLeft.y + (clientHeight - dialogHeight) / 2};
}

SNoticePoint PlaceOnScreen(int screenWidth, int screenHeight, int textWidth, int dialogHeight) {
    return SNoticePoint{(screenWidth - textWidth - kNoticeMargin) / 2,
                        (screenHeight - dialogHeight) / 2};
}

SMessageDialogLayout LayoutMessageDialog(int screenWidth, int screenHeight, int textWidth,
                                         int buttonWidth, int buttonHeight) {
    const int width = textWidth + kNoticeMargin;
    const int x = (screenWidth - textWidth - kNoticeMargin) / 2;
    // The centred top edge moved down by one dialog height: 600 screen rows give 257 + 85 = 342.
    const int y = (screenHeight - kMessageDialogHeight) / 2 + kMessageDialogHeight;
    return SMessageDialogLayout{{x, y, x + width, y + kMessageDialogHeight},
                                {(width - buttonWidth) / 2, 73 - buttonHeight}};
}

std::string FormatCounter(int16_t elapsed) {
    if (elapsed <= 0) return std::string();
    // The largest count, "[32767]", needs 8 bytes with its terminating zero.
    char text[16];
    std::snprintf(text, sizeof text, "[%d]", elapsed);
    return text;
}

SNoticeRect CounterInvalidRect(int counterTextWidth, int counterTextHeight) {
    // A counter text 40 pixels wide gives a right edge of 46; one of 20 keeps the minimum of 30.
    return SNoticeRect{4, 25, std::max(30, kCounterOrigin.x + counterTextWidth),
                       std::max(50, kCounterOrigin.y + counterTextHeight)};
}
