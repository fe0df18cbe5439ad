// Dialogs from resource templates: creation, the nested modal loop, ending and centring.
#include "Dialog.h"

#include "MessageLoop.h"
#include "Module.h"

CDialog::CDialog(UINT templateId, HWND parent) : m_templateId(templateId), m_parent(parent) {}

HWND GetSafeOwner(HWND parent) {
    HWND owner = parent ? parent : GetMainWindow();
    if (owner != nullptr && !IsWindow(owner)) return nullptr;
    // A popup cannot be owned by a child window.
    while (owner != nullptr && (GetWindowLongA(owner, GWL_STYLE) & WS_CHILD))
        owner = GetParent(owner);
    if (parent == nullptr && owner != nullptr) owner = GetLastActivePopup(owner);
    return owner;
}

INT_PTR CALLBACK CDialog::StaticDialogProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    // The object takes the dialog over at WM_INITDIALOG; from then on every message reaches it
    // through the layer's window procedure, and the dialog procedure has nothing more to do.
    if (message != WM_INITDIALOG || FromHandle(window) != nullptr) return FALSE;
    auto* self = reinterpret_cast<CDialog*>(lParam);
    if (self == nullptr || !self->SubclassOwnedWindow(window)) return FALSE;
    return self->Dispatch(window, message, wParam, lParam);
}

bool CDialog::CreateModeless(HWND owner) {
    if (m_hWnd != nullptr) return true;
    m_modal = false;
    CreateDialogParamA(GetResourceInstance(), MAKEINTRESOURCEA(m_templateId), owner,
                       StaticDialogProc, reinterpret_cast<LPARAM>(this));
    return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd != nullptr) DestroyWindow();  // a window left from a modeless showing
    const CLifeCheck life(*this);

    // Only these locals are used once the loop is over: the object may be gone by then.
    const HWND owner = GetSafeOwner(m_parent);
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);

    m_modal = true;
    m_endModal = false;
    m_result = IDCANCEL;
    CreateDialogParamA(GetResourceInstance(), MAKEINTRESOURCEA(m_templateId), owner,
                       StaticDialogProc, reinterpret_cast<LPARAM>(this));
    const HWND dialog = life.IsAlive() ? m_hWnd : nullptr;
    if (dialog != nullptr) {
        if (!m_endModal) ShowWindow(dialog, SW_SHOWNORMAL);
        RunModalLoop(dialog, life);
    }

    INT_PTR result = IDCANCEL;  // the object or its window went without an answer
    bool stillThere = false;    // the object and its window
    bool wasActive = false;
    if (life.IsAlive()) {
        m_modal = false;
        result = dialog != nullptr ? m_result : -1;  // -1: the window could not be created
        stillThere = dialog != nullptr && m_hWnd == dialog;
        if (stillThere) {
            wasActive = GetActiveWindow() == dialog;
            SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // The owner is enabled again before the dialog goes, so that it gets the activation back.
    if (disableOwner && ::IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        if (wasActive) SetActiveWindow(owner);
    }
    // Activating the owner runs its handlers, which may have deleted this object meanwhile.
    if (stillThere && life.IsAlive() && m_hWnd == dialog) DestroyWindow();
    return result;
}

void CDialog::RunModalLoop(HWND dialog, const CLifeCheck& life) {
    MSG msg = {};
    while (life.IsAlive() && !m_endModal && m_hWnd == dialog) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            // The program is quitting: the outer loop must see WM_QUIT as well.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (PreTranslateDialogMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void CDialog::EndDialog(INT_PTR result) {
    m_result = result;
    if (m_modal) {
        m_endModal = true;
        if (m_hWnd != nullptr) PostMessageA(m_hWnd, WM_NULL, 0, 0);  // wakes the modal loop
    } else if (m_hWnd != nullptr) {
        ShowWindow(m_hWnd, SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog() { return TRUE; }
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(UINT id, UINT code, HWND control) {
    if (code == BN_CLICKED && (id == IDOK || id == IDCANCEL)) {
        if (id == IDOK)
            OnOK();
        else
            OnCancel();
        return true;
    }
    return CWindow::OnCommand(id, code, control);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return CWindow::WindowProc(message, wParam, lParam);
    RECT before = {};
    GetWindowRect(m_hWnd, &before);
    const CLifeCheck life(*this);
    const BOOL focusFirst = OnInitDialog();
    if (!life.IsAlive() || m_hWnd == nullptr) return focusFirst;
    if (m_modal) {
        RECT after = {};
        GetWindowRect(m_hWnd, &after);
        if (after.left == before.left && after.top == before.top)
            CenterWindow(GetWindow(m_hWnd, GW_OWNER));
    }
    return focusFirst;
}
