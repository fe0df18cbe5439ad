// CPlayRecord and CSeatCards: one play of a hand and one seat's cards of a trick, as the table
// driver keeps them for the trick history and a stored hand holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "Card.h"

class CArchive;

// One play: the hand and trick it belongs to, the server seat of the player and the cards played,
// in order. A play without cards is a record too (a seat that passed or a count of 0).
struct CPlayRecord {
    int16_t m_nHand = 0;
    int16_t m_nTrick = 0;
    int16_t m_nSeat = 0;
    std::vector<card> m_cards;

    // One play in a stored hand: hand, trick, seat, then the counted cards. Loading first
    // empties the cards; a failed load is the archive's to report (IsFailed).
    void Serialize(CArchive& archive);
};

// The cards one seat put into one trick.
struct CSeatCards {
    int16_t m_nSeat = 0;
    std::vector<card> m_cards;

    // One seat's entry in a stored hand: seat, then the counted cards (emptied first on loading).
    void Serialize(CArchive& archive);
};
