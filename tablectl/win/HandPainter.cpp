// CHandPainter: block copies of the card cells listed by the hand model.
#include "HandPainter.h"

#include <vector>

// Paints a hand of cards by copying cells out of card sheet bitmaps, while the hand model decides
// which cell goes where. InitPaintedHand sets up the painter first, because the face sheet's size
// is read from it and passed to the hand. Paint then asks the hand for its draw list and copies
// item by item, using memory device contexts that are kept between paints.
void CHandPainter::Init(COLORREF bkColor, HBITMAP back, HBITMAP face) {
    m_crBkColor = bkColor;
    if (!m_bkBrush) m_bkBrush.Reset(CreateSolidBrush(bkColor));
    m_hBackBitmap = back;
    m_hFaceBitmap = face;
}

void CHandPainter::SetCardBitmaps(HBITMAP face2, HBITMAP back2) {
    m_hFaceBitmap2 = face2;
    m_hBackBitmap2 = back2;
}

void CHandPainter::SetBkColor(COLORREF color) {
    m_bkBrush.Reset(CreateSolidBrush(color));
    m_crBkColor = color;
}

void CHandPainter::SetBkPattern(HBITMAP pattern) {
    // A null pattern keeps the current brush. The stored colour is not touched by a pattern either
    // way.
    if (pattern == nullptr) return;
    m_bkBrush.Reset(CreatePatternBrush(pattern));
}

void CHandPainter::GetFaceSheetSize(int32_t* width, int32_t* height) const {
    BITMAP info = {};
    // A missing sheet and a failed query both report 0 by 0. The two pointers are written without
    // a check, so they must not be null.
    if (m_hFaceBitmap == nullptr || GetObjectA(m_hFaceBitmap, sizeof(info), &info) == 0) {
        *width = 0;
        *height = 0;
        return;
    }
    *width = info.bmWidth;
    *height = info.bmHeight;
}

HDC CHandPainter::SheetDC(std::optional<CMemoryDC>& slot, HDC dc) {
    // The device context is made on first use and reused afterwards; one that failed to be created
    // is tried again on the next call.
    if (!slot || slot->Get() == nullptr) slot.emplace(dc);
    return slot->Get();
}

bool CHandPainter::Paint(HDC dc, const RECT& rc, const CPokeHand& hand) {
    const std::vector<CHandDrawItem> items = hand.GetDrawList(HandPoint{rc.left, rc.top});
    // False means an empty hand or no device context for the faces. Cards skipped later do not
    // change the result, so true does not promise that every card was drawn.
    if (items.empty()) return false;
    const HDC faces = SheetDC(m_faceDC, dc);
    if (faces == nullptr) return false;

    // Each sheet stays selected for this paint only; the back only when a card shows it.
    CSelectObject faceSelection(faces, m_hFaceBitmap);
    // Declared outside the loop so the back sheet is selected once, at the first card that needs
    // it, and stays selected until the paint ends.
    std::optional<CSelectObject> backSelection;
    HDC backs = nullptr;
    for (const CHandDrawItem& item : items) {
        HDC source = faces;
        if (item.m_face.m_eSheet == EHandSheet::kBack) {
            if (m_hBackBitmap == nullptr) continue;
            if (!backSelection) {
                backs = SheetDC(m_backDC, dc);
                // Only the cards showing their back are dropped here; the faces are still drawn.
                if (backs == nullptr) continue;
                backSelection.emplace(backs, m_hBackBitmap);
            }
            source = backs;
        } else if (m_hFaceBitmap == nullptr) {
            continue;
        }
        const HandRect& to = item.m_rcDest;
        // Copied without scaling, at the destination's size: left 100 and right 171 copy 71 pixels
        // from the source's left edge. Where cards overlap, a later item covers an earlier one, so
        // the list order is the stacking order.
        BitBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source,
               item.m_rcSource.left, item.m_rcSource.top, SRCCOPY);
    }
    return true;
}

void InitPaintedHand(CPokeHand& hand, CHandPainter& painter, int16_t pokeType, int16_t xStep,
                     int16_t yStep, int16_t raise, COLORREF bkColor, HBITMAP back, HBITMAP face) {
    painter.Init(bkColor, back, face);
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;
    // Without a usable face sheet both sizes are 0, and the hand is initialised with those zeros.
    painter.GetFaceSheetSize(&sheetWidth, &sheetHeight);
    hand.Init(pokeType, xStep, yStep, raise, sheetWidth, sheetHeight);
}
