// CSetup_Buttons: cell to message.
#include "Setup_Buttons.h"

#include "WidgetMessages.h"

// The cell indexes the message table, so the table's order must follow the bar: cell 2 sends
// WM_SETUP_SETTINGS, and -1 sends nothing.
void CSetup_Buttons::OnButtonClick(short cell) {
    static const UINT kMessages[] = {WM_SETUP_SHOP, WM_SETUP_HELP, WM_SETUP_SETTINGS,
                                     WM_SETUP_EXIT};
    if (cell < 0 || cell >= 4 || GetNotifyWnd() == nullptr) return;
    SendMessageA(GetNotifyWnd(), kMessages[cell], 0, 0);
}
