// CPreviewPages: pages and cells of the preview grid.
#include "PreviewPages.h"

#include "GbkText.h"

#include <cstdint>

// Splits a number of items into pages of grid cells and maps the cells of the current page back to
// items. SetItems fixes the layout and returns to the first page, so it has to run again when the
// items or the area change. PrevPage and NextPage move only the current page, from which the cell,
// tool and loading methods work out their item numbers.
void CPreviewPages::SetItems(size_t itemCount, int width, int height, int cellWidth,
                             int cellHeight) {
    const int cw = cellWidth < 1 ? 1 : static_cast<int16_t>(cellWidth);
    const int ch = cellHeight < 1 ? 1 : static_cast<int16_t>(cellHeight);
    m_nItemCount = itemCount;
    m_nColumns = width > 0 ? static_cast<int16_t>(width / cw) : 0;
    m_nRows = height > 0 ? static_cast<int16_t>(height / ch) : 0;
    if (m_nColumns < 1) m_nColumns = 1;
    if (m_nRows < 1) m_nRows = 1;
    const size_t cells = static_cast<size_t>(GetCellsPerPage());
    // The division rounds up: 13 items in 6 cells give (13 + 5) / 6 = 3 pages. No items still make
    // one page.
    m_nPageCount = itemCount > cells ? static_cast<int>((itemCount + cells - 1) / cells) : 1;
    m_nCurrentPage = 0;
    // The grid spans whole cells only: a width of 310 with cells of 100 gives 3 columns and a grid
    // 300 wide.
    m_grid = CCellGrid(static_cast<unsigned>(m_nColumns * cw), static_cast<unsigned>(m_nRows * ch),
                       m_nColumns, m_nRows);
}

bool CPreviewPages::PrevPage() {
    if (m_nCurrentPage <= 0 || m_nPageCount < 2) {
        m_nCurrentPage = 0;
        return false;
    }
    --m_nCurrentPage;
    return true;
}

bool CPreviewPages::NextPage() {
    if (m_nCurrentPage >= m_nPageCount - 1) {
        m_nCurrentPage = m_nPageCount - 1;
        return false;
    }
    ++m_nCurrentPage;
    return true;
}

int CPreviewPages::ItemOfCell(int cell) const {
    if (cell < 0 || cell >= GetCellsPerPage()) return -1;
    const size_t item = static_cast<size_t>(m_nCurrentPage) * GetCellsPerPage() + cell;
    // With 13 items and 6 cells, cell 0 of page index 2 is item 12, while cell 1 would be item 13
    // and gives -1.
    return item < m_nItemCount ? static_cast<int>(item) : -1;
}

unsigned long CPreviewPages::ToolIdOfCell(int cell) const {
    return static_cast<unsigned long>(m_nCurrentPage) * GetCellsPerPage() + cell + 1;
}

void CPreviewPages::ItemsToLoad(size_t loadedCount, size_t& first, size_t& end) const {
    const size_t pageFirst = static_cast<size_t>(m_nCurrentPage) * GetCellsPerPage();
    size_t pageEnd = pageFirst + GetCellsPerPage();
    if (pageEnd > m_nItemCount) pageEnd = m_nItemCount;
    // Both ends start equal, which is the empty range. Loading starts at loadedCount and not at
    // the page's first item, so skipped pages are caught up: with nothing loaded, page index 2 of
    // 13 items in 6 cells gives [0, 13).
    first = end = loadedCount;
    if (loadedCount <= pageFirst && pageFirst < m_nItemCount) end = pageEnd;
}

std::string PreviewTipOfTool(const std::vector<std::string>& tips, unsigned long toolId) {
    const std::string* tip = TipOfTool(tips, toolId);
    return tip != nullptr ? GbkTruncate(*tip, kMaxTipLength) : std::string();
}
