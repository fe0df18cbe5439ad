// Expanding and collapsing the right column's panes.
#include "FramePanes.h"

namespace {

// Expands or collapses one of three stacked panes by moving the borders they share. ExpandPane and
// CollapsePane first refuse requests that would change nothing, then flip the flag, move the
// edges, refresh the heights and report which splitter callbacks are due. A border is stored
// twice, as one pane's bottom and the next pane's top, so both are written together. Pane 0's top
// and pane 2's bottom stay put, which keeps the column's total height.
int Half(const SFrameRect& pane) { return (pane.bottom - pane.top) / 2; }

}  // namespace

void SFramePanes::UpdateHeights() {
    for (int i = 0; i < kPaneCount; ++i) heights[i] = static_cast<short>(rects[i].Height());
}

SPaneChange ExpandPane(SFramePanes& panes, int i) {
    SPaneChange change;
    if (i < 0 || i >= kPaneCount || panes.expanded[i]) return change;
    panes.expanded[i] = true;
    change.changed = true;
    SFrameRect& p0 = panes.rects[kPaneTop];
    SFrameRect& p1 = panes.rects[kPaneMiddle];
    SFrameRect& p2 = panes.rects[kPaneBottom];
    switch (i) {
        case kPaneTop:
            if (panes.expanded[kPaneMiddle]) {
                p0.bottom = p1.top = p1.top + Half(p1);
                change.upperMoved = true;
            } else if (panes.expanded[kPaneBottom]) {
                // Taken once, before p2.top changes, so that pane 1's bar moves by the same
                // distance and keeps its height. With pane 1 at 124 to 148 and pane 2 at 148 to
                // 448, half is 150: pane 1 becomes 274 to 298 and pane 2 starts at 298.
                const int half = Half(p2);
                p2.top += half;
                p1.top += half;
                p1.bottom = p2.top;
                p0.bottom = p1.top;
                change.lowerMoved = change.upperMoved = true;
            }
            break;
        case kPaneMiddle:
            if (panes.expanded[kPaneBottom]) {
                p1.bottom = p2.top = p2.top + Half(p2);
                change.lowerMoved = true;
            } else {
                p0.bottom -= Half(p0);
                p1.top = p0.bottom;
                change.lowerMoved = change.upperMoved = true;
            }
            break;
        default:
            if (panes.expanded[kPaneMiddle]) {
                p1.bottom = p2.top = p1.top + Half(p1);
                change.lowerMoved = true;
            } else {
                const int half = Half(p0);
                p0.bottom -= half;
                p1.top -= half;
                p1.bottom -= half;
                p2.top = p1.bottom;
                change.lowerMoved = change.upperMoved = true;
            }
            break;
    }
    panes.UpdateHeights();
    return change;
}

SPaneChange CollapsePane(SFramePanes& panes, int i, short barHeight) {
    SPaneChange change;
    if (i < 0 || i >= kPaneCount || !panes.expanded[i]) return change;
    bool otherExpanded = false;
    for (int j = 0; j < kPaneCount; ++j) otherExpanded |= j != i && panes.expanded[j];
    // One pane has to stay expanded: the fallback branches of ExpandPane take their room from
    // whichever other pane is open.
    if (!otherExpanded) return change;
    panes.expanded[i] = false;
    change.changed = true;
    SFrameRect& p0 = panes.rects[kPaneTop];
    SFrameRect& p1 = panes.rects[kPaneMiddle];
    SFrameRect& p2 = panes.rects[kPaneBottom];
    switch (i) {
        case kPaneTop:
            p0.bottom = p1.top = p0.top + barHeight;
            change.upperMoved = true;
            break;
        case kPaneMiddle:
            p1.bottom = p2.top = p1.top + barHeight;
            change.lowerMoved = true;
            break;
        default:
            // Measured up from the fixed outer edge and independent of barHeight: a bottom of 600
            // puts the border at 550.
            p2.top = p1.bottom = p2.bottom - 50;
            change.lowerMoved = true;
            break;
    }
    panes.UpdateHeights();
    return change;
}
