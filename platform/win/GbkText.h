// Byte-limited cuts and copies of GBK text that never split a two-byte character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes of the character that starts at text[0]: 2 for a GBK lead byte (0x81-0xFE) followed by
// a trail byte (0x40-0xFE except 0x7F), else 1. 0 for empty text.
size_t GbkCharLength(std::string_view text);

// The longest prefix of text, in bytes, that is at most maxBytes long and ends on a character
// boundary. A malformed lead byte counts as a one-byte character.
size_t GbkPrefixLength(std::string_view text, size_t maxBytes);

// text cut to at most maxBytes bytes at a character boundary.
std::string GbkTruncate(std::string_view text, size_t maxBytes);

// Copies source into a fixed buffer of destSize bytes: at most destSize - 1 bytes, cut at a
// character boundary, always zero-terminated (nothing is written when destSize is 0). Returns
// the number of bytes copied.
size_t GbkCopy(char* dest, size_t destSize, std::string_view source);
