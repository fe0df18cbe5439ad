// Folders and files of the catalogues below the base folder.
#include "CataloguePaths.h"

#include "AvatarItems.h"
#include "ResourcePaths.h"

namespace {

// Builds the base folder and the paths of catalogue files, falling back to another folder or an
// empty name rather than reporting an error.
constexpr size_t kMaxFileValue = 254;

bool IsAbsolute(const std::string& folder) {
    // The backslash after the colon is required because "C:data" depends on the drive's current
    // folder.
    if (folder.size() >= 3 && folder[1] == ':' && folder[2] == '\\') return true;
    return folder.size() >= 2 && folder[0] == '\\' && folder[1] == '\\';
}

bool HasControlCharacter(const std::string& value) {
    // The unsigned type matters: as signed chars, GBK bytes from 0x80 up would be negative and
    // count as control characters.
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

}  // namespace

std::string BaseFolderFor(const std::string& dllFileName, const std::string& programFolder) {
    const std::string base = FolderOfPath(FolderOfPath(dllFileName));
    if (IsAbsolute(base)) return base;
    const std::string aboveProgram = FolderOfPath(programFolder);
    return IsAbsolute(aboveProgram) ? aboveProgram : programFolder;
}

std::string CatalogueFilePath(const std::string& folder, const std::string& value) {
    const bool plain = !HasControlCharacter(value) && IsPlainFileName(value.c_str(), kMaxFileValue);
    return folder + "\\" + (plain ? value : std::string());
}
