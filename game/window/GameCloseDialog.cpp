// CGameCloseDialog: its buttons, its size from the background image, the two leave buttons.
#include "GameCloseDialog.h"

#include "LeaveDecision.h"
#include "LeaveDialogIds.h"
#include "Module.h"

CGameCloseDialog::CGameCloseDialog(HWND parent) : CSkinnedDialog(IDD_GAMECLOSE, parent) {}

BOOL CGameCloseDialog::OnInitDialog() {
    const bool hasBackground = LoadBackground();
    struct SButton {
        CImageButton& button;
        UINT id;
        const char* normal;
        const char* disabled;
    };
    for (const SButton& b :
         {SButton{m_forceButton, IDC_FORCE_EXIT, "force_color.png", "force_gray.png"},
          SButton{m_requestButton, IDC_REQUEST_EXIT, "request_color.png", "request_gray.png"},
          SButton{m_cancelButton, IDCANCEL, "cancel.png", "cancel.png"}}) {
        if (b.button.GetHwnd() == nullptr && !b.button.SubclassDlgItem(b.id, m_hWnd)) continue;
        b.button.SetImages(ImagePath(b.normal).c_str(), ImagePath(b.disabled).c_str());
        ::ShowWindow(b.button.GetHwnd(), SW_SHOW);
    }
    EnableWindow(GetDlgItem(IDC_REQUEST_EXIT),
                 m_pTable != nullptr && m_pTable->CanRequestExit() ? TRUE : FALSE);
    // The image gives the size; without it the template's stays. Placed at the screen's origin:
    // over the maximised main window this is where the modal run centres it anyway.
    if (hasBackground) {
        SetWindowPos(m_hWnd, nullptr, 0, 0, static_cast<int>(GetBackground().GetWidth()),
                     static_cast<int>(GetBackground().GetHeight()), SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

bool CGameCloseDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && (id == IDC_FORCE_EXIT || id == IDC_REQUEST_EXIT)) {
        OnLeaveButton(id == IDC_FORCE_EXIT);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

void CGameCloseDialog::OnLeaveButton(bool force) {
    const CLifeCheck life(*this);
    if (m_pTable == nullptr) {
        // Nothing to tell a server: leaving is closing.
        m_nCloseFlag = 1;
        if (const HWND main = GetMainWindow()) PostMessageA(main, WM_CLOSE, 0, 0);
    } else {
        // The inner question is a nested modal run: the state is read now, not at opening.
        const bool close = RunLeaveButton(
            m_pTable->GetLeaveState(),
            force ? ELeaveButton::kForceExit : ELeaveButton::kRequestExit, *m_pTable);
        if (!life.IsAlive()) return;
        m_nCloseFlag = close ? 1 : 0;
    }
    EndDialog(IDCANCEL);
}
