// CBar_Bitmaps: a horizontal skin bar from three named bitmaps of a skin library (left cap,
// middle tile, right cap) and a grip colour; the table window paints its caption, pane bars and
// splitters with it. All pieces are laid out with the size of the first bitmap.
#pragma once

#include "Gdi.h"

#include <windows.h>

class CBar_Bitmaps {
public:
    CBar_Bitmaps() = default;
    CBar_Bitmaps(const CBar_Bitmaps&) = delete;
    CBar_Bitmaps& operator=(const CBar_Bitmaps&) = delete;

    // Deletes the bitmaps held and loads the three named ones from the library.
    void Load(HINSTANCE library, const char* first, const char* second, const char* third);
    void SetColor(COLORREF colour) { m_colour = colour; }
    COLORREF GetColor() const { return m_colour; }
    // Width and height of the first bitmap (0 x 0 without one): the bar height is its height.
    SIZE GetPieceSize() const;
    HBITMAP GetFirst() const { return m_first.Get(); }

    // Caps and tiled middle over (x, y, width); nothing without the first bitmap. The fourth
    // number is passed by the callers and not used.
    void DrawTiled(HDC dc, short x, short y, short width, short unused = 0) const;
    // The same, leaving the bar's first three pixel columns unpainted.
    void DrawTiledInset(HDC dc, short x, short y, short width, short unused = 0) const;
    // DrawTiled and a 40 x 2 grip mark in the bar's colour.
    void DrawWithGrip(HDC dc, short x, short y, short width, short unused = 0) const;
    // The first bitmap's columns stretched over the rectangle, the second centred over it.
    void DrawStretched(HDC dc, short x, short y, short width, short height) const;

private:
    void Tiled(HDC dc, int x, int y, int width, bool inset) const;

    CBitmap m_first;
    CBitmap m_second;
    CBitmap m_third;
    COLORREF m_colour = 0x75A39D;  // the table window's grip colour until a skin sets one
};
