// The score list's rows, cells and grid.
#include "ScoreListModel.h"

#include "GbkText.h"

#include <cstdio>
#include <cstring>

// Builds the score list as plain data: columns are appended in order, rows are stored by index,
// and sizes, rectangles, grid lines and cell texts are derived from both on each call. Horizontal
// positions are running sums of the column widths, so adding a column changes them at once.
// Vertical positions count bands of kRowHeight below the header, the first for the captions and
// the rows after it. StoreRow must size the list before an index can be filled.
void CScoreListModel::AddColumn(const char* caption, int16_t width) {
    ListColumn column{};
    GbkCopy(column.m_szTitle, sizeof column.m_szTitle, caption != nullptr ? caption : "");
    column.m_nWidth = width;
    m_vecColumns.push_back(column);
}

void CScoreListModel::StoreRow(int16_t num, int16_t index, const ScoreRow* row, int16_t maxRows) {
    // Only an empty list is sized, so a later call with a larger num adds no rows. With num 6 and
    // maxRows 4 the list gets 4 rows, and index 4 is then ignored.
    if (m_vecRows.empty() && num > 0) m_vecRows.resize(num < maxRows ? num : maxRows, ScoreRow{});
    if (row == nullptr || index < 0 || static_cast<size_t>(index) >= m_vecRows.size()) return;
    ScoreRow& target = m_vecRows[static_cast<size_t>(index)];
    std::memset(target.m_szName, 0, sizeof target.m_szName);
    // strnlen bounds the read by the field size, so a source name without a terminator is not read
    // past its end.
    GbkCopy(target.m_szName, sizeof target.m_szName,
            std::string_view(row->m_szName, strnlen(row->m_szName, sizeof row->m_szName)));
    target.m_nHandScore = row->m_nHandScore;
    target.m_nTotal = row->m_nTotal;
    target.m_nWins = row->m_nWins;
    target.m_nLosses = row->m_nLosses;
    target.m_nDraws = row->m_nDraws;
    target.m_nPigScore = row->m_nPigScore;
    target.m_nModeValue = row->m_nModeValue;
    target.m_nReserved = row->m_nReserved;
}

SSize CScoreListModel::GetSize() const {
    int32_t width = 0;
    for (const ListColumn& column : m_vecColumns) width += column.m_nWidth;
    const int32_t rows = static_cast<int32_t>(m_vecRows.size());
    // The extra band is the caption row: 4 rows give 5 * 22 + 38 + 13 = 161.
    return SSize{width, (rows + 1) * kRowHeight + kHeaderHeight + 13};
}

std::string CScoreListModel::CellText(size_t row, size_t column) const {
    if (row >= m_vecRows.size()) return std::string();
    const ScoreRow& r = m_vecRows[row];
    int32_t number = 0;
    // The number depends on the column's position, not its caption, so AddColumn calls must follow
    // this order. Later columns show a single space.
    switch (column) {
        case 0:
            return std::string(r.m_szName, strnlen(r.m_szName, sizeof r.m_szName));
        case 1:
            number = r.m_nPigScore;
            break;
        case 2:
            number = r.m_nHandScore;
            break;
        case 3:
            number = r.m_nTotal;
            break;
        case 4:
            number = r.m_nWins;
            break;
        case 5:
            number = r.m_nLosses;
            break;
        case 6:
            number = r.m_nDraws;
            break;
        default:
            return " ";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(number));
    return text;
}

int32_t CScoreListModel::ColumnLeft(size_t column) const {
    int32_t left = 0;
    for (size_t k = 0; k < column && k < m_vecColumns.size(); ++k) left += m_vecColumns[k].m_nWidth;
    return left;
}

SRect CScoreListModel::CaptionRect(size_t column) const {
    const int32_t left = ColumnLeft(column);
    const int32_t width = column < m_vecColumns.size() ? m_vecColumns[column].m_nWidth : 0;
    return SRect{left, kHeaderHeight, left + width, kHeaderHeight + kRowHeight};
}

SRect CScoreListModel::CellRect(size_t row, size_t column) const {
    SRect rect = CaptionRect(column);
    // The added 1 skips the caption band: row 0 spans 60 to 82, row 1 spans 82 to 104.
    rect.top = kHeaderHeight + static_cast<int32_t>(row + 1) * kRowHeight;
    rect.bottom = rect.top + kRowHeight;
    return rect;
}

std::vector<CScoreListModel::SLine> CScoreListModel::GridLines(SSize client) const {
    std::vector<SLine> lines;
    // Starts at 1 because a separator stands at the left edge of each column but the first.
    for (size_t k = 1; k < m_vecColumns.size(); ++k) {
        const int32_t x = ColumnLeft(k);
        lines.push_back(SLine{x, kHeaderHeight, x, client.height - 2});
    }
    if (!m_vecRows.empty())
        for (size_t j = 0; j <= m_vecRows.size(); ++j) {
            const int32_t y = kHeaderHeight + static_cast<int32_t>(j) * kRowHeight;
            lines.push_back(SLine{5, y, client.width - 5, y});
        }
    return lines;
}
