// CControl_Buttons: the table's control bar over dialog item 108, one column of three cells
// (上一轮, 下一轮, 动作/魔法) that send their messages to the control window.
#pragma once

#include "Image_Buttons.h"

class CControl_Buttons : public CImage_Buttons {
public:
    // Cells 0, 1, 2 send WM_CONTROL_PRETRICK, WM_CONTROL_NEXTTRICK, WM_CONTROL_SELECTACTION
    // synchronously, wParam and lParam 0; other cells nothing.
    void OnButtonClick(short cell) override;
};
