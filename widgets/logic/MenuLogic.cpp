// Owner-drawn menu sizes, colours and layout.
#include "MenuLogic.h"

// Works out sizes, colours and positions for menu items from plain values, keeping no state
// between calls.
SMenuItemSize MeasureMenuItem(unsigned commandId, int itemWidth, int itemHeight) {
    return SMenuItemSize{itemWidth, commandId == 0 ? kMenuSeparatorHeight : itemHeight};
}

SMenuItemPaint ChooseMenuItemPaint(bool disabled, bool selected, bool drawEntire,
                                   bool selectChanged) {
    SMenuItemPaint paint;
    // Disabled wins over selection, so such an item never gets the highlight.
    if (disabled) return SMenuItemPaint{EMenuFill::Background, EMenuTextColour::GreyText};
    if (drawEntire) paint = SMenuItemPaint{EMenuFill::Background, EMenuTextColour::MenuText};
    // Overrides the whole-item choice above, so the order of these tests matters.
    if (selected && (drawEntire || selectChanged))
        paint = SMenuItemPaint{EMenuFill::Highlight, EMenuTextColour::HighlightText};
    if (!selected && selectChanged)
        paint = SMenuItemPaint{EMenuFill::Background, EMenuTextColour::MenuText};
    // Still None and Unchanged when neither drawing flag is set.
    return paint;
}

SMenuTextLayout LayoutMenuText(bool checked) {
    return checked ? SMenuTextLayout{true, kMenuCheckColumn} : SMenuTextLayout{false, 10};
}

SMenuSeparatorLine PlanMenuSeparator(int left, int top, int right, int bottom) {
    SMenuSeparatorLine line;
    line.x = left + 2;
    line.width = right - left - 4;
    // For top 0 and bottom 10 this gives 4, so the line fills rows 4 and 5.
    line.y = top + (bottom - top) / 2 - 1;
    return line;
}
