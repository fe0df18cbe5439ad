// The table window frame's mouse transitions.
#include "TableFrameMouse.h"

#include <cstdlib>

namespace {

// Turns mouse presses, moves, releases and leaves into updates of the pointer state and a returned
// list of actions; window work is only requested here, not done. PressFrame stores the point, the
// splitter zones and a possible toggle. MoveFrame shifts the stored zone and shows a drag line
// while the panes stay as they are. ReleaseFrame then applies the result to the panes or the
// column width and resets the state, whereas LeaveFrame drops it. The drag code in the pointer
// links these steps and also selects the cursor.
SFrameRect Widened(const SFrameRect& r, int dx, int up, int down) {
    return {r.left - dx, r.top - up, r.right + dx, r.bottom + down};
}

SFrameRect Moved(const SFrameRect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

struct SWidenedZones {
    SFrameRect upper, lower, vertical;
};

// Grab areas, larger than the zones that are drawn and moved: an upper zone from 195 to 229 can be
// caught from 165 up to 259.
SWidenedZones WidenedZones(const SSplitterZones& zones) {
    return {Widened(zones.upper, 0, 30, 30), Widened(zones.lower, 0, 30, 30),
            Widened(zones.vertical, 50, 20, 0)};
}

bool IsToggle(short drag) { return drag >= kDragToggleTop && drag <= kDragToggleBottom; }

// Pane i's toggle place under the labelled frames: 20 pixels above and below its top edge.
bool NearPaneTop(const SFrameRect& pane, int x, int y) {
    return x >= pane.left && x < pane.right && y >= pane.top - 20 && y <= pane.top + 20;
}

// Yields the top or middle toggle, or none; the bottom pane has no toggle place here.
short ToggleAt(const SFramePanes& panes, const SFrameContext& c, int x, int y) {
    const SFrameRect& p0 = panes.rects[kPaneTop];
    if (c.press == EPressStyle::kToggleBox) {
        // The box starts a third of the way across pane 0: a pane from 700 to 1000 puts it at 800
        // to 816, the right edge excluded.
        const int left = p0.left + (p0.right - p0.left) / 3;
        const SFrameRect box{left, p0.top, left + 16, p0.top + 16};
        return box.Contains(x, y) ? kDragToggleTop : kDragNone;
    }
    // The top pane wins where the two places overlap, as they do when pane 0 is only a bar: with
    // tops at 100 and 124, y = 110 lies in both.
    if (NearPaneTop(p0, x, y)) return kDragToggleTop;
    if (NearPaneTop(panes.rects[kPaneMiddle], x, y)) return kDragToggleMiddle;
    return kDragNone;
}

// The drag line across the column at a horizontal splitter zone's top.
SFrameRect HorizontalDragLine(const SFramePanes& panes, const SFrameContext& c,
                              const SFrameRect& zone) {
    const SFrameRect& p0 = panes.rects[kPaneTop];
    const int left = p0.left + c.skin.columnInsetLeft;
    // Left plus width comes to p0.right - columnInsetRight, so the line spans the same columns as
    // the pane bars.
    const int width = p0.right - c.skin.columnInsetRight - c.skin.columnInsetLeft - p0.left;
    return {left, zone.top, left + width, zone.top + kDragLineThickness};
}

// Setting dragMoved has two effects: MoveFrame keeps the drag on this splitter, and ReleaseFrame
// applies the position. The vertical drag passes -1 as bar, which is no pane index.
void Accept(SFramePointer& pointer, SFrameActions& actions, const SFrameRect& line, int bar) {
    pointer.dragMoved = true;
    actions.showDragLine = true;
    actions.dragLine = line;
    actions.redrawBar = bar;
}

void DragVertical(SFramePointer& p, const SFrameContext& c, int x, SFrameActions& a) {
    p.drag = kDragVertical;
    a.capture = !c.hasCapture;
    // Measured from the last accepted position, because lastX changes only on acceptance. Slow
    // movement therefore adds up until it passes the threshold.
    const int dx = x - p.lastX;
    const SFrameRect moved = Moved(p.zones.vertical, dx, 0);
    if (moved.right > c.clientWidth - kMinColumnWidth) return;
    if (std::abs(dx) <= kDragThreshold) return;
    if (moved.left >= c.clientWidth - kMinColumnWidth) return;
    // Checked only for leftward moves, so a table area already below the minimum can still be
    // widened.
    if (dx < 0 && moved.left - c.layout.tableArea.left < kMinTableAreaWidth) return;
    p.zones.vertical = moved;
    p.lastX = x;
    Accept(p, a, {moved.left, moved.top, moved.left + kDragLineThickness, moved.bottom}, -1);
}

// The upper (pane 1's bar) or lower (pane 2's bar) splitter.
void DragHorizontal(SFramePointer& p, const SFramePanes& panes, const SFrameContext& c, int y,
                    bool lower, SFrameActions& a) {
    p.drag = lower ? kDragLower : kDragUpper;
    SFrameRect& zone = lower ? p.zones.lower : p.zones.upper;
    const int dy = y - p.lastY;
    const SFrameRect moved = Moved(zone, 0, dy);
    // Keeps room for the pane below the border. With a bar of 24 the zone is 34 high, so for a
    // pane 1 bottom of 400 the zone may end at 376 and start at 342; the border lands at 347 and
    // leaves pane 1 53 pixels.
    const int lowestBottom = lower ? panes.rects[kPaneBottom].bottom - 45
                                   : panes.rects[kPaneMiddle].bottom - c.barHeight;
    if (moved.bottom > lowestBottom) return;
    a.capture = !c.hasCapture;
    if (std::abs(dy) <= kDragThreshold) return;
    const int paneAboveTop = panes.rects[lower ? kPaneMiddle : kPaneTop].top;
    // The zone must start below the top of the pane above, which leaves that pane at least 6
    // pixels once the release adds 5.
    if (moved.top <= paneAboveTop) return;
    zone = moved;
    p.lastY = y;
    Accept(p, a, HorizontalDragLine(panes, c, moved), lower ? kPaneBottom : kPaneMiddle);
}

}  // namespace

SFrameActions PressFrame(SFramePointer& p, const SFramePanes& panes, const SFrameContext& c, int x,
                         int y) {
    SFrameActions a;
    const auto& buttons = c.layout.captionButtons;
    if (buttons[kCaptionClose].Contains(x, y)) {
        a.onExit = true;
        return a;
    }
    if (buttons[kCaptionMaximize].Contains(x, y)) {
        a.mainWindow = c.maximized ? EMainWindowCommand::kRestore : EMainWindowCommand::kMaximize;
        return a;
    }
    if (buttons[kCaptionMinimize].Contains(x, y)) {
        a.mainWindow = EMainWindowCommand::kMinimize;
        return a;
    }
    if (c.press == EPressStyle::kLabels) {
        if (LabelClickArea(c.layout.settingsLabel).Contains(x, y)) {
            a.onSetup = true;
            return a;
        }
        if (LabelClickArea(c.layout.exitLabel).Contains(x, y)) {
            a.onExit = true;
            return a;
        }
    }
    // The buttons and labels above return before this point, so a click on them leaves the pointer
    // state untouched.
    p.mouseDown = true;
    p.dragMoved = false;
    p.lastX = x;
    p.lastY = y;
    // Uses the panes' present rectangles rather than those in the layout, since toggles and drags
    // change them between layouts.
    p.zones = SplitterZonesOf(c.skin, c.layout.tableArea, panes.rects, c.barHeight);
    // A toggle place takes precedence over a splitter zone at the press; MoveFrame can still turn
    // it into a drag once the mouse has moved past the threshold.
    p.drag = ToggleAt(panes, c, x, y);
    if (!c.maximized && p.drag == kDragNone) {
        const SWidenedZones w = WidenedZones(p.zones);
        if (!w.upper.Contains(x, y) && !w.lower.Contains(x, y) && !w.vertical.Contains(x, y)) {
            // The system's move loop takes the mouse until the button is released.
            a.startWindowMove = true;
            p.mouseDown = false;
            return a;
        }
    }
    // The moves until the release come here, also over the panes' windows below a bar.
    a.capture = !c.hasCapture;
    return a;
}

SFrameActions MoveFrame(SFramePointer& p, const SFramePanes& panes, const SFrameContext& c, int x,
                        int y) {
    SFrameActions a;
    // Asks for leave tracking once, until a release or a leave clears the flag.
    if (!p.tracking) {
        a.trackLeave = true;
        p.tracking = true;
    }
    const SWidenedZones w = WidenedZones(p.zones);
    if (!p.mouseDown) {
        if (PaneBarRect(c.skin, panes.rects[kPaneMiddle], c.barHeight).Contains(x, y))
            p.drag = kHoverMiddleBar;
        else if (PaneBarRect(c.skin, panes.rects[kPaneBottom], c.barHeight).Contains(x, y))
            p.drag = kHoverBottomBar;
        // Tested last so that it overrides the bar hover: the widened vertical zone reaches over
        // the left part of the bars.
        if (w.vertical.Contains(x, y)) p.drag = kDragVertical;
        return a;
    }
    // A press on a toggle stays a toggle until the mouse has really moved.
    if (IsToggle(p.drag) && std::abs(x - p.lastX) <= kDragThreshold &&
        std::abs(y - p.lastY) <= kDragThreshold)
        return a;
    // Once a splitter has moved, the drag stays with it.
    const bool locked = p.dragMoved;
    // Before the lock, the order of the tests settles overlaps: vertical, then lower, then upper.
    // When pane 1 is only a 24-pixel bar, the widened upper and lower zones overlap and the lower
    // splitter moves.
    if (locked ? p.drag == kDragVertical : w.vertical.Contains(x, y))
        DragVertical(p, c, x, a);
    else if (locked ? p.drag == kDragLower : w.lower.Contains(x, y))
        DragHorizontal(p, panes, c, y, true, a);
    else if (locked ? p.drag == kDragUpper : w.upper.Contains(x, y))
        DragHorizontal(p, panes, c, y, false, a);
    return a;
}

SFrameActions ReleaseFrame(SFramePointer& p, SFramePanes& panes, const SFrameContext& c) {
    SFrameActions a;
    SFrameRect& p0 = panes.rects[kPaneTop];
    SFrameRect& p1 = panes.rects[kPaneMiddle];
    SFrameRect& p2 = panes.rects[kPaneBottom];
    if (IsToggle(p.drag)) {
        // The drag code is used directly as a pane index, so the toggle codes must match the pane
        // numbers. Collapsing the last expanded pane is refused, and both callback flags then stay
        // false.
        const SPaneChange change = panes.expanded[p.drag] ? CollapsePane(panes, p.drag, c.barHeight)
                                                          : ExpandPane(panes, p.drag);
        a.lowerMoved = change.lowerMoved;
        a.upperMoved = change.upperMoved;
        a.repaintBackBuffer = true;
    } else if (p.drag == kDragUpper && p.dragMoved) {
        // The border lands where the drag line was last shown.
        p0.bottom = p1.top = p.zones.upper.top + 5;
        panes.UpdateHeights();
        a.upperMoved = true;
        a.repaintBackBuffer = true;
    } else if (p.drag == kDragLower && p.dragMoved) {
        // The zone starts 5 pixels above its bar: a zone top of 295 puts the border at 300.
        p1.bottom = p2.top = p.zones.lower.top + 5;
        panes.UpdateHeights();
        a.lowerMoved = true;
        a.repaintBackBuffer = true;
    } else if (p.drag == kDragVertical && p.dragMoved) {
        // The table area's right edge lands on the drag line.
        a.columnWidth =
            static_cast<short>(c.skin.tableLeft + c.clientWidth - p.zones.vertical.left);
        // The new width reverses LayoutTableFrame's sum for the table area's right edge. With
        // tableLeft 10, a client width of 1000 and the zone at 680 it is 330, and a layout
        // starting at x = 0 returns to 10 + 1000 - 330 = 680.
        a.recalcLayout = true;
        a.invalidateWindow = true;
        a.invalidatePanes = true;
    }
    // Reset only after the branches above have read the drag code, the zones and dragMoved.
    p.drag = kDragNone;
    p.zones = SplitterZonesOf(c.skin, c.layout.tableArea, panes.rects, c.barHeight);
    a.releaseCapture = true;
    p.mouseDown = false;
    p.tracking = false;
    p.dragMoved = false;
    a.hideDragLine = true;
    return a;
}

// Abandons a drag: no pane border or column width changes, and the drag line is hidden.
SFrameActions LeaveFrame(SFramePointer& p) {
    SFrameActions a;
    p.drag = kDragNone;
    p.tracking = false;
    p.mouseDown = false;
    p.dragMoved = false;
    a.releaseCapture = true;
    a.hideDragLine = true;
    return a;
}

// Hovering and dragging share a cursor, so it already shows the direction before a press. Toggles
// and no drag at all get the arrow.
EFrameCursor CursorForDrag(short drag) {
    switch (drag) {
        case kDragVertical:
            return EFrameCursor::kSizeWE;
        case kDragUpper:
        case kDragLower:
        case kHoverMiddleBar:
        case kHoverBottomBar:
            return EFrameCursor::kSizeNS;
        default:
            return EFrameCursor::kArrow;
    }
}
