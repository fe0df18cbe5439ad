// CThree_Five_Poke: the suit-grouped style with fixed trumps 2, 3 and 5 (poke type 3).
#pragma once

#include "Color_Seperator_Poke.h"

// Creating one sets the process-wide main rank to 3. Trumps are ranked by the process-wide
// three-five order, which the first three-five hand to sort builds for the whole process.
class CThree_Five_Poke : public CColor_Seperator_Poke {
public:
    CThree_Five_Poke();

    bool IsTrump(int16_t color, int16_t value) const override;
    void Sort() override;

protected:
    virtual void BuildTrumpOrder();
    // Poke type 11: fives above the jokers.
    virtual bool AreFivesAboveJokers() const { return false; }
};
