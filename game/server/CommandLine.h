// The game program's command line: the registration switches and the start by COM.
#pragma once

#include <string_view>

// The text after the first character of text that is one of chars, or null when there is none.
// Both strings are stepped through by characters of the ANSI code page (GBK): the second byte of
// a double-byte character is never taken for one of chars. text must be zero-terminated.
const char* FindOneOf(const char* text, const char* chars);

enum class ERegistrationRequest {
    None,
    Register,    // "RegServer": write the registration and end
    Unregister,  // "UnregServer": remove it and end
};

// Scans the command line (without the program name) for "-" or "/" followed by the rest of the
// line equal, without case, to "UnregServer" or "RegServer"; other tokens are skipped. The first
// match wins.
ERegistrationRequest ScanRegistrationRequest(const char* commandLine);

// True when the command line holds the switch "Embedding" or "Automation" (after "-" or "/",
// without case, as one whitespace-separated token): COM started the program.
bool IsStartedByCom(const char* commandLine);
