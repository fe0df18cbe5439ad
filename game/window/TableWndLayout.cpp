// The table window's right column, pane heights, splitter outcomes and control places.
#include "TableWndLayout.h"

#include <algorithm>
#include <limits>

namespace tablewnd {

namespace {

// Limits a size to 0..32767, so the later casts to int16_t cannot wrap.
int ClampToShort(int value) {
    return std::clamp<int>(value, 0, std::numeric_limits<int16_t>::max());
}

SPaneChange ChangeOf(EPane pane, const SPaneRect& rect, int limit, int bar, int leftInset,
                     int rightInset, bool redraw) {
    SPaneChange change;
    change.pane = pane;
    // The comparison is strict: a pane exactly as high as the limit counts as closed. A closed
    // pane's place and redraw flag keep their defaults.
    change.open = rect.Height() > limit;
    if (change.open) {
        change.place = PaneControlPlace(rect, bar, leftInset, rightInset);
        change.redraw = redraw;
    }
    return change;
}

}  // namespace

// Exactly 1280 is a case of its own: it gives 300, while the formula would give 350. A width of
// 1920 gives 1920 * 280 / 1024 = 525. Only widths from 801 to 1023 collapse the person list.
SRightColumn RightColumnFor(int screenWidth) {
    if (screenWidth == 1280) return {300, false};
    if (screenWidth > 1280) return {screenWidth * 280 / 1024, false};
    if (screenWidth >= 1024) return {240, false};
    if (screenWidth > 800) return {screenWidth * 240 / 1024, true};
    return {225, false};
}

SControlPlace PaneControlPlace(const SPaneRect& pane, int bar, int leftInset, int rightInset) {
    // The last two values are width and height, not right and bottom. A pane from 10 to 250 with
    // insets 3 and 5 gives a width of 232.
    return {pane.left + leftInset, pane.top + bar, pane.right - rightInset - pane.left - leftInset,
            pane.bottom - pane.top - bar};
}

// Like PaneControlPlace, but with an inset on all four sides and no bar.
SControlPlace TableControlPlace(const SPaneRect& area, const STableInsets& insets) {
    return {area.left + insets.left, area.top + insets.top,
            area.right - insets.right - area.left - insets.left,
            area.bottom - insets.bottom - area.top - insets.top};
}

CPaneHeightRule::SResult CPaneHeightRule::Layout(int height, int paneArea, int bar,
                                                 const std::array<bool, kPaneCount>& expanded,
                                                 const std::array<int16_t, kPaneCount>& current) {
    SResult result;
    for (EPane pane : {kPanePersonList, kPaneChat, kPaneScoreBoard})
        if (expanded[pane]) result.shown.push_back(pane);
    // With an unchanged window height and panes already laid out, the current heights stay, so a
    // splitter the user moved is not put back. The list of shown panes still follows the expanded
    // flags.
    if (current[kPaneScoreBoard] != 0 && height == m_keptHeight) {
        result.heights = current;
        result.keptHeights = true;
        return result;
    }
    m_keptHeight = height;
    // A small or broken area still gives each pane a height of 0 or more, the three together
    // never more than the area.
    const int area = ClampToShort(paneArea);
    const int collapsed = ClampToShort(bar);
    // The chat takes what the other two leave, whatever its own flag says. With all panes
    // expanded, an area of 600 gives 240, 110 and 250. An area of 90 gives the board 70, the list
    // 22 - 40 = -18, raised to 0, and the chat 20. Limiting the board to the area keeps the upper
    // bound of the list's clamp from going below 0.
    const int board = std::min(expanded[kPaneScoreBoard] ? area / 3 + 40 : collapsed, area);
    const int list =
        std::clamp(expanded[kPanePersonList] ? 3 * area / 12 - 40 : collapsed, 0, area - board);
    result.heights = {static_cast<int16_t>(board), static_cast<int16_t>(list),
                      static_cast<int16_t>(area - list - board)};
    return result;
}

// The upper splitter changes only the score board and the person list, so the chat is left out.
// Only the list is marked for redrawing.
std::vector<SPaneChange> PanesAfterUpperSplitter(const std::array<SPaneRect, kPaneCount>& panes,
                                                 int bar, int leftInset, int rightInset) {
    return {ChangeOf(kPaneScoreBoard, panes[kPaneScoreBoard], kPaneOpenLimit, bar, leftInset,
                     rightInset, false),
            ChangeOf(kPanePersonList, panes[kPanePersonList], kPaneOpenLimit, bar, leftInset,
                     rightInset, true)};
}

std::vector<SPaneChange> PanesAfterLowerSplitter(const std::array<SPaneRect, kPaneCount>& panes,
                                                 int bar, int leftInset, int rightInset,
                                                 bool reviewMode) {
    std::vector<SPaneChange> changes = {ChangeOf(kPanePersonList, panes[kPanePersonList],
                                                 kPaneOpenLimit, bar, leftInset, rightInset,
                                                 false)};
    // In review mode the chat gets no entry at all, so the caller neither opens nor hides it.
    // Otherwise it is judged by its own open limit.
    if (!reviewMode)
        changes.push_back(ChangeOf(kPaneChat, panes[kPaneChat], kChatPaneOpenLimit, bar, leftInset,
                                   rightInset, true));
    return changes;
}

}  // namespace tablewnd
