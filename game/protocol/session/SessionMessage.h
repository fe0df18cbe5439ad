// CSessionMessage: the session values 3010 that realign sequence numbers and session value.
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// Wire layout (28 bytes): 0 u32, 4 i16, 6 pad (not used); 8 session value; 12 i16, 14 pad (not
// used); 16 outgoing sequence base; 20 i16, 22 pad (not used); 24 last incoming sequence number.
struct CSessionMessage {
    static constexpr size_t kSize = 28;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // Stores the values, gives every playing person without an avatar the default one, hands
    // the avatars to the seats, answers with an empty 3011 and renews both watchdogs.
    void Execute(COrvSessionDriver& session) const;

    uint32_t m_nSessionValue = 0;
    uint32_t m_nSendSeqBase = 0;
    uint32_t m_nLastRecvSeq = 0;
};
