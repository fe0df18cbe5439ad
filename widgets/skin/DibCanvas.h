// CDibCanvas: a 32-bit picture in memory that GDI paints into (a DIB section selected into a
// memory device context), with its pixels readable and a way to save it as a PNG file. The skin
// painters' checks and the skin preview program paint into it.
#pragma once

#include "DibSection.h"
#include "Gdi.h"

#include <windows.h>

class CDibCanvas {
public:
    // A canvas of width x height filled with background.
    CDibCanvas(int width, int height, COLORREF background);
    CDibCanvas(const CDibCanvas&) = delete;
    CDibCanvas& operator=(const CDibCanvas&) = delete;

    bool IsValid() const { return m_pixels.IsValid() && m_dc.Get() != nullptr; }
    HDC GetDC() const { return m_dc.Get(); }
    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    // The pixel as a COLORREF; 0xFFFFFFFF (CLR_INVALID) outside the canvas. Flushes GDI's drawing
    // first.
    COLORREF Pixel(int x, int y) const { return m_pixels.Pixel(x, y); }
    void Fill(const RECT& rect, COLORREF colour);
    // Writes the picture as a PNG file (ANSI path) through GDI+; false when it failed.
    bool SaveAsPng(const char* ansiPath) const;

private:
    // In this order: the selection ends before the device context goes, and both before the
    // section is deleted.
    CDibSection m_pixels;
    CMemoryDC m_dc;
    CSelectObject m_selection;
};
