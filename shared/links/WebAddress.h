// The one rule for web addresses that the program hands on or keeps: avatar board links, the
// shop and help pages, the advertisement pane.
#pragma once

#include <cstddef>

// The longest address kept, in bytes.
constexpr std::size_t kMaxWebAddressLength = 1024;

// True for an http:// or https:// address (scheme in any case) with something after the scheme,
// at most kMaxWebAddressLength bytes, without blanks, quotes, angle brackets or control
// characters: such an address can be quoted on a command line and cannot carry another
// argument. Null and empty texts are not addresses.
bool IsWebAddress(const char* address);
