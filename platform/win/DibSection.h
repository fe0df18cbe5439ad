// CDibSection: a top-down 32-bit DIB section whose pixels are read and written directly; the one
// picture in memory that canvases, window captures and painter tests are built on.
#pragma once

#include "Gdi.h"

#include <windows.h>

class CDibSection {
public:
    // A section of width x height; empty (IsValid false) when a side is not positive or GDI fails.
    // The pixels start as GDI leaves them (black).
    CDibSection(int width, int height);
    CDibSection(const CDibSection&) = delete;
    CDibSection& operator=(const CDibSection&) = delete;

    bool IsValid() const { return m_bits != nullptr; }
    HBITMAP Get() const { return m_bitmap.Get(); }
    // The size asked for, also when the section is empty.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixel as a COLORREF; CLR_INVALID outside the section. Flushes GDI's pending drawing
    // first.
    COLORREF Pixel(int x, int y) const;
    // Sets the pixels of the rectangle (cut to the section) without GDI.
    void Fill(const RECT& area, COLORREF colour);
    // The pixels, top row first, each 0x00RRGGBB; null when empty.
    DWORD* Bits() const { return m_bits; }

private:
    int m_width = 0;
    int m_height = 0;
    CBitmap m_bitmap;
    DWORD* m_bits = nullptr;
};
