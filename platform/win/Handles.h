// Owning icons, loaded libraries and kernel handles: views and application objects never call
// DestroyIcon, FreeLibrary or CloseHandle by hand.
#pragma once

#include <windows.h>

#include <utility>

// An owned handle, closed by its traits when replaced or destroyed. TTraits gives the handle type,
// IsValid (the values that hold nothing are never closed) and Close.
template <typename TTraits>
class COwnedHandle {
public:
    using Handle = typename TTraits::Handle;

    COwnedHandle() = default;
    explicit COwnedHandle(Handle handle) : m_handle(handle) {}
    ~COwnedHandle() { Reset(); }
    COwnedHandle(COwnedHandle&& other) noexcept : m_handle(other.Release()) {}
    COwnedHandle& operator=(COwnedHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    COwnedHandle(const COwnedHandle&) = delete;
    COwnedHandle& operator=(const COwnedHandle&) = delete;

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return TTraits::IsValid(m_handle); }
    void Reset(Handle handle = nullptr) {
        if (TTraits::IsValid(m_handle) && m_handle != handle) TTraits::Close(m_handle);
        m_handle = handle;
    }
    // Gives the handle up without closing it.
    Handle Release() { return std::exchange(m_handle, nullptr); }

private:
    Handle m_handle = nullptr;
};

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

// An icon of its own (LoadImage without LR_SHARED, CreateIconIndirect), never a shared one.
using CIcon = COwnedHandle<SIconTraits>;
// A library loaded by LoadLibrary or LoadLibraryEx.
using CLibrary = COwnedHandle<SLibraryTraits>;
using CKernelHandle = COwnedHandle<SKernelHandleTraits>;
