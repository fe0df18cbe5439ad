// CDialog: a dialog built from a resource template of this binary, run modally in a nested
// message loop or shown modeless.
#pragma once

#include "Window.h"

class CDialog : public CWindow {
public:
    // parent: the owner of a modal run; none means the main window's last active popup.
    explicit CDialog(UINT templateId, HWND parent = nullptr);

    // Creates the dialog, disables its owner and runs a nested message loop until EndDialog,
    // until the dialog's window goes (for instance with its owner) or the object is deleted;
    // then destroys the window. A window the object still had from a modeless showing is
    // destroyed first. Returns the EndDialog result, IDCANCEL when the window went without
    // one, -1 when the window could not be created. A modal dialog that did not move itself
    // while initialising is centred on its owner.
    INT_PTR DoModal();
    // Creates the dialog modeless (hidden unless its template says visible); true when the object
    // has its window. Its keyboard messages go through IsDialogMessage in the program's message
    // loop (RunMessageLoop) and in every modal loop.
    bool CreateModeless(HWND owner);
    // Ends a modal run with result; a modeless dialog is only hidden.
    void EndDialog(INT_PTR result);

    bool IsModal() const { return m_modal; }
    HWND GetParentWindow() const { return m_parent; }
    void SetDefaultButton(UINT id) { SendMessageA(m_hWnd, DM_SETDEFID, id, 0); }

protected:
    // WM_INITDIALOG. TRUE lets the dialog manager give the focus to the first control.
    virtual BOOL OnInitDialog();
    // IDOK and IDCANCEL commands (buttons, Enter, Esc, the close request): end the dialog.
    virtual void OnOK();
    virtual void OnCancel();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    void RunModalLoop(HWND dialog, const CLifeCheck& life);

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
    bool m_endModal = false;
    INT_PTR m_result = IDCANCEL;
};

// The owner rule of modal dialogs: the given window's top-level ancestor, or without one the
// main window's last active popup (GetMainWindow()); null when there is neither.
HWND GetSafeOwner(HWND parent);
