// CFrame_Bitmaps: a rectangular skin border from eight named bitmaps of a skin library (four
// corners, four edges), an optional bitmap centred on the top edge and an interior fill colour;
// painted directly, or through a cached picture for partial repaints. All pieces are laid out
// with the size of the top-left corner.
#pragma once

#include "Gdi.h"
#include "SkinPaintPlan.h"

#include <windows.h>

class CFrame_Bitmaps {
public:
    CFrame_Bitmaps() = default;
    CFrame_Bitmaps(const CFrame_Bitmaps&) = delete;
    CFrame_Bitmaps& operator=(const CFrame_Bitmaps&) = delete;

    // Deletes the eight pieces and loads the named ones; the overlay is replaced only when a
    // name is given. The cached picture is dropped, so the next partial repaint shows the new
    // pieces.
    void Load(HINSTANCE library, const char* topLeft, const char* topRight, const char* bottomLeft,
              const char* bottomRight, const char* leftEdge, const char* topEdge,
              const char* rightEdge, const char* bottomEdge, const char* topOverlay = nullptr);
    // The interior colour; drops the cached picture as well.
    void SetFillColor(COLORREF colour);
    COLORREF GetFillColor() const { return m_fillColour; }
    SIZE GetPieceSize() const;

    // Paints the whole frame; 0 without painting anything when one of the eight pieces is missing.
    int Draw(HDC dc, int x, int y, int width, int height) const;
    // Paints the part (px, py, pw, ph) of the frame at (fx, fy, fw, fh) from the cached picture,
    // rendered again only when the frame's size changed or the frame changed.
    void DrawWithOffset(HDC dc, int fx, int fy, int fw, int fh, int px, int py, int pw, int ph);
    // How many times the cached picture was rendered (for the owner's diagnostics and tests).
    int GetCacheRenderCount() const { return m_nCacheRenders; }

private:
    CBitmap m_topLeft;
    CBitmap m_topRight;
    CBitmap m_bottomLeft;
    CBitmap m_bottomRight;
    CBitmap m_topEdge;
    CBitmap m_leftEdge;
    CBitmap m_rightEdge;
    CBitmap m_bottomEdge;
    CBitmap m_topOverlay;
    CBitmap m_cache;
    CFrameCacheState m_cacheState;  // the cache size (16-bit each) and whether it is current
    COLORREF m_fillColour = RGB(0, 0, 0);
    int m_nCacheRenders = 0;
};
