// CArchive: the binary archive of stored hands and records, read and written by one Serialize list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Integers little-endian. Texts as counted strings: the length in one byte below 255; else 255
// and a 16-bit length below 65535; else 255, 65535 and a 32-bit length; then the characters
// (no terminating zero). A record's Serialize calls the same Serialize* sequence for storing and
// for loading, so the two orders cannot drift apart.
class CArchive {
public:
    // An archive that stores into its own buffer (GetBuffer).
    CArchive();
    // An archive that loads from data (not copied; must outlive the archive).
    CArchive(const uint8_t* data, size_t size);

    bool IsStoring() const { return m_bStoring; }
    // Loading ran past the end of the data (a truncated or damaged file). Once failed, every
    // further load gives 0 and empty texts.
    bool IsFailed() const { return m_bFailed; }
    const std::vector<uint8_t>& GetBuffer() const { return m_buffer; }
    // Bytes not yet loaded.
    size_t GetRemaining() const { return m_nSize - m_nPos; }

    void Serialize(int16_t& value);
    void Serialize(uint16_t& value);
    void Serialize(int32_t& value);
    void Serialize(uint32_t& value);
    // A zero-terminated text field of fieldSize bytes. Storing writes its characters up to the
    // zero (at most fieldSize - 1). Loading keeps at most maxChars characters (and at most
    // fieldSize - 1) and skips the rest of a longer stored text; the field stays zero-terminated.
    void SerializeText(char* field, size_t fieldSize, size_t maxChars);

private:
    void Store(uint64_t value, int bytes);
    uint64_t Load(int bytes);

    bool m_bStoring;
    bool m_bFailed = false;
    std::vector<uint8_t> m_buffer;
    const uint8_t* m_data = nullptr;
    size_t m_nSize = 0;
    size_t m_nPos = 0;
};
