// The movie player stand-in for the tests: loading, registration and the square movie picture.
#include "MoviePlayerStandIn.h"

#include "AnsiText.h"
#include "GdiPlus.h"

#include <gdiplus.h>

#include <cstdint>
#include <vector>

namespace Gp = Gdiplus::DllExports;

// Returns false when GDI+ does not start, the bitmap cannot be made or the save fails; the pixels
// start at 0, fully transparent.
bool WriteSquarePng(const std::string& path) {
    if (!StartGdiPlus()) return false;
    constexpr int size = kSquarePictureSize;
    std::vector<uint32_t> pixels(size * size, 0);
    // GDI+ wants 0xAARRGGBB while a COLORREF holds red in its low byte, so the channels are moved
    // one by one: RGB(255, 0, 0) becomes 0xFFFF0000.
    const uint32_t opaque = 0xFF000000u | (uint32_t{GetRValue(kSquareColour)} << 16) |
                            (uint32_t{GetGValue(kSquareColour)} << 8) | GetBValue(kSquareColour);
    // Right and bottom are exclusive: 20 to 79 each way turns opaque, 3600 pixels in all.
    for (int y = kOpaqueSquare.top; y < kOpaqueSquare.bottom; ++y)
        for (int x = kOpaqueSquare.left; x < kOpaqueSquare.right; ++x)
            pixels[y * size + x] = opaque;
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The bitmap works on the vector's memory without copying it, so pixels must outlive the
    // GdipDisposeImage call below.
    if (Gp::GdipCreateBitmapFromScan0(size, size, size * 4, PixelFormat32bppARGB,
                                      reinterpret_cast<BYTE*>(pixels.data()),
                                      &bitmap) != Gdiplus::Ok)
        return false;
    const CLSID png = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    const std::wstring wide = AnsiToWide(path);
    const bool saved = Gp::GdipSaveImageToFile(bitmap, wide.c_str(), &png, nullptr) == Gdiplus::Ok;
    Gp::GdipDisposeImage(bitmap);
    return saved;
}

std::string CMoviePlayerStandIn::DllPath() {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string folder(exe);
    // Keeps the trailing backslash; with none found, npos + 1 is 0 and the folder becomes empty.
    folder.resize(folder.find_last_of('\\') + 1);
    std::string relative = TARVEK_MOVIEPLAYER_FROM_TEST;
    for (char& c : relative)
        if (c == '/') c = '\\';
    return folder + relative + "\\movieplayer.dll";
}

// A failed load does not stop construction: Register then returns E_FAIL, which is dropped here,
// and SetVersion does nothing, so callers check IsLoaded.
CMoviePlayerStandIn::CMoviePlayerStandIn() : m_module(LoadLibraryA(DllPath().c_str())) {
    Register(true);
    SetVersion(0x000A0000);
}

CMoviePlayerStandIn::~CMoviePlayerStandIn() {
    if (m_module == nullptr) return;
    // Must come before FreeLibrary, because the unregistering function lives in the DLL.
    Register(false);
    FreeLibrary(m_module);
}

FARPROC CMoviePlayerStandIn::Export(const char* name) const {
    return m_module != nullptr ? GetProcAddress(m_module, name) : nullptr;
}

HRESULT CMoviePlayerStandIn::Register(bool on) const {
    using FnRegister = HRESULT(STDAPICALLTYPE*)();
    auto function = reinterpret_cast<FnRegister>(
        reinterpret_cast<void*>(Export(on ? "DllRegisterServer" : "DllUnregisterServer")));
    return function != nullptr ? function() : E_FAIL;
}

void CMoviePlayerStandIn::SetVersion(long version) const {
    using FnSetVersion = void(WINAPI*)(long);
    auto function = reinterpret_cast<FnSetVersion>(
        reinterpret_cast<void*>(Export("MoviePlayerSetVersionForTests")));
    // A DLL without this export keeps its own version, and the caller is not told.
    if (function != nullptr) function(version);
}
