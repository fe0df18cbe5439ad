// The window layer in a DLL beside the one in the exe: own instance, own classes, own objects.
#include "Handles.h"
#include "Module.h"
#include "Window.h"

#include <gtest/gtest.h>

namespace {

template <typename TFunction>
TFunction Export(HMODULE dll, const char* name) {
    return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(dll, name)));
}

TEST(LayerInADll, KeepsItsInstanceClassesAndObjectsApartFromTheExe) {
    CLibrary library(LoadLibraryA("win_layer_test_dll.dll"));
    ASSERT_TRUE(library);
    const HMODULE dll = library.Get();
    using CreateFn = HWND (*)();
    using IsObjectFn = BOOL (*)(HWND);
    using DestroyFn = void (*)();
    const auto create = Export<CreateFn>(dll, "CreateDllWindow");
    const auto isObject = Export<IsObjectFn>(dll, "IsDllWindowObject");
    const auto destroy = Export<DestroyFn>(dll, "DestroyDllWindow");
    ASSERT_TRUE(create && isObject && destroy);

    CWindow exeWindow;  // the same plain class name, registered by the exe's layer
    ASSERT_TRUE(exeWindow.Create(nullptr, RECT{0, 0, 50, 50}, "", WS_POPUP));
    const HWND dllWindow = create();
    ASSERT_NE(dllWindow, nullptr);

    EXPECT_EQ(reinterpret_cast<HMODULE>(GetWindowLongPtrA(dllWindow, GWLP_HINSTANCE)), dll);
    EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(exeWindow.GetHwnd(), GWLP_HINSTANCE)),
              GetModuleInstance());
    EXPECT_NE(GetModuleInstance(), reinterpret_cast<HINSTANCE>(dll));

    EXPECT_EQ(CWindow::FromHandle(dllWindow), nullptr);  // not the exe's object
    EXPECT_TRUE(isObject(dllWindow));
    EXPECT_FALSE(isObject(exeWindow.GetHwnd()));
    EXPECT_EQ(SendMessageA(dllWindow, WM_USER + 1, 0, 0), 77);
    EXPECT_EQ(SendMessageA(exeWindow.GetHwnd(), WM_USER + 1, 0, 0), 0);

    char className[64] = {};
    ASSERT_GT(GetClassNameA(dllWindow, className, sizeof className), 0);
    destroy();
    EXPECT_FALSE(IsWindow(dllWindow));
    library.Reset();
    // Unloaded: the DLL's classes went with its image, so a reload registers them afresh.
    WNDCLASSEXA left = {};
    left.cbSize = sizeof left;
    EXPECT_FALSE(GetClassInfoExA(dll, className, &left));
    ASSERT_NE(GetClassInfoExA(GetModuleInstance(), className, &left), FALSE)
        << "the exe's class of the same name stays";
}

}  // namespace
