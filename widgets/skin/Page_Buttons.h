// CPage_Buttons: the magic-action picker's two-cell page bar ("上一页", "下一页"); a click sends
// WM_PAGE_PREV or WM_PAGE_NEXT to the notify window.
#pragma once

#include "Image_Buttons.h"

class CPage_Buttons : public CImage_Buttons {
public:
    void OnButtonClick(short cell) override;
};
