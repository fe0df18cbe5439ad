// CThree_Five_Poke1: builds the three-five order with the fives at the top.
#include "Three_Five_Poke1.h"

#include "SortSettings.h"

void CThree_Five_Poke1::BuildTrumpOrder() { BuildThreeFiveOrderOnce(true); }
