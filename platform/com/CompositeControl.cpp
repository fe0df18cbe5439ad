// The child dialog of a composite control.
#include "CompositeControl.h"

HRESULT CCompositeControl::CreateControlWindow(HWND parent, const RECT& position) {
    if (m_hWnd) return S_OK;
    if (!parent) return E_FAIL;
    SetLastError(ERROR_SUCCESS);
    // A child template makes the host window the dialog's parent.
    if (!CreateModeless(parent)) {
        const DWORD error = GetLastError();
        return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }
    if ((GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD) == 0) {
        DestroyWindow();
        return E_UNEXPECTED;  // a popup template cannot be a control's window
    }
    MoveControlWindow(position);
    return S_OK;
}

void CCompositeControl::DestroyControlWindow() {
    if (m_hWnd) DestroyWindow();
}

LRESULT CCompositeControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Released after the handler: when that was the last reference the object is gone when
    // Dispatch looks again, which it checks before touching anything.
    CInterfacePtr<IUnknown> hold(GetUnknown());
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CCompositeControl::OnEraseBkgnd(HDC dc) {
    OnDraw(dc, GetClientRect());
    return 0;
}

LRESULT CCompositeControl::OnPrintClient(HDC dc, UINT) {
    OnDraw(dc, GetClientRect());
    return 0;
}
