// The precedence rules by which the hand styles order their cards, as pure functions.
#pragma once

#include "Card.h"
#include "SortSettings.h"

#include <cstdint>
#include <vector>

// Each rule answers "does card a precede card b?" under the given settings. Cards for which
// neither precedes the other may end up in either order. The styles' Sort operations call
// these; the tests check each of them for a strict weak ordering.

// The rule of the base hand and of most styles (by value, by suit, by suit with a trump suit).
bool BasePrecedes(const card& a, const card& b, const CSortSettings& s);

// The wind trump test: the trump suit, or a value of 2, 3, 5, the main rank, 17 or 18. The
// ordering of the wind and three-five styles uses it.
bool IsWindTrump(const card& c, const CSortSettings& s);

// Rank of a trump card in the wind order: position of the first entry holding its value (a
// value not listed ranks above all), plus 1 for the trump suit's 2, 3, 5 or main-rank card.
int WindRank(const card& c, const CSortSettings& s, const std::vector<int16_t>& order);

// As WindRank, but the main rank earns no extra step (the three-five order).
int ThreeFiveRank(const card& c, const CSortSettings& s, const std::vector<int16_t>& order);

bool WindPrecedes(const card& a, const card& b, const CSortSettings& s,
                  const std::vector<int16_t>& windOrder);

// fivesAboveJokers: poke type 11, whose fives precede cards of value 17 and up.
bool ThreeFivePrecedes(const card& a, const card& b, const CSortSettings& s,
                       const std::vector<int16_t>& threeFiveOrder, bool fivesAboveJokers);

// By value only: 17 and up, the main rank, twos, then the ace down to the three.
bool CfdhPrecedes(const card& a, const card& b, const CSortSettings& s);

// The trump suit's ace, then 18, 17, threes, twos, then every other value from high to low.
bool NmgAPrecedes(const card& a, const card& b, const CSortSettings& s);

// 17 and up, the main rank, then by value, the higher colour first within a value.
bool RoyalPrecedes(const card& a, const card& b, const CSortSettings& s);
