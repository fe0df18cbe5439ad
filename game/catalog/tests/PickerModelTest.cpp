// The picker's models: the preview grid's pages, cells, tools and loading; the word dialog's
// receivers, words and placement.
#include "ActionItem.h"
#include "CatalogueFakes.h"
#include "PreviewPages.h"
#include "WordDialogModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shipped grid: 246 x 174 pixels of 40-pixel cells, 6 columns and 4 rows.
CPreviewPages Grid(size_t items) {
    CPreviewPages pages;
    // Only whole cells count: 246 = 6 * 40 + 6 and 174 = 4 * 40 + 14. A page therefore holds 24
    // cells, and the 6 pixels at the right and 14 at the bottom belong to none.
    pages.SetItems(items, 246, 174, 40, 40);
    return pages;
}

TEST(PreviewPages, ThirtyItemsMakeTwoPagesWhoseEndsRefuse) {
    // 30 items fill the 24 cells of the first page and 6 of the second. GetCurrentPage counts from
    // 0, while the messages below count pages from 1.
    CPreviewPages pages = Grid(30);
    EXPECT_EQ(pages.GetColumns(), 6);
    EXPECT_EQ(pages.GetRows(), 4);
    EXPECT_EQ(pages.GetPageCount(), 2);
    EXPECT_FALSE(pages.PrevPage()) << "page 1 has no previous page";
    EXPECT_EQ(pages.GetCurrentPage(), 0);
    EXPECT_EQ(pages.ItemOfCell(0), 0);
    EXPECT_EQ(pages.ItemOfCell(23), 23);
    EXPECT_TRUE(pages.NextPage());
    // A refused turn returns false and also leaves the current page as it was.
    EXPECT_FALSE(pages.NextPage()) << "page 2 is the last";
    EXPECT_EQ(pages.GetCurrentPage(), 1);
    std::vector<int> shown;
    for (int cell = 0; cell < pages.GetCellsPerPage(); ++cell)
        shown.push_back(pages.ItemOfCell(cell));
    // Cells 0 to 5 show items 24 to 29; the other 18 cells give -1, so a click there cannot pick
    // an item past the end.
    std::vector<int> expected = {24, 25, 26, 27, 28, 29};
    expected.resize(24, -1);
    EXPECT_EQ(shown, expected) << "the last page's empty cells choose nothing";
    EXPECT_TRUE(pages.PrevPage());
    EXPECT_EQ(pages.GetCurrentPage(), 0);
}

TEST(PreviewPages, PageCountsAtTheEdges) {
    // The count is the items divided by 24, rounded up, but at least 1 so that an empty catalogue
    // still has a page to show. For 1024 items, 42 pages hold 1008 and the last 16 need page 43.
    const struct {
        size_t items;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {24, 1}, {25, 2}, {48, 2}, {49, 3}, {1024, 43}};
    for (const auto& c : cases) EXPECT_EQ(Grid(c.items).GetPageCount(), c.pages) << c.items;
}

TEST(PreviewPages, RightAndBottomRestHitNothingOnEveryPage) {
    CPreviewPages pages = Grid(30);
    // HitTest gives a cell, not an item, so the same points give the same numbers on both pages.
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(pages.HitTest(0, 0), 0);
        // Column 239 / 40 = 5 and row 159 / 40 = 3 give cell 3 * 6 + 5 = 23, the last one.
        EXPECT_EQ(pages.HitTest(239, 159), 23);
        EXPECT_EQ(pages.HitTest(40, 0), 1) << "a cell includes its left edge";
        EXPECT_EQ(pages.HitTest(0, 40), 6) << "and its top edge";
        // Without a column check, x = 240 would give column 6 of row 0, which is the number of the
        // first cell in row 1.
        for (int x = 240; x < 246; ++x) EXPECT_EQ(pages.HitTest(x, 10), -1) << x;
        for (int y = 160; y < 174; ++y) EXPECT_EQ(pages.HitTest(10, y), -1) << y;
        // Integer division rounds towards zero, so -1 / 40 is 0; a negative position has to be
        // refused before dividing.
        EXPECT_EQ(pages.HitTest(-1, 5), -1);
        pages.NextPage();
    }
    SCellRect rect;
    // Cell 7 is column 1 of row 1, so its corner is at (40, 40). Cell 24 below is one past the
    // last cell and has no rectangle.
    ASSERT_TRUE(pages.GetCellRect(7, rect));
    EXPECT_EQ(rect.x, 40);
    EXPECT_EQ(rect.y, 40);
    EXPECT_EQ(rect.width, 40);
    EXPECT_FALSE(pages.GetCellRect(24, rect));
}

TEST(PreviewPages, ToolIdsFollowThePageAndNameItsItem) {
    std::vector<std::string> tips;
    for (int i = 0; i < 30; ++i) tips.push_back("item" + std::to_string(i));
    CPreviewPages pages = Grid(30);
    // A tool id is the item's index plus 1, which leaves 0 free to mean no tool. Cell 0 therefore
    // has id 1 on the first page and 24 + 1 = 25 on the second.
    EXPECT_EQ(pages.ToolIdOfCell(0), 1u);
    EXPECT_EQ(PreviewTipOfTool(tips, pages.ToolIdOfCell(0)), "item0");
    pages.NextPage();
    EXPECT_EQ(pages.ToolIdOfCell(0), 25u);
    EXPECT_EQ(PreviewTipOfTool(tips, pages.ToolIdOfCell(0)), "item24") << "not item 0";
    // Cell 6 of this page would be item 30, one past the last of the 30 tips.
    EXPECT_EQ(PreviewTipOfTool(tips, pages.ToolIdOfCell(6)), "") << "an empty cell has no tip";
    EXPECT_EQ(PreviewTipOfTool(tips, 0), "");
    // A long name is cut to 79 bytes, never inside a two-byte character.
    std::string longName = "x";
    for (int i = 0; i < 60; ++i) longName += "笑";
    tips[0] = longName;
    // The leading single byte and 39 two-byte characters make exactly 79 bytes.
    EXPECT_EQ(PreviewTipOfTool(tips, 1), longName.substr(0, 79));
    tips[0] = longName.substr(1);
    // Without that byte the 79th would be the first half of a character, so the cut moves back to
    // 78.
    EXPECT_EQ(PreviewTipOfTool(tips, 1), longName.substr(1, 78));
}

TEST(PreviewPages, EmptyCatalogueAndDegenerateSizes) {
    CPreviewPages empty = Grid(0);
    EXPECT_EQ(empty.GetPageCount(), 1);
    EXPECT_FALSE(empty.NextPage());
    EXPECT_FALSE(empty.PrevPage());
    for (int cell = 0; cell < empty.GetCellsPerPage(); ++cell)
        EXPECT_EQ(empty.ItemOfCell(cell), -1);
    size_t first = 9, end = 9;
    empty.ItemsToLoad(0, first, end);
    // Equal bounds are an empty range: there is nothing to load.
    EXPECT_EQ(first, end);
    // A cell size of 0 or less counts as 1 pixel, and an area smaller than a cell still gets one
    // column and one row. The last case would have 100000 columns, which is refused and becomes 1.
    // This keeps the divisors and the page size above zero.
    const struct {
        int width, height, cellWidth, cellHeight, columns, rows;
    } cases[] = {{246, 174, 0, 0, 246, 174},
                 {10, 10, 40, 40, 1, 1},
                 {0, 0, 40, 40, 1, 1},
                 {-5, 100, -1, 50, 1, 2},
                 {100000, 40, 1, 40, 1, 1}};
    for (const auto& c : cases) {
        CPreviewPages pages;
        pages.SetItems(5, c.width, c.height, c.cellWidth, c.cellHeight);
        EXPECT_EQ(pages.GetColumns(), c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(pages.GetRows(), c.rows) << c.width << "x" << c.height;
        EXPECT_GE(pages.GetPageCount(), 1);
    }
}

TEST(PreviewPages, ImagesLoadPageByPageInCatalogueOrder) {
    CPreviewPages pages = Grid(30);
    size_t first = 0, end = 0;
    // The first argument is how many items are loaded so far, and the end is exclusive. Since
    // images load in catalogue order, that one count is enough to tell which are done.
    pages.ItemsToLoad(0, first, end);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(end, 24u);
    pages.ItemsToLoad(24, first, end);
    EXPECT_EQ(first, end) << "page 1 is loaded";
    pages.NextPage();
    pages.ItemsToLoad(24, first, end);
    // Loading goes on at 24, and the end stops at the 30 items there are, not at the page's 48.
    EXPECT_EQ(first, 24u);
    EXPECT_EQ(end, 30u);
    pages.ItemsToLoad(30, first, end);
    EXPECT_EQ(first, end) << "turning back and forth loads nothing again";
    pages.PrevPage();
    pages.ItemsToLoad(30, first, end);
    EXPECT_EQ(first, end);
}

TEST(WordDialogModel, ReceiversAndThePreselectedOne) {
    CFakeMagicActionTable table;
    table.AddPerson(11, "张三", "zs");
    table.AddPerson(22, "看客", "kk", kStatusWatching);
    table.AddPerson(33, "李四", "ls");
    std::vector<CPersonRecord*> persons = table.GetPersons();
    // A null person in the list is skipped and takes no entry: three persons and the entry for
    // everybody make 4.
    persons.insert(persons.begin() + 1, nullptr);
    const std::vector<SReceiverEntry> entries = ReceiverEntries(persons);
    ASSERT_EQ(entries.size(), 4u);
    const struct {
        const char* text;
        int32_t id;
    } expected[] = {{"全部", -1}, {"张三(zs)", 11}, {"看客(kk)(旁观)", 22}, {"李四(ls)", 33}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
        EXPECT_EQ(entries[i].personId, expected[i].id) << i;
    }
    // The ids 99 and 0 belong to no listed person and fall back to entry 0, as -1 does.
    const struct {
        int32_t selected;
        int entry;
    } picks[] = {{-1, 0}, {11, 1}, {22, 2}, {33, 3}, {99, 0}, {0, 0}};
    for (const auto& p : picks)
        EXPECT_EQ(PreselectedEntry(entries, p.selected), p.entry) << p.selected;
}

TEST(WordDialogModel, WordsHeadlineAndPlacement) {
    // Only the ends are trimmed; the space inside "a b" stays, and words of nothing but white
    // space become empty.
    const struct {
        const char* words;
        const char* sent;
    } cases[] = {{"", ""},         {"   ", ""},    {"\r\n\t ", ""},
                 {"  hi  ", "hi"}, {"a b", "a b"}, {"\r\n你好\r\n", "你好"}};
    for (const auto& c : cases) EXPECT_EQ(TrimWords(c.words), c.sent) << '"' << c.words << '"';

    CActionItem item;
    item.SetName("哈哈笑");
    item.SetPrice("%s%n");
    EXPECT_EQ(ActionHeadline(item), "名称:哈哈笑 价格:%s%n") << "texts are never formats";

    // The client area starts at (100, 50), so the dialog lands at x = 625 and y = 416 on the
    // screen.
    const SPlacement choice = PlaceChoiceDialog(100, 50, 800, 600);
    EXPECT_EQ(choice.x, 100 + 800 - 275);
    EXPECT_EQ(choice.y, 50 + 600 - 234);
    EXPECT_EQ(choice.width, 270);
    EXPECT_EQ(choice.height, 234);
    // The right edge is 625 + 270 - 5 = 890 and the bottom is 416, so a 220 x 190 dialog starts at
    // (670, 226).
    const SPlacement word = PlaceWordDialog(choice, 220, 190);
    EXPECT_EQ(word.x + word.width, choice.x + choice.width - 5);
    EXPECT_EQ(word.y + word.height, choice.y);

    // With a width of 270 the box covers x from 230 to 269 and y from 10 to 39: the left and top
    // edges belong to it, the right and bottom ones do not.
    const struct {
        int x, y;
        bool inside;
    } clicks[] = {{230, 10, true}, {269, 39, true},  {229, 20, false},
                  {240, 9, false}, {240, 40, false}, {270, 20, false}};
    for (const auto& c : clicks)
        EXPECT_EQ(IsInPickerCloseBox(270, c.x, c.y), c.inside) << c.x << "," << c.y;
}

}  // namespace
