// CPersonStateMessage: person id, seat or flag, state or reason; the body of 3002, 3005, 3016,
// 3026, 3031 and 3821.
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;
class CNetPacket;
struct CMessageHeader;

// Person states of 3002 that the session acts on.
enum : int16_t {
    kPersonStatePlayer = 1,
    kPersonStateBack = 2,  // a player back at a running table (for me: recovery)
    kPersonStateWatcher = 3,
    kPersonStateWaitStart = 4,
    kPersonStateReferee = 5,
    kPersonStateWaitStart2 = 6,
};

// Wire layout (8 bytes): 0 person id, 4 seat or failure flag, 6 state or reason.
struct CPersonStateMessage {
    static constexpr size_t kSize = 8;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // header.m_nMsgId is set by the caller (3005 fixed-signed; 3026, 3031 session-signed).
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;

    // 3002: a person's state at the table.
    void OnPersonEnter(COrvSessionDriver& session) const;
    // 3821: a referee leaves.
    void OnRefereeLeave(COrvSessionDriver& session) const;

    uint32_t m_nPersonId = 0;
    int16_t m_nSeat = 0;
    int16_t m_nState = 0;
};
