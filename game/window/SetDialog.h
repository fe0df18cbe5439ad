// CSetDialog: the settings dialog with its one switch, the sound ("音效"), stored in the table
// driver and in the user's registry. Kept by the table window and shown modeless again and
// again, or created for one modal run when the table control asks for the settings.
#pragma once

#include "GameButton.h"
#include "ImageButton.h"
#include "SkinnedDialog.h"

class COrvPokeVelmotImp;

class CSetDialog : public CSkinnedDialog {
public:
    explicit CSetDialog(HWND parent = nullptr);

    // The driver whose sound flag and dialog colours are used; none: sound on, default colours.
    void SetTableDriver(COrvPokeVelmotImp* driver) { m_pDriver = driver; }
    // Creates the dialog modeless the first time (owner: the main window) and shows it, active,
    // centred on the table window's client area.
    void ShowCentered(HWND tableWindow);
    int GetSoundFlag() const { return m_nSoundFlag; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CGameButton m_soundSwitch;  // IDC_SOUND, a toggle
    CImageButton m_okButton;    // IDOK
    CImageButton m_cancelButton;
    COrvPokeVelmotImp* m_pDriver = nullptr;  // not owned
    int m_nSoundFlag = 1;
};

// The table control's Setup event: one modal run over the main window, with the driver's skin
// folder (the program's image folder without a driver). Returns the modal result.
INT_PTR RunSetupSettings(COrvPokeVelmotImp* driver);
