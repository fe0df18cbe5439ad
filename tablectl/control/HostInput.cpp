// Bounded reads of host texts and the image paths built from the host's folder.
#include "HostInput.h"

#include <cstring>

bool ReadHostText(LONG_PTR address, size_t limit, std::string& text) {
    text.clear();
    const char* start = reinterpret_cast<const char*>(address);
    if (!start) return false;
    const size_t length = strnlen(start, limit);
    if (length == limit) return false;
    text.assign(start, length);
    return true;
}

std::string ImagePath(const std::string& folder, const char* file) {
    std::string path = folder + "\\image\\" + file;
    if (path.size() >= MAX_PATH) path.clear();
    return path;
}
