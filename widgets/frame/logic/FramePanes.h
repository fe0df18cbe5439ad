// The right column's three panes as the frame keeps them between layouts (rectangles, expanded
// flags, heights) and the two operations that expand and collapse one of them.
#pragma once

#include "TableFrameLayout.h"

struct SFramePanes {
    SFrameRect rects[kPaneCount];
    bool expanded[kPaneCount] = {true, true, true};
    short heights[kPaneCount] = {0, 0, 0};

    // Heights taken from the rectangles again (16-bit), after a rectangle changed.
    void UpdateHeights();
};

// What an operation changed and which splitter callbacks it asks for; when both, the window calls
// OnLowerSplitterMoved first.
struct SPaneChange {
    bool changed = false;
    bool lowerMoved = false;  // OnLowerSplitterMoved, called first
    bool upperMoved = false;  // OnUpperSplitterMoved
};

// Expands pane i with half of a neighbour (halves truncated): pane 0 takes the upper half of pane
// 1, or when that is collapsed moves pane 1's bar down by half of pane 2; pane 1 takes the upper
// half of pane 2, or else the lower half of pane 0; pane 2 takes the lower half of pane 1, or
// else pane 0 gives up its lower half and pane 1's bar moves up by as much. Nothing for an index
// outside 0 to 2 or an expanded pane.
SPaneChange ExpandPane(SFramePanes& panes, int i);

// Collapses pane i to its bar (pane 2 to a 50-pixel strip), the neighbour growing into the room.
// Nothing for an index outside 0 to 2, a collapsed pane, or when no other pane is expanded.
SPaneChange CollapsePane(SFramePanes& panes, int i, short barHeight);
