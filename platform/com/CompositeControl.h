// A control whose window is a child dialog made from a template of the control's module, with
// the dialog's items (buttons) as the control's children. The dialog is a window layer CDialog
// shown modeless: its items' notifications come to the control's OnCommand, owner-drawn items
// that are bound window objects draw themselves.
#pragma once

#include "ControlBase.h"

#include "Dialog.h"

class CCompositeControl : public CControlBase, public CDialog {
public:
    HWND ControlWindow() const override { return m_hWnd; }

protected:
    // templateId: the dialog template in this binary's resources; it must say WS_CHILD.
    CCompositeControl(const CLSID& clsid, UINT templateId)
        : CControlBase(clsid), CDialog(templateId) {}

    HRESULT CreateControlWindow(HWND parent, const RECT& position) override;
    void DestroyControlWindow() override;

    // Holds the control for each message: a handler may fire an event whose handler releases it.
    // The layer subclasses the dialog's window procedure, so what a hook returns is the
    // message's result as the dialog answers it; no DWLP_MSGRESULT is involved.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // WM_INITDIALOG answers 0: the dialog manager gives no item the focus.
    BOOL OnInitDialog() override { return FALSE; }
    // Enter and Esc inside the control end nothing: the control window stays.
    void OnOK() override {}
    void OnCancel() override {}
    // The background is the control's picture: OnDraw over the client area; answers 0.
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    // Owner-draw requests no bound item took answer 0 and count as handled.
    LRESULT OnDrawItem(UINT, DRAWITEMSTRUCT*) override { return 0; }
};
