// The pig game's hand messages 601 to 637: their wire bodies read into host-order records, and
// the three the client sends (602, 611, 622) built into signed packets.
#pragma once

#include <cstddef>
#include <cstdint>

class CNetPacket;
struct CMessageHeader;

// Every NetToHost takes the received body and its size: a body shorter than the record is
// refused (false, the record unchanged); counts are bounded by their code fields, so no code
// past a field is ever used. Longer bodies are read for the record's own bytes only.

// 601: a hand starts (ok not 0) or the game ends by a network failure (ok 0).
struct CHandStartMessage {
    static constexpr size_t kSize = 6;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);

    int16_t m_nUnused = 0;  // converted, not read
    int16_t m_nHandNo = 0;
    int16_t m_nOk = 0;
};

// 602: received, a seat's ready sign (any command but 99) or the version alarm (99); sent, my
// joint seat with command 14, session-signed, 53 bytes on the wire.
struct CSeatCommandMessage {
    static constexpr size_t kSize = 4;
    static constexpr int16_t kCommandReady = 14;
    static constexpr int16_t kCommandVersionAlarm = 99;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;

    int16_t m_nSeat = 0;
    int16_t m_nCommand = 0;
};

// 606: my dealt hand. The count is bounded to 0..54.
struct CDealMessage {
    static constexpr size_t kSize = 58;
    static constexpr int16_t kMaxCards = 54;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);

    int16_t m_nUnused = 0;  // converted, not read
    int16_t m_nCount = 0;
    uint8_t m_codes[kMaxCards] = {};
};

// 611, also the exposure record inside 643 and 647 (seat -1 there marks an empty record): the
// expose counts indexed by the exposable card's colour (0 J of diamonds, 1 ten of clubs, 2 ace
// of hearts, 3 queen of spades). Sent: my seat, session-signed, 59 bytes on the wire.
struct CExposeMessage {
    static constexpr size_t kSize = 10;
    static constexpr int kColours = 4;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;
    // Reads the record from kSize bytes at record (inside a body whose size is checked).
    void Read(const uint8_t* record);
    bool IsEmptyRecord() const { return m_nSeat < 0; }

    int16_t m_nSeat = -1;
    int16_t m_nExpose[kColours] = {};
};

// 621: the seat that leads the first trick. The receive loop copies 4 bytes; 2 are read.
struct CStartPlayMessage {
    static constexpr size_t kSize = 2;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);

    int16_t m_nSeat = 0;
};

// 622, also the play record inside 647 (seat -1 marks an empty record). Received: the count is
// bounded to 0..4. Sent: count 1 at most three codes and zero bytes after them, session-signed,
// 63 bytes on the wire.
struct CPlayCardsMessage {
    static constexpr size_t kSize = 14;
    static constexpr int16_t kMaxCards = 4;
    static constexpr int kMaxSentCodes = 3;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;
    void Read(const uint8_t* record);
    bool IsEmptyRecord() const { return m_nSeat < 0; }

    int16_t m_nSeat = -1;
    int16_t m_nCount = 0;
    uint8_t m_codes[kMaxCards] = {};
    int16_t m_nMaxSeat = -1;   // the seat holding the trick with this play included
    int16_t m_nNextSeat = -1;  // -1 when this play completes the trick
    int16_t m_nLeft = 0;       // the sender's cards in hand, the played one counted; not read
};

// 623, also the score record inside 647 (seat -1 marks an empty record): the seat that took
// the trick and the trick's scoring cards. The count is bounded to 0..40.
struct CScoreCardsMessage {
    static constexpr size_t kSize = 44;
    static constexpr int16_t kMaxCards = 40;
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);
    void Read(const uint8_t* record);
    bool IsEmptyRecord() const { return m_nSeat < 0; }

    int16_t m_nSeat = -1;
    int16_t m_nCount = 0;
    uint8_t m_codes[kMaxCards] = {};
};

// 637: six rows of four seats' values.
struct CHandScoreMessage {
    static constexpr size_t kSize = 96;
    static constexpr int kRows = 6;
    static constexpr int kSeats = 4;
    enum ERow {
        kRowPig = 0,
        kRowHand = 1,
        kRowTotal = 2,
        kRowWins = 3,
        kRowLosses = 4,
        kRowDraws = 5
    };
    static size_t GetSize() { return kSize; }
    bool NetToHost(const uint8_t* body, size_t size);
    int32_t Get(ERow row, int seat) const { return m_nValues[row][seat]; }

    int32_t m_nValues[kRows][kSeats] = {};
};
