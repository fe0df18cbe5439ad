// The poke types the table control passes to a hand's Init, each naming one hand style.
#pragma once

#include <cstdint>

// Passed by the host through InitTable / InitTable_Avact; any other number makes the suit style.
enum : int16_t {
    kPokeTypeColorSeperator = 1,  // suit groups, trump suit first (the pig game)
    kPokeTypeValueSeperator = 2,
    kPokeTypeThreeFive = 3,
    kPokeTypeWind = 8,
    kPokeTypeMix = 9,
    kPokeTypeRealJoke = 10,
    kPokeTypeThreeFive1 = 11,
    kPokeTypeRoyal = 12,
    kPokeTypeNmgA = 14,
    kPokeTypeCfdh = 15,
};
