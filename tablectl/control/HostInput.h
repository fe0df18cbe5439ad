// Reading what a host passes by address: bounded texts and typed views of pointer-sized integers.
#pragma once

#include <windows.h>

#include <string>

// The zero-terminated text at address, read over at most limit bytes; false when the address is
// null or no terminator comes within limit bytes (text is then empty).
bool ReadHostText(LONG_PTR address, size_t limit, std::string& text);

template <class T>
const T* HostArray(LONG_PTR address) {
    return reinterpret_cast<const T*>(address);
}

// "<folder>\image\<file>" when it fits in a path (MAX_PATH with its terminator), else empty.
std::string ImagePath(const std::string& folder, const char* file);
