// IDispatch of a dual interface I, answered from the type information in the module's embedded
// type library: a class derives from CDispatchImpl<IMyInterface> and implements I's methods.
#pragma once

#include <oaidl.h>

// The vtable half of a dual interface's type information (what ITypeInfo::Invoke calls through).
// Loaded once per interface by the module; no new reference is taken by the caller's pointer.
HRESULT GetDualInterfaceTypeInfo(REFIID iid, ITypeInfo** out);

// The four IDispatch methods for the object's interface iid.
HRESULT DispatchGetTypeInfo(REFIID iid, UINT index, ITypeInfo** out);
HRESULT DispatchGetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT DispatchInvoke(REFIID iid, void* object, DISPID id, REFIID riid, WORD flags,
                       DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argError);

template <class I>
class CDispatchImpl : public I {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** out) override {
        return DispatchGetTypeInfo(__uuidof(I), index, out);
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return DispatchGetIDsOfNames(__uuidof(I), names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argError) override {
        return DispatchInvoke(__uuidof(I), static_cast<I*>(this), id, riid, flags, params, result,
                              exception, argError);
    }

protected:
    CDispatchImpl() = default;
    ~CDispatchImpl() = default;
};
