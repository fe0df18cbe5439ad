// CValue_Seperator_Poke: the hand style grouped by value (poke type 2) and base of its variants.
#pragma once

#include "CommPoke.h"

#include <vector>

// Creating one sets the process-wide trump suit to 0. Groups are runs of equal values in
// display order; the trump suit plays no part.
class CValue_Seperator_Poke : public CCommPoke {
public:
    CValue_Seperator_Poke();

    void BuildGroups() override;
    int16_t GetGroupOf(int16_t value) const override;
    int16_t GetGroupCount() const override;
    int16_t GetGroupDistance(int16_t i, int16_t j) const override;

    const std::vector<int16_t>& GetValueGroups() const { return m_vecValueGroups; }

protected:
    std::vector<int16_t> m_vecValueGroups;  // values of the groups in display order
};
