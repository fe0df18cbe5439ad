// The one IUnknown of the layer: reference count, module lock and interface lookup of a COM class.
//
// A COM class derives from CComRoot (directly or through a layer base such as CControlBase) and
// from the interfaces it implements, and answers FindInterface. It is made only as
// CComObject<Class>, which is the final overrider of QueryInterface, AddRef and Release for every
// interface base at once. Apartment-threaded objects; the count is interlocked all the same.
#pragma once

#include "InterfacePtr.h"

#include <objbase.h>

#include <new>
#include <utility>

class CComRoot {
public:
    CComRoot(const CComRoot&) = delete;
    CComRoot& operator=(const CComRoot&) = delete;

    // The object's identity: what QueryInterface(IID_IUnknown) gives. No new reference.
    IUnknown* GetUnknown() { return FindInterface(IID_IUnknown); }

protected:
    // Objects count in the module lock from construction to destruction (DllCanUnloadNow).
    // A local server's class objects pass false: they must not keep the server running.
    explicit CComRoot(bool countsInModuleLock = true);
    virtual ~CComRoot();

    // The interface pointer for iid without a new reference, or nullptr. A class answers its own
    // interfaces and then asks its base class; IID_IUnknown is answered by the class nearest
    // CComRoot only, so the identity never changes.
    virtual IUnknown* FindInterface(REFIID iid) = 0;
    // Runs once the object holds its first reference; a failure destroys the object.
    virtual HRESULT FinalConstruct() { return S_OK; }
    // Runs when the last reference goes, before the destructor, while the object is whole.
    virtual void FinalRelease() {}

    HRESULT InternalQueryInterface(REFIID iid, void** ppv);
    ULONG InternalAddRef();
    ULONG InternalRelease();

private:
    LONG m_refCount = 0;
    bool m_countsInModuleLock;
};

// The concrete object of a COM class T; never derived from, destroyed only by Release.
template <class T>
class CComObject final : public T {
public:
    template <class... Args>
    explicit CComObject(Args&&... args) : T(std::forward<Args>(args)...) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** ppv) override {
        return this->InternalQueryInterface(iid, ppv);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return this->InternalAddRef(); }
    STDMETHODIMP_(ULONG) Release() override {
        ULONG count = this->InternalRelease();
        if (count == 0) {
            // Held at 1 during FinalRelease, so that passing the object around inside it
            // cannot destroy it a second time.
            this->InternalAddRef();
            this->FinalRelease();
            delete this;
        }
        return count;
    }

    HRESULT RunFinalConstruct() { return this->FinalConstruct(); }

private:
    ~CComObject() override = default;
};

// An object just made: its class pointer (for the maker's own calls) and one owning reference.
template <class T>
struct CComObjectRef {
    T* object = nullptr;
    CInterfacePtr<IUnknown> owner;
};

// Makes a new object of class T with constructor arguments args.
template <class T, class... Args>
HRESULT CreateComObjectRef(CComObjectRef<T>& out, Args&&... args) {
    out = {};
    auto* object = new (std::nothrow) CComObject<T>(std::forward<Args>(args)...);
    if (!object) return E_OUTOFMEMORY;
    CInterfacePtr<IUnknown> owner(object->GetUnknown());
    HRESULT hr = object->RunFinalConstruct();
    if (FAILED(hr)) return hr;  // owner's release destroys the object
    out.object = object;
    out.owner = std::move(owner);
    return S_OK;
}

// Makes a new object of class T and gives its interface iid.
template <class T, class... Args>
HRESULT CreateComObject(REFIID iid, void** ppv, Args&&... args) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    CComObjectRef<T> made;
    HRESULT hr = CreateComObjectRef(made, std::forward<Args>(args)...);
    if (FAILED(hr)) return hr;
    return made.owner->QueryInterface(iid, ppv);
}
