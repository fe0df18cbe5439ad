// CThree_Five_Poke1: the three-five style with the fives ranked above the jokers (poke type 11).
#pragma once

#include "Three_Five_Poke.h"

class CThree_Five_Poke1 : public CThree_Five_Poke {
protected:
    void BuildTrumpOrder() override;
    bool AreFivesAboveJokers() const override { return true; }
};
