// Resource libraries opened as data files, and the string, number, bitmap and icon reads.
#include "SkinLibrary.h"

#include "SkinNumber.h"

#include <vector>

namespace {

// Opens libraries for their resources and reads strings, numbers, bitmaps and icons from them.
// Numbers are stored as string resources, so both number reads pass through LoadSkinString and
// then ParseSkinNumber, differing only in buffer size. Missing input gives an empty string, a null
// handle or a zero size instead of an error, so callers can chain the reads.
bool IsAbsolutePath(const char* path) {
    if (path == nullptr) return false;
    // "C:\a.dll" passes, while "C:a.dll" and "\a.dll" fail because they depend on the current
    // directory or drive. Each test stops at the first mismatch, so a short string is not read
    // past its terminating zero.
    const bool drive = ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    const bool unc = path[0] == '\\' && path[1] == '\\';
    return drive || unc;
}

}  // namespace

HMODULE OpenResourceLibrary(const char* fullPath) {
    if (!IsAbsolutePath(fullPath)) {
        OutputDebugStringA("resource library path is not absolute: ");
        OutputDebugStringA(fullPath != nullptr ? fullPath : "(none)");
        OutputDebugStringA("\n");
        return nullptr;
    }
    HMODULE library = LoadLibraryExA(fullPath, nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (library == nullptr) {
        OutputDebugStringA("resource library did not load: ");
        OutputDebugStringA(fullPath);
        OutputDebugStringA("\n");
    }
    return library;
}

bool CResourceLibrary::Open(const char* fullPath) {
    // Closing first means that a failed open leaves the object empty, not holding the earlier
    // library.
    Close();
    m_module.Reset(OpenResourceLibrary(fullPath));
    return IsOpen();
}

std::string LoadSkinString(HINSTANCE library, UINT id, size_t bufferSize) {
    // Fewer than 2 bytes cannot hold a character and its terminator.
    if (library == nullptr || bufferSize < 2) return std::string();
    std::vector<char> buffer(bufferSize, 0);
    // The result can be ignored: when no string is found, the zeroed buffer reads as an empty one.
    LoadStringA(library, id, buffer.data(), static_cast<int>(bufferSize));
    buffer.back() = '\0';
    return std::string(buffer.data());
}

void LoadResString(HINSTANCE library, UINT id, std::string& out) {
    out = LoadSkinString(library, id, kResStringBufferSize);
}

long ReadSkinNumber(HINSTANCE library, UINT id) {
    return ParseSkinNumber(LoadSkinString(library, id, kSkinNumberBufferSize));
}

long ReadElementNumber(HINSTANCE library, UINT id) {
    return ParseSkinNumber(LoadSkinString(library, id, kElementStringBufferSize));
}

HBITMAP LoadNamedBitmap(HINSTANCE library, const char* name) {
    // LoadSkinString gives an empty name for a missing string, so a lookup that starts from such a
    // string ends here with null.
    if (library == nullptr || name == nullptr || *name == '\0') return nullptr;
    return LoadBitmapA(library, name);
}

HICON LoadOwnedIcon(HINSTANCE library, const char* name) {
    if (library == nullptr || name == nullptr || *name == '\0') return nullptr;
    // Not LR_SHARED: a shared icon must never be destroyed, and the elements destroy theirs.
    return static_cast<HICON>(LoadImageA(library, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
}

SIZE GetBitmapSize(HBITMAP bitmap) {
    BITMAP info = {};
    // GetObjectA returns 0 on failure, which gives the same 0 x 0 as a null handle.
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof info, &info) == 0) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}
