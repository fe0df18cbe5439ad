// The web address check.
#include "WebAddress.h"

#include <cctype>
#include <initializer_list>

namespace {

// The length of the scheme prefix ("http://" or "https://", any case) that text starts with, or 0.
std::size_t SchemeLength(const char* text) {
    for (const char* scheme : {"http://", "https://"}) {
        std::size_t i = 0;
        while (scheme[i] != '\0' && std::tolower(static_cast<unsigned char>(text[i])) == scheme[i])
            ++i;
        if (scheme[i] == '\0') return i;
    }
    return 0;
}

bool IsRefused(unsigned char c) {
    return c <= ' ' || c == 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '`';
}

}  // namespace

bool IsWebAddress(const char* address) {
    if (address == nullptr) return false;
    const std::size_t scheme = SchemeLength(address);
    if (scheme == 0) return false;
    std::size_t length = 0;
    for (; address[length] != '\0'; ++length) {
        if (length >= kMaxWebAddressLength) return false;
        if (IsRefused(static_cast<unsigned char>(address[length]))) return false;
    }
    return length > scheme;
}
