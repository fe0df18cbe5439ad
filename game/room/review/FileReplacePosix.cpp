// ReplaceFileWith on POSIX systems: rename, refusing a read-only target as Windows does.
#include "FileReplace.h"

#include <sys/stat.h>

#include <cstdio>

bool ReplaceFileWith(const std::string& source, const std::string& target) {
    struct stat status = {};
    // rename replaces a read-only file here; the program's own platform refuses to.
    if (stat(target.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0) return false;
    return std::rename(source.c_str(), target.c_str()) == 0;
}
