// CGameButton: a flat, colour-filled owner-drawn dialog button drawn as a check item; a push
// button or a toggle (check box).
#pragma once

#include "ButtonLogic.h"
#include "Gdi.h"
#include "ToolTip.h"
#include "Window.h"

class CGameButton : public CWindow {
public:
    CGameButton();

    // Attach with SubclassDlgItem(id, dialog) in the owner's initialisation.
    // Face and text colours; the face brush becomes a solid brush of the face colour.
    void SetColors(COLORREF face, COLORREF text);
    void SetToggle(BOOL toggle, BOOL releaseOnFocusChange);
    BOOL GetCheck() const { return m_state.GetCheck(); }
    // Sets the checked state and repaints (the settings dialog shows a stored switch).
    void SetCheck(BOOL checked);
    // Icons and the flat request are kept for the owner; the button does not draw them.
    void SetIcons(DWORD icon1, DWORD icon2, DWORD icon3, DWORD icon4);
    void SetIcon(DWORD iconA, DWORD iconB) { SetIcons(iconB, iconA, iconA, iconB); }
    const DWORD* GetIcons() const { return m_icons; }
    SIZE GetIconSize() const { return m_iconSize; }
    void SetFlat(BOOL flat) { m_bFlatRequest = flat; }
    BOOL GetFlatRequest() const { return m_bFlatRequest; }
    // Tooltip control that receives this button's mouse moves (not owned).
    void SetToolTipWnd(HWND toolTip) { m_hToolTip = toolTip; }
    bool IsHovering() const { return m_bHovering != FALSE; }

protected:
    bool DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    void OnKillFocus(HWND next) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnLButtonUp(UINT keys, POINT point) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;

private:
    CBrush m_ownedFaceBrush;  // only a brush this button created; the system brush is borrowed
    HBRUSH m_faceBrush;
    COLORREF m_faceColour;
    COLORREF m_textColour = RGB(0, 0, 0);
    SIZE m_iconSize = {32, 32};
    DWORD m_icons[4] = {0, 0, 0, 0};
    BOOL m_bHovering = FALSE;
    BOOL m_bFlat = FALSE;  // set when first painted with BS_FLAT
    BOOL m_bFlatRequest = FALSE;
    CGameButtonState m_state;
    CToolTipText m_tipText;
    HWND m_hToolTip = nullptr;
};
