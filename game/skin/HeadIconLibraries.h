// Where the head-icon libraries are and what is read from them: the file of each letter below the
// lobby's folder, the plain-file-name check of their base name, their icon count and icon names.
#pragma once

#include <string>

// The most head icons one library may add, whatever its string 1 says.
constexpr int kMaxHeadIconsPerLibrary = 1000;
// The letters tried in turn: 'a' to 'j'.
constexpr char kFirstHeadLibraryLetter = 'a';
constexpr char kLastHeadLibraryLetter = 'j';
// The folder below the lobby's folder that holds the libraries.
constexpr const char* kHeadLibraryFolder = "room";

// Whether the base name can only name a file inside the head-icon folder: not empty, not only
// dots, and without separators ('\\', '/'), a drive colon, wildcards, quotes, '<', '>', '|' or
// control characters. Checked byte by byte: a GBK trail byte that reads as '\\' or '|' refuses
// the name too, because under another code page it would be read as that character.
bool IsPlainHeadBaseName(const std::string& baseName);

// The folder the libraries are looked for under: the lobby's, or the program's own when the lobby
// gave none (an empty folder would put the file at the drive's root).
std::string HeadIconRootFolder(const std::string& lobbyFolder, const std::string& programFolder);

// "<folder>\room\<base><letter>.dll".
std::string HeadIconLibraryPath(const std::string& folder, const std::string& baseName,
                                char letter);

// The number of icons to read for the value of a library's string 1: 0 to kMaxHeadIconsPerLibrary.
int ClampHeadIconCount(long value);

// "IDI_<number>": the resource name of head icon `number` (numbered across all libraries).
std::string HeadIconName(int number);
