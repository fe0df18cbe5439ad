// Shared pieces of the skin system's Windows-side tests: where the default skin libraries are,
// a window that counts the skin messages it is told, and reads of a library bitmap's pixels.
#pragma once

#include "Window.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The folder the build puts the default resource libraries in (vornel01.dll, vornel11.dll,
// picture11.dll, room\heada.dll, image\, skin\).
std::string DistFolder();
std::string SkinLibraryPath(int scene);  // "vornel%d1.dll" of the dist folder
std::string PictureLibraryPath();

// The pixel of a named bitmap of a library, as a COLORREF; 0xFFFFFFFF when it cannot be read.
COLORREF BitmapPixel(HINSTANCE library, const char* name, int x, int y);

// A window that records the WM_SKIN_CHANGED messages it is sent and may run a handler on each.
class CSkinListener : public CWindow {
public:
    // A visible child of parent (or a top-level window without one).
    explicit CSkinListener(HWND parent = nullptr);
    int m_nTold = 0;
    std::function<void()> m_onSkinChanged;
    std::vector<UINT> m_messages;  // every message of the WM_USER range and WM_NCCALCSIZE

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Whether the window has a part waiting to be painted; validates it afterwards.
bool TakeUpdatePending(HWND window);
