// The binary's own instance handles and the application's main window.
#include "Module.h"

// The linker's symbol for the first byte of this binary's image: its instance handle.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HINSTANCE g_moduleInstance = nullptr;
HINSTANCE g_resourceInstance = nullptr;
HWND g_mainWindow = nullptr;

}  // namespace

HINSTANCE GetModuleInstance() {
    return g_moduleInstance ? g_moduleInstance : reinterpret_cast<HINSTANCE>(&__ImageBase);
}

void SetModuleInstance(HINSTANCE instance) { g_moduleInstance = instance; }

HINSTANCE GetResourceInstance() {
    return g_resourceInstance ? g_resourceInstance : GetModuleInstance();
}

void SetResourceInstance(HINSTANCE instance) { g_resourceInstance = instance; }

HWND GetMainWindow() { return g_mainWindow; }

void SetMainWindow(HWND window) { g_mainWindow = window; }
