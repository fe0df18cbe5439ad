// The head-icon libraries' file names, base-name check, counts and icon names.
#include "HeadIconLibraries.h"

#include "SkinIds.h"

#include <cstdio>
#include <cstring>

// Checks and builds the names used to find head icons: a base name is vetted byte by byte, then
// joined with folder and letter into a path, and icon numbers become resource names.
bool IsPlainHeadBaseName(const std::string& baseName) {
    if (baseName.empty()) return false;
    if (baseName.find_first_not_of('.') == std::string::npos) return false;
    for (const char c : baseName) {
        // Unsigned, because a GBK byte such as 0xD5 could be negative as char and be refused as a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        // strchr would also match a zero byte, but the test above has already refused it.
        if (std::strchr("\\/:*?\"<>|", c) != nullptr) return false;
    }
    return true;
}

std::string HeadIconRootFolder(const std::string& lobbyFolder, const std::string& programFolder) {
    return lobbyFolder.empty() ? programFolder : lobbyFolder;
}

std::string HeadIconLibraryPath(const std::string& folder, const std::string& baseName,
                                char letter) {
    return folder + "\\" + kHeadLibraryFolder + "\\" + baseName + letter + ".dll";
}

int ClampHeadIconCount(long value) {
    if (value < 0) return 0;
    if (value > kMaxHeadIconsPerLibrary) return kMaxHeadIconsPerLibrary;
    return static_cast<int>(value);
}

std::string HeadIconName(int number) {
    char name[32] = {};
    std::snprintf(name, sizeof name, kHeadIconNamePattern, number);
    return name;
}
