// The card records both controls and the game program exchange: one card, one exposed card kind.
#pragma once

#include <cstdint>

// One playing card. m_nColor: 0 diamonds, 1 clubs, 2 hearts, 3 spades (4 and 5 only for jokers,
// which this game never deals). m_nValue: 2 to 14, jack 11, queen 12, king 13, ace 14.
// The type libraries declare the same record; their generated headers use this definition.
struct card {
    int32_t m_nColor;
    int32_t m_nValue;
};

// One exposed card kind: the colour of the exposed card (-1 none) and a count; a count above 0
// means that colour's exposable card is exposed.
struct exposeinfo {
    int16_t m_nColor;
    int16_t m_nExpose;
};

static_assert(sizeof(card) == 8, "card is two 32-bit integers on every interface");
static_assert(sizeof(exposeinfo) == 4, "exposeinfo is two 16-bit integers on every interface");

// Card colours.
enum : int32_t {
    kColorDiamonds = 0,
    kColorClubs = 1,
    kColorHearts = 2,
    kColorSpades = 3,
};
// Number of real colours; colour codes outside 0..kColorCount-1 index nothing.
constexpr int kColorCount = 4;
