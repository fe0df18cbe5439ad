// CMix_Poke: suit groups with face-down cards among face-up ones, painted without raise (type 9).
#pragma once

#include "CommPoke.h"

// A card whose colour or value is -1 is painted from the card back. Selected cards are painted
// level with the others, although the selection and the hit test still treat them as raised.
class CMix_Poke : public CCommPoke {
public:
    std::vector<CHandDrawItem> GetDrawList(HandPoint origin) const override;
};
