// CTractorHandStorage: a stored hand with the further fields of the framework's other card games.
#pragma once

#include <cstdint>
#include <vector>

#include "HandStorage.h"

// This game never fills the further fields; they are stored and loaded in their order.
class CTractorHandStorage : public CHandStorage {
public:
    // The hand, then the four values, the card list and the seat-card entries. Loading appends
    // the lists and, like the hand, takes nothing when any of it cannot be read.
    bool Serialize(CArchive& archive) override;

    int16_t m_nValues[4] = {};
    std::vector<card> m_cards;
    std::vector<CSeatCards> m_seatCards;

private:
    void SerializeTractor(CArchive& archive);
};
