// CBar_Bitmaps: loading and the four paintings, as planned by SkinPaintPlan.
#include "Bar_Bitmaps.h"

#include "PieceCopy.h"
#include "SkinLibrary.h"
#include "SkinPaintPlan.h"

// Loads three bitmaps and paints them as a horizontal bar, either laid out piece by piece or with
// the first one stretched. The tiled paintings go through Tiled, which turns position and width
// into a list of copies and hands that list and the bitmaps to ExecutePieceCopies. DrawStretched
// does its own StretchBlt and uses the piece copier just for the overlay. Both paths paint nothing
// while the first bitmap is missing, so Load has to come first.
void CBar_Bitmaps::Load(HINSTANCE library, const char* first, const char* second,
                        const char* third) {
    m_first.Reset(LoadNamedBitmap(library, first));
    m_second.Reset(LoadNamedBitmap(library, second));
    m_third.Reset(LoadNamedBitmap(library, third));
}

SIZE CBar_Bitmaps::GetPieceSize() const { return GetBitmapSize(m_first.Get()); }

void CBar_Bitmaps::Tiled(HDC dc, int x, int y, int width, bool inset) const {
    if (!m_first) return;
    const SIZE piece = GetPieceSize();
    // The order matters: ExecutePieceCopies gets just the array and its count, so a piece is known
    // by its position alone.
    const HBITMAP pieces[] = {m_first.Get(), m_second.Get(), m_third.Get()};
    ExecutePieceCopies(dc, PlanBarTiled(x, y, width, piece.cx, piece.cy, inset), pieces, 3);
}

void CBar_Bitmaps::DrawTiled(HDC dc, short x, short y, short width, short) const {
    Tiled(dc, x, y, width, false);
}

void CBar_Bitmaps::DrawTiledInset(HDC dc, short x, short y, short width, short) const {
    Tiled(dc, x, y, width, true);
}

void CBar_Bitmaps::DrawWithGrip(HDC dc, short x, short y, short width, short) const {
    Tiled(dc, x, y, width, false);
    // The grip is painted after the bar so that it lies on top, and it does not depend on the
    // bitmaps being loaded.
    const SPlanRect grip = PlanBarGrip(x, y, width);
    const RECT rect = {grip.left, grip.top, grip.right, grip.bottom};
    const CBrush brush(CreateSolidBrush(m_colour));
    FillRect(dc, &rect, brush.Get());
}

void CBar_Bitmaps::DrawStretched(HDC dc, short x, short y, short width, short height) const {
    if (!m_first || dc == nullptr) return;
    const SIZE first = GetPieceSize();
    const SIZE second = GetBitmapSize(m_second.Get());
    const SBarStretchPlan plan =
        PlanBarStretched(x, y, width, height, first.cx, static_cast<bool>(m_second), second.cx);
    CMemoryDC memory(dc);
    {
        // The inner block ends this selection before the overlay is copied. A bitmap can be
        // selected into only one device context at a time, and m_first is handed out again below.
        CSelectObject selected(memory.Get(), m_first.Get());
        const SPlanRect& to = plan.destination;
        StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, memory.Get(), 0, 0,
                   plan.sourceWidth, plan.sourceHeight, SRCCOPY);
    }
    if (plan.hasOverlay) {
        const HBITMAP pieces[] = {m_first.Get(), m_second.Get(), m_third.Get()};
        ExecutePieceCopies(dc, {plan.overlay}, pieces, 3);
    }
}
