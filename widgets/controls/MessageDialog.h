// CMessageDialog: a borderless one-line message with one OK button, shown below the middle of
// the screen; its OK can close the application's main window.
#pragma once

#include "ImageButton.h"
#include "NoticeDialog.h"

class CMessageDialog : public CNoticeDialog {
public:
    explicit CMessageDialog(HWND parent = nullptr);

    // Shows the message modeless (the window is made once and reused); OK then closes the main
    // window when closeMain is set. owner is not used.
    void ShowMessage(HWND owner, BOOL closeMain);
    // Runs the dialog modally; OK then closes the main window when closeMain is set. Afterwards
    // the flag is back at its default (set), as after ShowMessage.
    INT_PTR DoModalMessage(BOOL closeMain);
    BOOL GetCloseMainOnOk() const { return m_bCloseMainOnOk; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT OnEraseBkgnd(HDC dc) override;

    CImageButton m_okButton;  // item 1

private:
    // Places the dialog and its button for the current text; activating brings it to the top.
    void LayOut(bool activate);

    BOOL m_bCloseMainOnOk = TRUE;
};
