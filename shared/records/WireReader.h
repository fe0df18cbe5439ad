// Bounded big-endian reads from a received body, and the bounded copy of its text fields.
#pragma once

#include <cstddef>
#include <cstdint>

// Copies a text field into dst (dstSize bytes): at most maxChars bytes, stopping at the first zero
// byte, also stopping at the end of the source field (srcWidth bytes). dst is always
// zero-terminated and zero-filled after the text. Rule: a source field without a terminating zero,
// or a text longer than the destination allows, is cut; nothing is read beyond srcWidth or written
// beyond dstSize.
void CopyText(char* dst, size_t dstSize, const void* src, size_t srcWidth, size_t maxChars);

// Reads fields of one fixed-size record at their offsets. A read that would pass the end yields 0
// (texts: empty) and marks the reader failed; the records check their size first, so that is a
// programmer error, never a read out of bounds.
class CWireReader {
public:
    CWireReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint32_t U32(size_t offset);
    int32_t I32(size_t offset) { return static_cast<int32_t>(U32(offset)); }
    uint16_t U16(size_t offset);
    int16_t I16(size_t offset) { return static_cast<int16_t>(U16(offset)); }
    // A text field of width bytes at offset into dst, at most maxChars characters (CopyText).
    void Text(size_t offset, size_t width, char* dst, size_t dstSize, size_t maxChars);

    bool IsFailed() const { return m_bFailed; }

private:
    bool Has(size_t offset, size_t width);

    const uint8_t* m_data;
    size_t m_size;
    bool m_bFailed = false;
};
