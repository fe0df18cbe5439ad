// CStartStatusMessage: the start status 3003 of the table.
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;

// Reason of a failed start: somebody quit (any other reason: somebody never connected).
constexpr int16_t kStartReasonQuit = -1;

// Wire layout (12 bytes): 0 not used, 2 result, 4 reason, 6 pad, 8 person id.
struct CStartStatusMessage {
    static constexpr size_t kSize = 12;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // Result not 0: the table driver's start result. Result 0: the game ends with a message
    // naming the person (or somebody) who quit or did not connect.
    void Execute(COrvSessionDriver& session) const;

    int16_t m_nUnused = 0;
    int16_t m_nResult = 0;
    int16_t m_nReason = 0;
    uint32_t m_nPersonId = 0;
};
