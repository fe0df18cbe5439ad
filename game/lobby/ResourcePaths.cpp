// Resource library names and the folders they are loaded from.
#include "ResourcePaths.h"

#include "GbkText.h"

// Builds the paths under which a resource library may be found, and splits a folder off a full
// path. It only handles strings; no file is looked up here.
std::string FolderOfPath(const std::string& path) {
    size_t lastSeparator = std::string::npos;
    for (size_t i = 0; i < path.size();) {
        const size_t length = GbkCharLength(std::string_view(path).substr(i));
        // Stepping by whole characters keeps a 0x5C trail byte from ever being examined as path[i]
        // on its own.
        if (length == 1 && path[i] == '\\') lastSeparator = i;
        i += length;
    }
    return lastSeparator == std::string::npos ? std::string() : path.substr(0, lastSeparator);
}

std::string PictureLibraryFileName() { return "picture11.dll"; }

std::string SkinLibraryFileName(int sceneIndex) {
    return "vornel" + std::to_string(sceneIndex) + "1.dll";
}

std::vector<std::string> ResourceLibraryCandidates(const std::string& lobbyFolder,
                                                   const std::string& programFolder,
                                                   const std::string& fileName) {
    std::vector<std::string> candidates;
    if (!lobbyFolder.empty()) candidates.push_back(lobbyFolder + "\\" + fileName);
    // The comparison is byte for byte, so two spellings of one folder that differ in case give two
    // candidates.
    if (!programFolder.empty() && programFolder != lobbyFolder)
        candidates.push_back(programFolder + "\\" + fileName);
    return candidates;
}
