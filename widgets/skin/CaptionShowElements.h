// CCaptionShowElements: the caption element, filled from the picture library: caption icons 1 to
// 5 and two bitmaps (bitmap A is the background of the person list's popup menus). Its refresh
// tells the first registered window and has the main window recompute and repaint its frame.
#pragma once

#include "ShowElement.h"

#include "Gdi.h"
#include "Handles.h"

#include <windows.h>

class CCaptionShowElements : public CMFCShowElement {
public:
    CCaptionShowElements() = default;

    void Refresh() override;
    void ReleaseResources() override;
    void LoadSkin(HINSTANCE library);

    HBITMAP GetBitmapA() const { return m_bitmapA.Get(); }
    HBITMAP GetBitmapB() const { return m_bitmapB.Get(); }
    // Caption icon 1 to 5 (5 is the fifth icon); null for another number.
    HICON GetIcon(int number) const;

private:
    CBitmap m_bitmapA;
    CBitmap m_bitmapB;
    CIcon m_captionIcons[4];
    CIcon m_fifthIcon;
};
