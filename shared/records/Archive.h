// CArchive: the binary archive of stored hands and records, read and written by one Serialize list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Card.h"

// Why a load failed.
enum class EArchiveFailure {
    kNone,
    kTruncated,  // the data ends before a value, or before what a count or length announces
    kDamaged,    // a value no stored archive holds: a negative count, a count or length that no
                 // archive within the size cap could hold, a 16-bit length prefix of 0xFFFE
};

// Integers little-endian. Texts as counted strings: the length in one byte below 255; else 255
// and a 16-bit length below 0xFFFE; else 255, 0xFFFF and a 32-bit length; then the characters
// (no terminating zero). A record's Serialize calls the same Serialize* sequence for storing and
// for loading, so the two orders cannot drift apart.
class CArchive {
public:
    // An archive that stores into its own buffer (GetBuffer).
    CArchive();
    // An archive that loads from data (not copied; must outlive the archive). sizeCap: the
    // largest archive of its kind; a count or length that needs more is damaged, not truncated.
    CArchive(const uint8_t* data, size_t size, size_t sizeCap = std::numeric_limits<size_t>::max());

    bool IsStoring() const { return m_bStoring; }
    // Loading failed (a truncated or damaged archive). Once failed, every further load gives 0
    // and empty texts, and the first failure is the one reported.
    bool IsFailed() const { return m_failure != EArchiveFailure::kNone; }
    EArchiveFailure GetFailure() const { return m_failure; }
    const std::vector<uint8_t>& GetBuffer() const { return m_buffer; }
    // Bytes not yet loaded.
    size_t GetRemaining() const { return m_nSize - m_nPos; }

    void Serialize(int16_t& value);
    void Serialize(uint16_t& value);
    void Serialize(int32_t& value);
    void Serialize(uint32_t& value);
    // A card as its 32-bit colour and 32-bit value.
    void Serialize(card& value);
    // A text of any length.
    void SerializeString(std::string& text);
    // A zero-terminated text field of fieldSize bytes. Storing writes its characters up to the
    // zero (at most fieldSize - 1). Loading keeps at most maxChars characters (and at most
    // fieldSize - 1) and skips the rest of a longer stored text; the field stays zero-terminated.
    void SerializeText(char* field, size_t fieldSize, size_t maxChars);
    // The 32-bit signed count of a list whose items take at least minItemSize bytes each.
    // Loading checks it before anything is reserved: negative or beyond the size cap is damaged,
    // beyond the data truncated (both give 0). Storing writes count.
    void SerializeCount(size_t& count, size_t minItemSize);
    // A list of cards: its count, then each card.
    void SerializeCards(std::vector<card>& cards);

private:
    void Store(uint64_t value, int bytes);
    uint64_t Load(int bytes);
    void StoreLength(size_t length);
    // The stored length of a text; 0 and failed when the rest of the data cannot hold it.
    size_t LoadLength();
    // Fails for a list or text of needed bytes that the rest of the data cannot hold.
    bool CheckAnnounced(uint64_t needed);
    void Fail(EArchiveFailure failure);

    bool m_bStoring;
    EArchiveFailure m_failure = EArchiveFailure::kNone;
    std::vector<uint8_t> m_buffer;
    const uint8_t* m_data = nullptr;
    size_t m_nSize = 0;
    size_t m_nPos = 0;
    size_t m_nSizeCap = std::numeric_limits<size_t>::max();
};
