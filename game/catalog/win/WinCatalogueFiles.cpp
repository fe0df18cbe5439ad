// CWinCatalogueFiles: the system's private-profile reader.
#include "WinCatalogueFiles.h"

#include <windows.h>

// Reads catalogue values and checks for files through the Windows API, turning unusable arguments
// into an empty result.
size_t CWinCatalogueFiles::ReadProfileValue(const char* section, const char* key, char* buffer,
                                            size_t bufferSize, const char* file) {
    if (buffer == nullptr || bufferSize == 0) return 0;
    // Cleared first, so a refused read still leaves a terminated string.
    buffer[0] = '\0';
    if (section == nullptr || key == nullptr || file == nullptr) return 0;
    // Capped before narrowing, so a huge size cannot wrap to a small one.
    const DWORD size = bufferSize > 0xFFFF ? 0xFFFF : static_cast<DWORD>(bufferSize);
    return GetPrivateProfileStringA(section, key, "", buffer, size, file);
}

bool CWinCatalogueFiles::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
