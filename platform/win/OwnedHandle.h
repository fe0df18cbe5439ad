// COwnedHandle: the one owner template behind the GDI objects (Gdi.h) and the icons, libraries and
// kernel handles (Handles.h).
#pragma once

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
