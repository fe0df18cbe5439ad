// Shared pieces of the skin system's Windows-side tests.
#include "SkinTesting.h"

#include "WidgetMessages.h"

#include "Gdi.h"

#include <memory>

std::string DistFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    // Cuts at the last backslash to drop the program name: C:\out\t.exe leaves C:\out.
    folder = folder.substr(0, folder.find_last_of('\\'));
    std::string relative = TARVEK_SKIN_DIST_FROM_TEST;
    for (char& c : relative)
        if (c == '/') c = '\\';
    return folder + "\\" + relative;
}

std::string SkinLibraryPath(int scene) {
    // The scene number goes before a fixed 1, so scene 0 gives vornel01.dll.
    return DistFolder() + "\\vornel" + std::to_string(scene) + "1.dll";
}

std::string PictureLibraryPath() { return DistFolder() + "\\picture11.dll"; }

COLORREF BitmapPixel(HINSTANCE library, const char* name, int x, int y) {
    const CBitmap bitmap(LoadBitmapA(library, name));
    if (!bitmap) return 0xFFFFFFFF;
    const CMemoryDC memory(nullptr);
    // GetPixel reads through a device context, so the bitmap must be selected first; being
    // declared last, this is destroyed before the context and the bitmap.
    const CSelectObject selected(memory.Get(), bitmap.Get());
    const COLORREF colour = GetPixel(memory.Get(), x, y);
    return colour == CLR_INVALID ? 0xFFFFFFFF : colour;
}

CSkinListener::CSkinListener(HWND parent) {
    const DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
    Create(parent, RECT{0, 0, 60, 40}, "listener", style);
}

LRESULT CSkinListener::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Recorded ahead of the early return below, so skin changes are listed as well as counted.
    if (message >= WM_USER && message < 0x8000) m_messages.push_back(message);
    if (message == WM_NCCALCSIZE) m_messages.push_back(message);
    if (message == WM_SKIN_CHANGED) {
        // Counted before the handler runs, so the handler sees a total that includes this message.
        ++m_nTold;
        if (m_onSkinChanged) m_onSkinChanged();
        return 0;
    }
    return CWindow::WindowProc(message, wParam, lParam);
}

bool TakeUpdatePending(HWND window) {
    // Must be read before ValidateRect empties the update region; a second call then returns false
    // until something invalidates the window again.
    const bool pending = GetUpdateRect(window, nullptr, FALSE) != FALSE;
    ValidateRect(window, nullptr);
    return pending;
}
