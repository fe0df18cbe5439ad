// Picture loading and frame decoding through the GDI+ flat interface.
#include "MoviePicture.h"

#include "AnsiText.h"
#include "FrameTimeline.h"
#include "Gdi.h"
#include "GdiPlus.h"
#include "MovieRules.h"

#include <gdiplus.h>

#include <algorithm>

namespace {

namespace Gp = Gdiplus::DllExports;

const GUID kTimeDimension = {
    0x6aedbd6d, 0x3fb5, 0x418a, {0x83, 0xa6, 0x7f, 0x45, 0x22, 0x9d, 0xc8, 0x72}};

Gdiplus::GpImage* AsImage(void* image) { return static_cast<Gdiplus::GpImage*>(image); }

// Missing files and directories both give 0, which IsMovieFileSizeAccepted refuses, so LoadFile
// needs no separate test for existence.
uint64_t FileBytes(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

CMoviePicture::~CMoviePicture() { Unload(); }

// May be called again on an empty picture, since the handle is nulled once disposed. The
// destructor, Load and the failure path of LoadFile all release the image here.
void CMoviePicture::Unload() {
    if (m_image != nullptr) Gp::GdipDisposeImage(AsImage(m_image));
    m_image = nullptr;
    m_width = m_height = 0;
    m_delays.clear();
    m_pixels.clear();
}

bool CMoviePicture::Load(const std::string& moviePath) {
    Unload();
    for (const std::string& candidate : MoviePictureCandidates(moviePath))
        if (LoadFile(candidate)) return true;
    return false;
}

bool CMoviePicture::LoadFile(const std::string& path) {
    const std::wstring wide = AnsiToWide(path);
    // The size on disk is checked before GDI+ is started or asked to decode anything.
    if (!IsMovieFileSizeAccepted(FileBytes(wide)) || !StartGdiPlus()) return false;
    Gdiplus::GpImage* image = nullptr;
    if (Gp::GdipLoadImageFromFile(wide.c_str(), &image) != Gdiplus::Ok || image == nullptr)
        return false;
    UINT width = 0, height = 0, frames = 0;
    Gp::GdipGetImageWidth(image, &width);
    Gp::GdipGetImageHeight(image, &height);
    // When this query fails, the picture counts as a single still frame.
    if (Gp::GdipImageGetFrameCount(image, &kTimeDimension, &frames) != Gdiplus::Ok) frames = 1;
    // A width or height that could not be read is still 0 and is refused here, as is one too large
    // for int32_t, which turns negative. m_image does not hold the handle yet, so Unload could not
    // free it and it is disposed directly.
    if (!IsMovieImageSizeAccepted(static_cast<int32_t>(width), static_cast<int32_t>(height)) ||
        frames == 0) {
        Gp::GdipDisposeImage(image);
        return false;
    }
    std::vector<uint8_t> property;
    UINT size = 0;
    // GDI+ writes the PropertyItem and the data its value points to into one block, so the buffer
    // has the full reported size and must outlive the call that reads item->value.
    if (frames > 1 &&
        Gp::GdipGetPropertyItemSize(image, PropertyTagFrameDelay, &size) == Gdiplus::Ok &&
        size >= sizeof(Gdiplus::PropertyItem)) {
        property.resize(size);
        auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(property.data());
        if (Gp::GdipGetPropertyItem(image, PropertyTagFrameDelay, size, item) == Gdiplus::Ok)
            m_delays =
                FrameDelaysFromProperty(item->value, item->length, static_cast<int32_t>(frames));
    }
    // Stills, and animations whose delay property gave nothing, get their list from the frame
    // count alone.
    if (m_delays.empty())
        m_delays = FrameDelaysFromProperty(nullptr, 0, static_cast<int32_t>(frames));
    // The members take over the image before SelectFrame, which reads all of them; from here on a
    // failure is cleaned up by Unload.
    m_image = image;
    m_width = static_cast<int32_t>(width);
    m_height = static_cast<int32_t>(height);
    if (!SelectFrame(0)) {
        Unload();
        return false;
    }
    return true;
}

bool CMoviePicture::SelectFrame(int32_t index) {
    if (m_image == nullptr) return false;
    Gdiplus::GpImage* image = AsImage(m_image);
    if (m_delays.size() > 1)
        Gp::GdipImageSelectActiveFrame(image, &kTimeDimension, static_cast<UINT>(index));
    Gdiplus::GpBitmap* canvas = nullptr;
    // Clearing to transparent keeps the previous frame from showing through where the new one has
    // alpha. The canvas draws straight into this buffer: a 100 x 50 picture has 5000 pixels and a
    // stride of 400 bytes.
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0);
    if (Gp::GdipCreateBitmapFromScan0(m_width, m_height, m_width * 4, PixelFormat32bppPARGB,
                                      reinterpret_cast<BYTE*>(m_pixels.data()),
                                      &canvas) != Gdiplus::Ok)
        return false;
    Gdiplus::GpGraphics* graphics = nullptr;
    bool drawn = false;
    if (Gp::GdipGetImageGraphicsContext(canvas, &graphics) == Gdiplus::Ok) {
        drawn = Gp::GdipDrawImageRectI(graphics, image, 0, 0, m_width, m_height) == Gdiplus::Ok;
        Gp::GdipDeleteGraphics(graphics);
    }
    // The canvas only borrows m_pixels, so it goes before a later assign or clear can touch that
    // memory.
    Gp::GdipDisposeImage(canvas);
    return drawn;
}

uint8_t CMoviePicture::AlphaAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return 0;
    // Alpha is the top byte of the pixel: 0x80402010 gives 0x80.
    return static_cast<uint8_t>(m_pixels[static_cast<size_t>(y) * m_width + x] >> 24);
}

void CMoviePicture::Draw(HDC dc, const RECT& place) const {
    if (m_pixels.empty() || place.right <= place.left || place.bottom <= place.top) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_width;
    // A negative height makes the bitmap top-down, matching the row order of m_pixels.
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    CBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return;
    // Rows of 32-bit pixels have no padding, so the whole picture can be copied in one run.
    std::copy(m_pixels.begin(), m_pixels.end(), static_cast<uint32_t*>(bits));
    CMemoryDC source(dc);
    CSelectObject selection(source.Get(), bitmap.Get());
    // AC_SRC_ALPHA expects colours already multiplied by alpha, which the PARGB canvas in
    // SelectFrame produces; 255 adds no further fading.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, place.left, place.top, place.right - place.left, place.bottom - place.top,
                  source.Get(), 0, 0, m_width, m_height, blend);
}
