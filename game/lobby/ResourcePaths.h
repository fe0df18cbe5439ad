// Where the resource libraries are looked for: the lobby's folder, then the program's own.
#pragma once

#include <string>
#include <vector>

// The part of path before its last backslash (a GBK trail byte 0x5C is no separator); empty when
// it has none.
std::string FolderOfPath(const std::string& path);

// "picture11.dll" and "vornel%d1.dll" for the scene index.
std::string PictureLibraryFileName();
std::string SkinLibraryFileName(int sceneIndex);

// The full paths to try for a library file, in order: in the lobby's folder, then in the
// program's folder. Rule: an empty lobby folder is skipped (its file name would name the drive's
// root), and the program's folder is not tried twice.
std::vector<std::string> ResourceLibraryCandidates(const std::string& lobbyFolder,
                                                   const std::string& programFolder,
                                                   const std::string& fileName);
