// Owner-drawn menu sizes, colours and layout.
#include "MenuLogic.h"

#include <gtest/gtest.h>

// Checks the numbers and colour choices used to draw menu items, without a menu or a device
// context. Item id 0 is measured as a separator: its height is fixed at 10 while its width stays
// as given. The other tests cover the choice of colours and the positions inside an item.
TEST(MenuLogic, SeparatorsAreTenPixelsHighWhateverTheItemSize) {
    EXPECT_EQ(50, MeasureMenuItem(7, 50, 30).width);
    EXPECT_EQ(30, MeasureMenuItem(7, 50, 30).height);
    EXPECT_EQ(10, MeasureMenuItem(0, 50, 30).height);
    EXPECT_EQ(10, MeasureMenuItem(0, 120, 44).height);
    EXPECT_EQ(120, MeasureMenuItem(0, 120, 44).width);
}

TEST(MenuLogic, FillAndTextColourFollowTheDrawRequest) {
    using F = EMenuFill;
    using T = EMenuTextColour;
    // Disabled is decided before selected, so the first row stays grey on the plain background.
    // With neither a full redraw nor a selection change, nothing is filled and the text colour is
    // kept.
    const struct {
        bool disabled, selected, entire, selectChanged;
        F fill;
        T text;
    } cases[] = {
        {true, true, true, false, F::Background, T::GreyText},
        {false, false, true, false, F::Background, T::MenuText},
        {false, true, true, false, F::Highlight, T::HighlightText},
        {false, true, false, true, F::Highlight, T::HighlightText},
        {false, false, false, true, F::Background, T::MenuText},
        {false, false, false, false, F::None, T::Unchanged},  // focus only
    };
    for (const auto& c : cases) {
        const SMenuItemPaint paint =
            ChooseMenuItemPaint(c.disabled, c.selected, c.entire, c.selectChanged);
        EXPECT_EQ(c.fill, paint.fill) << c.disabled << c.selected << c.entire << c.selectChanged;
        EXPECT_EQ(c.text, paint.text);
    }
}

TEST(MenuLogic, CheckMarkColumnAndSeparatorLine) {
    EXPECT_TRUE(LayoutMenuText(true).checkMark);
    EXPECT_EQ(20, LayoutMenuText(true).textLeft);
    EXPECT_FALSE(LayoutMenuText(false).checkMark);
    EXPECT_EQ(10, LayoutMenuText(false).textLeft);
    // The line is inset 2 pixels at both ends, 50 - 4 = 46. At 34 to 36 it leaves 4 pixels free
    // above and below.
    const SMenuSeparatorLine line = PlanMenuSeparator(0, 30, 50, 40);
    EXPECT_EQ(2, line.x);
    EXPECT_EQ(46, line.width);
    EXPECT_EQ(34, line.y);
    EXPECT_EQ(2, line.height);
}
