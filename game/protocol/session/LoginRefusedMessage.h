// CLoginRefusedMessage: the login refusal 3004; no field is used.
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// Wire layout: 0 u32, 4 i16, 6 pad (8 bytes; the server may send only the first 6).
struct CLoginRefusedMessage {
    static constexpr size_t kSize = 8;
    static constexpr size_t kMinSize = 6;
    static size_t GetSize() { return kSize; }

    // Takes 6 or more bytes; the pad is read only when it arrived.
    bool NetToHost(const uint8_t* body, size_t size);
    // The game ends: leaving, then the table driver's refusal message.
    void Execute(COrvSessionDriver& session) const;

    uint32_t m_nValue = 0;
    int16_t m_nCode = 0;
};
