// Shared pieces of the widgets' Windows-side tests.
#include "WidgetTesting.h"

#include "Module.h"
#include "NoticeDialogIds.h"
#include "WinTesting.h"

// Gives the tests solid-colour skin images, a main window that stays registered for its own
// lifetime, and a dialog that gathers button clicks in m_commands. The image folder is built once,
// on the first call, and later callers in the process share it, so a test must not alter its
// images.
const std::string& SkinFolder() {
    static const std::string folder = [] {
        const std::string path = MakeTestFolder("皮肤图片");
        WriteSolidImage(path + "\\dlg_bk.png", 8, 8, kBackgroundColour, "png");
        WriteSolidImage(path + "\\ok.png", 8, 8, kOkColour, "png");
        WriteSolidImage(path + "\\off.png", 8, 8, kOffColour, "png");
        WriteSolidImage(path + "\\hover.png", 8, 8, kHoverColour, "png");
        return path;
    }();
    return folder;
}

CRecordingMainWindow::CRecordingMainWindow() {
    Create(nullptr, RECT{100, 100, 900, 700}, "主窗口", WS_POPUP | WS_VISIBLE);
    SetMainWindow(m_hWnd);
}

// Clears the registration so that later tests are not left with the handle of a destroyed window.
CRecordingMainWindow::~CRecordingMainWindow() { SetMainWindow(nullptr); }

CButtonHost::CButtonHost() : CDialog(IDD_TIMERDIALOG) {}

BOOL CButtonHost::OnInitDialog() {
    // An unusual place, so that windows of tests running beside this one are unlikely to cover it.
    SetWindowPos(m_hWnd, HWND_TOPMOST, 613, 411, 300, 120, 0);
    SetWindowPos(GetDlgItem(IDOK), nullptr, 10, 10, 80, 40, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(IDCANCEL), nullptr, 110, 10, 80, 40, SWP_NOZORDER);
    m_focusTarget = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 210, 10, 80,
                                    20, m_hWnd, nullptr, GetModuleInstance(), nullptr);
    return TRUE;
}

bool CButtonHost::OnCommand(UINT id, UINT code, HWND) {
    // Notifications other than clicks are dropped, not recorded.
    if (code == BN_CLICKED) m_commands.push_back(id);
    return true;
}
