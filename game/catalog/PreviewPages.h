// CPreviewPages: the paging, cells, tools and lazy image loading of the magic-action preview grid.
#pragma once

#include "CellGrid.h"

#include <cstddef>
#include <string>
#include <vector>

// The grid view (CImage_Preview) paints and hit-tests what this returns. Items are numbered in
// catalogue order; cell c of a page (row by row) shows item page x cells + c.
class CPreviewPages {
public:
    // itemCount items in a width x height area of cellWidth x cellHeight cells (sizes below 1
    // count as 1, so no page load divides by zero; at least one column and one row).
    void SetItems(size_t itemCount, int width, int height, int cellWidth, int cellHeight);

    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetCellsPerPage() const { return m_nColumns * m_nRows; }
    int GetPageCount() const { return m_nPageCount; }
    int GetCurrentPage() const { return m_nCurrentPage; }
    // false at the first page (or with one page), true when the page changed.
    bool PrevPage();
    // false at the last page, true when the page changed.
    bool NextPage();

    bool GetCellRect(int cell, SCellRect& rect) const { return m_grid.GetCellRect(cell, rect); }
    // The cell under the client point, or -1 (the right and bottom rest outside every cell).
    int HitTest(int x, int y) const { return m_grid.HitTest(x, y); }
    // The item shown by a cell of the current page, or -1 (an empty cell of the last page).
    int ItemOfCell(int cell) const;
    // The tool id of a cell of the current page: its item index + 1.
    unsigned long ToolIdOfCell(int cell) const;

    // Items whose images the current page needs loaded first: [loaded, end of the page) when the
    // loaded images end before the page's first item, else empty. Images load the first time
    // their page shows and keep catalogue order.
    void ItemsToLoad(size_t loadedCount, size_t& first, size_t& end) const;

private:
    size_t m_nItemCount = 0;
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nPageCount = 1;
    int m_nCurrentPage = 0;
    CCellGrid m_grid{1, 1, 1, 1};
};

// The tip of a tool id, cut to the tooltip's 79 bytes at a character boundary; empty for an id
// outside the tips.
std::string PreviewTipOfTool(const std::vector<std::string>& tips, unsigned long toolId);
