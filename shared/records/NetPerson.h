// The five wire person layouts of the person lists and single-person messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A received wire person: a private copy of its bytes, still in network order; the record's
// AssignNetXxx reads the fields at their offsets (big-endian) into a CPersonRecord.
template <size_t N>
struct CNetPersonBytes {
    static constexpr size_t kSize = N;
    static size_t GetSize() { return N; }

    // Takes the first N bytes of a received record. Rule: a body shorter than the layout is
    // rejected (false, nothing copied); bytes after the layout are not read.
    bool NetToHost(const uint8_t* data, size_t size) {
        if (data == nullptr || size < N) return false;
        std::memcpy(m_bytes.data(), data, N);
        return true;
    }

    std::array<uint8_t, N> m_bytes{};
};

// List families k = 0, 1, 2, 7, 8.
struct CNetPerson256 : CNetPersonBytes<256> {};
// Family k = 3.
struct CNetPerson264 : CNetPersonBytes<264> {};
// Family k = 4.
struct CNetPerson228A : CNetPersonBytes<228> {};
// Family k = 5.
struct CNetPerson236 : CNetPersonBytes<236> {};
// Family k = 6.
struct CNetPerson228B : CNetPersonBytes<228> {};
