// Owning smart pointer for one COM interface: AddRef on copy, Release on destruction.
#pragma once

#include <objbase.h>

#include <utility>

template <class T>
class CInterfacePtr {
public:
    CInterfacePtr() = default;
    // Takes a new reference to p (p may be null).
    explicit CInterfacePtr(T* p) : m_p(p) {
        if (m_p) m_p->AddRef();
    }
    CInterfacePtr(const CInterfacePtr& other) : CInterfacePtr(other.m_p) {}
    CInterfacePtr(CInterfacePtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    CInterfacePtr& operator=(CInterfacePtr other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~CInterfacePtr() { Reset(); }

    void Reset() {
        if (T* p = std::exchange(m_p, nullptr)) p->Release();
    }
    // Takes over a reference the caller already owns.
    void Attach(T* p) {
        Reset();
        m_p = p;
    }
    // Hands the reference to the caller.
    T* Detach() { return std::exchange(m_p, nullptr); }
    // For out-parameters: drops the current pointer and gives the slot to fill.
    T** Put() {
        Reset();
        return &m_p;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    // Asks the object for another of its interfaces.
    template <class U>
    HRESULT As(CInterfacePtr<U>& out) const {
        if (!m_p) return E_POINTER;
        return m_p->QueryInterface(__uuidof(U), out.PutVoid());
    }
    HRESULT As(REFIID iid, void** out) const {
        if (!m_p) return E_POINTER;
        return m_p->QueryInterface(iid, out);
    }
    // Hands out a new reference, as COM out-parameters do.
    HRESULT CopyTo(T** out) const {
        if (!out) return E_POINTER;
        *out = m_p;
        if (m_p) m_p->AddRef();
        return S_OK;
    }

private:
    T* m_p = nullptr;
};
