// Big-endian (network order) loads and stores for the table protocol, independent of the host.
#pragma once

#include <cstdint>
#include <cstring>

inline uint16_t LoadBE16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

inline uint32_t LoadBE32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

inline void StoreBE16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}

inline void StoreBE32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
}

// In-place conversion of a field that a record keeps in host order until it is sent (or that
// arrived in network order): the value's bytes are reordered, the type stays the same.
inline uint16_t SwapHostNet16(uint16_t value) {
    uint8_t bytes[2];
    StoreBE16(bytes, value);
    uint16_t out;
    std::memcpy(&out, bytes, sizeof out);
    return out;
}

inline uint32_t SwapHostNet32(uint32_t value) {
    uint8_t bytes[4];
    StoreBE32(bytes, value);
    uint32_t out;
    std::memcpy(&out, bytes, sizeof out);
    return out;
}

// The inverse conversions: a field holding network-order bytes back to its host value.
inline uint16_t SwapNetHost16(uint16_t value) {
    uint8_t bytes[2];
    std::memcpy(bytes, &value, sizeof bytes);
    return LoadBE16(bytes);
}

inline uint32_t SwapNetHost32(uint32_t value) {
    uint8_t bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    return LoadBE32(bytes);
}
