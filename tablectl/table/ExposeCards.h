// The four special cards among a selection: the counts by colour, and the entries the 亮牌
// click reports.
#pragma once

#include "Card.h"

#include <array>
#include <cstdint>

// counts[colour] for the diamonds jack, clubs ten, hearts ace and spades queen.
void CountExposeCards(int16_t n, const card* cards, int16_t counts[4]);

// Entry i is {i, count} for each colour with a count of 1 or more, else {-1, 0}.
std::array<exposeinfo, 4> ExposeEntries(int16_t n, const card* cards);
