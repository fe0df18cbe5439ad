// CSplitter_Wnd: the drag line's background.
#include "Splitter_Wnd.h"

// Serves erase and print alike: the shared brush is used when it is set and holds a handle,
// otherwise a temporary red brush that lasts for this call.
void CSplitter_Wnd::Fill(HDC dc) {
    const RECT client = GetClientRect();
    if (m_pBrush != nullptr && *m_pBrush) {
        FillRect(dc, &client, m_pBrush->Get());
        return;
    }
    const CBrush red(CreateSolidBrush(RGB(0xFF, 0, 0)));
    FillRect(dc, &client, red.Get());
}

LRESULT CSplitter_Wnd::OnEraseBkgnd(HDC dc) {
    Fill(dc);
    return TRUE;
}

LRESULT CSplitter_Wnd::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Fill(dc);
    return 0;
}
