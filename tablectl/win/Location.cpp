// The generic seat: row, clock, avatar boards and text measuring.
#include "Location.h"

#include "ActionItem.h"
#include "ActionPlacement.h"
#include "AvatarRotation.h"
#include "Avact_Board.h"
#include "FlashWnd.h"
#include "SeatTable.h"

namespace {

// Runs one seat's share of the table window: the row of played cards, the countdown, the avatar
// boards and the action pop-up. Whatever is drawn over the table is erased by copying the same
// rectangle back from the table's back buffer. The layout and paint methods are empty here, so the
// rectangles stay empty until a derived class overrides them. Clock, board rotation and pop-up
// each use a timer on the control window, told apart by a base plus the seat index.
bool IsSet(const RECT& r) { return r.right != r.left && r.bottom != r.top; }

}  // namespace

// The table pointer is kept, not owned, and is used without a null check, so it must be valid for
// the seat's whole life.
CLocation::CLocation(HWND controlWindow, int16_t seatCount, int16_t seatIndex, ISeatTable* table)
    : m_pTable(table),
      m_hControlWnd(controlWindow),
      m_hHandOwnerWnd(controlWindow),
      m_nSeatCount(seatCount),
      m_nSeatIndex(seatIndex) {
    m_row.SetOwner(controlWindow);
}

// Defined here because the header only forward-declares the board and flash window types, and
// unique_ptr needs the full types to delete them.
CLocation::~CLocation() = default;

void CLocation::RestoreBackground(HDC dc, const RECT& r) const {
    HDC back = m_pTable->BackBufferDC();
    if (back == nullptr || dc == nullptr) return;
    // Source and target use the same coordinates, so the back buffer must be laid out like the
    // control window.
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, back, r.left, r.top, SRCCOPY);
}

void CLocation::RedrawCards(int show) {
    // Comes first so that an override can refresh the rectangles read below.
    CalcCardsRect();
    CClientDC dc(m_hControlWnd);
    // A row 5 pixels wide or less counts as no cards: with show 1 and width 4 the old row is only
    // erased.
    if (show != 0 && m_rcCards.right - m_rcCards.left > 5) {
        if (dc.Get() == nullptr) return;
        // The row painter fills no background, so the old cards must be wiped first.
        RestoreBackground(dc.Get(), m_rcPrevCards);
        m_rowPainter.Paint(dc.Get(), m_rcCards, m_row);
    } else if (IsSet(m_rcPrevCards)) {
        RestoreBackground(dc.Get(), m_rcPrevCards);
    }
}

void CLocation::ShowTrickRow(short) {}

void CLocation::SetReadySign(int on) {
    m_nReadySign = on;
    if (on != 0) PaintOnWindowDC();
}

void CLocation::StartCountdown() {
    // Only seat 0 starts from the full count; the other seats start at 0. The count is set before
    // DrawClock is called.
    m_nClockCount = m_nSeatIndex == 0 ? m_pTable->ClockFullCount() : 0;
    m_pTable->DrawClock(m_nSeatIndex);
    ::SetTimer(m_hControlWnd, static_cast<UINT_PTR>(m_nSeatIndex), m_pTable->ClockPeriodMs(),
               nullptr);
    RedrawCards(0);
}

void CLocation::StopCountdown(int keep) {
    ::KillTimer(m_hControlWnd, static_cast<UINT_PTR>(m_nSeatIndex));
    // The same flag drives both steps: 0 empties the row and erases it, any other value keeps the
    // cards and paints them again.
    if (keep == 0) m_row.Clear();
    RedrawCards(keep);
}

void CLocation::SetCardBitmaps(HBITMAP face, HBITMAP back) {
    // Init takes the back before the face, the reverse of this method, and gets the current colour
    // again so that it survives.
    m_rowPainter.Init(m_rowPainter.GetBkColor(), back, face);
}

void CLocation::Paint(HDC) {}
void CLocation::PaintOnWindowDC() {}
void CLocation::Layout() {}
void CLocation::CalcCardsRect() {}
void CLocation::CalcTextRects(std::string*, std::string*) {}

int CLocation::MeasureText(short width, const std::string& text) {
    if (!m_measureDC) {
        CClientDC window(m_hControlWnd);
        m_measureDC.emplace(window.Get());
    }
    HDC dc = m_measureDC->Get();
    if (dc == nullptr) return 0;
    CSelectObject font(dc, m_pTable->TextFont());
    // The width is fixed, but DT_CALCRECT lets the height grow past 20, so longer text still gives
    // its full height.
    RECT r{0, 0, width, 20};
    return DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r,
                     DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
}

CAvact_Board* CLocation::FindAvactBoard(long id) {
    for (auto& board : m_boards) {
        const CAvact_Adv_Item* item = board->GetItem();
        if (item != nullptr && (item->m_nPersonId == id || item->m_nAlternateId == id))
            return board.get();
    }
    return nullptr;
}

void CLocation::AddAvactBoard(std::unique_ptr<CAvact_Board> board) {
    m_boards.push_back(std::move(board));
}

void CLocation::ShowOnlyBoard(size_t shown) {
    for (size_t i = 0; i < m_boards.size(); ++i) {
        if (i == shown) continue;
        ShowWindow(m_boards[i]->GetHwnd(), SW_HIDE);
    }
    CAvact_Board& board = *m_boards[shown];
    ShowWindow(board.GetHwnd(), SW_SHOWNA);
    board.MoveToRect(m_rcBoard);
}

namespace {

// Keeps one entry per board, in board order, so the index chosen from this list is also a board
// index. A board without an item counts as 0 seconds.
std::vector<int32_t> DisplaySeconds(const std::vector<std::unique_ptr<CAvact_Board>>& boards) {
    std::vector<int32_t> seconds;
    for (const auto& board : boards)
        seconds.push_back(board->GetItem() != nullptr ? board->GetItem()->m_nSeconds : 0);
    return seconds;
}

}  // namespace

void CLocation::ShowFirstAvact() {
    // For seat 2 this is 242, and its pop-up timer is 252; the two ranges stay apart while seat
    // indexes are below 10.
    const UINT_PTR timer = kSeatRotationTimerBase + static_cast<UINT_PTR>(m_nSeatIndex);
    const CAvatarRotationStep step = FirstAvatar(DisplaySeconds(m_boards));
    if (step.shown < 0) {
        ::KillTimer(m_hControlWnd, timer);
        return;
    }
    m_nCurrentBoard = static_cast<int16_t>(step.shown);
    ShowOnlyBoard(static_cast<size_t>(step.shown));
    ::SetTimer(m_hControlWnd, timer, step.periodMs, nullptr);
}

void CLocation::RotateAvact() {
    // SetTimer with the same id replaces the running timer, so each step sets how long its own
    // board stays.
    const CAvatarRotationStep step = NextAvatar(m_nCurrentBoard, DisplaySeconds(m_boards));
    if (step.shown < 0) return;
    m_nCurrentBoard = static_cast<int16_t>(step.shown);
    ::SetTimer(m_hControlWnd, kSeatRotationTimerBase + static_cast<UINT_PTR>(m_nSeatIndex),
               step.periodMs, nullptr);
    ShowOnlyBoard(static_cast<size_t>(step.shown));
}

void CLocation::InitFlash() { m_pFlashWnd = MakeFlashWindow(m_hControlWnd); }

void CLocation::PlayFlash(const CActionItem* item, const char* tip) {
    const UINT_PTR timer = kSeatActionTimerBase + static_cast<UINT_PTR>(m_nSeatIndex);
    ::KillTimer(m_hControlWnd, timer);
    if (!m_pFlashWnd) InitFlash();
    if (item == nullptr || !m_pFlashWnd->IsWindow() || !m_pFlashWnd->HasControl()) return;
    // The pop-up is placed on the screen, so the board's rectangle is taken there too.
    POINT corners[2] = {{m_rcBoard.left, m_rcBoard.top}, {m_rcBoard.right, m_rcBoard.bottom}};
    MapWindowPoints(m_hControlWnd, nullptr, corners, 2);
    const HandRect board = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    const HandRect r =
        ActionRect(m_nSeatIndex, board, item->m_nShowWidth, item->m_nShowHeight, item->m_szName,
                   GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const HWND window = m_pFlashWnd->GetHwnd();
    SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNA);
    m_pFlashWnd->Play(item, tip);
    ::SetTimer(m_hControlWnd, timer, kActionShowMs, nullptr);
}

// A window timer repeats until it is killed, so it is stopped even when there is no pop-up to
// hide.
void CLocation::HideFlash() {
    ::KillTimer(m_hControlWnd, kSeatActionTimerBase + static_cast<UINT_PTR>(m_nSeatIndex));
    if (!m_pFlashWnd) return;
    if (m_pFlashWnd->IsWindow()) ShowWindow(m_pFlashWnd->GetHwnd(), SW_HIDE);
    m_pFlashWnd->SetActive(false);
}
