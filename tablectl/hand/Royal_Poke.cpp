// CRoyal_Poke: faces, same-rank rule and ordering of the royal style.
#include "Royal_Poke.h"

#include "CardOrder.h"
#include "SortSettings.h"

// Adds two faces, a limit on same-rank selection and its own card order to the value style,
// passing other cases to the base class.
CRoyal_Poke::CRoyal_Poke() { g_bSortWithColor = 0; }

CCardFace CRoyal_Poke::GetFace(const card& c) const {
    switch (static_cast<int16_t>(c.m_nColor)) {
        // Colours 6 and 7 take columns 3 and 2, in that reversed order, beside columns 0 and 1
        // that CCommPoke::GetFace gives colours 4 and 5.
        case 6:
            return CCardFace{EHandSheet::kFaces, 3, 4};
        case 7:
            return CCardFace{EHandSheet::kFaces, 2, 4};
        default:
            return CValue_Seperator_Poke::GetFace(c);
    }
}

void CRoyal_Poke::SelectSameRank(int16_t index, int16_t limit) {
    if (IsValidIndex(index) && static_cast<int16_t>(m_vecCards[index].m_nValue) >= 17) return;
    CValue_Seperator_Poke::SelectSameRank(index, limit);
}

void CRoyal_Poke::Sort() {
    const CSortSettings settings = CurrentSortSettings();
    SortBy([&settings](const card& a, const card& b) { return RoyalPrecedes(a, b, settings); });
}
