// CRefereeRecord: one referee of the referee list 3806 or of a referee entering (3817).
#pragma once

#include <cstddef>
#include <cstdint>

struct CRefereeRecord {
    static constexpr size_t kSize = 48;
    static size_t GetSize() { return kSize; }

    // Wire layout: 0 person id, 4 user name (34 bytes), 38 referee type, 40 status, 42 desk,
    // 44 watch number, 46 pad. Rule: a body shorter than 48 bytes is rejected (false, record
    // unchanged); the user name is cut to 33 characters and zero-terminated.
    bool NetToHost(const uint8_t* data, size_t size);

    uint32_t m_nPersonId = 0;
    char m_sUserName[34] = {};
    int16_t m_nType = 0;  // 1 chief referee, any other value assistant
    int16_t m_nStatus = 0;
    int16_t m_nDesk = 0;
    int16_t m_nWatchNo = 0;
};

constexpr int16_t kRefereeChief = 1;
