// Test helper: what a window shows on the display, read back from the screen (the X display
// under Wine), checked at solid spots and written as a PNG for a person.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CScreenShot {
public:
    // The window's client area as it is on the screen now.
    explicit CScreenShot(HWND window);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF Pixel(int x, int y) const;
    int Count(const RECT& area, COLORREF colour) const;
    // Pixels within tolerance of colour in every channel (smoothed text edges included).
    int CountNear(const RECT& area, COLORREF colour, int tolerance) const;
    bool WritePng(const std::string& ansiPath) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<DWORD> m_pixels;  // top-down 0x00RRGGBB
};

// A path beside the test program.
std::string BesideTheProgram(const char* name);
