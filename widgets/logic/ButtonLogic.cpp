// The owner-drawn buttons' decisions.
#include "ButtonLogic.h"

// Stateless decisions: the caller keeps the hovering flag and passes it in again on each mouse
// move. The tests for a face run in order of priority, so a missing normal picture outranks a
// disabled button, which outranks hovering.
EImageFace ChooseImageFace(bool hasNormalImage, bool enabled, bool hoverEnabled, bool hovering,
                           bool hasHoverImage) {
    if (!hasNormalImage) return EImageFace::TextFallback;
    if (!enabled) return EImageFace::Disabled;
    if (hoverEnabled && hovering && hasHoverImage) return EImageFace::Hover;
    return EImageFace::Normal;
}

EHoverStep HoverStepOnMouseMove(bool leftButtonDown, bool hovering, bool mouseOverThisButton,
                                bool applicationActive) {
    // A drag that enters with the button held cannot start a hover.
    if (leftButtonDown && !hovering) return EHoverStep::Stop;
    if (mouseOverThisButton && applicationActive && !hovering) return EHoverStep::StartHover;
    return EHoverStep::Continue;
}

SGameButtonFace LayoutGameButtonFace(bool checked, const std::string& windowText) {
    if (checked) return SGameButtonFace{18, "√  " + windowText, true};
    return SGameButtonFace{15, windowText, false};
}
