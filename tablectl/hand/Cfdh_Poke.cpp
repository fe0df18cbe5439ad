// CCfdh_Poke: orders 17 and up, the main rank, the twos, then the ace down to the three.
#include "Cfdh_Poke.h"

#include "CardOrder.h"

void CCfdh_Poke::Sort() {
    const CSortSettings settings = CurrentSortSettings();
    SortBy([&settings](const card& a, const card& b) { return CfdhPrecedes(a, b, settings); });
}
