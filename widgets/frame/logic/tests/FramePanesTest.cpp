// Expanding and collapsing the right column's panes: cases over the four borders of the panes.
#include "FramePanes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Borders = std::array<int, 4>;  // pane 0's top, the two borders between panes, pane 2's bottom
using Flags = std::array<bool, 3>;

// Builds three stacked panes from four borders. Each inner border becomes the bottom of one pane
// and the top of the next, so a case cannot start with a gap or an overlap. The x range 700 to 990
// is the same throughout, since only the vertical borders are compared.
SFramePanes Panes(const Borders& b, const Flags& expanded) {
    SFramePanes panes;
    for (int i = 0; i < kPaneCount; ++i) {
        panes.rects[i] = {700, b[i], 990, b[i + 1]};
        panes.expanded[i] = expanded[i];
    }
    // Must follow the loop: the cases in which nothing moves still compare each height with its
    // rectangle, so the starting heights have to agree with the borders.
    panes.UpdateHeights();
    return panes;
}

// Reads the four borders back from the panes. Each inner border is stored twice, as a bottom and
// as the next top, and both copies are compared first; otherwise the returned array would hide a
// gap. EXPECT is used because ASSERT cannot return from a function with a value.
Borders BordersOf(const SFramePanes& panes) {
    EXPECT_EQ(panes.rects[0].bottom, panes.rects[1].top);
    EXPECT_EQ(panes.rects[1].bottom, panes.rects[2].top);
    return {panes.rects[0].top, panes.rects[1].top, panes.rects[2].top, panes.rects[2].bottom};
}

enum class EOp { kExpand, kCollapse };

// Each row is one operation on a fresh set of panes. An opening pane takes half of a neighbour,
// rounded down: with pane 1 at 124 to 450 that is 326 / 2 = 163, so the border moves to 287. From
// 100 to 301 half is 100, taken off the bottom, which gives 201.
TEST(FramePanesTest, ExpandAndCollapseMoveTheBordersTheWayTheNeighboursAllow) {
    // The height that a collapsed pane 0 or 1 keeps: pane 0 from 100 ends at 124. Pane 2 does not
    // use it; its collapsed strip is 50 pixels, 600 to 650.
    const short bar = 24;
    const struct {
        const char* what;
        Borders before;
        Flags expanded;
        EOp op;
        int pane;
        Borders after;
        Flags expandedAfter;
        // Expected separately from the borders: opening pane 1 with pane 2 shut wants both flags,
        // although the border at 325 stays where it was.
        bool lower, upper;
    } cases[] = {
        {"collapse 0: pane 1 grows up to pane 0's bar",
         {100, 300, 450, 650},
         {1, 1, 1},
         EOp::kCollapse,
         0,
         {100, 124, 450, 650},
         {0, 1, 1},
         false,
         true},
        {"collapse 1: pane 2 grows up",
         {100, 300, 450, 650},
         {1, 1, 1},
         EOp::kCollapse,
         1,
         {100, 300, 324, 650},
         {1, 0, 1},
         true,
         false},
        {"collapse 2: a 50-pixel strip stays",
         {100, 300, 450, 650},
         {1, 1, 1},
         EOp::kCollapse,
         2,
         {100, 300, 600, 650},
         {1, 1, 0},
         true,
         false},
        {"collapse the second of two",
         {100, 124, 450, 650},
         {0, 1, 1},
         EOp::kCollapse,
         1,
         {100, 124, 148, 650},
         {0, 0, 1},
         true,
         false},
        {"collapsing the only expanded pane does nothing",
         {100, 124, 148, 650},
         {0, 0, 1},
         EOp::kCollapse,
         2,
         {100, 124, 148, 650},
         {0, 0, 1},
         false,
         false},
        {"collapsing a collapsed pane does nothing",
         {100, 124, 450, 650},
         {0, 1, 1},
         EOp::kCollapse,
         0,
         {100, 124, 450, 650},
         {0, 1, 1},
         false,
         false},
        {"expand 0 with pane 1 open: the upper half of pane 1",
         {100, 124, 450, 650},
         {0, 1, 1},
         EOp::kExpand,
         0,
         {100, 287, 450, 650},
         {1, 1, 1},
         false,
         true},
        {"expand 0 with pane 1 shut: pane 1's bar moves down half of pane 2",
         {100, 124, 148, 651},
         {0, 0, 1},
         EOp::kExpand,
         0,
         {100, 375, 399, 651},
         {1, 0, 1},
         true,
         true},
        {"expand 1 with pane 2 open: the upper half of pane 2",
         {100, 300, 324, 650},
         {1, 0, 1},
         EOp::kExpand,
         1,
         {100, 300, 487, 650},
         {1, 1, 1},
         true,
         false},
        {"expand 1 with pane 2 shut: the lower half of pane 0, pane 2 as it was",
         {100, 301, 325, 650},
         {1, 0, 0},
         EOp::kExpand,
         1,
         {100, 201, 325, 650},
         {1, 1, 0},
         true,
         true},
        {"expand 2 with pane 1 open: the lower half of pane 1",
         {100, 300, 600, 650},
         {1, 1, 0},
         EOp::kExpand,
         2,
         {100, 300, 450, 650},
         {1, 1, 1},
         true,
         false},
        {"expand 2 with pane 1 shut: pane 0 gives its lower half, pane 1's bar moves up",
         {100, 400, 424, 650},
         {1, 0, 0},
         EOp::kExpand,
         2,
         {100, 250, 274, 650},
         {1, 0, 1},
         true,
         true},
        {"expanding an expanded pane does nothing",
         {100, 300, 450, 650},
         {1, 1, 1},
         EOp::kExpand,
         1,
         {100, 300, 450, 650},
         {1, 1, 1},
         false,
         false},
    };
    for (const auto& c : cases) {
        SFramePanes panes = Panes(c.before, c.expanded);
        const SPaneChange change =
            c.op == EOp::kExpand ? ExpandPane(panes, c.pane) : CollapsePane(panes, c.pane, bar);
        EXPECT_EQ(c.after, BordersOf(panes)) << c.what;
        for (int i = 0; i < kPaneCount; ++i) {
            EXPECT_EQ(c.expandedAfter[i], panes.expanded[i]) << c.what << " pane " << i;
            // The heights are kept beside the rectangles, so an operation that moves a border has
            // to bring both up to date.
            EXPECT_EQ(panes.rects[i].Height(), panes.heights[i]) << c.what << " pane " << i;
        }
        EXPECT_EQ(c.lower, change.lowerMoved) << c.what;
        EXPECT_EQ(c.upper, change.upperMoved) << c.what;
        // The summary flag must be set exactly when one of the two splitters is reported, so a
        // caller can test it alone.
        EXPECT_EQ(c.lower || c.upper, change.changed) << c.what;
    }
}

TEST(FramePanesTest, IndicesOutsideTheThreePanesChangeNothing) {
    // -1 and 3 are the values right next to the valid indices 0 to 2; 100 lies far outside.
    for (int index : {-1, 3, 100}) {
        // Pane 1 starts collapsed and the others open, so both operations have a pane whose state
        // they could change.
        SFramePanes panes = Panes({100, 300, 450, 650}, {1, 0, 1});
        EXPECT_FALSE(ExpandPane(panes, index).changed);
        EXPECT_FALSE(CollapsePane(panes, index, 24).changed);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Borders{100, 300, 450, 650}), BordersOf(panes));
        EXPECT_FALSE(panes.expanded[1]);
    }
}

}  // namespace
