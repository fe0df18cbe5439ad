// CActionWordDlg: the modeless magic-action word dialog: the action's name and price, the
// receiver, the words, and 预览 (play here), 发送 (send to the table) and 离开.
#pragma once

#include "Dialog.h"
#include "GdiPlus.h"
#include "ImageButton.h"

class CActionItem;
class CAction_Manager;
class IMagicActionTable;

class CActionWordDlg : public CDialog {
public:
    CActionWordDlg(IMagicActionTable& owner, CAction_Manager& actions, HWND parent);

    bool CreateDlg(HWND parent);
    // The dialog it is shown above (the choice dialog).
    void SetChoiceWindow(HWND choice) { m_hChoice = choice; }
    // Fills the receivers (preselecting the catalogue's selected person), places the dialog above
    // the choice dialog when beside is TRUE and shows it.
    void ShowForItem(BOOL beside, const CActionItem* item);
    void SetItem(const CActionItem* item);
    const CActionItem* GetItem() const { return m_pItem; }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The selected receiver's person id and the trimmed words; false when none is selected.
    bool ReadChoice(int32_t& receiverId, std::string& words) const;
    void OnPreview();
    void OnSend();
    void Paint(HDC dc);

    IMagicActionTable& m_owner;
    CAction_Manager& m_actions;
    const CActionItem* m_pItem = nullptr;
    CGdiPlusImage m_background;
    bool m_bBackgroundTried = false;
    CImageButton m_previewButton;
    CImageButton m_sendButton;
    CImageButton m_leaveButton;
    HWND m_hChoice = nullptr;
};
