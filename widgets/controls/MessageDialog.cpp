// CMessageDialog: layout below the screen's middle, the reused modeless window, OK.
#include "MessageDialog.h"

#include "Module.h"
#include "NoticeDialogIds.h"
#include "NoticeLayout.h"

// Sizes and places a one-line message around its measured text and reuses one window for modeless
// showings. ShowMessage creates the window if needed, lays it out again for the current text, then
// shows it; OnOK hides it and ends the dialog only in the modal case. The close-main flag is set
// before showing and returns to TRUE once OK is handled.
CMessageDialog::CMessageDialog(HWND parent) : CNoticeDialog(IDD_MESSAGEDIALOG, parent) {}

void CMessageDialog::LayOut(bool activate) {
    const HWND ok = GetDlgItem(IDOK);
    RECT button = {};
    ::GetClientRect(ok, &button);
    const SMessageDialogLayout layout = LayoutMessageDialog(
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), MeasureTextWidth(),
        button.right - button.left, button.bottom - button.top);
    const SNoticeRect& d = layout.dialog;
    // With activate set, flags of 0 let the call both raise and activate the dialog; otherwise
    // only size and position change.
    SetWindowPos(m_hWnd, HWND_TOP, d.left, d.top, d.right - d.left, d.bottom - d.top,
                 activate ? 0 : (SWP_NOACTIVATE | SWP_NOZORDER));
    SetWindowPos(ok, nullptr, layout.okButton.x, layout.okButton.y, kNoticeButtonWidth,
                 kNoticeButtonHeight, SWP_NOZORDER);
    SetFocus(ok);
    SetDefaultButton(IDOK);
}

BOOL CMessageDialog::OnInitDialog() {
    CNoticeDialog::OnInitDialog();
    // The null handle test keeps a button that is already attached from being subclassed again.
    if (m_okButton.GetHwnd() == nullptr && m_okButton.SubclassDlgItem(IDOK, m_hWnd)) {
        const std::string image = ImagePath("ok.png");
        m_okButton.SetImages(image.c_str(), image.c_str());
        ::ShowWindow(m_okButton.GetHwnd(), SW_SHOW);
    }
    LayOut(false);
    return TRUE;
}

void CMessageDialog::ShowMessage(HWND, BOOL closeMain) {
    m_bCloseMainOnOk = closeMain;
    if (m_hWnd == nullptr && !CreateModeless(GetMainWindow())) return;
    LayOut(true);
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
}

INT_PTR CMessageDialog::DoModalMessage(BOOL closeMain) {
    m_bCloseMainOnOk = closeMain;
    const INT_PTR result = DoModal();
    // Restored here too, for a modal run that ends without reaching OnOK.
    m_bCloseMainOnOk = TRUE;
    return result;
}

void CMessageDialog::OnOK() {
    // Without a main window there is nothing to close (a null window would make it a message
    // to the thread).
    if (m_bCloseMainOnOk && GetMainWindow() != nullptr)
        PostMessageA(GetMainWindow(), WM_CLOSE, 0, 0);
    m_bCloseMainOnOk = TRUE;
    ::ShowWindow(m_hWnd, SW_HIDE);
    if (IsModal()) EndDialog(IDOK);
}

LRESULT CMessageDialog::OnEraseBkgnd(HDC dc) {
    PaintNotice(dc, std::string());
    return TRUE;
}
