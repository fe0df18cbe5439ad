// Creates the hand style for a poke type.
#pragma once

#include "CommPoke.h"

#include <cstdint>
#include <memory>

// Creating a style may change the process-wide sort settings (see each style's class).
// Gives null when there is no memory for it.
std::unique_ptr<CCommPoke> CreatePokeStyle(int16_t pokeType);
