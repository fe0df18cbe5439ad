// MD5 message digest (RFC 1321), the program's own: it signs and checks every table message.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kMd5DigestSize = 16;

// Incremental MD5: construct, Update any number of times, then Final once.
class CMD5Checksum {
public:
    CMD5Checksum();

    void Update(const void* data, size_t length);
    // Pads, writes the 16-byte digest to out and leaves the object spent (construct a new one
    // for the next digest).
    void Final(uint8_t out[kMd5DigestSize]);

private:
    void Transform(const uint8_t* blocks, size_t blockCount);

    uint32_t m_state[4];
    uint64_t m_nByteCount;
    uint8_t m_buffer[64];
};

// One-shot MD5 of a byte range; returns 1 (callers of the framing code test the result).
int CalcMD5(const void* data, size_t length, uint8_t out[kMd5DigestSize]);
