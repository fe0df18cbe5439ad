// Command-line scanning with GBK-aware character steps.
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "GbkText.h"

namespace {

// Reads text[1], so text must not stand on the terminator; the loops below test for it before each
// call.
size_t CharLength(const char* text) {
    // The character at text; a lead byte before the terminator stays one byte.
    return GbkCharLength(std::string_view(text, text[1] != '\0' ? 2 : 1));
}

bool ContainsChar(const char* chars, const char* character, size_t length) {
    for (const char* c = chars; *c != '\0'; c += CharLength(c)) {
        // The lengths are compared first, so a one-byte "-" cannot match part of a double-byte
        // character.
        if (CharLength(c) == length && std::memcmp(c, character, length) == 0) return true;
    }
    return false;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which GBK bytes become where
        // char is signed; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

const char* FindOneOf(const char* text, const char* chars) {
    if (text == nullptr || chars == nullptr) return nullptr;
    for (const char* p = text; *p != '\0'; p += CharLength(p)) {
        const size_t length = CharLength(p);
        if (ContainsChar(chars, p, length)) return p + length;
    }
    return nullptr;
}

ERegistrationRequest ScanRegistrationRequest(const char* commandLine) {
    // Each token runs to the end of the line, so a switch matches only when nothing follows it:
    // "/a-RegServer" gives "a-RegServer", then "RegServer" and Register, while "-RegServer /x"
    // gives None. A null line also ends as None.
    for (const char* token = FindOneOf(commandLine, "-/"); token != nullptr;
         token = FindOneOf(token, "-/")) {
        if (EqualsNoCase(token, "UnregServer")) return ERegistrationRequest::Unregister;
        if (EqualsNoCase(token, "RegServer")) return ERegistrationRequest::Register;
    }
    return ERegistrationRequest::None;
}

bool IsStartedByCom(const char* commandLine) {
    if (commandLine == nullptr) return false;
    std::string_view rest(commandLine);
    while (!rest.empty()) {
        const size_t begin = rest.find_first_not_of(" \t");
        if (begin == std::string_view::npos) break;
        rest.remove_prefix(begin);
        // For the last token find_first_of returns npos; min turns that into the remaining size,
        // so remove_prefix stays in range and the loop ends.
        const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        const std::string_view token = rest.substr(0, end);
        rest.remove_prefix(end);
        // Unlike the registration scan, the switch character must open the token: "x-Embedding"
        // does not count.
        if (token.size() > 1 && (token[0] == '-' || token[0] == '/')) {
            const std::string_view name = token.substr(1);
            if (EqualsNoCase(name, "Embedding") || EqualsNoCase(name, "Automation")) return true;
        }
    }
    return false;
}
