// The child window of a windowed control.
#include "WindowedControl.h"

HRESULT CWindowedControl::CreateControlWindow(HWND parent, const RECT& position) {
    if (m_hWnd) return S_OK;
    if (!parent) return E_FAIL;
    // The layer's plain class, registered under this binary's instance.
    SetLastError(ERROR_SUCCESS);
    if (!Create(parent, position, "", WS_CHILD | WindowStyle())) {
        const DWORD error = GetLastError();
        return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }
    return S_OK;
}

void CWindowedControl::DestroyControlWindow() {
    // WM_NCDESTROY unbinds the window; the control then has none.
    if (m_hWnd) DestroyWindow();
}

LRESULT CWindowedControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Released after the handler: when that was the last reference the object is gone when
    // Dispatch looks again, which it checks before touching anything.
    CInterfacePtr<IUnknown> hold(GetUnknown());
    return CBufferedView::WindowProc(message, wParam, lParam);
}

void CWindowedControl::DoPaint(HDC dc, const RECT& client) { OnDraw(dc, client); }
