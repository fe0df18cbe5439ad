// Test helper: opening the skin library, loading its bitmaps and reading their pixels.
#include "SkinSheet.h"

#include <algorithm>
#include <cstdlib>

#ifndef TARVEK_SKIN_DIST_FROM_TEST
#error "TARVEK_SKIN_DIST_FROM_TEST: the skin distribution folder relative to the test program"
#endif

// Reads GDI bitmaps into plain COLORREF arrays that tests can compare, and opens a skin DLL as
// data to supply bitmaps and the numbers in its string table. A bitmap from LoadBitmap goes to Of,
// and the resulting picture is then queried or assembled with CopyFrom and SameBlock. Pixels are
// stored row by row, and the accessors do not check ranges, so coordinates must lie inside the
// picture.
CPixels::CPixels(int width, int height, COLORREF fill)
    : m_nWidth(width), m_nHeight(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

CPixels CPixels::Of(HBITMAP bitmap) {
    BITMAP info = {};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof(info), &info) == 0) return CPixels();
    BITMAPINFO request = {};
    request.bmiHeader.biSize = sizeof(request.bmiHeader);
    request.bmiHeader.biWidth = info.bmWidth;
    request.bmiHeader.biHeight = -info.bmHeight;  // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    CClientDC screen(nullptr);
    // GetDIBits returns the number of rows copied, so a partial read also counts as failure and
    // gives an empty picture.
    if (GetDIBits(screen.Get(), bitmap, 0, info.bmHeight, bits.data(), &request, DIB_RGB_COLORS) !=
        info.bmHeight) {
        return CPixels();
    }
    CPixels pixels(info.bmWidth, info.bmHeight, 0);
    // A 32-bit DIB pixel has red in the high colour byte, whereas COLORREF has it in the low one:
    // 0x00119933 becomes 0x00339911. The unused top byte is dropped so that it cannot upset
    // comparisons.
    std::transform(bits.begin(), bits.end(), pixels.m_pixels.begin(),
                   [](DWORD p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); });
    return pixels;
}

void CPixels::CopyFrom(const CPixels& source, int sx, int sy, int w, int h, int x, int y) {
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            // Only the destination is clipped. With x = -2, the first two source columns are
            // skipped and column sx + 2 lands in column 0.
            if (x + dx < 0 || x + dx >= m_nWidth || y + dy < 0 || y + dy >= m_nHeight) continue;
            Set(x + dx, y + dy, source.At(sx + dx, sy + dy));
        }
    }
}

bool CPixels::SameBlock(int ax, int ay, int bx, int by, int w, int h) const {
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            if (At(ax + dx, ay + dy) != At(bx + dx, by + dy)) return false;
        }
    }
    return true;
}

std::string CSkinLibrary::DefaultPath() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string path(program);
    // Keeps the trailing separator, which the relative folder is appended to.
    path.erase(path.find_last_of("\\/") + 1);
    path += TARVEK_SKIN_DIST_FROM_TEST;
    path += "/vornel01.dll";
    std::replace(path.begin(), path.end(), '/', '\\');
    char full[MAX_PATH] = {};
    if (GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr) == 0) return path;
    return full;
}

CSkinLibrary::CSkinLibrary(const std::string& path)
    : m_module(LoadLibraryExA(path.c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}

CBitmap CSkinLibrary::LoadBitmap(const char* name) const {
    return CBitmap(static_cast<HBITMAP>(LoadImageA(m_module.Get(), name, IMAGE_BITMAP, 0, 0, 0)));
}

long CSkinLibrary::ReadNumber(UINT id) const {
    char text[20] = {};
    // A missing or empty string gives -1, but text that does not begin with a number gives 0.
    if (LoadStringA(m_module.Get(), id, text, sizeof(text)) <= 0) return -1;
    return std::strtol(text, nullptr, 10);
}
