// CNmgA_Poke: the trump ace's own group, its faces, same-rank rule and ordering.
#include "NmgA_Poke.h"

#include "CardOrder.h"
#include "SortSettings.h"

#include <cstdlib>

// Splits the trump suit's ace from the other aces when grouping, measuring gaps and spreading a
// selection. The base constructor has already set the trump suit to 0, so that suit's ace is the
// special one until the setting changes. Grouping walks the cards in hand order and relies on Sort
// having put the trump ace first; the distance rule then looks positions up in the resulting list.
CNmgA_Poke::CNmgA_Poke() { g_bSortWithColor = 0; }

bool CNmgA_Poke::IsTrumpAce(const card& c) const {
    return static_cast<int16_t>(c.m_nValue) == 14 &&
           static_cast<int16_t>(c.m_nColor) == g_nTrumpSuit;
}

CCardFace CNmgA_Poke::GetFace(const card& c) const {
    const int16_t color = static_cast<int16_t>(c.m_nColor);
    // Colours 4 to 15 take columns 0 to 11 of the fifth row, whatever the value.
    if (color >= 4 && color <= 15) {
        return CCardFace{EHandSheet::kFaces, static_cast<int16_t>(color - 4), 4};
    }
    return CValue_Seperator_Poke::GetFace(c);
}

void CNmgA_Poke::BuildGroups() {
    m_vecValueGroups.clear();
    if (m_vecCards.empty() || !m_bSeparate) return;
    bool groupOfTrumpAce = false;
    for (const card& c : m_vecCards) {
        const int16_t value = static_cast<int16_t>(c.m_nValue);
        // Equal values normally share a group, but the first other ace after a trump ace opens a
        // new one: trump ace, plain ace, 13 gives 14, 14, 13. Two trump aces stay together.
        const bool startsGroup = m_vecValueGroups.empty() || m_vecValueGroups.back() != value ||
                                 (groupOfTrumpAce && !IsTrumpAce(c));
        if (startsGroup) {
            m_vecValueGroups.push_back(value);
            groupOfTrumpAce = IsTrumpAce(c);
        }
    }
}

int CNmgA_Poke::GroupPositionOf(const card& c) const {
    const std::vector<int16_t>& groups = m_vecValueGroups;
    const int trumpAcePosition = (!groups.empty() && groups[0] == 14) ? 0 : -1;
    if (IsTrumpAce(c)) return trumpAcePosition;
    const int16_t value = static_cast<int16_t>(c.m_nValue);
    if (value == 14) {
        // The last group of aces after the first one, else the first.
        const int first = GetGroupOf(14);
        int lastAfterFirst = -1;
        for (int k = first + 1; first >= 0 && k < static_cast<int>(groups.size()); ++k) {
            if (groups[k] == 14) lastAfterFirst = k;
        }
        // With groups 14, 14, 13 a plain ace gets position 1; with 14, 13 it gets 0.
        return lastAfterFirst >= 0 ? lastAfterFirst : trumpAcePosition;
    }
    return GetGroupOf(value);
}

int16_t CNmgA_Poke::GetGroupDistance(int16_t i, int16_t j) const {
    if (!m_bSeparate || !IsValidIndex(i) || !IsValidIndex(j)) return 0;
    const card& a = m_vecCards[i];
    const card& b = m_vecCards[j];
    const int16_t value = static_cast<int16_t>(a.m_nValue);
    if (value == static_cast<int16_t>(b.m_nValue)) {
        const bool eitherTrumpSuit = static_cast<int16_t>(a.m_nColor) == g_nTrumpSuit ||
                                     static_cast<int16_t>(b.m_nColor) == g_nTrumpSuit;
        // Only a pair of aces with a trump suit card among them can be apart despite equal values;
        // two trump aces then still measure 0.
        if (value != 14 || !eitherTrumpSuit) return 0;
    }
    return static_cast<int16_t>(std::abs(GroupPositionOf(a) - GroupPositionOf(b)));
}

void CNmgA_Poke::SelectSameRank(int16_t index, int16_t limit) {
    if (IsValidIndex(index) && IsTrumpAce(m_vecCards[index])) return;
    CValue_Seperator_Poke::SelectSameRank(index, limit);
}

void CNmgA_Poke::Sort() {
    const CSortSettings settings = CurrentSortSettings();
    SortBy([&settings](const card& a, const card& b) { return NmgAPrecedes(a, b, settings); });
}
