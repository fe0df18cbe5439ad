// Helpers of the Windows-side tests: driving the message queue, capturing a window's client
// area through WM_PRINTCLIENT, writing small generated images.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Handles queued messages (with the dialog keyboard pass) until done() is true or timeoutMs
// passed; returns done().
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
// Handles the messages that are queued now.
void PumpPendingMessages();
// Moves the cursor to a screen point and presses and releases a mouse button there, through the
// system's input queue as a person's click comes; false when the system took not all of it.
bool ClickAt(POINT at, bool right = false);

// A picture's pixels, top row first, as the tests compare them at spots.
class CPixelGrid {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // CLR_INVALID outside the picture.
    COLORREF Pixel(int x, int y) const;
    // Pixels of the rectangle that are not colour (those outside the picture count too).
    int CountOtherThan(const RECT& area, COLORREF colour) const;
    // True when every pixel of the rectangle is colour.
    bool IsSolid(const RECT& area, COLORREF colour) const {
        return CountOtherThan(area, colour) == 0;
    }
    // Pixels of part that differ from this picture when part's top left lies at (x, y) here
    // (those that fall outside this picture count too).
    int CountDifferences(const CPixelGrid& part, int x, int y) const;
    bool operator==(const CPixelGrid& other) const {
        return m_width == other.m_width && m_height == other.m_height && m_pixels == other.m_pixels;
    }
    // Writes the picture as PNG (through GDI+); false when it could not be written.
    bool WritePng(const std::string& ansiPath) const;

protected:
    int m_width = 0;
    int m_height = 0;
    std::vector<DWORD> m_pixels;  // 0x00RRGGBB
};

// A capture of a window's client area, painted through WM_PRINTCLIENT into a 32-bit bitmap.
class CCapture : public CPixelGrid {
public:
    // flags: PRF_CLIENT | PRF_ERASEBKGND by default.
    explicit CCapture(HWND window, UINT flags = PRF_CLIENT | PRF_ERASEBKGND);
    // The window's client area as the screen shows it (copied from the display).
    static CCapture FromScreen(HWND window);

private:
    // A width x height picture that paint draws into a 32-bit memory bitmap.
    CCapture(int width, int height, const std::function<void(HDC)>& paint);
};

// Records what the program writes to the debugger output (OutputDebugString) while it lives,
// through a vectored exception handler, as a debugger would see it.
class CDebugOutputRecorder {
public:
    CDebugOutputRecorder();
    ~CDebugOutputRecorder();
    CDebugOutputRecorder(const CDebugOutputRecorder&) = delete;
    CDebugOutputRecorder& operator=(const CDebugOutputRecorder&) = delete;
    // Everything written so far, in order.
    const std::string& Text() const { return m_text; }

private:
    static LONG WINAPI OnException(EXCEPTION_POINTERS* pointers);
    void* m_handler;
    std::string m_text;
};

// Writes a solid image of one colour as PNG (format "png", through GDI+) or GIF ("gif");
// false when it could not be written.
bool WriteSolidImage(const std::string& ansiPath, int width, int height, COLORREF colour,
                     const char* format);
// A fresh folder below the temporary folder, with the given (GBK) name; returns its path.
std::string MakeTestFolder(const std::string& ansiName);
// A path relative to the test program's folder ('/' read as '\\'): how tests find the files the
// build puts beside them.
std::string PathBesideTestProgram(const std::string& relative);
// Whether nearly every pixel of the area (all but one in twenty) lies within tolerance of the
// colour in each channel: a grained picture around one colour, such as a table's felt.
bool IsMostlyNear(const CPixelGrid& grid, const RECT& area, COLORREF colour, int tolerance);
