// CDibCanvas: the DIB section, pixel reads and the PNG encoder of GDI+.
#include "DibCanvas.h"

#include "AnsiText.h"
#include "Gdi.h"
#include "GdiPlus.h"

#include <gdiplus.h>

#include <string>
#include <vector>

namespace {

namespace Gp = Gdiplus::DllExports;

bool FindPngEncoder(CLSID& encoder) {
    UINT count = 0, bytes = 0;
    if (Gp::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
    std::vector<unsigned char> buffer(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gp::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
    for (UINT k = 0; k < count; ++k) {
        if (codecs[k].MimeType != nullptr && std::wstring(codecs[k].MimeType) == L"image/png") {
            encoder = codecs[k].Clsid;
            return true;
        }
    }
    return false;
}

}  // namespace

CDibCanvas::CDibCanvas(int width, int height, COLORREF background)
    : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    CClientDC screen(nullptr);
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_dc = CreateCompatibleDC(screen.Get());
    if (m_bitmap == nullptr || m_dc == nullptr || bits == nullptr) return;
    m_previous = SelectObject(m_dc, m_bitmap);
    m_bits = static_cast<DWORD*>(bits);
    Fill(RECT{0, 0, width, height}, background);
}

CDibCanvas::~CDibCanvas() {
    if (m_dc != nullptr && m_previous != nullptr) SelectObject(m_dc, m_previous);
    if (m_dc != nullptr) DeleteDC(m_dc);
    if (m_bitmap != nullptr) DeleteObject(m_bitmap);
}

COLORREF CDibCanvas::Pixel(int x, int y) const {
    if (m_bits == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0xFFFFFFFF;
    GdiFlush();
    const DWORD rgb = m_bits[static_cast<size_t>(y) * m_width + x];
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void CDibCanvas::Fill(const RECT& rect, COLORREF colour) {
    if (m_dc == nullptr) return;
    const CBrush brush(CreateSolidBrush(colour));
    FillRect(m_dc, &rect, brush.Get());
}

bool CDibCanvas::SaveAsPng(const char* ansiPath) const {
    if (m_bits == nullptr || ansiPath == nullptr || !StartGdiPlus()) return false;
    GdiFlush();
    CLSID encoder;
    if (!FindPngEncoder(encoder)) return false;
    Gdiplus::GpBitmap* image = nullptr;
    // Straight from the pixels: GDI+ must not take a bitmap that is selected into a device context.
    if (Gp::GdipCreateBitmapFromScan0(m_width, m_height, m_width * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE*>(m_bits), &image) != Gdiplus::Ok ||
        image == nullptr)
        return false;
    const std::wstring path = AnsiToWide(ansiPath);
    const bool saved =
        Gp::GdipSaveImageToFile(image, path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    Gp::GdipDisposeImage(image);
    return saved;
}
