// GDI+ start-up and the owned image, through the GDI+ flat interface.
#include "GdiPlus.h"

#include "AnsiText.h"

#include <gdiplus.h>

#include <utility>

namespace {

namespace Gp = Gdiplus::DllExports;

// Loads, draws and cuts images through GDI+, which the first load starts on demand. The token and
// the started flag are shared by the whole process, and neither is guarded by a lock. Each image
// object owns one GDI+ image or none; moving hands it over, and a null pointer makes every
// operation a quiet failure.
ULONG_PTR g_gdiPlusToken = 0;
bool g_gdiPlusStarted = false;

Gdiplus::GpImage* AsImage(void* image) { return static_cast<Gdiplus::GpImage*>(image); }

}  // namespace

bool StartGdiPlus() {
    if (g_gdiPlusStarted) return true;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&g_gdiPlusToken, &input, nullptr) != Gdiplus::Ok) {
        OutputDebugStringA("GDI+ did not start\n");
        return false;
    }
    g_gdiPlusStarted = true;
    return true;
}

void StopGdiPlus() {
    if (!g_gdiPlusStarted) return;
    // The flag stays true until after this call and is then cleared, so a later load can start
    // GDI+ again.
    Gdiplus::GdiplusShutdown(g_gdiPlusToken);
    g_gdiPlusStarted = false;
}

CGdiPlusImage::~CGdiPlusImage() { Reset(); }

CGdiPlusImage::CGdiPlusImage(CGdiPlusImage&& other) noexcept
    : m_image(std::exchange(other.m_image, nullptr)) {}

CGdiPlusImage& CGdiPlusImage::operator=(CGdiPlusImage&& other) noexcept {
    if (this != &other) {
        // Frees the image held so far before taking the other's; the self check above keeps an
        // object from freeing the image it is about to take.
        Reset();
        m_image = std::exchange(other.m_image, nullptr);
    }
    return *this;
}

void CGdiPlusImage::Reset() {
    // Once GDI+ has shut down its images may no longer be passed to it, so a late destructor only
    // drops the pointer.
    if (m_image != nullptr && g_gdiPlusStarted) Gp::GdipDisposeImage(AsImage(m_image));
    m_image = nullptr;
}

bool CGdiPlusImage::LoadFromFile(const char* ansiPath) {
    // Comes before any check, so a failed load leaves the object empty and not with its former
    // image.
    Reset();
    if (ansiPath == nullptr || !StartGdiPlus()) return false;
    const std::wstring path = AnsiToWide(ansiPath);
    Gdiplus::GpImage* image = nullptr;
    // GDI+ keeps the file open while the image lives, so the file stays locked until Reset.
    if (Gp::GdipLoadImageFromFile(path.c_str(), &image) != Gdiplus::Ok || image == nullptr) {
        OutputDebugStringA("image did not load: ");
        OutputDebugStringA(ansiPath);
        OutputDebugStringA("\n");
        return false;
    }
    m_image = image;
    return true;
}

UINT CGdiPlusImage::GetWidth() const {
    UINT width = 0;
    if (m_image != nullptr) Gp::GdipGetImageWidth(AsImage(m_image), &width);
    return width;
}

UINT CGdiPlusImage::GetHeight() const {
    UINT height = 0;
    if (m_image != nullptr) Gp::GdipGetImageHeight(AsImage(m_image), &height);
    return height;
}

bool CGdiPlusImage::Draw(HDC dc, int x, int y, int width, int height) const {
    if (m_image == nullptr || dc == nullptr) return false;
    Gdiplus::GpGraphics* graphics = nullptr;
    if (Gp::GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return false;
    // Edge pixels are mirrored rather than blended with nothing, so that a stretched face
    // keeps solid borders.
    Gdiplus::GpImageAttributes* attributes = nullptr;
    Gp::GdipCreateImageAttributes(&attributes);
    // Without attributes the image is still drawn, only with the default edge handling.
    if (attributes != nullptr)
        Gp::GdipSetImageAttributesWrapMode(attributes, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    // The source rectangle is the whole image in pixels, so the target size alone sets the scale:
    // a 50 x 20 image drawn at 100 x 20 is doubled in width only.
    const bool drawn =
        Gp::GdipDrawImageRectRectI(graphics, AsImage(m_image), x, y, width, height, 0, 0,
                                   static_cast<INT>(GetWidth()), static_cast<INT>(GetHeight()),
                                   Gdiplus::UnitPixel, attributes, nullptr, nullptr) == Gdiplus::Ok;
    if (attributes != nullptr) Gp::GdipDisposeImageAttributes(attributes);
    Gp::GdipDeleteGraphics(graphics);
    return drawn;
}

CGdiPlusImage CGdiPlusImage::CloneArea(int x, int y, int width, int height) const {
    CGdiPlusImage copy;
    if (m_image == nullptr || width <= 0 || height <= 0) return copy;
    Gdiplus::GpBitmap* area = nullptr;
    // The cast holds for raster images such as PNG and GIF, which GDI+ loads as bitmaps. The
    // 32-bit ARGB format keeps their transparency in the copy.
    if (Gp::GdipCloneBitmapAreaI(x, y, width, height, PixelFormat32bppARGB,
                                 static_cast<Gdiplus::GpBitmap*>(AsImage(m_image)),
                                 &area) == Gdiplus::Ok)
        copy.m_image = area;
    return copy;
}
