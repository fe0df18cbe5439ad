// Test host of the seats: a visible 800 x 600 window that stands for the control's window, and
// the table the seats read (solid back buffer, generated pictures, a text font).
#pragma once

#include "SeatTable.h"

#include "Gdi.h"
#include "GdiPlus.h"
#include "Window.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

constexpr COLORREF kTableGreen = RGB(0, 96, 48);
constexpr int kHostWidth = 800;
constexpr int kHostHeight = 600;

// Solid pictures the table's image folder holds, by name, and their colours.
struct CTestPicture {
    const char* name;
    int width;
    int height;
    COLORREF colour;
};
extern const std::vector<CTestPicture> kTestPictures;

class CSeatTestTable : public ISeatTable, public CWindow {
public:
    // Writes the pictures into a fresh folder; withClock false leaves "clock.png" out.
    explicit CSeatTestTable(bool withClock = true);
    ~CSeatTestTable();

    HWND ControlWindow() const override { return m_hWnd; }
    HDC BackBufferDC() const override { return m_withBackBuffer ? m_back.Get() : nullptr; }
    HFONT TextFont() const override { return m_font.Get(); }
    int32_t ScreenHeight() const override { return m_screenHeight; }
    bool IsLayoutReady() const override { return m_layoutReady; }
    int16_t ClockFullCount() const override { return 20; }
    UINT ClockPeriodMs() const override { return 1000; }
    void DrawClock(int16_t seat) override { drawnClocks.push_back(seat); }
    int32_t ExposeRowTop() const override { return 450; }
    int32_t SendButtonTop() const override { return 500; }
    const CGdiPlusImage* Picture(const char* fileName) const override;

    void SetScreenHeight(int32_t height) { m_screenHeight = height; }
    void SetLayoutReady(bool ready) { m_layoutReady = ready; }
    void SetBackBuffer(bool made) { m_withBackBuffer = made; }
    const std::string& Folder() const { return m_folder; }
    // Seat timers (ids below 256) go to this handler, as the card table's OnTimer would.
    std::function<void(UINT_PTR)> onTimer;
    // Called after the back buffer is copied to the window, as the table paints its seats.
    std::function<void(HDC)> onPaint;
    std::vector<int16_t> drawnClocks;

protected:
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;

private:
    std::string m_folder;
    std::map<std::string, CGdiPlusImage> m_pictures;
    CMemoryDC m_back;
    CBitmap m_backBitmap;
    HGDIOBJ m_previousBitmap = nullptr;
    CFont m_font;
    int32_t m_screenHeight = 768;
    bool m_layoutReady = true;
    bool m_withBackBuffer = true;
};

// A 32-bit top-down bitmap in a memory DC whose pixels the test reads.
class CTestCanvas {
public:
    CTestCanvas(int width, int height, COLORREF fill);
    ~CTestCanvas();
    HDC DC() const { return m_dc.Get(); }
    COLORREF At(int x, int y) const;
    int Count(const RECT& r, COLORREF colour) const;
    bool IsSolid(const RECT& r, COLORREF colour) const;

private:
    int m_width;
    int m_height;
    CMemoryDC m_dc;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
    DWORD* m_bits = nullptr;
};

// Rectangles compare by value in the tests' expectations.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Writes an animated GIF of solid frames, one colour and delay (hundredths) each.
bool WriteAnimatedGif(const std::string& path, int width, int height,
                      const std::vector<COLORREF>& colours,
                      const std::vector<int>& delaysHundredths);
