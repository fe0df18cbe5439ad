// The notice dialogs' arithmetic, free of Win32: sizes and button places from the measured text
// width, the modeless placement, the counter and the answer flags.
#pragma once

#include <cstdint>
#include <string>

struct SNoticePoint {
    int x;
    int y;
};

struct SNoticeRect {
    int left;
    int top;
    int right;
    int bottom;
};

// Pixel sizes that replace the templates' sizes.
constexpr int kNoticeMargin = 50;  // dialog width = text width + this
constexpr int kTimerNoticeHeight = 60;
constexpr int kTimerQuestionHeight = 85;
constexpr int kMessageDialogHeight = 85;
constexpr int kNoticeButtonWidth = 50;
constexpr int kNoticeButtonHeight = 20;
constexpr SNoticePoint kNoticeTextOrigin = {30, 25};
constexpr SNoticePoint kCounterOrigin = {6, 25};

// A CTimerDialog laid out for a text width: its size and, in question mode, where buttons 1 and
// 2 go. fromShowModeless: the modeless showing places both buttons at y 50 whatever the width.
struct STimerDialogLayout {
    int width;
    int height;
    bool showButtons;
    SNoticePoint okButton;
    SNoticePoint cancelButton;
};

STimerDialogLayout LayoutTimerDialog(int textWidth, bool questionMode, bool fromShowModeless);

// Top-left corner of a modeless timer dialog: centred on a window (its client size and the
// top-left of its window rectangle) or, without one, on the screen.
SNoticePoint PlaceOnWindow(int clientWidth, int clientHeight, SNoticePoint windowTopLeft,
                           int textWidth, int dialogHeight);
SNoticePoint PlaceOnScreen(int screenWidth, int screenHeight, int textWidth, int dialogHeight);

// A CMessageDialog: 85 pixels below the vertical middle of the screen, button 1 at the bottom
// centre (its current size decides the place; it is then sized 50 x 20).
struct SMessageDialogLayout {
    SNoticeRect dialog;
    SNoticePoint okButton;
};

SMessageDialogLayout LayoutMessageDialog(int screenWidth, int screenHeight, int textWidth,
                                         int buttonWidth, int buttonHeight);

// "[%d]" for a count above 0, else nothing.
std::string FormatCounter(int16_t elapsed);
// The rectangle repainted when the counter changes: the counter's place from (4, 25) to at
// least (30, 50), widened to the whole measured extent of the new counter text so that longer
// counts leave nothing of the old one behind.
SNoticeRect CounterInvalidRect(int counterTextWidth, int counterTextHeight);

// How a timer dialog ended, as its caller reads it.
class CNoticeAnswer {
public:
    bool IsAccepted() const { return m_accepted; }
    bool IsCancelled() const { return m_cancelled; }
    void OnOk() { m_accepted = true; }
    void OnCancel() { m_cancelled = true; }
    void OnTimeOut() { m_accepted = false; }
    void OnClose() { m_accepted = m_cancelled = false; }

private:
    bool m_accepted = false;
    bool m_cancelled = false;
};
