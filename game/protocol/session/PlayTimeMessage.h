// CPlayTimeMessage: a player's playing-time notice (3045).
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// Wire layout (8 bytes): 0 seat, 2 kind, 4 u32 (not used).
struct CPlayTimeMessage {
    static constexpr size_t kSize = 8;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // Kind 1 (over 3 hours) or 2 (over 5 hours): a chat line about the seat's player.
    void Execute(COrvSessionDriver& session) const;

    int16_t m_nSeat = 0;
    int16_t m_nKind = 0;
};
