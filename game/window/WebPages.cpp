// The advertisement address and the checked shop and help addresses.
#include "WebPages.h"

std::optional<std::string> AdvertPageAddress(const char* base, int gameType, int subType,
                                             int roomId) {
    if (base == nullptr || *base == '\0') return std::nullopt;
    std::string address = base;
    // Types 3 and 1 with room 12 append "?type=3&subtype=1&roomid=12".
    address += "?type=" + std::to_string(gameType) + "&subtype=" + std::to_string(subType) +
               "&roomid=" + std::to_string(roomId);
    if (address.size() > kMaxWebAddressLength) return std::nullopt;
    return address;
}

std::optional<std::string> WebPageParameter(const char* address) {
    if (!IsWebAddress(address)) return std::nullopt;
    return "\"" + std::string(address) + "\"";
}

bool OpenWebPage(IWebPageLauncher& launcher, const char* address) {
    const std::optional<std::string> parameter = WebPageParameter(address);
    if (!parameter) return false;
    // The pointer is valid only until this function returns, so a launcher that needs the text
    // longer must copy it. Launch reports nothing back: true means the address passed and the
    // launcher was called.
    launcher.Launch(kWebBrowserProgram, parameter->c_str());
    return true;
}
