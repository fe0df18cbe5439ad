// The control bar's cells to messages.
#include "Control_Buttons.h"

#include "TableMessages.h"

void CControl_Buttons::OnButtonClick(short cell) {
    if (GetNotifyWnd() == nullptr || cell < 0 || cell > 2) return;
    SendMessageA(GetNotifyWnd(), WM_CONTROL_PRETRICK + static_cast<UINT>(cell), 0, 0);
}
