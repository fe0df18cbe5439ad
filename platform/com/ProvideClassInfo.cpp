// The coclass type information comes from the module's embedded type library.
#include "ProvideClassInfo.h"

#include "ServerModule.h"

STDMETHODIMP CProvideClassInfo2Impl::GetClassInfo(ITypeInfo** out) {
    return g_module.GetTypeInfo(m_clsid, out);
}

STDMETHODIMP CProvideClassInfo2Impl::GetGUID(DWORD kind, GUID* out) {
    if (!out) return E_POINTER;
    *out = GUID_NULL;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID || !m_sourceIid) return E_INVALIDARG;
    *out = *m_sourceIid;
    return S_OK;
}
