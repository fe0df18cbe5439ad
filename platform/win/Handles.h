// Owning icons, loaded libraries, kernel handles and registry keys: views and application objects
// never call DestroyIcon, FreeLibrary, CloseHandle or RegCloseKey by hand.
#pragma once

#include "OwnedHandle.h"

#include <windows.h>

struct SIconTraits {
    using Handle = HICON;
    static bool IsValid(HICON icon) { return icon != nullptr; }
    static void Close(HICON icon) { DestroyIcon(icon); }
};

struct SLibraryTraits {
    using Handle = HMODULE;
    static bool IsValid(HMODULE library) { return library != nullptr; }
    static void Close(HMODULE library) { FreeLibrary(library); }
};

// Kernel objects: mutexes, events, threads, processes, files, snapshots. CreateFile and
// CreateToolhelp32Snapshot fail with INVALID_HANDLE_VALUE, the others with null: both hold nothing.
struct SKernelHandleTraits {
    using Handle = HANDLE;
    static bool IsValid(HANDLE handle) {
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    }
    static void Close(HANDLE handle) { CloseHandle(handle); }
};

struct SRegistryKeyTraits {
    using Handle = HKEY;
    static bool IsValid(HKEY key) { return key != nullptr; }
    static void Close(HKEY key) { RegCloseKey(key); }
};

// An icon of its own (LoadImage without LR_SHARED, CreateIconIndirect), never a shared one.
using CIcon = COwnedHandle<SIconTraits>;
// A library loaded by LoadLibrary or LoadLibraryEx.
using CLibrary = COwnedHandle<SLibraryTraits>;
using CKernelHandle = COwnedHandle<SKernelHandleTraits>;
// A registry key opened or created by RegOpenKeyEx or RegCreateKeyEx.
using CRegistryKey = COwnedHandle<SRegistryKeyTraits>;
