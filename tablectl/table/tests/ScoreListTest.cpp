// The score list model: the pig table's columns, rows stored from the host, sizes, cell texts
// and the grid.
#include "ScoreListModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Builds the seven columns the tests below rely on: their widths add up to 310, and their order
// decides which record field each cell shows.
CScoreListModel PigList() {
    CScoreListModel list;
    const struct {
        const char* caption;
        int16_t width;
    } columns[] = {{"用户", 80}, {"拱猪分", 40}, {"本局", 30}, {"总分", 70},
                   {"赢", 30},   {"输", 30},     {"平", 30}};
    for (const auto& c : columns) list.AddColumn(c.caption, c.width);
    return list;
}

ScoreRow Row(const char* name, int32_t hand, int32_t total, int32_t pig) {
    ScoreRow row{};
    // Copying one byte less than the field leaves the last zero of the cleared row in place, so
    // the name is terminated at any length.
    std::strncpy(row.m_szName, name, sizeof row.m_szName - 1);
    row.m_nHandScore = hand;
    row.m_nTotal = total;
    row.m_nWins = 3;
    row.m_nLosses = 2;
    row.m_nDraws = 1;
    row.m_nPigScore = pig;
    return row;
}

}  // namespace

TEST(ScoreList, SizeGrowsWithTheRows) {
    CScoreListModel list = PigList();
    // The height is 73 without rows and each row adds 22, so four rows give 73 + 4 * 22 = 161. The
    // width is the sum of the columns.
    EXPECT_EQ((SSize{310, 73}), list.GetSize());
    const ScoreRow row = Row("甲", 1, 2, 3);
    list.StoreRow(4, 0, &row, 4);
    EXPECT_EQ((SSize{310, 161}), list.GetSize());
    // Without columns the width falls to 0 but the fixed height remains.
    EXPECT_EQ((SSize{0, 73}), CScoreListModel().GetSize());
}

TEST(ScoreList, RowsAreCreatedOnceAndIndexesOutsideAreIgnored) {
    struct SCase {
        const char* what;
        int16_t num, index, maxRows;
        size_t rows;
        int filled;  // the row that holds the name, -1 none
    } cases[] = {
        {"4 rows, fill 2", 4, 2, 4, 4, 2},
        {"count 0 adds nothing", 0, 0, 4, 0, -1},
        {"negative count adds nothing", -3, 0, 4, 0, -1},
        {"at most one row per seat", 9, 3, 4, 4, 3},
        {"index past the rows", 2, 2, 4, 2, -1},
        {"negative index", 2, -1, 4, 2, -1},
    };
    for (const SCase& c : cases) {
        CScoreListModel list = PigList();
        const ScoreRow row = Row("乙", -5, 7, -100);
        // The first call creates min(num, maxRows) rows, none for a count of 0 or less, and then
        // fills the one at index if it exists. With num 9 and maxRows 4, four rows appear and row
        // 3 gets the name.
        list.StoreRow(c.num, c.index, &row, c.maxRows);
        ASSERT_EQ(c.rows, list.Rows().size()) << c.what;
        for (size_t i = 0; i < list.Rows().size(); ++i) {
            const bool filled = static_cast<int>(i) == c.filled;
            // Rows that were created but not filled must read as empty text and zero scores.
            EXPECT_EQ(filled ? std::string("乙") : std::string(), list.CellText(i, 0)) << c.what;
            EXPECT_EQ(filled ? -100 : 0, list.Rows()[i].m_nPigScore) << c.what;
        }
    }
    // A later, larger count creates nothing and changes nothing outside.
    CScoreListModel list = PigList();
    const ScoreRow row = Row("丙", 1, 1, 1);
    list.StoreRow(4, 2, &row, 4);
    // Index 5 lies past the four existing rows, so this record is dropped and the list does not
    // grow.
    list.StoreRow(6, 5, &row, 4);
    EXPECT_EQ(4u, list.Rows().size());
    list.StoreRow(4, 1, nullptr, 4);  // no record: nothing
    EXPECT_EQ("", list.CellText(1, 0));
}

TEST(ScoreList, NamesAndCaptionsAreCutAtWholeCharacters) {
    CScoreListModel list = PigList();
    ScoreRow row{};
    std::memset(row.m_szName, 'a', sizeof row.m_szName);  // not terminated: 32 bytes are read
    list.StoreRow(2, 0, &row, 4);
    // The stored name keeps room for its terminator, so 31 of the 32 bytes survive.
    EXPECT_EQ(std::string(31, 'a'), list.CellText(0, 0));
    // 15 two-byte characters and one more: the 16th would cross byte 31.
    std::string gbk;
    // Each pair is one double-byte character, and sixteen of them fill the 32-byte name exactly. A
    // plain cut at 31 would leave half a character, so the text must end at 30.
    for (int i = 0; i < 16; ++i) gbk += "\xB0\xA1";
    std::memset(row.m_szName, 0, sizeof row.m_szName);
    std::memcpy(row.m_szName, gbk.data(), 32);
    list.StoreRow(2, 1, &row, 4);
    EXPECT_EQ(gbk.substr(0, 30), list.CellText(1, 0));

    list.AddColumn(std::string(60, 'x').c_str(), 10);
    // Titles hold at most 49 bytes of text.
    EXPECT_EQ(std::string(49, 'x'), list.Columns().back().m_szTitle);
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "\xB0\xA1";
    list.AddColumn(wide.c_str(), 10);
    // The 60 bytes would be cut at 49, in the middle of the 25th pair, so 24 whole characters or
    // 48 bytes remain.
    EXPECT_EQ(48u, std::strlen(list.Columns().back().m_szTitle));
    // A null caption still adds a column, with an empty title.
    list.AddColumn(nullptr, 10);
    EXPECT_STREQ("", list.Columns().back().m_szTitle);
}

TEST(ScoreList, CellTextsOfModeZero) {
    CScoreListModel list = PigList();
    // An eighth column has no record field behind it and shows a single space, unlike a missing
    // row, which gives an empty string.
    list.AddColumn("多", 10);
    const ScoreRow row = Row("丁", -25, 130, -200);
    list.StoreRow(1, 0, &row, 4);
    // The pig score comes second, before the hand score and the total, so distinct values in the
    // row expose any swapped fields.
    const char* expected[] = {"丁", "-200", "-25", "130", "3", "2", "1", " "};
    for (size_t column = 0; column < 8; ++column)
        EXPECT_EQ(expected[column], list.CellText(0, column)) << column;
    EXPECT_EQ("", list.CellText(1, 0));
}

TEST(ScoreList, GridLinesAndBands) {
    CScoreListModel list = PigList();
    const SSize client = {310, 95};
    auto lines = list.GridLines(client);
    // Seven columns have six borders between them, at the running sums of the widths: 80 for the
    // first up to 310 - 30 = 280 for the last.
    ASSERT_EQ(6u, lines.size());  // columns but no rows: inner borders only
    for (const auto& line : lines) {
        EXPECT_EQ(line.x1, line.x2);
        EXPECT_EQ(38, line.y1);
        // Vertical lines end 2 pixels above the client's bottom, 95 - 2 = 93.
        EXPECT_EQ(93, line.y2);
    }
    EXPECT_EQ(80, lines[0].x1);
    EXPECT_EQ(280, lines[5].x1);

    const ScoreRow row = Row("戊", 0, 0, 0);
    list.StoreRow(1, 0, &row, 4);
    lines = list.GridLines(client);
    // The first row adds two horizontal lines, above and below the caption band, after the six
    // vertical ones. They are inset by 5 on both sides, from 5 to 310 - 5 = 305.
    ASSERT_EQ(8u, lines.size());
    EXPECT_EQ(38, lines[6].y1);
    EXPECT_EQ(60, lines[7].y1);
    EXPECT_EQ(5, lines[7].x1);
    EXPECT_EQ(305, lines[7].x2);
    EXPECT_EQ((SRect{80, 38, 120, 60}), list.CaptionRect(1));
    // Row 0 starts where the caption band ends, at 60, and is 22 high; column 2 starts at 80 + 40
    // = 120.
    EXPECT_EQ((SRect{120, 60, 150, 82}), list.CellRect(0, 2));
}
