// Skin values of the frame's native tests: the default skins' sizes and a second set with other
// margins, insets and bars.
#pragma once

#include "TableFrameLayout.h"

// The sizes both default skin libraries carry.
inline STableFrameSkin DefaultSkinSizes() {
    STableFrameSkin s;
    s.tableTop = 28;
    s.columnTop = 28;
    s.titleHeight = 28;
    s.tableLeft = 6;
    s.bottomMargin = 6;
    s.rightMargin = 6;
    s.columnInsetLeft = 6;
    s.advertGap = 4;
    s.columnInsetRight = 6;
    s.spaceBelowPanes = 4;
    s.advertHeight = 100;
    s.captionButtonTop = 6;
    s.captionButtonWidth = 16;
    s.captionButtonHeight = 16;
    s.setupStripTop = 3;
    return s;
}

// The frame's reference values: 1000 x 700 gives the table area (5, 30, 705, 695).
inline STableFrameSkin ReferenceSkin() {
    STableFrameSkin s;
    s.tableLeft = 5;
    s.tableTop = 30;
    s.bottomMargin = 5;
    s.rightMargin = 5;
    s.columnTop = 30;
    s.advertGap = 2;
    s.advertHeight = 100;
    s.spaceBelowPanes = 3;
    s.titleHeight = 25;
    s.columnInsetLeft = 4;
    s.columnInsetRight = 3;
    s.captionButtonTop = 4;
    s.captionButtonWidth = 20;
    s.captionButtonHeight = 18;
    s.buttonRowLeft = 10;
    s.buttonRowExtraLeft = 7;
    s.labelOffset = 10;
    s.setupStripTop = 5;
    return s;
}
