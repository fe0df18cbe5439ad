// CGameCloseDialog: the leave dialog shown when the user closes the main window or presses the
// exit button at the table: force the exit, ask the others for leave, or stay.
#pragma once

#include "ImageButton.h"
#include "SkinnedDialog.h"

class ILeaveTable;

class CGameCloseDialog : public CSkinnedDialog {
public:
    explicit CGameCloseDialog(HWND parent = nullptr);

    // The table whose state decides and whose driver acts; none: both leave buttons only close.
    void SetLeaveTable(ILeaveTable* table) { m_pTable = table; }
    // After the modal run: nonzero when the caller closes the main window at once.
    int GetCloseFlag() const { return m_nCloseFlag; }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    void OnLeaveButton(bool force);

    CImageButton m_forceButton;    // IDC_FORCE_EXIT
    CImageButton m_requestButton;  // IDC_REQUEST_EXIT
    CImageButton m_cancelButton;   // IDCANCEL
    int m_nCloseFlag = 0;
    ILeaveTable* m_pTable = nullptr;  // not owned
};
