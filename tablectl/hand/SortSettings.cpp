// The process-wide sort settings and trump orders, and how the trump orders are built.
#include "SortSettings.h"

// Holds the settings and trump orders shared by the hands of the process, and builds the orders as
// plain lists in which a later place means a higher trump. Sorting works from a snapshot of the
// three settings, while the orders are read from the globals themselves.
int16_t g_nMainRank = 2;
int16_t g_nTrumpSuit = -1;
int32_t g_bSortWithColor = 1;

std::vector<int16_t> g_vecWindOrder;
std::vector<int16_t> g_vecThreeFiveOrder;
bool g_bThreeFiveOrderBuilt = false;

CSortSettings CurrentSortSettings() {
    return CSortSettings{g_nMainRank, g_nTrumpSuit, g_bSortWithColor};
}

void ResetSortSettings() {
    g_nMainRank = 2;
    g_nTrumpSuit = -1;
    g_bSortWithColor = 1;
    g_vecWindOrder.clear();
    g_vecThreeFiveOrder.clear();
    g_bThreeFiveOrderBuilt = false;
}

static bool IsFixedTrumpValue(int16_t value) { return value == 2 || value == 3 || value == 5; }

void RebuildWindOrder(int16_t mainRank) {
    std::vector<int16_t>& order = g_vecWindOrder;
    order.clear();
    for (int16_t value = 2; value <= 14; ++value) {
        if (!IsFixedTrumpValue(value) && value != mainRank) order.push_back(value);
    }
    // A doubled value: the second copy is the trump suit's card of that value.
    for (int16_t value : {2, 3, 5}) {
        if (value != mainRank) order.insert(order.end(), 2, value);
    }
    // The main rank was left out of both loops above, so it appears only here, just below 17 and
    // 18.
    order.insert(order.end(), 2, mainRank);
    order.push_back(17);
    order.push_back(18);
    // Main rank 2 gives 10 single values, 3 and 5 doubled, the rank twice, then 17 and 18: 18
    // entries, and 20 makes 19. Main rank 4 gives 9 + 6 + 2 + 2 = 19 and needs no extra entry.
    if (order.size() == 18) order.push_back(20);
}

void BuildThreeFiveOrderOnce(bool fivesAboveJokers) {
    // The first caller's choice holds: later calls return here whatever they pass, until
    // ResetSortSettings clears the flag.
    if (g_bThreeFiveOrderBuilt) return;
    std::vector<int16_t>& order = g_vecThreeFiveOrder;
    order.clear();
    for (int16_t value = 2; value <= 14; ++value) {
        if (!IsFixedTrumpValue(value)) order.push_back(value);
    }
    if (fivesAboveJokers) {
        order.insert(order.end(), {2, 2, 3, 3, 17, 18, 5, 5});
    } else {
        order.insert(order.end(), {2, 2, 3, 3, 5, 5, 17, 18});
    }
    g_bThreeFiveOrderBuilt = true;
}
