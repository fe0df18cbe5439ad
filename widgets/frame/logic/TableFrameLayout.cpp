// The table window frame's layout.
#include "TableFrameLayout.h"

#include <algorithm>

namespace {

// Never inverted: a right or bottom edge before its left or top edge is moved onto it.
SFrameRect Rect(int left, int top, int right, int bottom) {
    return {left, top, std::max(left, right), std::max(top, bottom)};
}

// Goes through Rect, so a negative width or height gives an empty rectangle at left, top.
SFrameRect RectOfSize(int left, int top, int width, int height) {
    return Rect(left, top, left + width, top + height);
}

}  // namespace

short PaneAreaHeight(const STableFrameSkin& skin, int cy) {
    // Can come out negative for a low client area; DividePaneArea makes the resulting heights 0.
    return static_cast<short>(cy - skin.spaceBelowPanes - skin.titleHeight - skin.advertHeight -
                              skin.advertGap - skin.bottomMargin);
}

SFrameRect PaneBarRect(const STableFrameSkin& skin, const SFrameRect& pane, short barHeight) {
    // In a pane narrower than its left inset the bar collapses onto the pane's right edge instead
    // of starting outside it: for a pane from 100 to 104 and an inset of 10, left is 104.
    const int left = std::min(pane.left + skin.columnInsetLeft, pane.right);
    return Rect(left, pane.top, pane.right - skin.columnInsetRight,
                std::min(pane.bottom, pane.top + barHeight));
}

SSplitterZones SplitterZonesOf(const STableFrameSkin& skin, const SFrameRect& tableArea,
                               const SFrameRect (&panes)[kPaneCount], short barHeight) {
    const auto around = [barHeight](const SFrameRect& pane) {
        // ReleaseFrame adds these 5 pixels back to turn a zone's top into a pane border, so the
        // two values must change together. A pane top of 200 and a bar of 24 give a zone from 195
        // to 229.
        return Rect(pane.left, pane.top - 5, pane.right, pane.top + barHeight + 5);
    };
    SSplitterZones zones;
    zones.upper = around(panes[kPaneMiddle]);
    zones.lower = around(panes[kPaneBottom]);
    zones.vertical = Rect(tableArea.right, panes[kPaneTop].top + barHeight,
                          tableArea.right + skin.columnInsetLeft, tableArea.bottom);
    return zones;
}

SFrameRect CaptionButtonRect(const STableFrameSkin& skin, int clientWidth, int frameWidth, int i) {
    // Counts back from the close button, i = 2. With a client width of 1000, a frame of 4 and
    // buttons 20 wide, close spans 968 to 988, maximize 948 to 968 and minimize 928 to 948.
    const int right = clientWidth - frameWidth - 8 - (2 - i) * skin.captionButtonWidth;
    return Rect(right - skin.captionButtonWidth, skin.captionButtonTop, right,
                skin.captionButtonTop + skin.captionButtonHeight);
}

SFrameRect LabelClickArea(const SFrameRect& label) {
    return {label.left, label.top, label.right + 25, label.bottom};
}

short AdvertHeightForScreen(short skinValue, int screenHeight, bool firstLoad) {
    return firstLoad && screenHeight <= 600 ? short{80} : skinValue;
}

void DividePaneArea(short paneArea, const bool (&expanded)[kPaneCount], short barHeight,
                    short (&heights)[kPaneCount]) {
    const int b = paneArea;
    // An area of 600 with all panes expanded gives 240, 110 and 250.
    const int top = expanded[kPaneTop] ? b / 3 + 40 : barHeight;
    const int middle = expanded[kPaneMiddle] ? 3 * b / 12 - 40 : barHeight;
    heights[kPaneTop] = static_cast<short>(std::max(0, top));
    heights[kPaneMiddle] = static_cast<short>(std::max(0, middle));
    // Subtracts the heights already raised to 0, and takes the rest whether or not pane 2 is
    // expanded. The three add up to the area unless the first two exceed it: an area of 30 gives
    // 50, 0 and 0.
    heights[kPaneBottom] =
        static_cast<short>(std::max(0, b - heights[kPaneTop] - heights[kPaneMiddle]));
}

STableFrameLayout LayoutTableFrame(const STableFrameSkin& skin, const STableFrameInput& in) {
    STableFrameLayout out;
    out.paneAreaHeight = PaneAreaHeight(skin, in.cy);
    // The right edge also starts the right column. ReleaseFrame solves this same sum for the
    // column width after a vertical drag, so a change here needs its counterpart there.
    out.tableArea =
        Rect(in.x + skin.tableLeft, in.y + skin.tableTop,
             in.x + skin.tableLeft + in.cx - in.columnWidth, in.y + in.cy - skin.bottomMargin);

    int top = in.y + skin.columnTop + skin.advertGap + skin.advertHeight;
    const int left = out.tableArea.right;
    const int right = in.x + in.cx - skin.rightMargin;
    for (int i = 0; i < kPaneCount; ++i) {
        // The heights come from the input, not from paneAreaHeight computed above. Each pane
        // starts at the bottom of the one before, which sets up the shared borders that expanding,
        // collapsing and dragging rely on.
        out.panes[i] = RectOfSize(left, top, right - left, in.paneHeights[i]);
        out.bars[i] = PaneBarRect(skin, out.panes[i], in.barHeight);
        top = out.panes[i].bottom;
    }

    const SFrameRect& pane0 = out.panes[kPaneTop];
    const int advertLeft = pane0.left + skin.columnInsetLeft;
    const int advertTop = in.y + skin.columnTop + skin.advertGap;
    // Ends where pane 0 starts, which makes it exactly advertHeight high when that is not
    // negative.
    out.advert = Rect(advertLeft, advertTop, pane0.right - skin.columnInsetRight, pane0.top);

    const SSplitterZones zones = SplitterZonesOf(skin, out.tableArea, out.panes, in.barHeight);
    out.upperSplitter = zones.upper;
    out.lowerSplitter = zones.lower;
    out.verticalSplitter = zones.vertical;

    for (int i = 0; i < 3; ++i)
        out.captionButtons[i] = CaptionButtonRect(skin, in.cx, in.frameWidth, i);

    const int t = out.tableArea.right;
    const int labelTop = in.y + skin.tableTop + skin.labelOffset;
    // The click areas reach 25 pixels further right. The settings area then ends at t - 85, short
    // of the exit label at t - 74, so the two don't overlap.
    out.exitLabel = RectOfSize(t - 74, labelTop, 24, 24);
    out.settingsLabel = RectOfSize(t - 134, labelTop, 24, 24);
    out.buttonRow =
        RectOfSize(in.x + skin.buttonRowLeft + skin.buttonRowExtraLeft, labelTop, 96, 24);

    // Half of the spare room goes on each side: 300 pixels of room and a strip of 200 give an
    // offset of 50. A strip wider than the room gets a negative offset and sticks out on both
    // sides.
    const int setupLeft = t + (in.x + in.cx - skin.rightMargin - t - in.setupStrip.width) / 2;
    out.setupStrip =
        RectOfSize(setupLeft, skin.setupStripTop, in.setupStrip.width, in.setupStrip.height);
    const int stripRight = in.cx - in.frameWidth - 8;
    out.captionStrip = RectOfSize(stripRight - in.captionStrip.width, skin.captionButtonTop,
                                  in.captionStrip.width, in.captionStrip.height);
    return out;
}
