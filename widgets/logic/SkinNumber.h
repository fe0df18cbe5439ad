// How the skinned windows read numbers from resource strings: the string is loaded into a zeroed
// buffer of a fixed size and read as its leading decimal number, so a missing string means 0.
#pragma once

#include <cstddef>
#include <string>

// Buffer sizes of the string reads (the buffer holds the terminating zero).
constexpr std::size_t kSkinNumberBufferSize = 20;  // the table window's sizes, colours and flags
// The skin elements read into 100-byte buffers with a limit of 99: at most 98 characters.
constexpr std::size_t kElementStringBufferSize = 99;
constexpr std::size_t kResStringBufferSize = 256;  // LoadResString
constexpr std::size_t kHeadBaseNameLength = 19;    // head-icon library stem, characters kept

// The leading decimal number of a text: blanks are not skipped; an optional sign, then digits.
// Text that does not start that way gives 0; a number beyond 32 bits saturates at the nearest
// 32-bit limit. text may be null.
long ParseSkinNumber(const char* text);
inline long ParseSkinNumber(const std::string& text) { return ParseSkinNumber(text.c_str()); }

// The number of list icons to read for the value of picture string 1300: 0 to kMaxListIcons.
int ClampListIconCount(long value);
