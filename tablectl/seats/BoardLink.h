// What a double click on an avatar board gives the browser, and a seat's two texts.
#pragma once

#include <optional>
#include <string>

// The browser's parameter for an avatar's link: the link in double quotes when it is a web
// address (IsWebAddress: http:// or https://, no blanks or quotes); empty (the browser opens
// bare) for an empty link; nothing (no browser) for any other link, so a catalogue cannot start
// another program or add an argument.
std::optional<std::string> BoardLinkParameter(const char* link);
