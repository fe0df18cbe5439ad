// Bounded wire reads used by every received record.
#include "WireReader.h"

#include <cstring>

#include "ByteOrder.h"
#include "GbkText.h"

void CopyText(char* dst, size_t dstSize, const void* src, size_t srcWidth, size_t maxChars) {
    if (dstSize == 0) return;
    size_t limit = maxChars < srcWidth ? maxChars : srcWidth;
    if (limit > dstSize - 1) limit = dstSize - 1;
    size_t length = 0;
    if (src != nullptr) {
        // The text is what precedes the first zero of its field; the cut to the limit stops at
        // a character boundary, so a GBK name never ends in half a character.
        const char* text = static_cast<const char*>(src);
        size_t textLength = 0;
        while (textLength < srcWidth && text[textLength] != '\0') ++textLength;
        length = GbkPrefixLength(std::string_view(text, textLength), limit);
        std::memcpy(dst, text, length);
    }
    std::memset(dst + length, 0, dstSize - length);
}

bool CWireReader::Has(size_t offset, size_t width) {
    if (m_data != nullptr && offset <= m_size && width <= m_size - offset) return true;
    m_bFailed = true;
    return false;
}

uint32_t CWireReader::U32(size_t offset) { return Has(offset, 4) ? LoadBE32(m_data + offset) : 0; }

uint16_t CWireReader::U16(size_t offset) { return Has(offset, 2) ? LoadBE16(m_data + offset) : 0; }

void CWireReader::Text(size_t offset, size_t width, char* dst, size_t dstSize, size_t maxChars) {
    if (Has(offset, width))
        CopyText(dst, dstSize, m_data + offset, width, maxChars);
    else
        CopyText(dst, dstSize, nullptr, 0, 0);
}
