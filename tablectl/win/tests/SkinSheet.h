// Test helper: the default skin library opened as a data file, its card bitmaps and their pixels.
#pragma once

#include "Gdi.h"
#include "Handles.h"

#include <windows.h>

#include <string>
#include <vector>

// A bitmap's pixels, top row first.
class CPixels {
public:
    CPixels() = default;
    CPixels(int width, int height, COLORREF fill);
    static CPixels Of(HBITMAP bitmap);  // empty when it cannot be read

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    COLORREF At(int x, int y) const { return m_pixels[Offset(x, y)]; }
    void Set(int x, int y, COLORREF colour) { m_pixels[Offset(x, y)] = colour; }
    // Copies the w x h block of `source` at (sx, sy) to (x, y), clipped to this picture.
    void CopyFrom(const CPixels& source, int sx, int sy, int w, int h, int x, int y);
    // Whether the w x h blocks at (ax, ay) and (bx, by) hold the same pixels.
    bool SameBlock(int ax, int ay, int bx, int by, int w, int h) const;

private:
    size_t Offset(int x, int y) const { return static_cast<size_t>(y) * m_nWidth + x; }

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<COLORREF> m_pixels;
};

// The skin of scene 0 (vornel01.dll) as the program opens it: a data file, never run.
class CSkinLibrary {
public:
    // The library the build put in the skin distribution folder.
    static std::string DefaultPath();

    explicit CSkinLibrary(const std::string& path);
    CSkinLibrary(const CSkinLibrary&) = delete;
    CSkinLibrary& operator=(const CSkinLibrary&) = delete;

    bool IsOpen() const { return static_cast<bool>(m_module); }
    CBitmap LoadBitmap(const char* name) const;
    // A string's leading decimal number (how colours are stored), -1 when absent.
    long ReadNumber(UINT id) const;

private:
    CLibrary m_module;
};
