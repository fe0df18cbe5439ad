// Reads of the resource libraries (skin, picture and head-icon libraries): opened as data files by
// full path, never run; strings read into fixed buffers, numbers as their leading decimal number,
// bitmaps and icons loaded by name, owned by the caller.
#pragma once

#include "Handles.h"

#include <windows.h>

#include <string>

// Opens the library at an absolute path as a data file and image resource: none of its code runs.
// Null (with the reason on the debugger output) when the path is not absolute or does not load.
HMODULE OpenResourceLibrary(const char* fullPath);

// An owned library opened by OpenResourceLibrary.
class CResourceLibrary {
public:
    CResourceLibrary() = default;
    explicit CResourceLibrary(const char* fullPath) { Open(fullPath); }
    CResourceLibrary(const CResourceLibrary&) = delete;
    CResourceLibrary& operator=(const CResourceLibrary&) = delete;

    bool Open(const char* fullPath);  // closes the one held first
    void Close() { m_module.Reset(); }
    HMODULE Get() const { return m_module.Get(); }
    bool IsOpen() const { return static_cast<bool>(m_module); }

private:
    CLibrary m_module;
};

// The string resource through a zeroed buffer of bufferSize bytes (at most bufferSize - 1
// characters); empty when the library or the string is missing.
std::string LoadSkinString(HINSTANCE library, UINT id, size_t bufferSize);
// The string resource (at most 255 characters), or an empty string.
void LoadResString(HINSTANCE library, UINT id, std::string& out);
// A number of the table window's skin: a 20-byte read, the leading decimal number; 0 when missing.
long ReadSkinNumber(HINSTANCE library, UINT id);
// A number of a skin element: the same from a 100-byte read.
long ReadElementNumber(HINSTANCE library, UINT id);

// The named bitmap or icon of the library, owned by the caller (an icon is loaded as its own
// copy, so DestroyIcon may free it); null when missing.
HBITMAP LoadNamedBitmap(HINSTANCE library, const char* name);
HICON LoadOwnedIcon(HINSTANCE library, const char* name);
// The width and height of a bitmap; 0 x 0 for none.
SIZE GetBitmapSize(HBITMAP bitmap);
