// CSetDialog: the switch's state from the driver, OK's storing and the centred modeless showing.
#include "SetDialog.h"

#include "LeaveDialogIds.h"
#include "OrvPokeVelmotImp.h"
#include "SoundSetting.h"

#include "Module.h"

namespace {

// The OK and Cancel faces are this size whatever the template says.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 20;

}  // namespace

CSetDialog::CSetDialog(HWND parent) : CSkinnedDialog(IDD_SETDIALOG, parent) {}

// The dialog base's own initialisation is not run: the focus stays where the dialog manager puts
// it and the dialog is not moved, so a modal run is centred on its owner.
BOOL CSetDialog::OnInitDialog() {
    LoadBackground();
    struct SButton {
        CImageButton& button;
        UINT id;
        const char* image;
    };
    for (const SButton& b :
         {SButton{m_okButton, IDOK, "ok.png"}, SButton{m_cancelButton, IDCANCEL, "off.png"}}) {
        if (b.button.GetHwnd() != nullptr || !b.button.SubclassDlgItem(b.id, m_hWnd)) continue;
        const std::string image = ImagePath(b.image);
        b.button.SetImages(image.c_str(), image.c_str());
        ::ShowWindow(b.button.GetHwnd(), SW_SHOW);
    }
    if (m_soundSwitch.GetHwnd() == nullptr && m_soundSwitch.SubclassDlgItem(IDC_SOUND, m_hWnd)) {
        CDialogColors colours;
        if (m_pDriver != nullptr && m_pDriver->GetNotices() != nullptr)
            colours = m_pDriver->GetNotices()->GetDialogColors();
        m_soundSwitch.SetColors(colours.m_colour2, colours.m_textColour);
        ::ShowWindow(m_soundSwitch.GetHwnd(), SW_SHOW);
        EnableWindow(m_soundSwitch.GetHwnd(), TRUE);
        m_soundSwitch.SetToggle(TRUE, TRUE);
    }
    for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)}) {
        SetWindowPos(GetDlgItem(id), nullptr, 0, 0, kButtonWidth, kButtonHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_nSoundFlag = m_pDriver != nullptr ? m_pDriver->GetSoundFlag() : 1;
    m_soundSwitch.SetCheck(m_nSoundFlag != 0 ? TRUE : FALSE);
    return TRUE;
}

void CSetDialog::OnOK() {
    m_nSoundFlag = m_soundSwitch.GetCheck() ? 1 : 0;
    if (m_pDriver != nullptr) m_pDriver->SetSoundFlag(m_nSoundFlag);
    // A key that can be neither opened nor created keeps the old value; the driver has the new.
    if (!WriteSoundSetting(m_nSoundFlag)) OutputDebugStringA("settings: sound not stored\n");
    CSkinnedDialog::OnOK();
}

void CSetDialog::ShowCentered(HWND tableWindow) {
    if (m_hWnd == nullptr && !CreateModeless(GetMainWindow())) return;
    const RECT own = GetClientRect();
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    RECT client = {}, window = {};
    ::GetClientRect(tableWindow, &client);
    GetWindowRect(tableWindow, &window);
    SetWindowPos(m_hWnd, nullptr, window.left + (client.right - client.left - width) / 2,
                 window.top + (client.bottom - client.top - height) / 2, width, height,
                 SWP_NOZORDER);
    ::ShowWindow(m_hWnd, SW_SHOW);
}

INT_PTR RunSetupSettings(COrvPokeVelmotImp* driver) {
    CSetDialog dialog(GetMainWindow());
    dialog.SetTableDriver(driver);
    dialog.SetImageFolder(driver != nullptr ? driver->GetImageFolder() : GetDefaultImageFolder());
    return dialog.DoModal();
}
