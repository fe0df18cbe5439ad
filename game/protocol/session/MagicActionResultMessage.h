// CMagicActionResultMessage: a magic action of mine failed (3041).
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// Wire layout (20 bytes): 0 i16 (not used), 2 pad, 4 person id, 8 and 12 u32 (not used), 16 reason.
struct CMagicActionResultMessage {
    static constexpr size_t kSize = 20;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // My own id: a 4-second notice with the reason's text.
    void Execute(COrvSessionDriver& session) const;

    // "动作失败-没有资格" (1), "-财富不足" (2), "-频率太高" (3), "-超出上限" (4), else "动作失败".
    static const char* ReasonText(int16_t reason);

    uint32_t m_nPersonId = 0;
    int16_t m_nReason = 0;
};
