// CRoyal_Poke: value groups with extra faces for colours 6 and 7 (poke type 12).
#pragma once

#include "Value_Seperator_Poke.h"

// Creating one also sets the process-wide sort-with-colour flag to 0.
class CRoyal_Poke : public CValue_Seperator_Poke {
public:
    CRoyal_Poke();

    CCardFace GetFace(const card& c) const override;
    // A click on a card of value 17 or more changes only that card.
    void SelectSameRank(int16_t index, int16_t limit) override;
    void Sort() override;
};
