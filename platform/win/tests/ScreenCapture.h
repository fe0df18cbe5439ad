// CScreenCapture: a picture of the whole X display as a person sees it (its root window, taken by
// tools/screenshot.py outside Wine), kept as a PNG under the build tree and read back for checks.
#pragma once

#include "WinTesting.h"

#include <windows.h>

#include <functional>
#include <string>

class CScreenCapture : public CPixelGrid {
public:
    // Takes the picture now and writes it to ScreenCaptureFolder()\<name>.png (name: a plain
    // file name). Without a picture, Width() and Height() are 0 and Error() says why.
    explicit CScreenCapture(const std::string& name);

    bool IsValid() const { return m_width > 0 && m_height > 0; }
    // True when the picture is as large as the screen Windows reports.
    bool HasScreenSize() const {
        return m_width == GetSystemMetrics(SM_CXSCREEN) &&
               m_height == GetSystemMetrics(SM_CYSCREEN);
    }
    const std::string& Error() const { return m_error; }
    // The PNG as Windows names it (Z:\...).
    const std::string& PngPath() const { return m_pngPath; }

    // Takes pictures until ready(picture) holds or timeoutMs pass, handling this thread's
    // messages in between (the windows may still be painting); returns the last one.
    static CScreenCapture TakeWhen(const std::string& name,
                                   const std::function<bool(const CScreenCapture&)>& ready,
                                   DWORD timeoutMs = 10000);

private:
    bool ReadPixels(const std::string& ppmPath);

    std::string m_pngPath;
    std::string m_error;
};

// The folder of the build tree where the pictures go, as Windows names it.
std::string ScreenCaptureFolder();
// The rectangle of a window on the screen (its window rectangle), for checks on a capture.
RECT ScreenRectOf(HWND window);
