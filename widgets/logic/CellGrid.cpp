// Cell geometry, tooltip lookup and hover and caption decisions of the button bars.
#include "CellGrid.h"

// Maps cell indexes, pixels and tool ids onto one another for a strip of equal cells, and decides
// hover changes and caption actions. The constructor fixes the cell size by whole division, so 100
// pixels in 3 columns give 33-pixel cells and one spare pixel column. GetCellRect and HitTest
// share the same row-by-row numbering.
CCellGrid::CCellGrid(unsigned sheetWidth, unsigned sheetHeight, int cols, int rows) {
    if (cols <= 0 || rows <= 0) return;  // no cells, and never a division by 0
    m_cols = cols;
    m_rows = rows;
    m_cellWidth = static_cast<int>(sheetWidth / static_cast<unsigned>(cols));
    m_cellHeight = static_cast<int>(sheetHeight / static_cast<unsigned>(rows));
}

bool CCellGrid::GetCellRect(int index, SCellRect& rect) const {
    if (index < 0 || index >= CellCount()) return false;
    rect.x = (index % m_cols) * m_cellWidth;
    rect.y = (index / m_cols) * m_cellHeight;
    rect.width = m_cellWidth;
    rect.height = m_cellHeight;
    return true;
}

int CCellGrid::HitTest(int x, int y) const {
    // Sizeless cells would divide by 0 below, and x = -5 would truncate to column 0.
    if (m_cellWidth <= 0 || m_cellHeight <= 0 || x < 0 || y < 0) return -1;
    const int col = x / m_cellWidth;
    const int row = y / m_cellHeight;
    if (col >= m_cols || row >= m_rows) return -1;
    return row * m_cols + col;
}

const std::string* TipOfTool(const std::vector<std::string>& tips, unsigned long toolId) {
    // Id 0 must be refused first, because the unsigned subtraction below would wrap.
    if (toolId == 0 || toolId > tips.size()) return nullptr;
    return &tips[toolId - 1];
}

bool StripHoverChanges(bool leftButtonDown, bool hovering, bool mouseOverThisBar,
                       bool applicationActive, int hoveredCell, int cellUnderMouse) {
    if (leftButtonDown && !hovering) return false;
    if (!mouseOverThisBar || !applicationActive) return false;
    // Moving from a cell to none (-1) also counts as a change.
    return !(hovering && cellUnderMouse == hoveredCell);
}

ETitleAction TitleActionOfCell(int cell, bool mainWindowMaximized) {
    switch (cell) {
        case 0:
            return ETitleAction::Minimize;
        case 1:
            return mainWindowMaximized ? ETitleAction::Restore : ETitleAction::Maximize;
        case 2:
            return ETitleAction::Close;
        default:
            return ETitleAction::None;
    }
}
