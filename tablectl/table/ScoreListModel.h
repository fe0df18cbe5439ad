// CScoreListModel: the score list's columns and rows, its size, its grid and the text of each
// cell; the score list window paints what it returns.
#pragma once

#include "ScoreRow.h"
#include "TableGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

// One column of the score list: the caption (at most 49 bytes, cut at a whole GBK character,
// the rest of the field zero) and its width in pixels.
struct ListColumn {
    char m_szTitle[50];
    int16_t m_nWidth;
};

class CScoreListModel {
public:
    static constexpr int16_t kRowHeight = 22;
    static constexpr int16_t kHeaderHeight = 38;

    void AddColumn(const char* caption, int16_t width);
    const std::vector<ListColumn>& Columns() const { return m_vecColumns; }
    std::vector<ScoreRow>& Rows() { return m_vecRows; }
    const std::vector<ScoreRow>& Rows() const { return m_vecRows; }

    // The table's SetScoreInfo: on an empty list, num zeroed rows first (num capped to
    // maxRows; 0 or less adds none); then row index gets the name (31 bytes at most, whole GBK
    // characters) and the eight numbers. An index outside the rows is ignored.
    void StoreRow(int16_t num, int16_t index, const ScoreRow* row, int16_t maxRows);

    // Width: the sum of the column widths; height: (rows + 1) bands, the header and 13.
    SSize GetSize() const;

    // Text of a cell in mode 0 (the only mode this table sets).
    std::string CellText(size_t row, size_t column) const;

    // The grid in client coordinates of a list of the given client size.
    SRect CaptionRect(size_t column) const;
    SRect CellRect(size_t row, size_t column) const;
    struct SLine {
        int32_t x1, y1, x2, y2;
    };
    std::vector<SLine> GridLines(SSize client) const;

private:
    int32_t ColumnLeft(size_t column) const;

    std::vector<ListColumn> m_vecColumns;
    std::vector<ScoreRow> m_vecRows;
};
