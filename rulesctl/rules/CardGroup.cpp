// The descending and ascending orders of cards and groups, and group expansion.
#include "CardGroup.h"

#include <algorithm>

// Equal pairs compare false both ways, as std::sort requires; >= would break that.
bool IsBeforeDescending(int32_t colorA, int32_t valueA, int32_t colorB, int32_t valueB) {
    if (colorA != colorB) return colorA > colorB;
    return valueA > valueB;
}

void SortDescending(std::vector<card>& cards) {
    std::sort(cards.begin(), cards.end(), [](const card& a, const card& b) {
        return IsBeforeDescending(a.m_nColor, a.m_nValue, b.m_nColor, b.m_nValue);
    });
}

void SortDescending(std::vector<cardgroup>& groups) {
    std::sort(groups.begin(), groups.end(), [](const cardgroup& a, const cardgroup& b) {
        return IsBeforeDescending(a.m_nColor, a.m_nValue, b.m_nColor, b.m_nValue);
    });
}

void SortAscending(std::vector<cardgroup>& groups) {
    std::sort(groups.begin(), groups.end(), [](const cardgroup& a, const cardgroup& b) {
        // Swapping the arguments keeps the order strict; negating the result would put equal
        // groups before each other.
        return IsBeforeDescending(b.m_nColor, b.m_nValue, a.m_nColor, a.m_nValue);
    });
}

void ExpandGroup(const cardgroup& group, std::vector<card>& out) {
    int32_t color = group.m_nColor;
    if (group.m_nValue == 17)
        color = 4;
    else if (group.m_nValue == 18)
        color = 5;
    // Appends without clearing out; a count of zero adds nothing. A group {0, 17, 2} yields two
    // cards {4, 17}.
    for (int32_t i = 0; i < group.m_nCount; ++i) out.push_back(card{color, group.m_nValue});
}

bool IsExposableCard(int32_t color, int32_t value) {
    // The colour test comes first because the jokers' colours 4 and 5 would index past the table.
    return IsRealColor(color) && kExposableValue[color] == value;
}
