// The owner-drawn menu's decisions, free of Win32: item sizes, how an item is filled and which
// text colour it takes for the parts the system asks to draw, where the check mark, the text and
// the separator line go.
#pragma once

struct SMenuItemSize {
    int width = 0;
    int height = 0;
};

// Separators (command id 0) are 10 pixels high whatever the item size is.
constexpr int kMenuSeparatorHeight = 10;
SMenuItemSize MeasureMenuItem(unsigned commandId, int itemWidth, int itemHeight);

enum class EMenuFill { None, Background, Highlight };
enum class EMenuTextColour { Unchanged, GreyText, MenuText, HighlightText };

struct SMenuItemPaint {
    EMenuFill fill = EMenuFill::None;
    EMenuTextColour text = EMenuTextColour::Unchanged;
};

// The fill and text colour of a non-separator item: disabled items on the background in grey;
// otherwise a whole-item draw on the background, a selected item (whole or selection drawn) in
// the highlight colours, an item whose selection went away on the background again.
SMenuItemPaint ChooseMenuItemPaint(bool disabled, bool selected, bool drawEntire,
                                   bool selectChanged);

// Where an item's check mark and text go, from the item's left edge.
struct SMenuTextLayout {
    bool checkMark = false;  // "√" centred in the column [0, kMenuCheckColumn)
    int textLeft = 0;
};
constexpr int kMenuCheckColumn = 20;
SMenuTextLayout LayoutMenuText(bool checked);

// The separator line: a 3D rectangle 2 pixels high from 2 pixels inside the left edge to 2 inside
// the right edge, at the vertical middle of the item.
struct SMenuSeparatorLine {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 2;
};
SMenuSeparatorLine PlanMenuSeparator(int left, int top, int right, int bottom);
