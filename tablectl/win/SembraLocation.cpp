// The table's seat: layout, texts, painting.
#include "SembraLocation.h"

#include "Avact_Board.h"
#include "SeatGeometry.h"
#include "SeatTable.h"
#include "SeatTexts.h"

#include "GdiPlus.h"

namespace {

// Lays out and paints one seat: its texts, its played cards and the boards placed over it. Paint
// drives the work: it takes fresh rectangles from the geometry functions, restores the background
// under the old texts, writes the new ones, then redraws the cards and moves the boards. The
// rectangles are kept between calls, so each paint knows what the last one covered. Nothing is
// painted without a person or before the table's back buffer exists.
RECT ToRect(const HandRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
HandRect ToHand(const RECT& r) { return HandRect{r.left, r.top, r.right, r.bottom}; }

}  // namespace

CSembraLocation::~CSembraLocation() = default;

void CSembraLocation::SetReadySign(int on) {
    m_nReadySign = on;
    // Setting the sign, on or off, also drops the exposed cards; ClearReadySign leaves them alone.
    m_exposed.clear();
    PaintOnWindowDC();
}

void CSembraLocation::ClearReadySign() {
    m_nReadySign = 0;
    PaintOnWindowDC();
}

void CSembraLocation::Layout() {
    if (IsLargeSeatLayout(m_pTable->ScreenHeight()))
        LayoutLarge();
    else
        LayoutSmall();
}

// Both sizes share one routine, since the screen height is passed on to LayoutSeat as part of its
// input.
void CSembraLocation::LayoutLarge() { ApplyLayout(); }
void CSembraLocation::LayoutSmall() { ApplyLayout(); }

void CSembraLocation::ApplyLayout() {
    RECT client = {};
    ::GetClientRect(m_hControlWnd, &client);
    const CGdiPlusImage* clock = m_pTable->Picture("clock.png");
    const CSeatLayoutInput in{ToHand(client), m_pTable->ScreenHeight(),
                              clock != nullptr ? static_cast<int32_t>(clock->GetWidth()) : 0,
                              clock != nullptr ? static_cast<int32_t>(clock->GetHeight()) : 0,
                              m_pTable->ExposeRowTop()};
    const CSeatLayout out = LayoutSeat(m_nSeatIndex, in);
    m_rcBoard = ToRect(out.board);
    m_rcCry = ToRect(out.cry);
    m_rcClock = ToRect(out.clock);
}

void CSembraLocation::CalcCardsRect() {
    if (!m_pTable->IsLayoutReady()) return;
    // Saved only past the readiness test, so a call made too early changes neither rectangle.
    m_rcPrevCards = m_rcCards;
    if (m_row.GetCount() == 0) {
        // An empty rectangle makes Paint exclude nothing from the clip and skip redrawing the
        // cards.
        m_rcCards = RECT{0, 0, 0, 0};
        return;
    }
    int16_t w = 0;
    int16_t h = 0;
    m_row.GetExtent(&w, &h);
    RECT client = {};
    ::GetClientRect(m_hControlWnd, &client);
    m_rcCards = ToRect(PlayedCardRect(m_nSeatIndex, ToHand(client), ToHand(m_rcBoard),
                                      m_pTable->ScreenHeight(), w, h, m_pTable->SendButtonTop()));
}

void CSembraLocation::CalcTextRects(std::string* name, std::string* nick) {
    if (m_pPerson == nullptr) return;
    const CSeatTexts texts = SeatTexts(*m_pPerson);
    *name = texts.name;
    *nick = texts.nick;
    // Needs m_rcBoard from Layout, and the texts must be set before they are measured.
    const int nameHeight = MeasureText(m_nTextWidth, *name);
    const int nickHeight = MeasureText(m_nTextWidth, *nick);
    const CSeatTextRects rects = SeatTextRects(ToHand(m_rcBoard), nameHeight, nickHeight);
    m_rcName = ToRect(rects.name);
    m_rcNick = ToRect(rects.nick);
}

void CSembraLocation::Paint(HDC dc) {
    if (m_pPerson == nullptr || m_pTable->BackBufferDC() == nullptr || dc == nullptr) return;
    Layout();
    // The clip is the caller's: put it back however this paint ends.
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, m_rcCards.left, m_rcCards.top, m_rcCards.right, m_rcCards.bottom);
    RECT texts = {};
    // These are still the rectangles of the previous paint, as CalcTextRects runs only afterwards;
    // swapping the two would leave remains of a longer old name.
    UnionRect(&texts, &m_rcName, &m_rcNick);
    RestoreBackground(dc, texts);
    std::string name;
    std::string nick;
    CalcTextRects(&name, &nick);
    {
        CSelectObject font(dc, m_pTable->TextFont());
        CTextStyleScope style(dc, RGB(255, 255, 255), TRANSPARENT);
        DrawTextA(dc, name.c_str(), static_cast<int>(name.size()), &m_rcName,
                  DT_WORDBREAK | DT_CENTER);
        DrawTextA(dc, nick.c_str(), static_cast<int>(nick.size()), &m_rcNick,
                  DT_WORDBREAK | DT_CENTER);
    }
    RestoreDC(dc, saved);
    // Comes after RestoreDC because the card area was clipped out until then. Both sides must
    // exceed 5 pixels: 71 by 96 is redrawn, an empty row's 0 by 0 is not.
    if (m_rcCards.right - m_rcCards.left > 5 && m_rcCards.bottom - m_rcCards.top > 5)
        RedrawCards(1);
    for (auto& board : m_boards) board->MoveToRect(m_rcBoard);
}

void CSembraLocation::PaintOnWindowDC() {
    CClientDC dc(m_hControlWnd);
    if (dc.Get() != nullptr) Paint(dc.Get());
}
