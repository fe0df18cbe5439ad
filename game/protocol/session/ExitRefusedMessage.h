// CExitRefusedMessage: my exit was refused (3033).
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// Wire layout (12 bytes): 0 i16 (not used), 2 pad, 4 person id, 8 i16 (not used), 10 pad.
struct CExitRefusedMessage {
    static constexpr size_t kSize = 12;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // My own id: a 4-second notice "请你打完这一局再退吧！".
    void Execute(COrvSessionDriver& session) const;

    uint32_t m_nPersonId = 0;
};
