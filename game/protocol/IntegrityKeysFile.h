// Reads the integrity keys from the protocol settings file installed next to the program.
//
// The file is a small ini text that the practice server reads too (Python's configparser reads
// the same subset):
//
//     ; keys of the game server this installation talks to
//     [integrity]
//     header_tag = ABCD
//     shared_constant = 0x01234567
//     opening_constant = 19088743
//     closing_constant = 0xFEDCBA98
//
// Rules: one "key = value" per line, not indented; blank lines and lines starting with ';' or
// '#' are ignored; no comment after a value; section and key names are lower case; other sections
// are ignored. header_tag is exactly four characters from '!' to '~'. A constant is 0x followed by
// 1 to 8 hex digits, or a decimal number from 0 to 4294967295 without leading zeros. Each of the
// four keys appears exactly once in the one [integrity] section; an unknown key there is an error
// (a typo must not leave a key unset). A missing file or any error is a start-up failure: the
// program cannot talk to the server without the server's keys.
#pragma once

#include <string>

#include "IntegrityKeys.h"

// Name of the settings file in the program's folder.
constexpr const char* kProtocolSettingsFileName = "protocol.ini";

// Parses the file's text. On failure returns false and a reason for the start-up message: the
// line number and a fixed text, never anything read from the file (a key name may be a mistyped
// value), or the name of a key that is missing.
bool ParseIntegrityKeys(const std::string& text, CIntegrityKeys& keys, std::string& error);

// Reads and parses the file at path (ANSI path on Windows).
bool LoadIntegrityKeysFile(const std::string& path, CIntegrityKeys& keys, std::string& error);
