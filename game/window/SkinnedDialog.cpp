// CSkinnedDialog: background, close box and dragging.
#include "SkinnedDialog.h"

#include "LeaveDecision.h"

// Paints a background image over the client area and turns a press on the body into a caption
// press, so that Windows itself moves the dialog. Erasing draws only after LoadBackground has
// succeeded; a failed load is tried again at the next call.
bool CSkinnedDialog::LoadBackground() {
    if (!m_background.IsLoaded()) m_background.LoadFromFile(ImagePath("dlg_bk.png").c_str());
    return m_background.IsLoaded();
}

void CSkinnedDialog::OnLButtonDown(UINT keys, POINT point) {
    const RECT client = GetClientRect();
    if (IsInCloseBox(client.right - client.left, point.x, point.y)) OnCancel();
    CDialog::OnLButtonDown(keys, point);
    // OnCancel may have ended the window, so the handle is tested before the drag is posted.
    if (m_hWnd != nullptr)
        PostMessageA(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

LRESULT CSkinnedDialog::OnEraseBkgnd(HDC dc) {
    if (dc == nullptr || !m_background.IsLoaded()) return FALSE;
    const RECT client = GetClientRect();
    m_background.Draw(dc, 0, 0, client.right, client.bottom);
    return TRUE;
}

LRESULT CSkinnedDialog::OnPrintClient(HDC dc, UINT flags) {
    if ((flags & PRF_ERASEBKGND) != 0) OnEraseBkgnd(dc);
    return 0;
}
