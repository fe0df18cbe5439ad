// IProvideClassInfo2 of a class: its coclass type information and its default source interface,
// by which a container finds the events to advise.
#pragma once

#include <ocidl.h>

class CProvideClassInfo2Impl : public IProvideClassInfo2 {
public:
    STDMETHODIMP GetClassInfo(ITypeInfo** out) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* out) override;

protected:
    // sourceIid may be null for a class without events.
    CProvideClassInfo2Impl(const CLSID& clsid, const IID* sourceIid)
        : m_clsid(clsid), m_sourceIid(sourceIid) {}
    ~CProvideClassInfo2Impl() = default;

private:
    const CLSID& m_clsid;
    const IID* m_sourceIid;
};
