// The owner-drawn buttons' decisions: image faces, hover steps, the game button's checked state.
#include "ButtonLogic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Feeds plain values to the button decisions and compares the answers, so no window is created.
// The image face and the hover step are checked with tables whose rows hold the inputs and one
// expected answer. The game button's checked state depends on what came before, so those tests
// drive a CGameButtonState object through presses and focus changes in order. The last test checks
// how that state, given as a flag, turns into the text and layout of the face.
TEST(ButtonLogic, ImageFaceFollowsImagesStateAndHover) {
    struct SCase {
        bool hasNormal, enabled, hoverEnabled, hovering, hasHover;
        EImageFace expected;
    };
    const SCase cases[] = {
        {false, true, true, true, true, EImageFace::TextFallback},  // never given images
        {false, false, false, false, false, EImageFace::TextFallback},
        {true, true, false, false, false, EImageFace::Normal},
        {true, false, true, true, true, EImageFace::Disabled},  // disabled wins over hover
        {true, true, true, true, true, EImageFace::Hover},
        {true, true, false, true, true, EImageFace::Normal},  // hover not enabled
        {true, true, true, false, true, EImageFace::Normal},  // not over the button
        {true, true, true, true, false, EImageFace::Normal},  // no hover image
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ChooseImageFace(c.hasNormal, c.enabled, c.hoverEnabled, c.hovering, c.hasHover),
                  c.expected)
            << c.hasNormal << c.enabled << c.hoverEnabled << c.hovering << c.hasHover;
}

// One row starts hovering: left button up, not yet hovering, the button under the mouse and the
// application active. A held mouse button stops a hover that has not begun but leaves a running
// one alone, so the second and third rows differ in hovering alone.
TEST(ButtonLogic, HoverStartsOnlyOverTheButtonInAnActiveApplicationWithoutADrag) {
    struct SCase {
        bool leftDown, hovering, over, active;
        EHoverStep expected;
    };
    const SCase cases[] = {
        {false, false, true, true, EHoverStep::StartHover},
        {true, false, true, true, EHoverStep::Stop},        // pressed outside, moved over it
        {true, true, true, true, EHoverStep::Continue},     // pressed while hovering: goes on
        {false, true, true, true, EHoverStep::Continue},    // already hovering
        {false, false, false, true, EHoverStep::Continue},  // another window under the mouse
        {false, false, true, false, EHoverStep::Continue},  // no active window
    };
    // The four inputs are added to the failure message in field order, which identifies the
    // failing row.
    for (const SCase& c : cases)
        EXPECT_EQ(HoverStepOnMouseMove(c.leftDown, c.hovering, c.over, c.active), c.expected)
            << c.leftDown << c.hovering << c.over << c.active;
}

// One step of a game button's life and the checked state after it.
enum class EStep { Down, Up, FocusToGameButton, FocusElsewhere };

// A scripted run of one button. The constructor-like settings toggle and release go to SetToggle
// before the first step.
struct SStateCase {
    const char* name;
    bool toggle;
    bool release;
    std::vector<EStep> steps;
    // Runs parallel to steps: entry i is the state after steps[i]. Both lists need the same
    // length, because the loop indexes this one by the step counter without a bounds check.
    std::vector<bool> checkedAfter;
};

// The flip happens on Down and Up leaves it alone: for a toggle button Down, Up, Down gives true,
// true, false. A focus change clears the check when the release flag is set and the focus goes to
// another game button; the last three cases vary these two conditions.
TEST(ButtonLogic, GameButtonCheckedStateThroughPressesAndFocusChanges) {
    using S = EStep;
    const SStateCase cases[] = {
        {"toggle flips on every press",
         true,
         false,
         {S::Down, S::Up, S::Down, S::Up, S::Down},
         {true, true, false, false, true}},
        {"push is checked never after release",
         false,
         false,
         {S::Down, S::Up, S::Down, S::Up},
         {false, false, false, false}},
        {"released by another game button",
         true,
         true,
         {S::Down, S::Up, S::FocusToGameButton},
         {true, true, false}},
        {"kept when the focus goes elsewhere",
         true,
         true,
         {S::Down, S::Up, S::FocusElsewhere},
         {true, true, true}},
        {"kept without the release flag",
         true,
         false,
         {S::Down, S::Up, S::FocusToGameButton},
         {true, true, true}},
    };
    for (const SStateCase& c : cases) {
        // A new object per case, so no check carries over from the case before.
        CGameButtonState state;
        state.SetToggle(c.toggle, c.release);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i]) {
                case S::Down:
                    state.OnButtonDown();
                    break;
                case S::Up:
                    state.OnButtonUp();
                    break;
                // The argument tells whether the focus goes to another game button.
                case S::FocusToGameButton:
                    state.OnFocusLost(true);
                    break;
                case S::FocusElsewhere:
                    state.OnFocusLost(false);
                    break;
            }
            // Checked after every step, not just at the end, so a flip on the wrong event shows
            // up. Step numbers count from 0.
            EXPECT_EQ(state.GetCheck(), c.checkedAfter[i]) << c.name << ", step " << i;
        }
    }
}

// SetToggle is not called here, so this also fixes that a new state acts as a push button.
TEST(ButtonLogic, PushButtonPressClearsACheckSetByTheOwner) {
    CGameButtonState state;
    state.SetCheck(true);
    state.OnButtonDown();
    EXPECT_FALSE(state.GetCheck());
}

TEST(ButtonLogic, GameButtonFaceShowsTheCheckMarkAtTheBottomCentre) {
    const std::string sound = "音效";
    const SGameButtonFace checked = LayoutGameButtonFace(true, sound);
    EXPECT_EQ(checked.focusSquare, 18);
    // The mark is followed by two spaces. The strings are compared byte by byte, so this file and
    // the layout code must be compiled with the same character set.
    EXPECT_EQ(checked.text, "√  " + sound);
    EXPECT_TRUE(checked.bottomCentred);

    const SGameButtonFace unchecked = LayoutGameButtonFace(false, sound);
    EXPECT_EQ(unchecked.focusSquare, 15);
    EXPECT_EQ(unchecked.text, sound);
    EXPECT_FALSE(unchecked.bottomCentred);
}

}  // namespace
