// CWind_Poke: the suit-grouped style with fixed trumps 2, 3 and 5 besides the main rank (type 8).
#pragma once

#include "Color_Seperator_Poke.h"

// Creating one sets the process-wide main rank to 2. Its trumps are ranked by the process-wide
// wind order, which CPokeHand::SetTrumpSuit rebuilds.
class CWind_Poke : public CColor_Seperator_Poke {
public:
    CWind_Poke();

    bool IsTrump(int16_t color, int16_t value) const override;
    void Sort() override;
};
