// CThree_Five_Poke: the three-five trump test, order and ordering.
#include "Three_Five_Poke.h"

#include "CardOrder.h"
#include "SortSettings.h"

CThree_Five_Poke::CThree_Five_Poke() { g_nMainRank = 3; }

// The main rank does not make a trump here, although the ordering counts it (IsWindTrump).
bool CThree_Five_Poke::IsTrump(int16_t color, int16_t value) const {
    return color == g_nTrumpSuit || value == 2 || value == 3 || value == 5 || value == 17 ||
           value == 18;
}

void CThree_Five_Poke::BuildTrumpOrder() { BuildThreeFiveOrderOnce(false); }

void CThree_Five_Poke::Sort() {
    BuildTrumpOrder();
    const CSortSettings settings = CurrentSortSettings();
    const bool fivesAboveJokers = AreFivesAboveJokers();
    SortBy([&settings, fivesAboveJokers](const card& a, const card& b) {
        return ThreeFivePrecedes(a, b, settings, g_vecThreeFiveOrder, fivesAboveJokers);
    });
}
