// CHandPainter: block copies of the card cells listed by the hand model.
#include "HandPainter.h"

#include <vector>

// Draws a hand by copying card cells from a face sheet and a back bitmap to the places the hand
// model computes. Init supplies the bitmaps and must come before the sheet is measured, because
// the hand needs the sheet's size for its layout. Paint creates its memory contexts on first use
// and keeps them for later calls. The painter frees those contexts and its brush, but not the
// bitmaps, which the caller must keep alive while painting.
CHandPainter::~CHandPainter() {
    if (m_hMemDC != nullptr) DeleteDC(m_hMemDC);
    if (m_hBackDC != nullptr) DeleteDC(m_hBackDC);
    if (m_hBkBrush != nullptr) DeleteObject(m_hBkBrush);
}

void CHandPainter::Init(COLORREF bkColor, HBITMAP back, HBITMAP face) {
    m_crBkColor = bkColor;
    if (m_hBkBrush == nullptr) m_hBkBrush = CreateSolidBrush(bkColor);
    m_hBackBitmap = back;
    m_hFaceBitmap = face;
}

void CHandPainter::SetCardBitmaps(HBITMAP face2, HBITMAP back2) {
    m_hFaceBitmap2 = face2;
    m_hBackBitmap2 = back2;
}

void CHandPainter::SetBkColor(COLORREF color) {
    if (m_hBkBrush != nullptr) DeleteObject(m_hBkBrush);
    m_hBkBrush = CreateSolidBrush(color);
    m_crBkColor = color;
}

void CHandPainter::SetBkPattern(HBITMAP pattern) {
    // Without a pattern the present brush stays in use.
    if (pattern == nullptr) return;
    if (m_hBkBrush != nullptr) DeleteObject(m_hBkBrush);
    m_hBkBrush = CreatePatternBrush(pattern);
}

void CHandPainter::GetFaceSheetSize(int32_t* width, int32_t* height) const {
    BITMAP info = {};
    // A missing or unreadable bitmap gives 0 x 0. Both pointers must be valid.
    if (m_hFaceBitmap == nullptr || GetObjectA(m_hFaceBitmap, sizeof(info), &info) == 0) {
        *width = 0;
        *height = 0;
        return;
    }
    *width = info.bmWidth;
    *height = info.bmHeight;
}

bool CHandPainter::Paint(HDC dc, const RECT& rc, const CPokeHand& hand) {
    // Only the top-left corner of rc counts; its right and bottom edges do not clip the cards.
    const std::vector<CHandDrawItem> items = hand.GetDrawList(HandPoint{rc.left, rc.top});
    if (items.empty()) return false;
    if (m_hMemDC == nullptr) m_hMemDC = CreateCompatibleDC(dc);
    if (m_hMemDC == nullptr) return false;

    HGDIOBJ oldFace = nullptr;
    if (m_hFaceBitmap != nullptr) oldFace = SelectObject(m_hMemDC, m_hFaceBitmap);
    HGDIOBJ oldBack = nullptr;
    for (const CHandDrawItem& item : items) {
        HDC source = m_hMemDC;
        if (item.m_face.m_eSheet == EHandSheet::kBack) {
            if (m_hBackDC == nullptr) m_hBackDC = CreateCompatibleDC(dc);
            // A back that cannot be drawn is skipped, and the other cards still appear.
            if (m_hBackDC == nullptr || m_hBackBitmap == nullptr) continue;
            // A null oldBack means the bitmap is not selected yet, so this happens once per paint
            // however many backs there are.
            if (oldBack == nullptr) oldBack = SelectObject(m_hBackDC, m_hBackBitmap);
            source = m_hBackDC;
        } else if (m_hFaceBitmap == nullptr) {
            continue;
        }
        const HandRect& to = item.m_rcDest;
        BitBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source,
               item.m_rcSource.left, item.m_rcSource.top, SRCCOPY);
    }
    // GDI cannot delete a bitmap while it is selected into a context, so both are released here
    // for their owner.
    if (oldBack != nullptr) SelectObject(m_hBackDC, oldBack);
    if (oldFace != nullptr) SelectObject(m_hMemDC, oldFace);
    return true;
}

void InitPaintedHand(CPokeHand& hand, CHandPainter& painter, int16_t pokeType, int16_t xStep,
                     int16_t yStep, int16_t raise, COLORREF bkColor, HBITMAP back, HBITMAP face) {
    painter.Init(bkColor, back, face);
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;
    painter.GetFaceSheetSize(&sheetWidth, &sheetHeight);
    hand.Init(pokeType, xStep, yStep, raise, sheetWidth, sheetHeight);
}
