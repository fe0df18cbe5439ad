// Identical cards counted together, and the two orders in which the rules keep cards and groups.
#pragma once

#include "Card.h"

#include <cstdint>
#include <vector>

// One distinct card of a hand or a play with the number of such cards (several decks).
struct cardgroup {
    int32_t m_nColor;
    int32_t m_nValue;
    int32_t m_nCount;
};

// A group of `count` cards equal to `c`; lets the card/group tests take either.
inline cardgroup ToGroup(const card& c, int32_t count = 1) {
    return cardgroup{c.m_nColor, c.m_nValue, count};
}

// Descending order: higher colour first (spades, hearts, clubs, diamonds), then higher value.
// The hand is kept in it whenever it is sorted, and every group list is sorted in it.
bool IsBeforeDescending(int32_t colorA, int32_t valueA, int32_t colorB, int32_t valueB);
void SortDescending(std::vector<card>& cards);
void SortDescending(std::vector<cardgroup>& groups);

// Ascending order: the exact reverse; only the automatic choice uses it (lowest pair first).
void SortAscending(std::vector<cardgroup>& groups);

// Appends `group.m_nCount` cards of the group's colour and value; the jokers (17, 18) always get
// their own colours 4 and 5.
void ExpandGroup(const cardgroup& group, std::vector<card>& out);

// The one exposable card of each colour: diamonds jack, clubs ten, hearts ace, spades queen.
bool IsExposableCard(int32_t color, int32_t value);
constexpr int32_t kExposableValue[kColorCount] = {11, 10, 14, 12};

// True when `color` indexes the per-colour tables (0..3).
inline bool IsRealColor(int32_t color) { return color >= 0 && color < kColorCount; }
