// The cell scheme of the image-strip button bars: a sheet cut into cols x rows equal cells,
// numbered row by row, with the cell rectangles and the hit test the bars and their tooltips use.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SCellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CCellGrid {
public:
    // sheetWidth x sheetHeight are the normal sheet's pixels (0 when it did not load). A column or
    // row count of 0 or less gives a grid without cells.
    CCellGrid(unsigned sheetWidth, unsigned sheetHeight, int cols, int rows);

    int CellCount() const { return m_cols * m_rows; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    // The rectangle of cell index; false (rect unchanged) for an index outside the grid.
    bool GetCellRect(int index, SCellRect& rect) const;
    // The cell that contains the client point, or -1. Pixels right of cols x cell width or below
    // rows x cell height belong to no cell, nor does anything when the cells have no size.
    int HitTest(int x, int y) const;

private:
    int m_cols = 0;
    int m_rows = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
};

// The tooltip text of a bar's tool id (cell index + 1): null for id 0 or an id past the tips.
const std::string* TipOfTool(const std::vector<std::string>& tips, unsigned long toolId);
// Longest tip text handed to the tooltip, in bytes (the request's own buffer holds 80).
constexpr std::size_t kMaxTipLength = 79;

// A mouse move over a bar: true when the bar now hovers the given cell and repaints (ask for
// the leave message, store the cell, invalidate); false when nothing changes.
bool StripHoverChanges(bool leftButtonDown, bool hovering, bool mouseOverThisBar,
                       bool applicationActive, int hoveredCell, int cellUnderMouse);

// What a click on a caption button cell does to the main window.
enum class ETitleAction { None, Minimize, Restore, Maximize, Close };
ETitleAction TitleActionOfCell(int cell, bool mainWindowMaximized);
