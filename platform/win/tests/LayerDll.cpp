// A DLL with its own copy of the window layer, loaded by the layer's tests to show that the
// layer in a DLL and the one in the exe keep their classes and objects apart.
#include "Module.h"
#include "Window.h"

namespace {

// Answers kDllQuestion, so the test sees the DLL's object handle its window's messages.
class CDllWindow : public CWindow {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 1) return 77;
        return CWindow::WindowProc(message, wParam, lParam);
    }
};

CDllWindow* g_window = nullptr;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) SetModuleInstance(instance);
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) CWindow::UnregisterWindowClasses();
    return TRUE;
}

extern "C" __declspec(dllexport) HWND CreateDllWindow() {
    if (g_window == nullptr) g_window = new CDllWindow;
    if (g_window->GetHwnd() == nullptr)
        g_window->Create(nullptr, RECT{0, 0, 50, 50}, "动态库窗口", WS_POPUP);
    return g_window->GetHwnd();
}

extern "C" __declspec(dllexport) BOOL IsDllWindowObject(HWND window) {
    return g_window != nullptr && CWindow::FromHandle(window) == g_window;
}

extern "C" __declspec(dllexport) void DestroyDllWindow() {
    delete g_window;
    g_window = nullptr;
}
