// ReplaceFileWith on Windows: MoveFileEx, which refuses a read-only target.
#include "FileReplace.h"

#include <windows.h>

bool ReplaceFileWith(const std::string& source, const std::string& target) {
    return MoveFileExA(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
