// Error objects through CreateErrorInfo/SetErrorInfo.
#include "ErrorInfo.h"

#include "InterfacePtr.h"

#include <oleauto.h>

// Builds an error object and makes it the thread's current one; if a step fails, the caller still
// gets hr back, only without the description.
HRESULT ReportComError(REFIID iid, const wchar_t* description, HRESULT hr) {
    CInterfacePtr<ICreateErrorInfo> create;
    if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
        create->SetGUID(iid);
        create->SetDescription(const_cast<LPOLESTR>(description));
        CInterfacePtr<IErrorInfo> error;
        if (SUCCEEDED(create.As(error))) SetErrorInfo(0, error.Get());
    }
    return hr;
}

STDMETHODIMP CSupportErrorInfoImpl::InterfaceSupportsErrorInfo(REFIID iid) {
    // S_FALSE is a success code that means no here.
    return IsEqualIID(iid, m_supported) ? S_OK : S_FALSE;
}
