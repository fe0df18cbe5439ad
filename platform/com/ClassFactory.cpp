// Class objects: make objects of their class, and lock the server on request.
#include "ClassFactory.h"

#include "ErrorInfo.h"

CClassFactory::CClassFactory(const CClassEntry& entry, bool countsInModuleLock)
    : CComRoot(countsInModuleLock), m_entry(entry) {}

IUnknown* CClassFactory::FindInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory))
        return static_cast<IClassFactory*>(this);
    return nullptr;
}

STDMETHODIMP CClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // A constructor may throw (a bad_alloc from a container it fills): an error result, never
    // an exception across COM.
    return GuardComMethod(IID_IClassFactory, [&] { return m_entry.create(iid, ppv); });
}

STDMETHODIMP CClassFactory::LockServer(BOOL lock) {
    if (lock)
        g_module.Lock();
    else
        g_module.Unlock();
    return S_OK;
}
