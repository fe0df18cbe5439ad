// Folders and files of the catalogues below the base folder, and the checked file values.
#pragma once

#include <string>

// The base folder: the folder above the lobby's resource folder (the folder of dllFileName).
// When that is empty, relative or a drive's root, the folder above the program's folder instead
// (the program's own when that one is a root), so that the catalogues never look at a drive's
// root or the current folder.
std::string BaseFolderFor(const std::string& dllFileName, const std::string& programFolder);

// "folder\value" for a file value of a catalogue; a value that is not a plain file name
// (separators, ':', "..", device names, control characters, over 254 bytes) counts as empty, so
// nothing outside folder opens: the path then ends in the backslash.
std::string CatalogueFilePath(const std::string& folder, const std::string& value);

constexpr char kActionConfigFile[] = "\\config\\actionconfig.ini";
constexpr char kAvatarConfigFile[] = "\\config\\avatarconfig.ini";
constexpr char kActionFolder[] = "\\KvMagicAction";
constexpr char kAvatarFolder[] = "\\kvshow";
