// ReplaceFileWith on Windows: MoveFileEx, after refusing a read-only target.
#include "FileReplace.h"

#include <windows.h>

bool ReplaceFileWith(const std::string& source, const std::string& target) {
    // Rule: a read-only file is never replaced. Windows' MoveFileEx refuses it itself, but not
    // every implementation of it does, so the attribute is checked first.
    const DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    return MoveFileExA(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
