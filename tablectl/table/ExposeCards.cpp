// Counting the special cards of a selection.
#include "ExposeCards.h"

// Counts the special card of each colour in a selection and turns the counts into entries to
// report. The colour indexes both the value table and the counts, so it is range-checked first.
// Null cards or an n of 0 or less leave four {-1, 0} entries.
void CountExposeCards(int16_t n, const card* cards, int16_t counts[4]) {
    static const int32_t kSpecialValue[4] = {11, 10, 14, 12};
    for (int k = 0; k < 4; ++k) counts[k] = 0;
    if (cards == nullptr) return;
    for (int16_t i = 0; i < n; ++i) {
        const card& c = cards[i];
        if (c.m_nColor >= 0 && c.m_nColor < 4 && c.m_nValue == kSpecialValue[c.m_nColor])
            ++counts[c.m_nColor];
    }
}

std::array<exposeinfo, 4> ExposeEntries(int16_t n, const card* cards) {
    int16_t counts[4];
    CountExposeCards(n, cards, counts);
    std::array<exposeinfo, 4> entries;
    for (int16_t i = 0; i < 4; ++i)
        entries[i] = counts[i] >= 1 ? exposeinfo{i, counts[i]} : exposeinfo{-1, 0};
    return entries;
}
