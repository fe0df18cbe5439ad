// CRealJoke_Poke: value groups; a colour-6 card shows the card it stands for (poke type 10).
#pragma once

#include "Value_Seperator_Poke.h"

// Creating one also sets the process-wide sort-with-colour flag to 0.
class CRealJoke_Poke : public CValue_Seperator_Poke {
public:
    CRealJoke_Poke();

    CCardFace GetFace(const card& c) const override;

private:
    // The card a colour-6 card stands for; nothing sets it, so such a card shows face down.
    int32_t m_nJokeColor = -1;
    int32_t m_nJokeValue = -1;
};
