// CWebBrowser2: the empty advertisement pane and its address check.
#include "WebBrowser2.h"

#include "Gdi.h"
#include "WebAddress.h"

bool CWebBrowser2::Create(const RECT& rect, HWND parent, UINT id) {
    return CWindow::Create(parent, rect, "", WS_CHILD | WS_VISIBLE, 0, id);
}

bool CWebBrowser2::Navigate(const char* url) {
    if (!IsWebAddress(url)) {
        OutputDebugStringA("CWebBrowser2::Navigate: not a web address, dropped\n");
        return false;
    }
    m_url = url;
    // The address as window text too: where the pane stands, for tools and tests outside.
    if (IsWindow()) SetWindowTextA(m_hWnd, url);
    return true;
}

void CWebBrowser2::SetColor(COLORREF colour) {
    m_colour = colour;
    if (IsWindow()) Invalidate(true);
}

void CWebBrowser2::Fill(HDC dc) {
    const RECT client = GetClientRect();
    const CBrush brush(CreateSolidBrush(m_colour));
    FillRect(dc, &client, brush.Get());
}

LRESULT CWebBrowser2::OnEraseBkgnd(HDC dc) {
    Fill(dc);
    return TRUE;
}

LRESULT CWebBrowser2::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Fill(dc);
    return 0;
}
