// CProfileMimic: a private-profile reader over files held in memory, answering as Windows does.
#pragma once

#include "CatalogueFiles.h"

#include <map>
#include <string>

// What the catalogues rely on: blanks around names and values are trimmed, section and key names
// are compared without case, the first key of a name wins, the value is cut to the buffer less
// one byte. File paths are compared as given. Quotes around a value are kept (the shipped files
// use none).
class CProfileMimic : public ICatalogueFiles {
public:
    // Holds text as the content of the file named path (replacing an earlier one).
    void AddFile(const std::string& path, const std::string& text);

    size_t ReadProfileValue(const char* section, const char* key, char* buffer, size_t bufferSize,
                            const char* file) override;
    bool FileExists(const std::string& path) override;

private:
    std::map<std::string, std::string> m_files;
};
