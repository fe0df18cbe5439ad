// Animated images through the GDI+ flat interface; the frame timing is CFrameTimeline's.
#include "AnimationImage.h"

#include "AnsiText.h"
#include "GdiPlus.h"

#include <gdiplus.h>

#include <vector>

namespace {

namespace Gp = Gdiplus::DllExports;

// Loads a picture through the GDI+ flat calls, steps through its frames and draws the selected one
// on a device context. Load drops the previous picture first, then reads the frame count, the size
// and the delays. NextFrame lets the timeline choose a frame and work the window timer. The GDI+
// image itself remembers the active frame, so both draw methods show whatever was selected last.
// The timer window has to be set before the first NextFrame, since without one no timer is armed.
Gdiplus::GpImage* AsImage(void* image) { return static_cast<Gdiplus::GpImage*>(image); }

// GDI+ draws on the device context for the scope.
class CGraphics {
public:
    explicit CGraphics(HDC dc) {
        // A failed creation leaves the pointer null, which callers test through Get() and the
        // destructor relies on.
        if (Gp::GdipCreateFromHDC(dc, &m_graphics) != Gdiplus::Ok) m_graphics = nullptr;
    }
    ~CGraphics() {
        if (m_graphics != nullptr) Gp::GdipDeleteGraphics(m_graphics);
    }
    CGraphics(const CGraphics&) = delete;
    CGraphics& operator=(const CGraphics&) = delete;
    Gdiplus::GpGraphics* Get() const { return m_graphics; }

private:
    Gdiplus::GpGraphics* m_graphics = nullptr;
};

}  // namespace

// The board window's timer behind the frame timeline.
class CAnimationImage::CWindowTimer : public IFrameTimer {
public:
    CWindowTimer(HWND window, UINT_PTR id) : m_window(window), m_id(id) {}
    void Arm(uint32_t ms) override {
        // Setting a timer under an id already in use on the window replaces it, so each frame can
        // bring its own delay. With no callback given, the tick arrives as WM_TIMER at the window.
        if (m_window != nullptr) ::SetTimer(m_window, m_id, ms, nullptr);
    }
    void Kill() override {
        if (m_window != nullptr) ::KillTimer(m_window, m_id);
    }

private:
    HWND m_window;
    UINT_PTR m_id;
};

CAnimationImage::~CAnimationImage() { Unload(); }

void CAnimationImage::Unload() {
    if (m_image != nullptr) Gp::GdipDisposeImage(AsImage(m_image));
    m_image = nullptr;
    // The timeline is emptied together with the image, so delays of the old picture cannot drive
    // the next one.
    m_timeline.Reset({});
    m_bLoaded = false;
    m_nSelected = 0;
    // A count of 0 makes IsAnimated answer false, as one frame does.
    m_nFrameCount = 0;
    m_bLoop = true;
}

BOOL CAnimationImage::Load(const char* path) {
    Unload();
    if (path == nullptr || !StartGdiPlus()) return FALSE;
    Gdiplus::GpImage* image = nullptr;
    if (Gp::GdipLoadImageFromFile(AnsiToWide(path).c_str(), &image) != Gdiplus::Ok ||
        image == nullptr) {
        return FALSE;
    }
    m_image = image;
    m_bLoaded = true;
    UINT dimensions = 0;
    UINT frames = 0;
    UINT width = 0;
    UINT height = 0;
    GUID first = {};
    // The chain stops at the first failure, and its order matters: the list is asked for one entry
    // only once there is at least one dimension, and that entry is the key for counting frames.
    if (Gp::GdipImageGetFrameDimensionsCount(image, &dimensions) != Gdiplus::Ok ||
        dimensions == 0 || Gp::GdipImageGetFrameDimensionsList(image, &first, 1) != Gdiplus::Ok ||
        Gp::GdipImageGetFrameCount(image, &first, &frames) != Gdiplus::Ok ||
        Gp::GdipGetImageWidth(image, &width) != Gdiplus::Ok ||
        Gp::GdipGetImageHeight(image, &height) != Gdiplus::Ok) {
        m_nFrameCount = m_nWidth = m_nHeight = 0;
        return FALSE;
    }
    m_nFrameCount = static_cast<int32_t>(frames);
    m_nWidth = static_cast<int32_t>(width);
    m_nHeight = static_cast<int32_t>(height);
    ReadFrameDelays();
    return TRUE;
}

void CAnimationImage::ReadFrameDelays() {
    // A still picture needs no delays: the timeline stays as Unload emptied it.
    if (m_nFrameCount <= 1) return;
    m_frameDimension = Gdiplus::FrameDimensionTime;
    // Delays made from no data stand in until the property has been read, so a picture without the
    // property still gets a timeline.
    std::vector<int32_t> delays = FrameDelaysFromProperty(nullptr, 0, m_nFrameCount);
    UINT size = 0;
    // The size covers the PropertyItem header and the value behind it, hence the check that at
    // least the header fits.
    if (Gp::GdipGetPropertyItemSize(AsImage(m_image), PropertyTagFrameDelay, &size) ==
            Gdiplus::Ok &&
        size >= sizeof(Gdiplus::PropertyItem)) {
        std::vector<unsigned char> buffer(size);
        auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
        if (Gp::GdipGetPropertyItem(AsImage(m_image), PropertyTagFrameDelay, size, item) ==
            Gdiplus::Ok) {
            // The value must lie inside the buffer GDI+ filled.
            const auto* value = static_cast<const unsigned char*>(item->value);
            // Room is the number of bytes from the value to the buffer's end. With a size of 64
            // and the value at offset 32 it is 32, so a stated length of 40 is cut to 32. A value
            // outside the buffer, or exactly at its end, gives 0, and null is passed on.
            const size_t room = value >= buffer.data() && value <= buffer.data() + size
                                    ? static_cast<size_t>(buffer.data() + size - value)
                                    : 0;
            const size_t length = item->length < room ? item->length : room;
            delays = FrameDelaysFromProperty(room != 0 ? value : nullptr, length, m_nFrameCount);
        }
    }
    m_timeline.Reset(std::move(delays));
}

void CAnimationImage::SelectFrame(int32_t frame) {
    m_nSelected = frame;
    if (m_image != nullptr)
        Gp::GdipImageSelectActiveFrame(AsImage(m_image), &m_frameDimension,
                                       static_cast<UINT>(frame));
}

void CAnimationImage::NextFrame() {
    CWindowTimer timer(m_hTimerWnd, m_nTimerId);
    // The timeline keeps its own loop setting, so the current flag is handed over before each
    // step.
    m_timeline.SetLoop(m_bLoop);
    const int32_t frame = m_timeline.NextFrame(timer);
    // A negative answer means there is no frame to select, and the current one stays.
    if (frame >= 0) SelectFrame(frame);
}

BOOL CAnimationImage::Render(HDC dc, int left, int top, int right, int bottom) {
    if (m_image == nullptr) return FALSE;
    if (dc == nullptr) OutputDebugStringA("CGifPictrue::Render hDC==NULL\n");
    if (left == 0 && top == 0 && right == 0 && bottom == 0) {
        right = m_nWidth;
        bottom = m_nHeight;
    }
    CGraphics graphics(dc);
    if (graphics.Get() == nullptr ||
        Gp::GdipDrawImageRectI(graphics.Get(), AsImage(m_image), left, top, right - left,
                               bottom - top) != Gdiplus::Ok) {
        OutputDebugStringA("CGifPictrue::Render catch\n");
        return FALSE;
    }
    return TRUE;
}

// Unlike Render, this answers TRUE with no image and also when drawing fails, so the result says
// nothing about what reached the screen. UnitPixel makes the source rectangle count in image
// pixels.
BOOL CAnimationImage::RenderPart(HDC dc, const RECT& d, const RECT& s) {
    if (m_image == nullptr) return TRUE;
    CGraphics graphics(dc);
    if (graphics.Get() != nullptr)
        Gp::GdipDrawImageRectRectI(graphics.Get(), AsImage(m_image), d.left, d.top,
                                   d.right - d.left, d.bottom - d.top, s.left, s.top,
                                   s.right - s.left, s.bottom - s.top, Gdiplus::UnitPixel, nullptr,
                                   nullptr, nullptr);
    return TRUE;
}

void CAnimationImage::GetSize(int* width, int* height) const {
    if (width != nullptr) *width = m_nWidth;
    if (height != nullptr) *height = m_nHeight;
}
