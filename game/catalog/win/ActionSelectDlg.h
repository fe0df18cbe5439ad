// CActionSelectDlg: the modeless magic-action choice dialog: the preview grid of the catalogue
// with its page bar; a click on a preview opens (or changes) the word dialog.
#pragma once

#include "Dialog.h"
#include "GdiPlus.h"
#include "Image_Preview.h"
#include "Page_Buttons.h"

class CAction_Manager;
class CActionWordDlg;
class IMagicActionTable;

class CActionSelectDlg : public CDialog {
public:
    // The play table makes it once, with the catalogue and the word dialog it owns too.
    CActionSelectDlg(IMagicActionTable& owner, CAction_Manager& actions, CActionWordDlg& word,
                     HWND parent);

    // Creates the hidden dialog with its grid and page bar.
    bool CreateDlg(HWND parent);
    // Shows it on top at the table window's bottom right (screen coordinates).
    void ShowAt(HWND tableWindow);

    CImage_Preview& GetPreview() { return m_preview; }
    CPage_Buttons& GetPageButtons() { return m_pageButtons; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    // Enter: hides this dialog and the word dialog. Esc hides this one only (the base's way).
    void OnOK() override;

private:
    void OnPageTurned(BOOL changed);
    void OnItemChosen(WPARAM index);
    void Paint(HDC dc);

    IMagicActionTable& m_owner;
    CAction_Manager& m_actions;
    CActionWordDlg& m_word;
    CImage_Preview m_preview;
    CGdiPlusImage m_background;
    bool m_bBackgroundTried = false;
    CPage_Buttons m_pageButtons;
};

// The close box and the drag of both picker dialogs: a press in the close box hides the dialog
// (hide), then any press drags it by posting a caption press at the screen point (while the
// button is still down).
void PressPickerDialog(HWND dialog, POINT client, void (*hide)(HWND));
