// CValue_Seperator_Poke: groups by runs of equal values.
#include "Value_Seperator_Poke.h"

#include "SortSettings.h"

#include <cstddef>
#include <cstdlib>

// Groups the hand by runs of equal values and turns the number of runs between two cards into
// gaps. Creating the style also sets the shared trump suit to 0. The lookup finds the first run of
// a value, so equal values must lie side by side.
CValue_Seperator_Poke::CValue_Seperator_Poke() {
    g_nTrumpSuit = 0;
    m_nGroupGap = 6;
}

void CValue_Seperator_Poke::BuildGroups() {
    m_vecValueGroups.clear();
    // The list stays empty when gaps are off, which makes the group count 0.
    if (m_vecCards.empty() || !m_bSeparate) return;
    for (const card& c : m_vecCards) {
        const int16_t value = static_cast<int16_t>(c.m_nValue);
        if (m_vecValueGroups.empty() || m_vecValueGroups.back() != value) {
            m_vecValueGroups.push_back(value);
        }
    }
}

int16_t CValue_Seperator_Poke::GetGroupOf(int16_t value) const {
    for (std::size_t i = 0; i < m_vecValueGroups.size(); ++i) {
        if (m_vecValueGroups[i] == value) return static_cast<int16_t>(i);
    }
    return -1;
}

int16_t CValue_Seperator_Poke::GetGroupCount() const {
    return static_cast<int16_t>(m_vecValueGroups.size());
}

int16_t CValue_Seperator_Poke::GetGroupDistance(int16_t i, int16_t j) const {
    if (!m_bSeparate || !IsValidIndex(i) || !IsValidIndex(j)) return 0;
    const int16_t a = static_cast<int16_t>(m_vecCards[i].m_nValue);
    const int16_t b = static_cast<int16_t>(m_vecCards[j].m_nValue);
    if (a == b) return 0;
    // Values 14, 14, 9, 7 give groups 14, 9, 7, so cards 0 and 3 are two groups apart.
    return static_cast<int16_t>(std::abs(GetGroupOf(a) - GetGroupOf(b)));
}
