// The class object of one entry of the module's class table.
#pragma once

#include "ComRoot.h"
#include "ServerModule.h"

#include <unknwn.h>

class CClassFactory : public CComRoot, public IClassFactory {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** ppv) override;
    STDMETHODIMP LockServer(BOOL lock) override;

protected:
    // countsInModuleLock: true for an in-process server (a held class object keeps the DLL
    // loaded); a local server's registered class objects pass false.
    CClassFactory(const CClassEntry& entry, bool countsInModuleLock);
    IUnknown* FindInterface(REFIID iid) override;

private:
    const CClassEntry& m_entry;
};
