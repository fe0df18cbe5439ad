// CDibCanvas: the memory device context over its DIB section, fills and the PNG encoder of GDI+.
#include "DibCanvas.h"

#include "AnsiText.h"
#include "GdiPlus.h"

#include <gdiplus.h>

#include <string>
#include <vector>

namespace {

namespace Gp = Gdiplus::DllExports;

// Asks for the sizes first, then for the list. The byte count covers more than the array of
// structures, because the strings they point to lie in the same buffer; MimeType is therefore
// valid only while the buffer lives, and the class id is copied out. On false, encoder is left
// unset.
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

// Members are built in the order of their declaration, so the section and the device context exist
// before the selection joins them.
CDibCanvas::CDibCanvas(int width, int height, COLORREF background)
    : m_pixels(width, height), m_dc(nullptr), m_selection(m_dc.Get(), m_pixels.Get()) {
    if (IsValid()) Fill(RECT{0, 0, width, height}, background);
}

void CDibCanvas::Fill(const RECT& rect, COLORREF colour) {
    if (!IsValid()) return;
    const CBrush brush(CreateSolidBrush(colour));
    FillRect(m_dc.Get(), &rect, brush.Get());
}

bool CDibCanvas::SaveAsPng(const char* ansiPath) const {
    if (!m_pixels.IsValid() || ansiPath == nullptr || !StartGdiPlus()) return false;
    // GDI may still hold drawing calls in its batch; without the flush the file could lack the
    // latest ones.
    GdiFlush();
    CLSID encoder;
    if (!FindPngEncoder(encoder)) return false;
    // The image made here refers to the canvas's pixels without copying them, so it must be
    // disposed of before the canvas goes. The row length is four bytes a pixel: a canvas 10 wide
    // has rows of 40 bytes, which meets GDI+'s rule of multiples of four.
    Gdiplus::GpBitmap* image = nullptr;
    // Straight from the pixels: GDI+ must not take a bitmap that is selected into a device context.
    if (Gp::GdipCreateBitmapFromScan0(Width(), Height(), Width() * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE*>(m_pixels.Bits()),
                                      &image) != Gdiplus::Ok ||
        image == nullptr)
        return false;
    const std::wstring path = AnsiToWide(ansiPath);
    const bool saved =
        Gp::GdipSaveImageToFile(image, path.c_str(), &encoder, nullptr) == Gdiplus::Ok;
    Gp::GdipDisposeImage(image);
    return saved;
}
