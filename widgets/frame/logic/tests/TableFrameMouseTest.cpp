// The frame's mouse transitions as event sequences over one laid-out frame: caption buttons,
// labels, toggles, splitter drags with their thresholds and limits, releases, hover, cursor and
// leaving.
#include "FrameTestSkins.h"
#include "TableFrameMouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The reference frame at 1000 x 700: table area (5, 30, 705, 695); panes 0, 1, 2 from y 132 with
// heights 200, 150 and 215 (borders at 332 and 482, bottom 697); bars 24 high.
class FrameScene {
public:
    // Sets the input for the client area and ends with Layout, which reads it. The heights are
    // fixed instead of divided by the layout rules. They add up to 565, the pane area's height at
    // this size, so the borders fall on the known 332 and 482.
    explicit FrameScene(EPressStyle press = EPressStyle::kLabels, bool maximized = false)
        : m_press(press), m_maximized(maximized) {
        m_input.cx = 1000;
        m_input.cy = 700;
        m_input.barHeight = kBar;
        m_input.frameWidth = 4;
        m_input.paneHeights[0] = 200;
        m_input.paneHeights[1] = 150;
        m_input.paneHeights[2] = 215;
        Layout();
    }

    // Recomputes the layout and copies the parts that the mouse code changes by itself: the pane
    // rectangles and the splitter zones. Pane heights are read from m_input and not from panes, so
    // a new layout starts again from 200, 150 and 215. The expanded flags are left alone.
    void Layout() {
        m_layout = LayoutTableFrame(m_skin, m_input);
        for (int i = 0; i < kPaneCount; ++i) panes.rects[i] = m_layout.panes[i];
        panes.UpdateHeights();
        // The order is upper, lower, vertical. A drag moves these copies, while the zones in
        // m_layout stay where the last layout put them.
        pointer.zones = {m_layout.upperSplitter, m_layout.lowerSplitter, m_layout.verticalSplitter};
    }

    // Built anew for every event so that hasCapture and the column width are current. The skin and
    // layout are held by reference, so a context must not outlive its scene.
    SFrameContext Context() const {
        SFrameContext c{m_skin, m_layout};
        c.clientWidth = m_input.cx;
        c.clientHeight = m_input.cy;
        c.frameWidth = m_input.frameWidth;
        c.barHeight = kBar;
        c.columnWidth = m_input.columnWidth;
        c.maximized = m_maximized;
        c.hasCapture = m_captured;
        c.press = m_press;
        return c;
    }

    SFrameActions Press(int x, int y) { return Note(PressFrame(pointer, panes, Context(), x, y)); }
    SFrameActions Move(int x, int y) { return Note(MoveFrame(pointer, panes, Context(), x, y)); }
    // Carries out what the window would do after a release. Toggles and horizontal drags have
    // already changed the panes inside ReleaseFrame. A vertical drag only returns a new column
    // width, which has to be stored before Layout runs, or the old width would be laid out again.
    SFrameActions Release() {
        SFrameActions a = Note(ReleaseFrame(pointer, panes, Context()));
        if (a.recalcLayout) {
            m_input.columnWidth = a.columnWidth;
            Layout();
        }
        return a;
    }

    // Returns a reference, so a rectangle reached through it changes when Release lays the frame
    // out again. Tests that compare with the old place copy the rectangle first.
    const STableFrameLayout& FrameLayout() const { return m_layout; }
    static constexpr short kBar = 24;

    SFramePanes panes;
    SFramePointer pointer;
    std::vector<SFrameActions> log;

private:
    // Keeps track of the capture in place of the window, for the next event's context. The release
    // is applied last, so an event that asked for both would end without the capture.
    SFrameActions Note(const SFrameActions& a) {
        if (a.capture) m_captured = true;
        if (a.releaseCapture) m_captured = false;
        log.push_back(a);
        return a;
    }

    STableFrameSkin m_skin = ReferenceSkin();
    STableFrameInput m_input;
    STableFrameLayout m_layout;
    EPressStyle m_press;
    bool m_maximized;
    bool m_captured = false;
};

// True if the actions neither call back nor move, capture or repaint anything. releaseCapture,
// hideDragLine and trackLeave are left out on purpose of the check: a release that merely ends a
// gesture still sets the first two and has to count as doing nothing.
bool DoesNothing(const SFrameActions& a) {
    return !a.onExit && !a.onSetup && a.mainWindow == EMainWindowCommand::kNone &&
           !a.startWindowMove && !a.capture && !a.lowerMoved && !a.upperMoved && !a.recalcLayout &&
           !a.invalidateWindow && !a.invalidatePanes && !a.repaintBackBuffer && !a.showDragLine;
}

int CenterX(const SFrameRect& r) { return (r.left + r.right) / 2; }
int CenterY(const SFrameRect& r) { return (r.top + r.bottom) / 2; }

// Each button is pressed at its top left corner, the first pixel that belongs to it, under both
// press styles. The maximised state changes only what the middle button asks for: maximise or
// restore.
TEST(TableFrameMouseTest, CaptionButtonsActAloneAndStartNothing) {
    const struct {
        int button;
        bool maximized;
        bool exit;
        EMainWindowCommand command;
    } cases[] = {
        {kCaptionClose, false, true, EMainWindowCommand::kNone},
        {kCaptionClose, true, true, EMainWindowCommand::kNone},
        {kCaptionMaximize, false, false, EMainWindowCommand::kMaximize},
        {kCaptionMaximize, true, false, EMainWindowCommand::kRestore},
        {kCaptionMinimize, false, false, EMainWindowCommand::kMinimize},
        {kCaptionMinimize, true, false, EMainWindowCommand::kMinimize},
    };
    for (EPressStyle style : {EPressStyle::kToggleBox, EPressStyle::kLabels}) {
        for (const auto& c : cases) {
            FrameScene scene(style, c.maximized);
            const SFrameRect& r = scene.FrameLayout().captionButtons[c.button];
            const SFrameActions a = scene.Press(r.left, r.top);
            EXPECT_EQ(c.exit, a.onExit) << c.button;
            EXPECT_EQ(c.command, a.mainWindow) << c.button;
            EXPECT_FALSE(a.startWindowMove || a.onSetup || a.capture) << c.button;
            // With the button not noted as down, a following move cannot turn into a drag and a
            // release has nothing to apply.
            EXPECT_FALSE(scene.pointer.mouseDown) << c.button;
            EXPECT_EQ(kDragNone, scene.pointer.drag);
            // Just past the close button's right edge is the window's body.
            const SFrameActions past = scene.Press(r.right + (c.button == kCaptionClose), r.top);
            // The buttons touch, so the right edge of minimise is already maximise, and that of
            // maximise is close; those presses act as well. For close the comparison adds 1, which
            // gives 988 + 1 = 989, where no button acts.
            EXPECT_EQ(c.button != kCaptionClose,
                      past.onExit || past.mainWindow != EMainWindowCommand::kNone);
        }
    }
}

// The area covers the label and 25 more pixels on the right, with the right and bottom edges
// excluded. The exit label at 631 to 655 therefore answers up to x = 679. Nothing is added on the
// left, above or below.
TEST(TableFrameMouseTest, LabelClickAreasReachTwentyFivePixelsPastTheLabels) {
    FrameScene scene;
    const SFrameRect exit = scene.FrameLayout().exitLabel;
    const SFrameRect settings = scene.FrameLayout().settingsLabel;
    const struct {
        int x, y;
        bool exit, setup;
    } cases[] = {
        {exit.left, exit.top, true, false},
        {exit.right + 24, exit.bottom - 1, true, false},
        {exit.right + 25, exit.top, false, false},
        {exit.left - 1, exit.top, false, false},
        {exit.left, exit.bottom, false, false},
        {settings.left, settings.top, false, true},
        {settings.right + 24, settings.top, false, true},
        {settings.right + 25, settings.top, false, false},
    };
    for (const auto& c : cases) {
        // A fresh scene for each point, so that the pointer state of one press cannot influence
        // the next.
        FrameScene s;
        const SFrameActions a = s.Press(c.x, c.y);
        EXPECT_EQ(c.exit, a.onExit) << c.x << "," << c.y;
        EXPECT_EQ(c.setup, a.onSetup) << c.x << "," << c.y;
        if (c.exit || c.setup) {
            // A press on a label ends there: it must neither drag the window nor leave the button
            // noted as down.
            EXPECT_FALSE(a.startWindowMove || s.pointer.mouseDown);
        }
    }
    // The frame without labels has no label places: the same press moves the window.
    FrameScene plain(EPressStyle::kToggleBox);
    const SFrameActions a = plain.Press(exit.left, exit.top);
    EXPECT_FALSE(a.onExit);
    EXPECT_TRUE(a.startWindowMove);
}

// Both ends of the vertical range count: pane 0's top at 132 answers from 112 to 152. Across, the
// left edge counts and the right one does not. Pane 2 has no toggle place, so presses on its top
// give kDragNone.
TEST(TableFrameMouseTest, TogglesLieWithinTwentyPixelsOfPaneZeroAndOneTopsOnly) {
    FrameScene probe;
    const SFrameRect p0 = probe.FrameLayout().panes[0];
    const SFrameRect p1 = probe.FrameLayout().panes[1];
    const SFrameRect p2 = probe.FrameLayout().panes[2];
    const int x = CenterX(p0);
    const struct {
        int x, y;
        short drag;
    } cases[] = {
        {x, p0.top - 20, kDragToggleTop},    {x, p0.top + 20, kDragToggleTop},
        {x, p0.top - 21, kDragNone},         {x, p0.top + 21, kDragNone},
        {p0.left, p0.top, kDragToggleTop},   {p0.right, p0.top, kDragNone},
        {x, p1.top - 20, kDragToggleMiddle}, {x, p1.top + 20, kDragToggleMiddle},
        {x, p1.top + 21, kDragNone},         {x, p2.top, kDragNone},
        {x, p2.top + 5, kDragNone},
    };
    for (const auto& c : cases) {
        FrameScene scene(EPressStyle::kLabels, true);  // maximised: no press moves the window
        scene.Press(c.x, c.y);
        // A press at 21 below pane 1's top is on the upper splitter and still expects kDragNone.
        // The press does not name the splitter; the next move with the button down does.
        EXPECT_EQ(c.drag, scene.pointer.drag) << c.x << "," << c.y;
        EXPECT_TRUE(scene.pointer.mouseDown);
    }
    // The frame's own toggle box: 16 x 16 a third across pane 0's top.
    const int boxLeft = p0.left + p0.Width() / 3;
    // The box starts at 705 + 290 / 3 = 801 and covers x 801 to 816 and y 132 to 147. The first
    // pixel past each side is tested, and pane 1's top, which is a toggle only in the labelled
    // style.
    const struct {
        int x, y;
        short drag;
    } boxCases[] = {
        {boxLeft, p0.top, kDragToggleTop}, {boxLeft + 15, p0.top + 15, kDragToggleTop},
        {boxLeft + 16, p0.top, kDragNone}, {boxLeft, p0.top + 16, kDragNone},
        {boxLeft - 1, p0.top, kDragNone},  {x, p1.top, kDragNone},
    };
    for (const auto& c : boxCases) {
        FrameScene scene(EPressStyle::kToggleBox, true);
        scene.Press(c.x, c.y);
        EXPECT_EQ(c.drag, scene.pointer.drag) << c.x << "," << c.y;
    }
}

// The toggle acts on release. Pane 1's top stays at 332 when it collapses, so a second click at
// the same place opens it again.
TEST(TableFrameMouseTest, ClicksOnTogglesCollapseAndExpandPanes) {
    FrameScene scene;
    const SFrameRect p1 = scene.FrameLayout().panes[1];
    scene.Press(CenterX(p1), p1.top + 3);
    // The pointer is now inside the upper splitter's zone, 327 to 361, but a press that began on a
    // toggle must not become a splitter drag.
    scene.Move(CenterX(p1) + 2, p1.top + 5);  // a jitter keeps the toggle
    EXPECT_EQ(kDragToggleMiddle, scene.pointer.drag);
    SFrameActions a = scene.Release();
    EXPECT_FALSE(scene.panes.expanded[1]);
    // Pane 1 shrinks to its bar, 332 to 356, and the border with pane 2 moves up, which is why
    // only lowerMoved is set.
    EXPECT_EQ(p1.top + FrameScene::kBar, scene.panes.rects[1].bottom);
    EXPECT_TRUE(a.lowerMoved && !a.upperMoved && a.repaintBackBuffer && a.releaseCapture);
    EXPECT_EQ(kDragNone, scene.pointer.drag);
    // The zone has to follow the border without a new layout, to 356 - 5 = 351. If it stayed, the
    // next drag would be looked for at the old border.
    EXPECT_EQ(scene.panes.rects[2].top - 5, scene.pointer.zones.lower.top);

    scene.Press(CenterX(p1), p1.top);
    a = scene.Release();
    EXPECT_TRUE(scene.panes.expanded[1]);
    EXPECT_TRUE(a.lowerMoved);
}

// The offsets pick out one meaning each. 22 below pane 1's top is past the 20 pixels of the toggle
// but still in the 24-pixel bar, while 10 is enough on pane 2, which has no toggle. The vertical
// splitter answers up to 50 pixels beside its zone, so 40 hits and 51 misses.
TEST(TableFrameMouseTest, APressMovesARestoredWindowOnlyWhenItStartsNothingElse) {
    FrameScene probe;
    const STableFrameLayout& l = probe.FrameLayout();
    const struct {
        const char* what;
        int x, y;
        bool maximized;
        bool move;
    } cases[] = {
        {"table body", 300, 300, false, true},
        {"table body, maximised", 300, 300, true, false},
        {"pane 0 toggle", CenterX(l.panes[0]), l.panes[0].top, false, false},
        {"upper splitter", CenterX(l.panes[1]), l.panes[1].top + 22, false, false},
        {"lower splitter", CenterX(l.panes[2]), l.panes[2].top + 10, false, false},
        {"vertical splitter", l.verticalSplitter.left - 40, 500, false, false},
        {"beside the vertical splitter", l.verticalSplitter.left - 51, 500, false, true},
        {"title bar", 400, 10, false, true},
    };
    for (const auto& c : cases) {
        FrameScene scene(EPressStyle::kLabels, c.maximized);
        const SFrameActions a = scene.Press(c.x, c.y);
        EXPECT_EQ(c.move, a.startWindowMove) << c.what;
        // The move loop takes the mouse: the frame does not think the button is down.
        EXPECT_EQ(!c.move, scene.pointer.mouseDown) << c.what;
        // The capture and the window move exclude each other. The maximised table body shows the
        // third case: nothing to drag and no window to move, yet the mouse is captured until the
        // release.
        EXPECT_EQ(!c.move, a.capture) << c.what;
    }
}

// The distance must be greater than 5 in either direction, so 5 and -5 are ignored and 6 and -6
// are taken. The drag state is set in both cases; the threshold only decides whether the line is
// shown.
TEST(TableFrameMouseTest, HorizontalSplittersFollowOnlyMovesOfMoreThanFivePixels) {
    const struct {
        int dy;
        bool accepted;
    } cases[] = {{5, false}, {-5, false}, {6, true}, {-6, true}, {0, false}};
    for (bool lower : {false, true}) {
        for (const auto& c : cases) {
            FrameScene scene;
            const SFrameRect pane = scene.FrameLayout().panes[lower ? 2 : 1];
            const int x = CenterX(pane), y = pane.top + 22;  // inside the bar, past the toggles
            EXPECT_TRUE(scene.Press(x, y).capture) << "the moves over the panes come here too";
            const SFrameActions a = scene.Move(x, y + c.dy);
            EXPECT_EQ(lower ? kDragLower : kDragUpper, scene.pointer.drag) << c.dy;
            // The press has already taken the capture, and the context reports it, so the move
            // must not ask again.
            EXPECT_FALSE(a.capture) << c.dy;
            EXPECT_EQ(c.accepted, a.showDragLine) << c.dy;
            if (c.accepted) {
                // The line's top is the moved zone's top, 5 above the border: for pane 1 and a
                // move of 6 that is 332 - 5 + 6 = 333. Its ends are inset by the skin's column
                // insets, 4 and 3.
                EXPECT_EQ(pane.top - 5 + c.dy, a.dragLine.top);
                EXPECT_EQ(6, a.dragLine.Height());
                EXPECT_EQ(pane.left + 4, a.dragLine.left);
                EXPECT_EQ(pane.right - 3, a.dragLine.right);
                EXPECT_EQ(lower ? 2 : 1, a.redrawBar);
            }
        }
    }
}

// Distances count from the last accepted point, not from the press. In {12, 30, 33} the last move
// is only 3 away from 30, so the border lands at 30. In {3, 5} no move gets past 5 pixels from the
// press, and the border stays.
TEST(TableFrameMouseTest, ReleasedSplittersPutTheBorderWhereTheLineWasLastShown) {
    const struct {
        bool lower;
        std::vector<int> moves;  // y offsets from the press, in order
        int border;              // offset of the border from its old place after the release
    } cases[] = {
        {false, {10, 40}, 40}, {false, {-30}, -30},      {false, {3, 5}, 0}, {false, {20, 23}, 20},
        {true, {-40}, -40},    {true, {12, 30, 33}, 30}, {true, {4}, 0},
    };
    for (const auto& c : cases) {
        FrameScene scene;
        const int index = c.lower ? 2 : 1;
        const SFrameRect pane = scene.FrameLayout().panes[index];
        // A copy from before the drag, needed because the release changes the panes in place.
        const SFramePanes before = scene.panes;
        const int x = CenterX(pane), y = pane.top + 22;
        scene.Press(x, y);
        for (int dy : c.moves) scene.Move(x, y + dy);
        const SFrameActions a = scene.Release();
        EXPECT_EQ(pane.top + c.border, scene.panes.rects[index].top) << c.moves.back();
        EXPECT_EQ(pane.top + c.border, scene.panes.rects[index - 1].bottom);
        // Only the border shared with the pane above moves; the far edge of the dragged pane
        // stays, so the two panes trade height.
        EXPECT_EQ(before.rects[index].bottom, scene.panes.rects[index].bottom);
        EXPECT_EQ(scene.panes.rects[index].Height(), scene.panes.heights[index]);
        if (c.border == 0) {
            EXPECT_TRUE(DoesNothing(a)) << "a release with no accepted move changes nothing";
        } else {
            EXPECT_EQ(c.lower, a.lowerMoved);
            EXPECT_EQ(!c.lower, a.upperMoved);
            EXPECT_TRUE(a.repaintBackBuffer);
        }
        EXPECT_TRUE(a.releaseCapture && a.hideDragLine);
        // The tracking flag is cleared as well, so the next move asks for WM_MOUSELEAVE again.
        EXPECT_FALSE(scene.pointer.mouseDown || scene.pointer.tracking);
    }
}

// The upper zone is 327 to 361 and the lower one 477 to 511. The upper one may therefore move from
// -194, where its top is at 133, to 97, where its bottom is at 482 - 24 = 458. The lower one may
// move from -144 to 141. Each limit is paired with the next pixel beyond it, which is refused.
TEST(TableFrameMouseTest, HorizontalDragsStopAtTheLimits) {
    // Upper zone: its top must stay below pane 0's top, its bottom at most pane 1's bottom - bar.
    // Lower zone: its top below pane 1's top, its bottom at most 45 above pane 2's bottom.
    FrameScene probe;
    const STableFrameLayout& l = probe.FrameLayout();
    const int upperTop = l.upperSplitter.top, upperBottom = l.upperSplitter.bottom;
    const int lowerTop = l.lowerSplitter.top, lowerBottom = l.lowerSplitter.bottom;
    const struct {
        bool lower;
        int dy;
        bool accepted;
    } cases[] = {
        {false, l.panes[0].top - upperTop + 1, true},
        {false, l.panes[0].top - upperTop, false},
        {false, l.panes[1].bottom - 24 - upperBottom, true},
        {false, l.panes[1].bottom - 24 - upperBottom + 1, false},
        {true, l.panes[1].top - lowerTop + 1, true},
        {true, l.panes[1].top - lowerTop, false},
        {true, l.panes[2].bottom - 45 - lowerBottom, true},
        {true, l.panes[2].bottom - 45 - lowerBottom + 1, false},
    };
    for (const auto& c : cases) {
        FrameScene scene;
        const SFrameRect pane = scene.FrameLayout().panes[c.lower ? 2 : 1];
        const int x = CenterX(pane), y = pane.top + 22;
        scene.Press(x, y);
        // The widened zones reach 30 pixels: a far move is made in steps that stay inside them.
        const SFrameActions a = [&] {
            SFrameActions last;
            // Each step is longer than the 5-pixel threshold, so it is accepted and the zone
            // follows the pointer.
            const int step = c.dy > 0 ? 25 : -25;
            int done = 0;
            while ((c.dy - done) * (c.dy > 0 ? 1 : -1) > 25) {
                done += step;
                scene.Move(x, y + done);
            }
            // What is left for the last move is 16 to 23 pixels in these cases, over the threshold
            // and under the zones' reach. Whether it is accepted thus depends on the limit alone.
            // A new case has to keep such a remainder.
            last = scene.Move(x, y + c.dy);
            return last;
        }();
        EXPECT_EQ(c.accepted, a.showDragLine) << c.lower << " " << c.dy;
        if (c.accepted) {
            const SFrameRect zone = c.lower ? scene.pointer.zones.lower : scene.pointer.zones.upper;
            // During a drag the zone in the pointer state moves with each accepted step, so its
            // top shows the total distance from the laid-out place.
            EXPECT_EQ((c.lower ? lowerTop : upperTop) + c.dy, zone.top);
        }
    }
}

// To the right, the zone's right edge may reach 1000 - 230 = 770, a move of 61 from 709. To the
// left, its left edge may reach 405, which leaves the table area, starting at 5, exactly 400 wide.
// One pixel more in either direction is refused.
TEST(TableFrameMouseTest, VerticalSplitterKeepsTheColumnOver230AndTheTableAreaAt400) {
    // Zone (705, 156, 709, 695); client width 1000, table area from x 5.
    const struct {
        const char* what;
        int dx;
        bool accepted;
    } cases[] = {
        {"right: 6 pixels", 6, true},
        {"right: 5 pixels", 5, false},
        {"left: 6 pixels", -6, true},
        {"right edge at client right - 230", 1000 - 230 - 709, true},
        {"right edge past client right - 230", 1000 - 230 - 709 + 1, false},
        {"table area 400 wide", 405 - 705, true},
        {"table area 399 wide", 404 - 705, false},
    };
    for (const auto& c : cases) {
        FrameScene scene;
        // Copied, because the release lays the frame out again and would move a referenced zone
        // before the comparison.
        const SFrameRect zone = scene.FrameLayout().verticalSplitter;
        // This height is also within the lower splitter's 477 to 511, so the expected
        // kDragVertical shows that the vertical splitter goes first near the column's left edge.
        const int y = 500;
        scene.Press(zone.left, y);
        // Steps of 40 pixels keep the pointer inside the zone widened by 50.
        SFrameActions a;
        int done = 0;
        // The remainder after these steps is 20 to 22 pixels for the far cases, more than the
        // threshold, so only the limits decide the last move. The short cases make no steps.
        while (std::abs(c.dx - done) > 40) {
            done += c.dx > 0 ? 40 : -40;
            scene.Move(zone.left + done, y);
        }
        a = scene.Move(zone.left + c.dx, y);
        EXPECT_EQ(kDragVertical, scene.pointer.drag) << c.what;
        EXPECT_EQ(c.accepted, a.showDragLine) << c.what;
        if (!c.accepted) continue;
        EXPECT_EQ((SFrameRect{zone.left + c.dx, zone.top, zone.left + c.dx + 6, zone.bottom}),
                  a.dragLine)
            << c.what;
        const SFrameActions up = scene.Release();
        // Unlike a horizontal drag, this one changes the table area and the whole column, so it
        // needs a new layout and a repaint of the window and the panes.
        EXPECT_TRUE(up.recalcLayout && up.invalidateWindow && up.invalidatePanes) << c.what;
        // The table area's right edge lands on the line.
        EXPECT_EQ(zone.left + c.dx, scene.FrameLayout().tableArea.right) << c.what;
        // The column must start where the table area ends, also with the new width.
        EXPECT_EQ(scene.FrameLayout().tableArea.right, scene.FrameLayout().panes[0].left);
    }
}

// The steps run on one scene in order, because a hover state lasts until another hover place
// replaces it. Step three leaves the bar and keeps its state, and the last step, over pane 0's
// bar, keeps the vertical one. The vertical splitter already answers exactly 50 pixels to the
// left.
TEST(TableFrameMouseTest, HoverStatesFollowTheButtonUpPointerAndSetTheCursor) {
    FrameScene scene;
    const STableFrameLayout& l = scene.FrameLayout();
    const struct {
        int x, y;
        short drag;
        EFrameCursor cursor;
    } steps[] = {
        {300, 300, kDragNone, EFrameCursor::kArrow},
        {CenterX(l.bars[1]), CenterY(l.bars[1]), kHoverMiddleBar, EFrameCursor::kSizeNS},
        {300, 300, kHoverMiddleBar, EFrameCursor::kSizeNS},  // elsewhere the state stays
        {CenterX(l.bars[2]), CenterY(l.bars[2]), kHoverBottomBar, EFrameCursor::kSizeNS},
        {l.verticalSplitter.left - 50, 400, kDragVertical, EFrameCursor::kSizeWE},
        {CenterX(l.bars[0]), CenterY(l.bars[0]), kDragVertical, EFrameCursor::kSizeWE},
    };
    int tracked = 0;
    for (const auto& s : steps) {
        const SFrameActions a = scene.Move(s.x, s.y);
        // Adds 1 for each move that asks for tracking; only the first should, as the pointer state
        // remembers the request.
        tracked += a.trackLeave;
        EXPECT_EQ(s.drag, scene.pointer.drag) << s.x << "," << s.y;
        EXPECT_EQ(s.cursor, CursorForDrag(scene.pointer.drag));
        EXPECT_FALSE(a.capture || a.showDragLine);
    }
    EXPECT_EQ(1, tracked) << "WM_MOUSELEAVE is asked for once";

    const SFrameActions left = LeaveFrame(scene.pointer);
    EXPECT_EQ(kDragNone, scene.pointer.drag);
    EXPECT_FALSE(scene.pointer.tracking || scene.pointer.mouseDown);
    // Leaving asks to release the capture even here, where no press has taken it, so the window
    // must accept that request at any time.
    EXPECT_TRUE(left.releaseCapture);
    EXPECT_EQ(EFrameCursor::kArrow, CursorForDrag(scene.pointer.drag));
    EXPECT_TRUE(scene.Move(300, 300).trackLeave) << "tracking is asked for again after leaving";
}

// The vertical splitter has one state for hovering and dragging and so one cursor, while the
// toggles keep the arrow. 7 is not a state of the enum and must fall back to the arrow.
TEST(TableFrameMouseTest, CursorByDragState) {
    const struct {
        short drag;
        EFrameCursor cursor;
    } cases[] = {{kDragNone, EFrameCursor::kArrow},
                 {kDragToggleTop, EFrameCursor::kArrow},
                 {kDragToggleMiddle, EFrameCursor::kArrow},
                 {kDragUpper, EFrameCursor::kSizeNS},
                 {kDragLower, EFrameCursor::kSizeNS},
                 {kHoverMiddleBar, EFrameCursor::kSizeNS},
                 {kHoverBottomBar, EFrameCursor::kSizeNS},
                 {kDragVertical, EFrameCursor::kSizeWE},
                 {7, EFrameCursor::kArrow}};
    for (const auto& c : cases) EXPECT_EQ(c.cursor, CursorForDrag(c.drag)) << c.drag;
}

// The move of 30 pixels is accepted, so a drag line is showing when the mouse leaves. Leaving has
// to clear the drag state, or the release that follows would still apply the moved border.
TEST(TableFrameMouseTest, LeavingDuringADragDropsItWithoutMovingAnything) {
    FrameScene scene;
    const SFrameRect pane = scene.FrameLayout().panes[1];
    scene.Press(CenterX(pane), pane.top + 22);
    scene.Move(CenterX(pane), pane.top + 52);
    // Taken after the move: up to this point only the pointer state has changed, as the panes take
    // on a dragged border at the release.
    const SFramePanes before = scene.panes;
    const SFrameActions left = LeaveFrame(scene.pointer);
    EXPECT_TRUE(left.hideDragLine && left.releaseCapture);
    const SFrameActions up = scene.Release();
    EXPECT_TRUE(DoesNothing(up));
    for (int i = 0; i < kPaneCount; ++i) EXPECT_EQ(before.rects[i], scene.panes.rects[i]);
}

}  // namespace
