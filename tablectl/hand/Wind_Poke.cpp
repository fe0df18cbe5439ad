// CWind_Poke: the wind trump test and ordering.
#include "Wind_Poke.h"

#include "CardOrder.h"
#include "SortSettings.h"

CWind_Poke::CWind_Poke() { g_nMainRank = 2; }

bool CWind_Poke::IsTrump(int16_t color, int16_t value) const {
    return IsWindTrump(card{color, value}, CurrentSortSettings());
}

// The settings are read once per sort, so one set of values governs the whole ordering, while the
// trump ranking comes straight from the process-wide wind order.
void CWind_Poke::Sort() {
    const CSortSettings settings = CurrentSortSettings();
    SortBy([&settings](const card& a, const card& b) {
        return WindPrecedes(a, b, settings, g_vecWindOrder);
    });
}
