// The card table's painting: the brush, the back buffer and centre picture, the whole table,
// the seats, the hand and the clocks.
#include "PokeTable.h"

#include "TableGeometry.h"

#include <cstdio>

namespace {

// Paints the table in layers: a memory bitmap holds the background without seats, and the window
// gets a copy of it with the seats, hand and clocks drawn on top. DrawTable is the full pass: it
// makes the brush, sizes and fills the buffer, copies it to the window, then draws the seats. The
// hand and the clocks can also be repainted alone, by copying their rectangle back from the buffer
// first. Until a full pass has made the buffer, that copy does nothing.
RECT ToRect(const SRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

SIZE CPokeTable::ClientSize() const {
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

HDC CPokeTable::BackBufferDC() const {
    return m_backDC && m_backBuffer ? m_backDC->Get() : nullptr;
}

void CPokeTable::BlitBackBuffer(HDC dc, const RECT* rect) const {
    HDC back = BackBufferDC();
    if (back == nullptr || dc == nullptr || rect == nullptr) return;
    // Source and target share coordinates because the buffer mirrors the client area: a rectangle
    // at (100, 50) is restored from (100, 50) of the buffer.
    BitBlt(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, back,
           rect->left, rect->top, SRCCOPY);
}

void CPokeTable::RedrawFromBackBuffer(const RECT* rect) {
    CClientDC dc(m_hWnd);
    BlitBackBuffer(dc.Get(), rect);
}

void CPokeTable::EnsureBrush() {
    // An existing brush is kept, so a new colour or bitmap is picked up here only once m_bkBrush
    // is empty. The hand painter is given the same background, to match the table.
    if (m_bkBrush) return;
    if (m_nBkIsBitmap != 0 && m_hBkBitmap != nullptr) {
        m_bkBrush.Reset(CreatePatternBrush(m_hBkBitmap));
        m_handPainter.SetBkPattern(m_hBkBitmap);
    } else {
        m_bkBrush.Reset(CreateSolidBrush(m_crBkColor));
        m_handPainter.SetBkColor(m_crBkColor);
    }
}

void CPokeTable::Resize(const RECT* rect) {
    {
        CClientDC dc(m_hWnd);
        // Before the first DrawTable there is no brush and ResizeDC returns at once; the
        // invalidation below asks for the paint that builds everything.
        if (dc.Get() != nullptr) ResizeDC(dc.Get(), rect);
    }
    // The first paint at the new size lays out everything again.
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CPokeTable::ResizeDC(HDC dc, const RECT* rect) {
    if (!m_bkBrush || rect == nullptr || dc == nullptr) return;
    const SSize want{rect->right - rect->left, rect->bottom - rect->top};
    const SBackBufferPlan plan = PlanBackBuffer(
        static_cast<bool>(m_backBuffer), SSize{m_nBackWidth, m_nBackHeight}, want, m_nRebuild != 0);
    if (plan.reallocate) {
        m_nBackWidth = static_cast<short>(plan.size.width);
        m_nBackHeight = static_cast<short>(plan.size.height);
        if (!m_backDC) {
            m_backDC = std::make_unique<CMemoryDC>(dc);
        } else if (m_hPreviousBitmap != nullptr) {
            // GDI cannot delete a bitmap while it is selected into a DC, so the old buffer is
            // swapped out before Reset replaces it.
            SelectObject(m_backDC->Get(), m_hPreviousBitmap);
        }
        m_backBuffer.Reset(CreateCompatibleBitmap(dc, m_nBackWidth, m_nBackHeight));
        m_hPreviousBitmap =
            m_backBuffer ? SelectObject(m_backDC->Get(), m_backBuffer.Get()) : nullptr;
    }
    HDC back = BackBufferDC();
    if (back != nullptr) {
        // Runs even when the bitmap is reused, so a call at an unchanged size still renews the
        // background.
        FillRect(back, rect, m_bkBrush.Get());
        DrawBkPicture(back, rect);
    }
    m_nRebuild = 0;
}

void CPokeTable::DrawBkPicture(HDC dc, const RECT* rect) {
    const CGdiPlusImage* picture = Picture("center.png");
    if (picture == nullptr || rect == nullptr) return;
    const SSize area{rect->right - rect->left, rect->bottom - rect->top};
    const SSize size{static_cast<int32_t>(picture->GetWidth()),
                     static_cast<int32_t>(picture->GetHeight())};
    const SPictureFit fit = FitPicture(size, area);
    if (fit.stretch) {
        picture->Draw(dc, rect->left, rect->top, area.width, area.height);
        return;
    }
    // The middle part 1:1: the whole picture placed so that part falls on the rectangle.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
    // With rect->left 0 and sourceX 100 the picture is drawn from x = -100, so its column 100
    // lands on the left edge and the clip cuts off the rest.
    picture->Draw(dc, rect->left - fit.sourceX, rect->top - fit.sourceY, size.width, size.height);
    RestoreDC(dc, saved);
}

void CPokeTable::DrawTable(HDC dc) {
    EnsureBrush();
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    ResizeDC(dc, &client);
    BlitBackBuffer(dc, &client);
    DrawSeats(dc);
}

void CPokeTable::DrawSeats(HDC dc) {
    // Boards and buttons take this size's places before anything is painted at them.
    for (auto& seat : m_seats) seat->Layout();
    LayoutButtons();
    if (m_nSeatPaintSuppressed == 0)
        for (auto& seat : m_seats) seat->Paint(dc);
    PlaceControls();
    // The seats may just have been painted over a fresh background, which wiped the clocks; those
    // still marked as shown are drawn again, last.
    for (short i = 0; i < static_cast<short>(m_seats.size()); ++i)
        if (m_clockShown[i]) DrawClock(i);
}

void CPokeTable::Redraw() {
    CClientDC dc(m_hWnd);
    if (dc.Get() == nullptr) return;
    for (auto& seat : m_seats) seat->Paint(dc.Get());
    LayoutButtons();
    PlaceControls();
}

void CPokeTable::Update(short loc) {
    // -1 stands for the whole table; other values that are not a seat index are ignored.
    if (loc != -1 && !IsSeat(loc)) return;
    CClientDC dc(m_hWnd);
    if (dc.Get() == nullptr) return;
    if (loc == -1)
        DrawTable(dc.Get());
    else
        m_seats[static_cast<size_t>(loc)]->Paint(dc.Get());
}

void CPokeTable::CalcMyHandRect() {
    // Keeps the place where the hand was last laid out, so RedrawMyHand can wipe it. A second call
    // before that wipe would lose the old rectangle.
    m_rcPrevMyHand = m_rcMyHand;
    int16_t w = 0;
    int16_t h = 0;
    m_hand.GetExtent(&w, &h);
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    const int32_t boardTop = m_seats.empty() ? 0 : m_seats[0]->GetBoardRect().top;
    m_rcMyHand = ToRect(HandRect(SRect{client.left, client.top, client.right, client.bottom}, w,
                                 boardTop, m_nCardHeight, m_nRaise));
}

void CPokeTable::RedrawMyHand() {
    CalcMyHandRect();
    CClientDC dc(m_hWnd);
    if (dc.Get() == nullptr) return;
    // Wipes the old place first: a hand that shrinks or moves would otherwise leave card edges
    // behind.
    BlitBackBuffer(dc.Get(), &m_rcPrevMyHand);
    m_handPainter.Paint(dc.Get(), m_rcMyHand, m_hand);
}

void CPokeTable::DrawClock(int16_t seat) {
    CSembraLocation* s = GetSeat(seat);
    if (s == nullptr) return;
    CClientDC dc(m_hWnd);
    if (dc.Get() == nullptr) return;
    const RECT r = s->GetClockRect();
    BlitBackBuffer(dc.Get(), &r);
    const int16_t count = s->GetClockCount();
    // A count of 0 is still drawn; a negative one leaves just the restored background and stops
    // DrawSeats from bringing the clock back.
    m_clockShown[seat] = count >= 0;
    if (count < 0) return;
    if (const CGdiPlusImage* clock = Picture("clock.png"))
        clock->Draw(dc.Get(), r.left, r.top, r.right - r.left, r.bottom - r.top);
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    RECT digits = r;
    OffsetRect(&digits, 0, -4);
    CSelectObject font(dc.Get(), m_clockFont.Get());
    CTextStyleScope style(dc.Get(), RGB(255, 255, 255), TRANSPARENT);
    DrawTextA(dc.Get(), text, -1, &digits, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void CPokeTable::DrawClock(int16_t seat, int16_t count) {
    CSembraLocation* s = GetSeat(seat);
    if (s == nullptr) return;
    // The count is stored on the seat first, because the one-argument DrawClock reads it back from
    // there.
    s->SetClockCount(count);
    DrawClock(seat);
}

void CPokeTable::EraseClock(int16_t seat) {
    CSembraLocation* s = GetSeat(seat);
    if (s == nullptr) return;
    // Cleared before the DC is tested, so the next full paint does not redraw the clock even if
    // erasing fails here.
    m_clockShown[seat] = false;
    CClientDC dc(m_hWnd);
    if (dc.Get() == nullptr) return;
    // The clock goes; the seat's cards stay.
    const int saved = SaveDC(dc.Get());
    const RECT cards = s->GetCardsRect();
    ExcludeClipRect(dc.Get(), cards.left, cards.top, cards.right, cards.bottom);
    const RECT r = s->GetClockRect();
    BlitBackBuffer(dc.Get(), &r);
    RestoreDC(dc.Get(), saved);
}
