// The binary's own instance handles and the application's main window, as the window layer
// uses them: window classes, dialog templates and resource strings are looked up here.
#pragma once

#include <windows.h>

// Instance of the binary this layer is linked into (the exe or the DLL), never the process's
// exe by default: the one store of it in a binary. Every DLL's DllMain sets it (a COM server
// through g_module.Init, which keeps it here); until then the binary's own image base is used,
// which is right for both.
HINSTANCE GetModuleInstance();
void SetModuleInstance(HINSTANCE instance);

// Where dialog templates, images and strings of this binary are found; the module instance
// unless a resource library was set.
HINSTANCE GetResourceInstance();
void SetResourceInstance(HINSTANCE instance);

// The application's main window: owner of modeless notices, the default owner of modal
// dialogs (through its last active popup), the window a notice's OK may close. None by default.
HWND GetMainWindow();
void SetMainWindow(HWND window);
