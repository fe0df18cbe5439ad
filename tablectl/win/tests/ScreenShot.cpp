// Screen captures of a window's client area.
#include "ScreenShot.h"

#include "AnsiText.h"
#include "Gdi.h"
#include "GdiPlus.h"

#include <gdiplus.h>

namespace Gp = Gdiplus::DllExports;

// Copies from the screen rather than from the window, so anything lying over the client area is
// captured too. An early return leaves m_pixels empty, which Pixel and WritePng take as no
// capture.
CScreenShot::CScreenShot(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    m_width = client.right;
    m_height = client.bottom;
    if (m_width <= 0 || m_height <= 0) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_width;
    // A negative height makes the rows run top down, so pixel (x, y) is at y * m_width + x.
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    CClientDC screen(nullptr);
    CBitmap dib(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib) return;
    CMemoryDC memory(screen.Get());
    {
        CSelectObject select(memory.Get(), dib.Get());
        BitBlt(memory.Get(), 0, 0, m_width, m_height, screen.Get(), origin.x, origin.y, SRCCOPY);
    }
    const DWORD* pixels = static_cast<const DWORD*>(bits);
    m_pixels.assign(pixels, pixels + static_cast<size_t>(m_width) * m_height);
    // Clears the unused high byte, leaving 0x00RRGGBB.
    for (DWORD& p : m_pixels) p &= 0xFFFFFF;
}

COLORREF CScreenShot::Pixel(int x, int y) const {
    // The size is set before the bitmap is made, so a failed capture can have a valid size and no
    // pixels; hence the empty check.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return CLR_INVALID;
    const DWORD p = m_pixels[static_cast<size_t>(y) * m_width + x];
    // Swaps red and blue into COLORREF order: 0x00FF8000 gives RGB(255, 128, 0).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Right and bottom are exclusive. Points outside the capture read as CLR_INVALID and so match no
// real colour.
int CScreenShot::Count(const RECT& area, COLORREF colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Pixel(x, y) == colour) ++count;
    return count;
}

int CScreenShot::CountNear(const RECT& area, COLORREF colour, int tolerance) const {
    // Inclusive in both directions: with tolerance 5, 250 matches 255 but 249 does not.
    auto within = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF p = Pixel(x, y);
            // CLR_INVALID has 255 in each channel, so without this test points outside the capture
            // would count as white.
            if (p != CLR_INVALID && within(GetRValue(p), GetRValue(colour)) &&
                within(GetGValue(p), GetGValue(colour)) && within(GetBValue(p), GetBValue(colour)))
                ++count;
        }
    return count;
}

bool CScreenShot::WritePng(const std::string& ansiPath) const {
    if (m_pixels.empty() || !StartGdiPlus()) return false;
    static const CLSID kPngEncoder = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    Gdiplus::GpBitmap* bitmap = nullptr;
    // GDI+ takes a writable pointer and keeps using that memory, so this const method hands it a
    // copy that lives until the bitmap is disposed of. The RGB format ignores the cleared high
    // byte, which as alpha would make the picture transparent.
    std::vector<DWORD> pixels = m_pixels;
    if (Gp::GdipCreateBitmapFromScan0(m_width, m_height, m_width * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE*>(pixels.data()),
                                      &bitmap) != Gdiplus::Ok)
        return false;
    const std::wstring path = AnsiToWide(ansiPath);
    const bool written =
        Gp::GdipSaveImageToFile(bitmap, path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
    Gp::GdipDisposeImage(bitmap);
    return written;
}

std::string BesideTheProgram(const char* name) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string path(program);
    // Keeps the last separator; if there is none, npos + 1 is 0, the whole path is erased and the
    // bare name is returned.
    path.erase(path.find_last_of("\\/") + 1);
    return path + name;
}
