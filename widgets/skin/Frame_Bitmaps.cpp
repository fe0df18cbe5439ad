// CFrame_Bitmaps: loading, the direct painting as planned by SkinPaintPlan, and the cache.
#include "Frame_Bitmaps.h"

#include "PieceCopy.h"
#include "SkinLibrary.h"

// Paints a rectangular frame from corner and edge bitmaps, an optional overlay and a filled
// interior. Draw is the direct path: it plans the layout, fills the interior and copies the
// pieces. DrawWithOffset has Draw render the whole frame into a cached bitmap at (0, 0) and then
// copies just the requested part to the target. m_cacheState links the two: Load and SetFillColor
// drop it, and it is marked as rendered only after Draw has succeeded.
void CFrame_Bitmaps::Load(HINSTANCE library, const char* topLeft, const char* topRight,
                          const char* bottomLeft, const char* bottomRight, const char* leftEdge,
                          const char* topEdge, const char* rightEdge, const char* bottomEdge,
                          const char* topOverlay) {
    m_topLeft.Reset(LoadNamedBitmap(library, topLeft));
    m_topRight.Reset(LoadNamedBitmap(library, topRight));
    m_bottomLeft.Reset(LoadNamedBitmap(library, bottomLeft));
    m_bottomRight.Reset(LoadNamedBitmap(library, bottomRight));
    m_leftEdge.Reset(LoadNamedBitmap(library, leftEdge));
    m_topEdge.Reset(LoadNamedBitmap(library, topEdge));
    m_rightEdge.Reset(LoadNamedBitmap(library, rightEdge));
    m_bottomEdge.Reset(LoadNamedBitmap(library, bottomEdge));
    if (topOverlay != nullptr) m_topOverlay.Reset(LoadNamedBitmap(library, topOverlay));
    m_cacheState.Drop();
}

void CFrame_Bitmaps::SetFillColor(COLORREF colour) {
    m_fillColour = colour;
    m_cacheState.Drop();
}

SIZE CFrame_Bitmaps::GetPieceSize() const { return GetBitmapSize(m_topLeft.Get()); }

int CFrame_Bitmaps::Draw(HDC dc, int x, int y, int width, int height) const {
    if (!m_topLeft || !m_topRight || !m_bottomLeft || !m_bottomRight || !m_topEdge || !m_leftEdge ||
        !m_rightEdge || !m_bottomEdge || dc == nullptr)
        return 0;
    const SIZE piece = GetPieceSize();
    // The overlay is optional and so is not among the pieces tested above; the flag given to
    // PlanFrame tells whether there is one.
    const SIZE overlay = GetBitmapSize(m_topOverlay.Get());
    const SFramePlan plan = PlanFrame(x, y, width, height, piece.cx, piece.cy,
                                      static_cast<bool>(m_topOverlay), overlay.cx, overlay.cy);
    // The interior is filled before the pieces are copied, so a piece that reaches into it stays
    // on top.
    if (!plan.fill.IsEmpty()) {
        const RECT fill = {plan.fill.left, plan.fill.top, plan.fill.right, plan.fill.bottom};
        const CBrush brush(CreateSolidBrush(m_fillColour));
        FillRect(dc, &fill, brush.Get());
    }
    // In the order of EFramePiece.
    const HBITMAP pieces[] = {m_topLeft.Get(),     m_topRight.Get(),   m_bottomLeft.Get(),
                              m_bottomRight.Get(), m_leftEdge.Get(),   m_topEdge.Get(),
                              m_rightEdge.Get(),   m_bottomEdge.Get(), m_topOverlay.Get()};
    ExecutePieceCopies(dc, plan.copies, pieces, sizeof pieces / sizeof pieces[0]);
    return 1;
}

void CFrame_Bitmaps::DrawWithOffset(HDC dc, int fx, int fy, int fw, int fh, int px, int py, int pw,
                                    int ph) {
    if (dc == nullptr) return;
    if (m_cacheState.NeedsRender(fw, fh)) {
        // The bitmap is made for the target context, not for a memory one: a new memory context
        // holds a monochrome bitmap, and a bitmap compatible with it would have no colours.
        m_cache.Reset(CreateCompatibleBitmap(dc, fw, fh));
        // The old picture is gone by now, so the state is dropped at once. Each early return below
        // then leaves it invalid, and the next call tries again.
        m_cacheState.Drop();
        if (!m_cache) return;
        CMemoryDC memory(dc);
        // This selection ends with the block, which frees m_cache to be selected again for the
        // copy below.
        CSelectObject selected(memory.Get(), m_cache.Get());
        if (Draw(memory.Get(), 0, 0, fw, fh) == 0) return;  // a piece is missing: nothing shows
        m_cacheState.Rendered(fw, fh);
        ++m_nCacheRenders;
    }
    if (!m_cache || !m_cacheState.IsValid()) return;
    CMemoryDC memory(dc);
    CSelectObject selected(memory.Get(), m_cache.Get());
    // The cached picture starts at the frame's own corner, so the source is the target position
    // less the frame's origin: with fx = 100 and px = 130, copying starts at column 30.
    BitBlt(dc, px, py, pw, ph, memory.Get(), px - fx, py - fy, SRCCOPY);
}
