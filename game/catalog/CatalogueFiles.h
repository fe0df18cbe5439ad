// ICatalogueFiles: how the catalogues read their profile files and look for the files they name.
#pragma once

#include <cstddef>
#include <string>

// The system's private-profile reader with an empty default, and a file check. Windows answers
// with GetPrivateProfileStringA (CWinCatalogueFiles); native tests use CProfileMimic.
class ICatalogueFiles {
public:
    // The value of key in section of file, copied into buffer (bufferSize bytes): at most
    // bufferSize - 1 bytes, zero-terminated; empty when the file, section or key is missing.
    // Returns the bytes copied.
    virtual size_t ReadProfileValue(const char* section, const char* key, char* buffer,
                                    size_t bufferSize, const char* file) = 0;
    virtual bool FileExists(const std::string& path) = 0;

protected:
    ~ICatalogueFiles() = default;
};
