// Bounded reads of GAMESTR and BIG_GAMESTR.
#include "LobbyText.h"

#include <cstring>

#include "GbkText.h"

std::string ReadLobbyText(const char* buffer, size_t size) {
    if (buffer == nullptr) return std::string();
    return std::string(buffer, LobbyTextLength(buffer, size));
}

size_t LobbyTextLength(const char* buffer, size_t size) {
    if (buffer == nullptr) return 0;
    const void* zero = std::memchr(buffer, '\0', size);
    if (zero != nullptr) return static_cast<size_t>(static_cast<const char*>(zero) - buffer);
    // No terminator: the whole buffer, without a character split by its end. A lead byte in the
    // last place stands for a character whose second byte is missing.
    const std::string_view text(buffer, size);
    size_t length = 0;
    while (length < size) {
        const size_t next = GbkCharLength(text.substr(length));
        const auto byte = static_cast<unsigned char>(text[length]);
        if (next == 1 && length + 1 == size && byte >= 0x81 && byte <= 0xFE) break;
        length += next;
    }
    return length;
}

std::string ReadGameStr(const GAMESTR* text) {
    return text != nullptr ? ReadLobbyText(text->str, sizeof text->str) : std::string();
}

CSecretString ReadGameSecret(const GAMESTR* text) {
    if (text == nullptr) return CSecretString();
    return CSecretString(std::string_view(text->str, LobbyTextLength(text->str, sizeof text->str)));
}

std::string ReadBigGameStr(const BIG_GAMESTR* text) {
    return text != nullptr ? ReadLobbyText(text->str, sizeof text->str) : std::string();
}

std::string CutGbkText(const std::string& text, size_t maxBytes) {
    return GbkTruncate(text, maxBytes);
}
