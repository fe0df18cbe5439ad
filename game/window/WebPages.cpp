// The advertisement address and the checked shop and help addresses.
#include "WebPages.h"

#include <cctype>
#include <cstring>

namespace {

bool StartsWithNoCase(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
    }
    return true;
}

bool IsPlainAddressCharacter(unsigned char c) { return c > ' ' && c != 0x7F && c != '"'; }

}  // namespace

std::optional<std::string> AdvertPageAddress(const char* base, int gameType, int subType,
                                             int roomId) {
    if (base == nullptr || *base == '\0') return std::nullopt;
    std::string address = base;
    address += "?type=" + std::to_string(gameType) + "&subtype=" + std::to_string(subType) +
               "&roomid=" + std::to_string(roomId);
    if (address.size() > kMaxWebAddressLength) return std::nullopt;
    return address;
}

std::optional<std::string> WebPageParameter(const char* address) {
    if (address == nullptr) return std::nullopt;
    const size_t length = std::strlen(address);
    if (length > kMaxWebAddressLength) return std::nullopt;
    const char* rest = nullptr;
    if (StartsWithNoCase(address, "http://"))
        rest = address + 7;
    else if (StartsWithNoCase(address, "https://"))
        rest = address + 8;
    if (rest == nullptr || *rest == '\0') return std::nullopt;
    for (const char* c = address; *c != '\0'; ++c)
        if (!IsPlainAddressCharacter(static_cast<unsigned char>(*c))) return std::nullopt;
    return "\"" + std::string(address) + "\"";
}

bool OpenWebPage(IWebPageLauncher& launcher, const char* address) {
    const std::optional<std::string> parameter = WebPageParameter(address);
    if (!parameter) return false;
    launcher.Launch(kWebBrowserProgram, parameter->c_str());
    return true;
}
