// Archive encoding: little-endian integers and counted strings, loading bounded by the data.
#include "Archive.h"

#include <cstring>

#include "TarvekAssert.h"
#include "WireReader.h"

namespace {
// Length prefixes of counted strings.
constexpr uint64_t kShortLengthEscape = 0xFF;
constexpr uint64_t kLongLengthEscape = 0xFFFF;
// Never written: the 16-bit form ends below it.
constexpr uint64_t kUnwrittenLength = 0xFFFE;
// Two 32-bit integers; SerializeCards passes this as the least size of an item, so it must match
// what Serialize(card&) writes.
constexpr size_t kCardBytes = 8;
}  // namespace

CArchive::CArchive() : m_bStoring(true) {}

// Null data counts as size 0, so the first load fails as truncated before m_data is read.
CArchive::CArchive(const uint8_t* data, size_t size, size_t sizeCap)
    : m_bStoring(false), m_data(data), m_nSize(data != nullptr ? size : 0), m_nSizeCap(sizeCap) {}

void CArchive::Fail(EArchiveFailure failure) {
    if (m_failure == EArchiveFailure::kNone) m_failure = failure;
}

// The lowest byte goes first: 0x1234 in 2 bytes is stored as 34 12. Bits above the requested width
// are dropped.
void CArchive::Store(uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) m_buffer.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Loads a value whole or not at all: when too few bytes are left, m_nPos stays where it was and
// the archive is failed.
uint64_t CArchive::Load(int bytes) {
    if (IsFailed()) return 0;
    if (GetRemaining() < static_cast<size_t>(bytes)) {
        Fail(EArchiveFailure::kTruncated);
        return 0;
    }
    uint64_t value = 0;
    // The byte is widened before the shift, since a plain uint8_t would be promoted to int and a
    // shift by 24 could reach its sign bit.
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(m_data[m_nPos + i]) << (8 * i);
    m_nPos += bytes;
    return value;
}

// The cap is tested before the data, which decides the reported failure. With a cap of 100 and 10
// bytes left, 200 needed bytes are damaged and 50 are truncated.
bool CArchive::CheckAnnounced(uint64_t needed) {
    if (IsFailed()) return false;
    if (needed > m_nSizeCap) {
        Fail(EArchiveFailure::kDamaged);
        return false;
    }
    if (needed > GetRemaining()) {
        Fail(EArchiveFailure::kTruncated);
        return false;
    }
    return true;
}

// A negative value travels as its two's complement bits: -1 is stored as FF FF and the signed cast
// restores it. A failed load sets the value to 0.
void CArchive::Serialize(int16_t& value) {
    if (m_bStoring)
        Store(static_cast<uint16_t>(value), 2);
    else
        value = static_cast<int16_t>(Load(2));
}

void CArchive::Serialize(uint16_t& value) {
    if (m_bStoring)
        Store(value, 2);
    else
        value = static_cast<uint16_t>(Load(2));
}

void CArchive::Serialize(int32_t& value) {
    if (m_bStoring)
        Store(static_cast<uint32_t>(value), 4);
    else
        value = static_cast<int32_t>(Load(4));
}

void CArchive::Serialize(uint32_t& value) {
    if (m_bStoring)
        Store(value, 4);
    else
        value = static_cast<uint32_t>(Load(4));
}

void CArchive::Serialize(card& value) {
    Serialize(value.m_nColor);
    Serialize(value.m_nValue);
}

// Picks the shortest form: 254 becomes FE, 300 becomes FF 2C 01, and 65534 becomes FF FF FF FE FF
// 00 00, because LoadLength refuses 0xFFFE as a 16-bit length.
void CArchive::StoreLength(size_t length) {
    TARVEK_ASSERT(length <= 0xFFFFFFFFu);
    if (length < kShortLengthEscape) {
        Store(length, 1);
    } else if (length < kUnwrittenLength) {
        Store(kShortLengthEscape, 1);
        Store(length, 2);
    } else {
        Store(kShortLengthEscape, 1);
        Store(kLongLengthEscape, 2);
        Store(length, 4);
    }
}

// A failed Load gives 0, which matches no escape, so control falls through to CheckAnnounced and
// the result is 0. A small length in a longer form than needed is accepted.
size_t CArchive::LoadLength() {
    uint64_t length = Load(1);
    if (length == kShortLengthEscape) {
        length = Load(2);
        if (length == kUnwrittenLength && !IsFailed()) {
            Fail(EArchiveFailure::kDamaged);
            return 0;
        }
        if (length == kLongLengthEscape) length = Load(4);
    }
    // Rule: nothing past the data is read, and a length is checked before any text is copied.
    if (!CheckAnnounced(length)) return 0;
    return static_cast<size_t>(length);
}

void CArchive::SerializeString(std::string& text) {
    if (m_bStoring) {
        StoreLength(text.size());
        m_buffer.insert(m_buffer.end(), text.begin(), text.end());
        return;
    }
    const size_t length = LoadLength();
    if (IsFailed()) {
        // Clearing keeps the caller from taking the text it passed in for a loaded one.
        text.clear();
        return;
    }
    // LoadLength has left m_nPos on the first character and made sure that length bytes follow.
    text.assign(reinterpret_cast<const char*>(m_data + m_nPos), length);
    m_nPos += length;
}

void CArchive::SerializeText(char* field, size_t fieldSize, size_t maxChars) {
    if (fieldSize == 0) return;
    if (m_bStoring) {
        // The bounded search also copes with a field that has no zero: it stops at fieldSize - 1.
        const size_t length = strnlen(field, fieldSize - 1);
        StoreLength(length);
        m_buffer.insert(m_buffer.end(), field, field + length);
        return;
    }
    const size_t length = LoadLength();
    if (IsFailed()) {
        CopyText(field, fieldSize, nullptr, 0, 0);
        return;
    }
    // Rule: a stored text longer than the field is cut to the field's limit; the rest is skipped.
    CopyText(field, fieldSize, m_data + m_nPos, length, maxChars);
    // The position moves by the stored length, not by the characters kept. If 40 are stored and 33
    // kept, all 40 are passed, so the next value starts at the right byte.
    m_nPos += length;
}

void CArchive::SerializeCount(size_t& count, size_t minItemSize) {
    if (m_bStoring) {
        // The count is read back as a signed 32-bit number, so a larger one would come back
        // negative and be refused.
        TARVEK_ASSERT(count <= 0x7FFFFFFFu);
        Store(count, 4);
        return;
    }
    const int32_t stored = static_cast<int32_t>(Load(4));
    // Set before the checks, so that every failure below leaves the caller with an empty list.
    count = 0;
    if (IsFailed()) return;
    if (stored < 0) {
        Fail(EArchiveFailure::kDamaged);
        return;
    }
    // The product is formed in 64 bits, so a huge count cannot wrap round to a small size on a
    // 32-bit host. Three cards of 8 bytes need 24.
    if (!CheckAnnounced(static_cast<uint64_t>(stored) * minItemSize)) return;
    count = static_cast<size_t>(stored);
}

// Loading appends to the cards already in the vector, so a caller that wants only the stored ones
// passes an empty vector. The initial count matters only for storing, as SerializeCount overwrites
// it on loading.
void CArchive::SerializeCards(std::vector<card>& cards) {
    size_t count = cards.size();
    SerializeCount(count, kCardBytes);
    if (m_bStoring) {
        for (card& c : cards) Serialize(c);
        return;
    }
    for (size_t i = 0; i < count && !IsFailed(); ++i) {
        card c = {};
        Serialize(c);
        if (!IsFailed()) cards.push_back(c);
    }
}
