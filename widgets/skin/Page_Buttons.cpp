// CPage_Buttons: cell to message.
#include "Page_Buttons.h"

#include "WidgetMessages.h"

// SendMessageA returns only after the notify window has handled the message; cells other than 0
// and 1 send nothing.
void CPage_Buttons::OnButtonClick(short cell) {
    if (GetNotifyWnd() == nullptr) return;
    if (cell == 0) SendMessageA(GetNotifyWnd(), WM_PAGE_PREV, 0, 0);
    if (cell == 1) SendMessageA(GetNotifyWnd(), WM_PAGE_NEXT, 0, 0);
}
