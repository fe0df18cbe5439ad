// CAvatarRecord: one avatar of the avatar lists (3110 + 50k) and single avatars (3111 + 50k).
#pragma once

#include <cstddef>
#include <cstdint>

// Only the person id and the avatar file name are used; the record's other fields (numbers at
// 4 to 24, 98 and 172, a text at 26) belong to the server and are not kept.
struct CAvatarRecord {
    static constexpr size_t kSize = 176;
    static size_t GetSize() { return kSize; }

    // A record being filled starts with every number -1 and the text empty.
    void Reset();
    // Wire layout: 0 person id, 100 avatar file name (72 bytes). Rule: a body shorter than 176
    // bytes is rejected (false, record unchanged); the file name is cut to 71 characters and
    // zero-terminated.
    bool NetToHost(const uint8_t* data, size_t size);

    uint32_t m_nPersonId = 0xFFFFFFFFu;
    char m_sFileName[72] = {};
};
