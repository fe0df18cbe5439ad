// Archive encoding: little-endian integers and counted strings, loading bounded by the data.
#include "Archive.h"

#include <cstring>

#include "WireReader.h"

CArchive::CArchive() : m_bStoring(true) {}

CArchive::CArchive(const uint8_t* data, size_t size)
    : m_bStoring(false), m_data(data), m_nSize(data != nullptr ? size : 0) {}

void CArchive::Store(uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) m_buffer.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t CArchive::Load(int bytes) {
    if (m_bFailed || GetRemaining() < static_cast<size_t>(bytes)) {
        m_bFailed = true;
        return 0;
    }
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(m_data[m_nPos + i]) << (8 * i);
    m_nPos += bytes;
    return value;
}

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

void CArchive::SerializeText(char* field, size_t fieldSize, size_t maxChars) {
    if (fieldSize == 0) return;
    if (m_bStoring) {
        size_t length = strnlen(field, fieldSize - 1);
        if (length < 255) {
            Store(length, 1);
        } else {
            Store(255, 1);
            Store(length, 2);  // a field is far below 65535 bytes
        }
        m_buffer.insert(m_buffer.end(), field, field + length);
        return;
    }

    uint64_t length = Load(1);
    if (length == 255) {
        length = Load(2);
        if (length == 65535) length = Load(4);
    }
    // Rule: a stored length beyond the data is a damaged archive: nothing past the data is read.
    if (m_bFailed || length > GetRemaining()) {
        m_bFailed = true;
        CopyText(field, fieldSize, nullptr, 0, 0);
        return;
    }
    // Rule: a stored text longer than the field is cut to the field's limit; the rest is skipped.
    CopyText(field, fieldSize, m_data + m_nPos, static_cast<size_t>(length), maxChars);
    m_nPos += static_cast<size_t>(length);
}
