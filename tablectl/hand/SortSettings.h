// The process-wide sort settings every hand orders and groups its cards by.
#pragma once

#include <cstdint>
#include <vector>

// One copy per process, shared by all hands of all table controls: a change made through one
// table is taken by every other hand at its next sort.
extern int16_t g_nMainRank;       // cards of this value are trumps and sort first; -1 none
extern int16_t g_nTrumpSuit;      // a colour; 4 = trump group without a suit; -1 none, no groups
extern int32_t g_bSortWithColor;  // 1: suit first; 0: value first

// The trump orders of the wind and three-five styles: card values, lowest trump first.
// The wind order is rebuilt by CPokeHand::SetTrumpSuit; the three-five order is built once per
// process by the first three-five hand that sorts.
extern std::vector<int16_t> g_vecWindOrder;
extern std::vector<int16_t> g_vecThreeFiveOrder;
extern bool g_bThreeFiveOrderBuilt;

// A snapshot of the three settings, handed to the ordering rules.
struct CSortSettings {
    int16_t m_nMainRank;
    int16_t m_nTrumpSuit;
    int32_t m_bSortWithColor;
};

CSortSettings CurrentSortSettings();

// Puts every setting and trump order back to its start-up value (main rank 2, no trump suit,
// sort with colour, no orders). Used by tests, which share one process.
void ResetSortSettings();

// Rebuilds g_vecWindOrder for the main rank given.
void RebuildWindOrder(int16_t mainRank);

// Builds g_vecThreeFiveOrder unless it was built before in this process. fivesAboveJokers
// picks the order of poke type 11 (2, 2, 3, 3, 17, 18, 5, 5 at the top) over that of type 3.
void BuildThreeFiveOrderOnce(bool fivesAboveJokers);
