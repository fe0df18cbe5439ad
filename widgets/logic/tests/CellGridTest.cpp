// Cell grids and hit tests of the button bars, tooltip lookup, hover and caption decisions.
#include "CellGrid.h"

#include <gtest/gtest.h>

// Checks the arithmetic that splits a bar's image into equal cells, and the small decisions built
// on cell numbers. Cell sizes come from integer division, here 200 / 3 = 66, so the pixels left
// over belong to no cell and the hit test answers -1. That same -1 then stands for "no cell" in
// the hover and caption tests. In C++ -1 / 66 is 0, so negative points need a check of their own
// to stay out of cell 0.
TEST(CellGrid, CellsDropTheFractionAndTheRemainderHitsNothing) {
    const CCellGrid grid(200, 30, 3, 1);  // 66-pixel cells, columns 198 and 199 in no cell
    EXPECT_EQ(66, grid.CellWidth());
    EXPECT_EQ(3, grid.CellCount());
    const struct {
        int x, y, cell;
    } cases[] = {{0, 0, 0},    {65, 29, 0},   {66, 0, 1},  {131, 15, 1}, {132, 0, 2}, {197, 29, 2},
                 {198, 0, -1}, {199, 10, -1}, {0, 30, -1}, {-1, 0, -1},  {5, -1, -1}};
    for (const auto& c : cases) EXPECT_EQ(c.cell, grid.HitTest(c.x, c.y)) << c.x << "," << c.y;
}

// The index is row * columns + column. In the 4 x 2 grid of 24-pixel cells, index 5 is row 1,
// column 1, which starts at (24, 24).
TEST(CellGrid, CellsAreNumberedRowByRow) {
    const CCellGrid grid(28, 84, 1, 3);
    SCellRect rect;
    // ASSERT ends the test on failure, since the rectangle is read right after it.
    ASSERT_TRUE(grid.GetCellRect(2, rect));
    EXPECT_EQ(0, rect.x);
    EXPECT_EQ(56, rect.y);
    EXPECT_EQ(28, rect.width);
    EXPECT_EQ(28, rect.height);
    EXPECT_EQ(1, grid.HitTest(27, 28));

    const CCellGrid wide(96, 48, 4, 2);
    ASSERT_TRUE(wide.GetCellRect(5, rect));
    EXPECT_EQ(24, rect.x);
    EXPECT_EQ(24, rect.y);
    EXPECT_EQ(5, wide.HitTest(24, 24));
}

// Valid indexes here run from 0 to 3, so 4 is the first one past the end. A caller's rectangle
// keeps its old values when the call returns false.
TEST(CellGrid, OutsideIndexesLeaveTheRectangleAlone) {
    const CCellGrid grid(96, 24, 4, 1);
    SCellRect rect{7, 8, 9, 10};
    for (int index : {-1, 4, 100}) {
        EXPECT_FALSE(grid.GetCellRect(index, rect)) << index;
        EXPECT_EQ(7, rect.x);
        EXPECT_EQ(10, rect.height);
    }
}

TEST(CellGrid, ZeroOrNegativeCountsAndMissingSheetsGiveNoCells) {
    // The last row has valid counts but 3 / 4 gives a cell width of 0. Like a count of 0, that
    // must be caught before anything divides by it.
    const struct {
        unsigned width, height;
        int cols, rows;
    } cases[] = {{96, 24, 0, 1}, {96, 24, 4, 0}, {96, 24, -2, 1}, {0, 0, 4, 1}, {3, 24, 4, 1}};
    for (const auto& c : cases) {
        const CCellGrid grid(c.width, c.height, c.cols, c.rows);
        EXPECT_EQ(-1, grid.HitTest(0, 0)) << c.cols << "x" << c.rows;
        EXPECT_EQ(-1, grid.HitTest(1, 1));
    }
    SCellRect rect;
    EXPECT_FALSE(CCellGrid(96, 24, 0, 1).GetCellRect(0, rect));
    EXPECT_EQ(0, CCellGrid(96, 24, 4, 0).CellCount());
}

// Tool id n belongs to tips[n - 1]. Id 0 and ids past the end give a null pointer, so callers must
// test the result before reading it.
TEST(CellGrid, ToolIdsCountFromOne) {
    const std::vector<std::string> tips = {"商城", "帮助"};
    EXPECT_EQ(nullptr, TipOfTool(tips, 0));
    ASSERT_NE(nullptr, TipOfTool(tips, 1));
    EXPECT_EQ("商城", *TipOfTool(tips, 1));
    EXPECT_EQ("帮助", *TipOfTool(tips, 2));
    EXPECT_EQ(nullptr, TipOfTool(tips, 3));
    EXPECT_EQ(nullptr, TipOfTool({}, 1));
}

TEST(CellGrid, HoverRepaintsOnlyWhenTheCellChanges) {
    // A different cell is not enough: in the fifth row the mouse goes from -1 to 0, yet nothing
    // changes because the button was pressed outside. A drag that began while hovering still moves
    // the highlight.
    const struct {
        bool leftDown, hovering, over, active;
        int hovered, under;
        bool changes;
    } cases[] = {
        {false, false, true, true, -1, 0, true},    // first move over the bar
        {false, true, true, true, 0, 0, false},     // same cell again
        {false, true, true, true, 0, 1, true},      // next cell
        {false, true, true, true, 1, -1, true},     // into the remainder
        {true, false, true, true, -1, 0, false},    // pressed outside, moved over
        {true, true, true, true, 0, 1, true},       // dragging inside the bar
        {false, false, false, true, -1, 0, false},  // another window is under the mouse
        {false, false, true, false, -1, 0, false},  // the application is not active
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.changes,
                  StripHoverChanges(c.leftDown, c.hovering, c.over, c.active, c.hovered, c.under))
            << c.hovered << "->" << c.under;
    }
}

// The flag matters for cell 1 alone, where true selects Restore. The hit test's -1 maps to None,
// so a click beside the cells does nothing.
TEST(CellGrid, CaptionCellsActOnTheMainWindow) {
    EXPECT_EQ(ETitleAction::Minimize, TitleActionOfCell(0, false));
    EXPECT_EQ(ETitleAction::Restore, TitleActionOfCell(1, true));
    EXPECT_EQ(ETitleAction::Maximize, TitleActionOfCell(1, false));
    EXPECT_EQ(ETitleAction::Close, TitleActionOfCell(2, true));
    EXPECT_EQ(ETitleAction::None, TitleActionOfCell(-1, false));
    EXPECT_EQ(ETitleAction::None, TitleActionOfCell(3, false));
}
