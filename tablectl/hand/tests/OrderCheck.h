// Test helper: checks a precedence rule for a strict weak ordering over a set of cards.
#pragma once

#include "Card.h"

#include <functional>
#include <string>
#include <vector>

// The cards a hand is given: the four suits from 2 to the ace, and jokers of colour 4 and 5
// with the values 17 and 18.
std::vector<card> DealtCards();

// Empty when `precedes` is a strict weak ordering over `cards` (irreflexive, asymmetric,
// transitive, with transitive incomparability); otherwise a description of the first fault.
std::string FindOrderFault(const std::vector<card>& cards,
                           const std::function<bool(const card&, const card&)>& precedes);
