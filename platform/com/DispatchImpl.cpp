// Type information and ITypeInfo::Invoke behind CDispatchImpl.
#include "DispatchImpl.h"

#include "InterfacePtr.h"
#include "ServerModule.h"

// Answers late-bound calls on a dual interface from type information that g_module looks up by
// IID. Name lookup and Invoke both go through GetDualInterfaceTypeInfo, so ids and calls rest on
// the same description, while DispatchGetTypeInfo hands out the module's entry unchanged.
HRESULT GetDualInterfaceTypeInfo(REFIID iid, ITypeInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    CInterfacePtr<ITypeInfo> info;
    HRESULT hr = g_module.GetTypeInfo(iid, info.Put());
    if (FAILED(hr)) return hr;
    // A dual interface is found as its dispinterface; Invoke must go through the vtable half.
    TYPEATTR* attributes = nullptr;
    hr = info->GetTypeAttr(&attributes);
    if (FAILED(hr)) return hr;
    // The flags are read into a local because attributes must not be touched after
    // ReleaseTypeAttr.
    bool dualDispatch =
        attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    info->ReleaseTypeAttr(attributes);
    if (dualDispatch) {
        HREFTYPE vtableHalf = 0;
        CInterfacePtr<ITypeInfo> interfaceInfo;
        // Index -1 asks a dual dispinterface for its vtable interface; if either step fails, info
        // stays the dispinterface.
        if (SUCCEEDED(info->GetRefTypeOfImplType(-1, &vtableHalf)) &&
            SUCCEEDED(info->GetRefTypeInfo(vtableHalf, interfaceInfo.Put())))
            info = interfaceInfo;
    }
    *out = info.Detach();
    return S_OK;
}

HRESULT DispatchGetTypeInfo(REFIID iid, UINT index, ITypeInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Just one type information is offered, so index 1 already fails.
    if (index != 0) return DISP_E_BADINDEX;
    return g_module.GetTypeInfo(iid, out);
}

HRESULT DispatchGetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) {
    CInterfacePtr<ITypeInfo> info;
    HRESULT hr = GetDualInterfaceTypeInfo(iid, info.Put());
    if (FAILED(hr)) return hr;
    return info->GetIDsOfNames(names, count, ids);
}

HRESULT DispatchInvoke(REFIID iid, void* object, DISPID id, REFIID riid, WORD flags,
                       DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, UINT* argError) {
    // riid is reserved in IDispatch::Invoke and must be IID_NULL.
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    CInterfacePtr<ITypeInfo> info;
    HRESULT hr = GetDualInterfaceTypeInfo(iid, info.Put());
    if (FAILED(hr)) return hr;
    return info->Invoke(object, id, flags, params, result, exception, argError);
}
