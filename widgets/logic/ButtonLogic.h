// The owner-drawn buttons' decisions, free of Win32: which face an image button shows, when
// hovering starts, a game button's checked state and the layout of its face.
#pragma once

#include <string>

// The face a CImageButton paints.
enum class EImageFace {
    Normal,
    Disabled,
    Hover,
    TextFallback,  // no normal image was ever given: grey face with the window text
};

EImageFace ChooseImageFace(bool hasNormalImage, bool enabled, bool hoverEnabled, bool hovering,
                           bool hasHoverImage);

// What a mouse move means for a button's hover state.
enum class EHoverStep {
    Stop,        // the left button is down and the button is not hovering: nothing more
    StartHover,  // the mouse came over the button: hover, repaint, ask for the leave message
    Continue,    // no change of the hover state
};

EHoverStep HoverStepOnMouseMove(bool leftButtonDown, bool hovering, bool mouseOverThisButton,
                                bool applicationActive);

// The checked state of a CGameButton through presses and focus changes.
class CGameButtonState {
public:
    void SetToggle(bool toggle, bool releaseOnFocusChange) {
        m_toggle = toggle;
        m_releaseOnFocusChange = releaseOnFocusChange;
    }
    bool IsToggle() const { return m_toggle; }
    bool GetCheck() const { return m_checked; }
    void SetCheck(bool checked) { m_checked = checked; }

    // Left button pressed: a toggle flips, a push button is never checked.
    void OnButtonDown() { m_checked = m_toggle ? !m_checked : false; }
    // Left button released: a push button is unchecked.
    void OnButtonUp() {
        if (!m_toggle) m_checked = false;
    }
    // Focus lost: only a move to another game button releases, and only when asked to.
    void OnFocusLost(bool toAnotherGameButton) {
        if (toAnotherGameButton && m_releaseOnFocusChange) m_checked = false;
    }

private:
    bool m_toggle = false;
    bool m_releaseOnFocusChange = false;
    bool m_checked = false;
};

// How a CGameButton's face is laid out for its checked state.
struct SGameButtonFace {
    int focusSquare;     // side of the dotted square at the item's top-left corner
    std::string text;    // the text drawn
    bool bottomCentred;  // true: centred at the bottom; false: right-aligned
};

SGameButtonFace LayoutGameButtonFace(bool checked, const std::string& windowText);
