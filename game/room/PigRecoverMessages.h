// The pig game's recovery messages 641, 643 and 647, which rebuild a running table after a
// reconnection: their wire bodies read into host-order records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "PigHandMessages.h"

// A hand string of a recovery body: codes up to the first 0 byte, at most its 54-byte field.
struct CHandString {
    static constexpr size_t kWidth = 54;
    // Reads the string from its kWidth-byte field at field.
    void Read(const uint8_t* field);

    int16_t m_nCount = 0;
    uint8_t m_codes[kWidth] = {};
};

// 641: a reconnection before the hand's play.
struct CRecoverTableMessage {
    static constexpr size_t kSize = 76;
    static constexpr int kSeats = 4;
    static constexpr int16_t kMarkReady = 1;
    static constexpr int16_t kMarkShowStart = -1;  // my own seat as a counted player
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);

    int16_t m_nHandNo = 0;
    int16_t m_nStartMarks[kSeats] = {};
    uint8_t m_unread[2] = {};              // not converted, not read
    int32_t m_nRows[kSeats][kSeats] = {};  // converted, not read by the client
};

// 643: a reconnection during the expose phase.
struct CRecoverHandMessage {
    static constexpr size_t kSize = 96;
    static constexpr int kSeats = 4;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);

    int16_t m_nHandNo = 0;
    CHandString m_hand;
    CExposeMessage m_expose[kSeats];
};

// 647: a reconnection during the tricks.
struct CRecoverPlayMessage {
    static constexpr size_t kSize = 400;
    static constexpr int kSeats = 4;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);
    // The index of the play record holding the trick so far, or -1: a value outside 0..3 is
    // none, so no record past the four is ever named.
    int GetHighestPlay() const;
    // The first card's colour of the leader's play is the colour led exactly when this is set.
    bool HasLedColour() const { return m_nLedColour == 1; }

    int16_t m_nHandNo = 0;
    int16_t m_nTrickNo = 0;
    CExposeMessage m_expose[kSeats];
    int16_t m_nLeader = -1;  // -1: no card of the trick yet, the turn's seat leads
    int16_t m_nHighest = -1;
    int16_t m_nTurn = -1;
    int16_t m_nLedColour = 0;
    CHandString m_dealt;
    CHandString m_played;
    int16_t m_nColourDone[kSeats] = {};  // diamonds, clubs, hearts, spades: a trick led in it ended
    CPlayCardsMessage m_plays[kSeats];
    CScoreCardsMessage m_scores[kSeats];
};
