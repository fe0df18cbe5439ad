// The avatar link check.
#include "BoardLink.h"

#include "WebAddress.h"

// Builds the browser argument, handling null and empty links before the address check.
std::optional<std::string> BoardLinkParameter(const char* link) {
    if (link == nullptr || *link == '\0') return std::string();
    if (!IsWebAddress(link)) return std::nullopt;
    return "\"" + std::string(link) + "\"";
}
