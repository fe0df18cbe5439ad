// The selection handed to the host as a safe array of 16-bit indexes, in selection order.
#include "SelectedIndexes.h"
#include "SortSettings.h"

#include <gtest/gtest.h>

#include <oleauto.h>

#include <vector>

namespace {

std::vector<SHORT> Elements(const VARIANT& v) {
    std::vector<SHORT> elements;
    if (V_VT(&v) != (VT_ARRAY | VT_I2)) return elements;
    SAFEARRAY* array = V_ARRAY(&v);
    LONG lower = -1;
    LONG upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    EXPECT_EQ(1u, SafeArrayGetDim(array));
    EXPECT_EQ(0, lower);
    for (LONG i = lower; i <= upper; ++i) {
        SHORT value = 0;
        SafeArrayGetElement(array, &i, &value);
        elements.push_back(value);
    }
    return elements;
}

TEST(SelectedIndexesTest, SelectionOrderOrEmpty) {
    ResetSortSettings();
    CPokeHand hand;
    hand.Init(1, 13, 15, 25, 13 * 71, 5 * 96);
    hand.SetTrumpSuit(3);
    hand.SetMainRank(-1, 1);
    for (int16_t value : {14, 13, 12, 11}) hand.AddCard(value, 3);

    VARIANT v;
    V_VT(&v) = VT_I4;  // whatever it held is not read
    ASSERT_EQ(S_OK, GetSelectedIndexesVariant(hand, &v));
    EXPECT_EQ(VT_EMPTY, V_VT(&v));

    for (int16_t index : {2, 0, 1}) hand.GetStyle()->ToggleSelect(index);
    ASSERT_EQ(S_OK, GetSelectedIndexesVariant(hand, &v));
    EXPECT_EQ((std::vector<SHORT>{2, 0, 1}), Elements(v));
    VariantClear(&v);

    // Indexes left past the last card are not handed out.
    hand.RemoveCard(12, 3);
    hand.RemoveCard(11, 3);
    ASSERT_EQ(S_OK, GetSelectedIndexesVariant(hand, &v));
    EXPECT_EQ((std::vector<SHORT>{0, 1}), Elements(v));
    VariantClear(&v);

    EXPECT_EQ(E_POINTER, GetSelectedIndexesVariant(hand, nullptr));
    ResetSortSettings();
}

}  // namespace
