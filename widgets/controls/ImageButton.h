// CImageButton: an owner-drawn dialog button whose face is a PNG stretched over it (normal,
// disabled and optional hover image), or grey with its text when it never got images.
#pragma once

#include "Gdi.h"
#include "GdiPlus.h"
#include "ToolTip.h"
#include "Window.h"

#include <string>

class CImageButton : public CWindow {
public:
    CImageButton();

    // Attach with SubclassDlgItem(id, dialog) in the owner's initialisation.
    // Replaces the normal and disabled images (ANSI paths); the hover image stays.
    void SetImages(const char* normalFile, const char* disabledFile);
    void SetImagesWithHover(const char* normalFile, const char* disabledFile,
                            const char* hoverFile);
    void EnableHover(BOOL enable) { m_bHoverEnabled = enable; }
    bool IsHovering() const { return m_bHovering != FALSE; }

protected:
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    void OnKillFocus(HWND next) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;

private:
    void PaintFace(HDC dc);
    bool TracksHover() const;

    CGdiPlusImage m_normalImage;
    CGdiPlusImage m_disabledImage;
    CGdiPlusImage m_hoverImage;
    // Images were given, even if their files did not load (such a button stays unpainted).
    bool m_bImagesGiven = false;
    CToolTipText m_tipText;
    BOOL m_bHovering = FALSE;
    BOOL m_bHoverEnabled = FALSE;
    CBrush m_textBrush;
    CFont m_textFont;
};
