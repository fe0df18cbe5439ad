// CNmgA_Poke: value groups with the trump suit's ace first, in a group of its own (poke type 14).
#pragma once

#include "Value_Seperator_Poke.h"

// Creating one also sets the process-wide sort-with-colour flag to 0.
class CNmgA_Poke : public CValue_Seperator_Poke {
public:
    CNmgA_Poke();

    CCardFace GetFace(const card& c) const override;
    void BuildGroups() override;
    int16_t GetGroupDistance(int16_t i, int16_t j) const override;
    // A click on the trump suit's ace changes only that card.
    void SelectSameRank(int16_t index, int16_t limit) override;
    void Sort() override;

private:
    bool IsTrumpAce(const card& c) const;
    // The group position the distance rule gives a card.
    int GroupPositionOf(const card& c) const;
};
