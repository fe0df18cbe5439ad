// CHandPainter: paints a hand's draw list from the 13 x 5 face sheet and the card back.
#pragma once

#include "PokeHand.h"

#include "Gdi.h"

#include <windows.h>

#include <cstdint>
#include <optional>

// The drawing state of one hand, kept beside its CPokeHand by the card table or a seat: the
// bitmaps it is given (the caller's, never deleted here), the background colour and its brush,
// and the memory device contexts the faces are copied through (created on the first paint that
// needs them, kept until destruction). Painting only walks CPokeHand::GetDrawList: one block
// copy per card, first card first, so each card covers the left part of the one before.
class CHandPainter {
public:
    CHandPainter() = default;
    CHandPainter(const CHandPainter&) = delete;
    CHandPainter& operator=(const CHandPainter&) = delete;

    // The drawing half of the hand's Init: stores the colour (and makes a solid brush of it
    // when there is no brush yet) and the back and face bitmaps.
    void Init(COLORREF bkColor, HBITMAP back, HBITMAP face);
    // A second face and back pair; stored only, nothing paints from it.
    void SetCardBitmaps(HBITMAP face2, HBITMAP back2);
    void SetBkColor(COLORREF color);     // replaces the brush with a solid one
    void SetBkPattern(HBITMAP pattern);  // replaces it with a pattern brush; null changes nothing
    COLORREF GetBkColor() const { return m_crBkColor; }
    // The owner fills the hand's background with it; the row painting does not.
    HBRUSH GetBkBrush() const { return m_bkBrush.Get(); }

    // Size of the face sheet; 0 x 0 when there is none or it cannot be read.
    void GetFaceSheetSize(int32_t* width, int32_t* height) const;

    // Paints the hand with its top left at the rectangle's top left. Fills nothing else: the
    // owner paints the background. Gives false when there was nothing to paint.
    bool Paint(HDC dc, const RECT& rc, const CPokeHand& hand);

private:
    // The memory context in `slot`, created compatible with dc on first use; null on failure.
    static HDC SheetDC(std::optional<CMemoryDC>& slot, HDC dc);

    std::optional<CMemoryDC> m_faceDC;  // holds the face sheet during a paint
    std::optional<CMemoryDC> m_backDC;  // holds the card back during a paint, for face-down cards
    HBITMAP m_hFaceBitmap = nullptr;
    HBITMAP m_hBackBitmap = nullptr;
    HBITMAP m_hFaceBitmap2 = nullptr;
    HBITMAP m_hBackBitmap2 = nullptr;
    COLORREF m_crBkColor = 0;
    CBrush m_bkBrush;
};

// The whole of a hand's Init for a painted hand: the painter's bitmaps and colour, then the
// model with the card size read from the face sheet. The two display arguments of the table's
// call are not taken: it always passes 0, card faces shown.
void InitPaintedHand(CPokeHand& hand, CHandPainter& painter, int16_t pokeType, int16_t xStep,
                     int16_t yStep, int16_t raise, COLORREF bkColor, HBITMAP back, HBITMAP face);
