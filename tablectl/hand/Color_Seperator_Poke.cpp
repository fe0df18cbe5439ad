// CColor_Seperator_Poke: the same-rank rule of the suit-grouped style.
#include "Color_Seperator_Poke.h"

// Colour and value must both match. Only cards to the right of the clicked one are affected, and a
// limit of 3 adds at most two.
void CColor_Seperator_Poke::SelectSameRank(int16_t index, int16_t limit) {
    SelectFollowers(index, limit, [](const card& clicked, const card& other) {
        return static_cast<int16_t>(other.m_nColor) == static_cast<int16_t>(clicked.m_nColor) &&
               static_cast<int16_t>(other.m_nValue) == static_cast<int16_t>(clicked.m_nValue);
    });
}
