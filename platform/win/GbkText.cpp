// Byte-limited cuts and copies of GBK text.
#include "GbkText.h"

#include <cstring>

namespace {

// Walks GBK text from its start, one character at a time, because a trail byte can look like a
// lead byte or an ASCII letter. The cut and copy functions all take their length from
// GbkPrefixLength.
bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

}  // namespace

size_t GbkCharLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (IsLeadByte(lead) && text.size() >= 2 && IsTrailByte(static_cast<unsigned char>(text[1])))
        return 2;
    return 1;
}

size_t GbkPrefixLength(std::string_view text, size_t maxBytes) {
    size_t length = 0;
    while (length < text.size()) {
        const size_t next = GbkCharLength(text.substr(length));
        // Stops before a character that would not fit: two 2-byte characters with a limit of 3
        // give 2, as 2 + 2 exceeds 3.
        if (length + next > maxBytes) break;
        length += next;
    }
    return length;
}

std::string GbkTruncate(std::string_view text, size_t maxBytes) {
    return std::string(text.substr(0, GbkPrefixLength(text, maxBytes)));
}

size_t GbkCopy(char* dest, size_t destSize, std::string_view source) {
    if (dest == nullptr || destSize == 0) return 0;
    // Keeps one byte for the terminator; a destSize of 1 gives an empty string.
    const size_t length = GbkPrefixLength(source, destSize - 1);
    std::memcpy(dest, source.data(), length);
    dest[length] = '\0';
    return length;
}
