// Reference counting and QueryInterface of every COM object of the layer.
#include "ComRoot.h"

#include "ServerModule.h"

// Supplies the counting and lookup that CComObject forwards its IUnknown methods to, and holds the
// module lock for the object's lifetime if asked to.
CComRoot::CComRoot(bool countsInModuleLock) : m_countsInModuleLock(countsInModuleLock) {
    if (m_countsInModuleLock) g_module.Lock();
}

CComRoot::~CComRoot() {
    if (m_countsInModuleLock) g_module.Unlock();
}

HRESULT CComRoot::InternalQueryInterface(REFIID iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    IUnknown* found = FindInterface(iid);
    if (!found) return E_NOINTERFACE;
    // FindInterface gives no reference of its own, so the caller's is added here.
    found->AddRef();
    *ppv = found;
    return S_OK;
}

ULONG CComRoot::InternalAddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_refCount)); }

ULONG CComRoot::InternalRelease() { return static_cast<ULONG>(InterlockedDecrement(&m_refCount)); }
