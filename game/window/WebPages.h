// The table window's web pages: the advertisement pane's address, and the shop and help pages
// that the browser program opens, only for an address that is plainly a web address.
#pragma once

#include "WebAddress.h"

#include <optional>
#include <string>

// "%s?type=%d&subtype=%d&roomid=%d" over the lobby's advertisement address; nothing for a
// missing or empty address or one that would end longer than kMaxWebAddressLength (refused
// rather than cut: a cut address is another page).
std::optional<std::string> AdvertPageAddress(const char* base, int gameType, int subType,
                                             int roomId);

// The advertisement pane's browser; the table window navigates it once, by timer 230.
class IAdvertBrowser {
public:
    virtual ~IAdvertBrowser() = default;
    virtual void Navigate(const char* address) = 0;
};

// The browser program's one parameter for a shop or help address: the address in double quotes
// when it passes IsWebAddress; nothing for any other address, the empty one included, so that a
// lobby's setting can never hand the browser program another argument.
std::optional<std::string> WebPageParameter(const char* address);

// Starts a program with one parameter; the table window's is ShellExecute, tests record.
class IWebPageLauncher {
public:
    virtual ~IWebPageLauncher() = default;
    virtual void Launch(const char* program, const char* parameter) = 0;
};

constexpr const char* kWebBrowserProgram = "IExplore.exe";

// Opens the page in the browser program when its address passes WebPageParameter; reports
// whether it did.
bool OpenWebPage(IWebPageLauncher& launcher, const char* address);
