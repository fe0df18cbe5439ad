// CGameMenu: a popup menu whose items the program draws: a background brush (solid, or a pattern
// of a bitmap), the system highlight colours, one font and a fixed item size. The window that
// tracks the popup routes the menu's WM_MEASUREITEM and WM_DRAWITEM (ODT_MENU) requests to
// MeasureItem and DrawItem. The menu handle is attached, not owned.
#pragma once

#include "Gdi.h"

#include <windows.h>

class CGameMenu {
public:
    CGameMenu();
    virtual ~CGameMenu();
    CGameMenu(const CGameMenu&) = delete;
    CGameMenu& operator=(const CGameMenu&) = delete;

    // Attaches the menu (detaching the one held before) and makes its items owner-drawn, those
    // of its submenus too. Items already owner-drawn stay as they are; separators become
    // owner-drawn separators; items that open a submenu keep the system's look.
    void MakeOwnerDraw(HMENU menu);
    HMENU Detach();
    HMENU GetMenu() const { return m_hMenu; }
    // True when the request is about this menu or one of its submenus.
    bool IsOwnItem(const DRAWITEMSTRUCT& item) const;

    void SetItemSize(short width, short height) {
        m_nItemWidth = width;
        m_nItemHeight = height;
    }
    // A pattern brush of the bitmap (which stays the caller's) replaces the background brush.
    void SetBkBitmap(HBITMAP bitmap);

    virtual void MeasureItem(MEASUREITEMSTRUCT& item);
    virtual void DrawItem(const DRAWITEMSTRUCT& item);

private:
    void ConvertItems(HMENU menu);

    HMENU m_hMenu = nullptr;
    CBrush m_background;
    HBRUSH m_hHighlight = nullptr;  // the system's, never deleted
    CFont m_font;
    short m_nItemWidth = 50;
    short m_nItemHeight = 30;
};
