// CCfdh_Poke: value groups ordered by value only, the two ranks above the ace (poke type 15).
#pragma once

#include "Value_Seperator_Poke.h"

class CCfdh_Poke : public CValue_Seperator_Poke {
public:
    void Sort() override;
};
