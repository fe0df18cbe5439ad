// CColor_Seperator_Poke: the suit-grouped hand style of the pig game (poke type 1).
#pragma once

#include "CommPoke.h"

// The cards are grouped by suit, the trump group first. A click changes only the cards
// identical to the clicked one; with one pack that is the clicked card alone.
class CColor_Seperator_Poke : public CCommPoke {
public:
    // When the card is selected and limit > 0, at most limit - 1 identical cards are added.
    void SelectSameRank(int16_t index, int16_t limit) override;
};
