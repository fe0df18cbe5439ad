// CSetup_Buttons: the table window's four-cell setup bar ("商城", "帮助", "设置", "退出"); a click
// sends WM_SETUP_SHOP to WM_SETUP_EXIT to the notify window.
#pragma once

#include "Image_Buttons.h"

class CSetup_Buttons : public CImage_Buttons {
public:
    void OnButtonClick(short cell) override;
};
