// CWinCatalogueFiles: the catalogues' profile files through the system's private-profile reader.
#pragma once

#include "CatalogueFiles.h"

class CWinCatalogueFiles : public ICatalogueFiles {
public:
    // GetPrivateProfileStringA with an empty default.
    size_t ReadProfileValue(const char* section, const char* key, char* buffer, size_t bufferSize,
                            const char* file) override;
    // An existing file that is not a folder.
    bool FileExists(const std::string& path) override;
};
