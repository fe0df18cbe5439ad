// The avatar link check.
#include "BoardLink.h"

#include <cctype>
#include <cstring>

namespace {

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> BoardLinkParameter(const char* link) {
    if (link == nullptr || *link == '\0') return std::string();
    if (std::strchr(link, '"') != nullptr) return std::nullopt;
    if (!StartsWithNoCase(link, "http://") && !StartsWithNoCase(link, "https://"))
        return std::nullopt;
    return "\"" + std::string(link) + "\"";
}
