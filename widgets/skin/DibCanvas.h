// CDibCanvas: a 32-bit picture in memory that GDI paints into (a DIB section selected into a
// memory device context), with its pixels readable and a way to save it as a PNG file. The skin
// painters' checks and the skin preview program paint into it.
#pragma once

#include <windows.h>

class CDibCanvas {
public:
    // A canvas of width x height filled with background.
    CDibCanvas(int width, int height, COLORREF background);
    ~CDibCanvas();
    CDibCanvas(const CDibCanvas&) = delete;
    CDibCanvas& operator=(const CDibCanvas&) = delete;

    bool IsValid() const { return m_bits != nullptr; }
    HDC GetDC() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixel as a COLORREF; 0xFFFFFFFF outside the canvas. Call GdiFlush() first after GDI
    // drawing (Pixel does it).
    COLORREF Pixel(int x, int y) const;
    void Fill(const RECT& rect, COLORREF colour);
    // Writes the picture as a PNG file (ANSI path) through GDI+; false when it failed.
    bool SaveAsPng(const char* ansiPath) const;

private:
    int m_width = 0;
    int m_height = 0;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    DWORD* m_bits = nullptr;  // top row first, 0x00RRGGBB
};
