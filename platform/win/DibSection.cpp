// CDibSection: creation and direct pixel access.
#include "DibSection.h"

#include <algorithm>

// Creates a 32-bit bitmap whose memory both GDI and this class can reach, so pixels are read and
// filled through a plain pointer. That pointer doubles as the validity flag and belongs to the
// bitmap, so it lives only as long as the handle does.
CDibSection::CDibSection(int width, int height) : m_width(width), m_height(height) {
    if (width <= 0 || height <= 0) return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // No device context: with DIB_RGB_COLORS the section does not depend on one.
    m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_bitmap || bits == nullptr) return;
    m_bits = static_cast<DWORD*>(bits);
}

COLORREF CDibSection::Pixel(int x, int y) const {
    if (m_bits == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) return CLR_INVALID;
    GdiFlush();
    // Rows of 32-bit pixels have no padding: with width 10, pixel (3, 2) is at 2 * 10 + 3 = 23.
    const DWORD rgb = m_bits[static_cast<size_t>(y) * m_width + x];
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void CDibSection::Fill(const RECT& area, COLORREF colour) {
    if (m_bits == nullptr) return;
    // Finishes batched GDI drawing first, or it could land on top of the filled pixels.
    GdiFlush();
    // COLORREF keeps red in the low byte, the section keeps blue there: RGB(255, 128, 0) is
    // 0x000080FF and becomes 0x00FF8000.
    const DWORD rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    const int right = std::min<int>(area.right, m_width);
    const int bottom = std::min<int>(area.bottom, m_height);
    for (int y = std::max<int>(area.top, 0); y < bottom; ++y)
        for (int x = std::max<int>(area.left, 0); x < right; ++x)
            m_bits[static_cast<size_t>(y) * m_width + x] = rgb;
}
