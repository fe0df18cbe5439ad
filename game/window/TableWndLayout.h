// The table window's pure layout: the right column's width, the three panes' heights, which
// panes stay open after a splitter move, and where each hosted control goes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Its own namespace: the frame's layout has pane names of its own.
namespace tablewnd {

// The right column's width for a screen width; between 801 and 1023 pixels the person-list
// pane (pane 1) starts collapsed, so that the score board and the chat keep their room.
struct SRightColumn {
    int width = 0;
    bool personListCollapsed = false;
};
SRightColumn RightColumnFor(int screenWidth);

// The panes of the right column, top to bottom.
enum EPane : int { kPaneScoreBoard = 0, kPanePersonList = 1, kPaneChat = 2 };
constexpr int kPaneCount = 3;

struct SPaneRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Height() const { return bottom - top; }
};

// A control's place as Move (x, y, cx, cy) takes it.
struct SControlPlace {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    bool operator==(const SControlPlace& o) const {
        return x == o.x && y == o.y && cx == o.cx && cy == o.cy;
    }
};

// A pane's control lies below the pane's bar, inside the column's insets (skin values 118, 120).
SControlPlace PaneControlPlace(const SPaneRect& pane, int bar, int leftInset, int rightInset);

// The table control's insets inside the table area (skin values 107, 108, 125, 126).
struct STableInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
SControlPlace TableControlPlace(const SPaneRect& area, const STableInsets& insets);

// Divides the pane area among the three panes. It keeps the window height of its last call, so
// that a later layout at the same height leaves a splitter drag of the user's in force.
class CPaneHeightRule {
public:
    struct SResult {
        std::array<int16_t, kPaneCount> heights{};
        // True when the heights stayed as they were: the panes are only shown again and the
        // person list refreshes its rows.
        bool keptHeights = false;
        // The expanded panes to show, in the order they are shown (person list, chat, board).
        std::vector<EPane> shown;
    };

    // height: the window's height; paneArea: the column's height for the panes; bar: the bar
    // height; current: the heights now (pane 0 of 0 means no layout yet).
    SResult Layout(int height, int paneArea, int bar, const std::array<bool, kPaneCount>& expanded,
                   const std::array<int16_t, kPaneCount>& current);

private:
    int m_keptHeight = 0;
};

// A pane stays open after a splitter move only when it is taller than its limit; the chat needs
// more room than the other two.
constexpr int kPaneOpenLimit = 40;
constexpr int kChatPaneOpenLimit = 50;

// What a splitter move does to one pane: open (shown and moved to place) or collapsed (hidden).
struct SPaneChange {
    EPane pane = kPaneScoreBoard;
    bool open = false;
    SControlPlace place;
    // After the upper splitter, the person list's window is redrawn; after the lower one the
    // chat's window is invalidated with erase.
    bool redraw = false;
};

// The panes 0 and 1 after the upper splitter moved, in that order.
std::vector<SPaneChange> PanesAfterUpperSplitter(const std::array<SPaneRect, kPaneCount>& panes,
                                                 int bar, int leftInset, int rightInset);
// The panes 1 and 2 after the lower splitter moved; review mode has no chat pane.
std::vector<SPaneChange> PanesAfterLowerSplitter(const std::array<SPaneRect, kPaneCount>& panes,
                                                 int bar, int leftInset, int rightInset,
                                                 bool reviewMode);

}  // namespace tablewnd
