// The table window's right column, pane heights, splitter outcomes and control places.
#include "TableWndLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace tablewnd;

// Pins the layout arithmetic of the table window with tables of inputs and worked results, so a
// changed limit or rounding shows up as a named row. Column widths come from the screen width, and
// pane heights from an area, a bar height and the open flags. Splitter moves turn pane rectangles
// into open, redraw and place decisions. CPaneHeightRule is the one stateful piece: it remembers
// the window height of its last layout, so the order of calls on one instance matters.
TEST(TableWndLayout, RightColumnWidthFollowsTheScreenWidth) {
    // The rows sit on both sides of each step: 800/801, 1023/1024 and 1279/1280/1281. Between the
    // steps the widths fit a truncated proportion: 801 * 240 / 1024 is 187.7 and gives 187, and
    // 1600 * 350 / 1280 is 437.5 and gives 437. Zero and negative widths expect the same 225 as a
    // small screen.
    const struct {
        int screen;
        int width;
        bool collapsed;
    } cases[] = {
        {640, 225, false},  {800, 225, false},  {801, 187, true},   {1000, 234, true},
        {1023, 239, true},  {1024, 240, false}, {1279, 240, false}, {1280, 300, false},
        {1281, 350, false}, {1600, 437, false}, {1920, 525, false}, {0, 225, false},
        {-5, 225, false},
    };
    for (const auto& c : cases) {
        const SRightColumn column = RightColumnFor(c.screen);
        EXPECT_EQ(column.width, c.width) << c.screen;
        EXPECT_EQ(column.personListCollapsed, c.collapsed) << c.screen;
    }
}

using Expanded = std::array<bool, kPaneCount>;
using Heights = std::array<int16_t, kPaneCount>;
const Expanded kAllOpen = {true, true, true};

// A collapsed pane is expected to take just the bar height and the chat pane the rest: 600 - 240 -
// 24 = 336. Too small an area is used up from pane 0 downwards, so area 30 gives 30, 0, 0. A
// negative bar counts as 0, which leaves 600 - 240 - 0 = 360 for the chat.
TEST(TableWndLayout, PaneHeightsDivideTheArea) {
    const struct {
        const char* what;
        int area;
        int bar;
        Expanded expanded;
        Heights heights;
    } cases[] = {
        {"every pane open", 600, 24, kAllOpen, {240, 110, 250}},
        {"person list collapsed", 600, 24, {true, false, true}, {240, 24, 336}},
        {"score board collapsed", 600, 24, {false, true, true}, {24, 110, 466}},
        {"odd area truncates", 601, 24, kAllOpen, {240, 110, 251}},
        {"pane 1 would be negative", 120, 24, kAllOpen, {80, 0, 40}},
        {"pane 0 alone exceeds the area", 30, 24, kAllOpen, {30, 0, 0}},
        {"bar taller than the area", 10, 24, {false, false, true}, {10, 0, 0}},
        {"empty area", 0, 24, kAllOpen, {0, 0, 0}},
        {"negative area", -300, 24, kAllOpen, {0, 0, 0}},
        {"negative bar", 600, -24, {true, false, true}, {240, 0, 360}},
    };
    for (const auto& c : cases) {
        // A new rule for each row: with a shared one, the repeated window height 700 could make a
        // later row keep heights instead of computing them.
        CPaneHeightRule rule;
        const CPaneHeightRule::SResult result = rule.Layout(700, c.area, c.bar, c.expanded, {});
        EXPECT_FALSE(result.keptHeights) << c.what;
        EXPECT_EQ(result.heights, c.heights) << c.what;
        int total = 0;
        for (int16_t height : result.heights) {
            EXPECT_GE(height, 0) << c.what;
            total += height;
        }
        // The three panes must fill the area exactly, with no gap or overlap; a negative area
        // counts as 0.
        EXPECT_EQ(total, std::max(c.area, 0)) << c.what;
    }
}

TEST(TableWndLayout, TheSameHeightKeepsADragAndOnlyShowsTheOpenPanesAgain) {
    CPaneHeightRule rule;
    const auto first = rule.Layout(768, 600, 24, kAllOpen, {});
    EXPECT_EQ(first.shown, (std::vector<EPane>{kPanePersonList, kPaneChat, kPaneScoreBoard}));

    const Heights dragged = {300, 60, 240};
    // Only the window height 768 is the same here. The dragged heights add up to 600 although the
    // area is now 500, and they must still come back unchanged rather than be fitted again.
    const auto again = rule.Layout(768, 500, 24, {true, false, true}, dragged);
    EXPECT_TRUE(again.keptHeights);
    EXPECT_EQ(again.heights, dragged);
    EXPECT_EQ(again.shown, (std::vector<EPane>{kPaneChat, kPaneScoreBoard}));

    // Another window height lays the panes out afresh and keeps that height.
    const auto taller = rule.Layout(1024, 600, 24, kAllOpen, dragged);
    EXPECT_FALSE(taller.keptHeights);
    EXPECT_EQ(taller.heights, (Heights{240, 110, 250}));
    // The area grows from 600 to 900, but 1024 was remembered by the call before, so the heights
    // are kept.
    EXPECT_TRUE(rule.Layout(1024, 900, 24, kAllOpen, taller.heights).keptHeights);
}

TEST(TableWndLayout, NoLayoutYetIsNeverKept) {
    // A first call at height 0 matches the kept value of 0, but pane 0 has no height yet.
    CPaneHeightRule rule;
    EXPECT_FALSE(rule.Layout(0, 600, 24, kAllOpen, {}).keptHeights);
    // Pane 0 alone decides: heights in the other two panes do not make this count as an earlier
    // layout.
    EXPECT_FALSE(rule.Layout(0, 600, 24, kAllOpen, {0, 110, 250}).keptHeights);
}

// The column's panes with the given heights, from y = 100, between x = 800 and 1040.
std::array<SPaneRect, kPaneCount> Column(int board, int list, int chat) {
    // Each pane starts where the one above it ends. A negative height therefore puts a bottom
    // above its top: with -10 the first pane runs from 100 to 90.
    return {SPaneRect{800, 100, 1040, 100 + board},
            SPaneRect{800, 100 + board, 1040, 100 + board + list},
            SPaneRect{800, 100 + board + list, 1040, 100 + board + list + chat}};
}

// Leaves out the control's place, which has its own test below.
struct SExpectedChange {
    EPane pane;
    bool open;
    bool redraw;
};

void ExpectChanges(const std::vector<SPaneChange>& changes,
                   const std::vector<SExpectedChange>& expected, const char* what) {
    // Stops before the loop could index past a shorter list. The assertion returns from this
    // helper only, so the calling test goes on to its next check.
    ASSERT_EQ(changes.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].pane, expected[i].pane) << what << " #" << i;
        EXPECT_EQ(changes[i].open, expected[i].open) << what << " #" << i;
        EXPECT_EQ(changes[i].redraw, expected[i].redraw) << what << " #" << i;
    }
}

// The score board and person list must be taller than 40 to open, the chat taller than 50. A chat
// of 41 therefore closes where a list of 41 opens.
TEST(TableWndLayout, SplitterMovesOpenOnlyPanesTallerThanTheirLimit) {
    const struct {
        const char* what;
        int board, list, chat;
        bool boardOpen, listOpen, chatOpen;
    } cases[] = {
        {"all tall", 200, 100, 250, true, true, true},
        {"40 closes, 41 opens", 40, 41, 250, false, true, true},
        {"41 opens, 40 closes", 41, 40, 250, true, false, true},
        {"chat 50 closes", 200, 100, 50, true, true, false},
        {"chat 51 opens", 200, 100, 51, true, true, true},
        {"chat 41 closes", 200, 100, 41, true, true, false},
        {"inverted rectangles close", -10, -10, -10, false, false, false},
    };
    for (const auto& c : cases) {
        const auto column = Column(c.board, c.list, c.chat);
        // An open person list is redrawn after the upper splitter, an open chat invalidated
        // after the lower one.
        ExpectChanges(
            PanesAfterUpperSplitter(column, 24, 3, 4),
            {{kPaneScoreBoard, c.boardOpen, false}, {kPanePersonList, c.listOpen, c.listOpen}},
            c.what);
        // The last argument is false outside review mode; with true the chat entry would be
        // missing from the result.
        ExpectChanges(PanesAfterLowerSplitter(column, 24, 3, 4, false),
                      {{kPanePersonList, c.listOpen, false}, {kPaneChat, c.chatOpen, c.chatOpen}},
                      c.what);
    }
}

// With bar 24 and margins 3 and 4, the score board's rectangle from (800, 100) to (1040, 300)
// gives x = 800 + 3, y = 100 + 24, width 240 - 3 - 4 = 233 and height 200 - 24 = 176.
TEST(TableWndLayout, AnOpenPaneMovesItsControlBelowItsBar) {
    const auto column = Column(200, 100, 250);
    const auto upper = PanesAfterUpperSplitter(column, 24, 3, 4);
    EXPECT_EQ(upper[0].place, (SControlPlace{803, 124, 233, 176}));
    EXPECT_EQ(upper[1].place, (SControlPlace{803, 324, 233, 76}));
    const auto lower = PanesAfterLowerSplitter(column, 24, 3, 4, false);
    EXPECT_EQ(lower[1].place, (SControlPlace{803, 424, 233, 226}));
    // A collapsed pane is only hidden: its control keeps its last place.
    EXPECT_EQ(PanesAfterUpperSplitter(Column(30, 100, 250), 24, 3, 4)[0].place, SControlPlace{});
}

TEST(TableWndLayout, ReviewModeTouchesNoChat) {
    // Heights below, just above and far above the chat's limit of 50, so that the missing entry
    // cannot be put down to a closed chat.
    for (int chat : {10, 51, 400}) {
        const auto lower = PanesAfterLowerSplitter(Column(200, 100, chat), 24, 3, 4, true);
        ASSERT_EQ(lower.size(), 1u) << chat;
        EXPECT_EQ(lower[0].pane, kPanePersonList);
    }
    for (const SPaneChange& change : PanesAfterUpperSplitter(Column(200, 100, 250), 24, 3, 4))
        EXPECT_NE(change.pane, kPaneChat);
}

// The area is given by its edges, the place by position and size: x = 10 + 5, y = 30 + 8, width
// 990 - 5 - 6 = 979, height 960 - 8 - 9 = 943. Empty insets leave the area as it is.
TEST(TableWndLayout, TheTableControlLiesInsideTheTableAreaByTheSkinInsets) {
    EXPECT_EQ(TableControlPlace({10, 30, 1000, 990}, {5, 8, 6, 9}),
              (SControlPlace{15, 38, 979, 943}));
    EXPECT_EQ(TableControlPlace({0, 0, 800, 600}, {}), (SControlPlace{0, 0, 800, 600}));
}

}  // namespace
