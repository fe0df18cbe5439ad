// The generic card table: construction and teardown, settings, bitmaps, buttons, the score list,
// sounds, the centre magic action and the model's outputs onto the seats.
#include "PokeTable.h"

#include "ActionItem.h"
#include "FlashWnd.h"
#include "Module.h"
#include "ScoreRow.h"
#include "SkinLibrary.h"
#include "TableGeometry.h"
#include "TableMessages.h"

#include <mmsystem.h>
#include <objbase.h>

#include <algorithm>

namespace {

// The pictures InitTable_Avact loads from the image subfolder.
const char* const kTablePictures[] = {
    "center.png", "board_left.png", "board_right.png", "board.png", "diamond_a.png",
    "club_a.png", "heart_a.png",    "spade_a.png",     "clock.png", "hand.png"};

}  // namespace

// The timers, drawing and messages of the table all go through the control window, which the table
// does not own.
CPokeTable::CPokeTable(HWND controlWindow) : m_hWnd(controlWindow), m_hHandOwnerWnd(controlWindow) {
    m_textFont.Reset(CreateFontA(12, 6, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体"));
    m_clockFont.Reset(CreateFontA(14, 7, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "黑体"));
    m_hand.SetOwner(controlWindow);
    m_nScreenWidth = static_cast<short>(GetSystemMetrics(SM_CXSCREEN));
    m_nScreenHeight = static_cast<short>(GetSystemMetrics(SM_CYSCREEN));
    // The first back buffer size depends on the screen width alone, since no layout has been made
    // yet.
    const SSize first = InitialBackBufferSize(m_nScreenWidth);
    m_nBackWidth = static_cast<short>(first.width);
    m_nBackHeight = static_cast<short>(first.height);
}

CPokeTable::~CPokeTable() {
    // Every id the table or its seats arm on the control window; a later table starts clean.
    const UINT fixed[] = {kTimerReview, kTimerAutoStart,  kTimerNeverArmed,
                          kTimerPigCry, kTimerTrickPause, kTimerAdvertisement};
    // Timers belong to the control window, which can outlive the table, so they do not stop by
    // themselves.
    for (UINT id : fixed) ::KillTimer(m_hWnd, id);
    // The loop includes kMaxSeats itself because the centre action's timer uses the seat count as
    // its offset, one past the last seat.
    for (UINT seat = 0; seat <= kMaxSeats; ++seat) {
        ::KillTimer(m_hWnd, seat);
        ::KillTimer(m_hWnd, kTimerAvatarBase + seat);
        ::KillTimer(m_hWnd, kTimerActionBase + seat);
    }
    // The subclassed dialog items go back to their own procedures; the list is destroyed.
    m_sendButton.UnsubclassWindow();
    m_passButton.UnsubclassWindow();
    m_startButton.UnsubclassWindow();
    m_controlBar.UnsubclassWindow();
    m_list.DestroyWindow();
    m_seats.clear();
    m_pFlash.reset();
    // GDI does not delete a bitmap that is still selected into a DC, so the earlier bitmap goes
    // back in before the members are destroyed.
    if (m_backDC && m_hPreviousBitmap != nullptr) SelectObject(m_backDC->Get(), m_hPreviousBitmap);
}

void CPokeTable::SetTimer(unsigned id, unsigned periodMs) {
    ::SetTimer(m_hWnd, id, periodMs, nullptr);
}
void CPokeTable::KillTimer(unsigned id) { ::KillTimer(m_hWnd, id); }

CSembraLocation* CPokeTable::GetSeat(short loc) const {
    // A location outside the seats gives null, which callers must test; the model's outputs below
    // rely on this to ignore such seats.
    return IsSeat(loc) ? m_seats[static_cast<size_t>(loc)].get() : nullptr;
}

int16_t CPokeTable::ClockFullCount() const {
    return static_cast<int16_t>(m_model.Clock().FullCount());
}
UINT CPokeTable::ClockPeriodMs() const { return static_cast<UINT>(m_model.Clock().Period()); }

const CGdiPlusImage* CPokeTable::Picture(const char* fileName) const {
    // find is used so that asking for an unknown name adds no entry. A picture whose load failed
    // counts as absent, so callers get either a usable image or null.
    const auto it = m_pictures.find(fileName != nullptr ? fileName : "");
    return it != m_pictures.end() && it->second.IsLoaded() ? &it->second : nullptr;
}

// m_strImageFolder must be set before. A file that fails to load still leaves an entry in the map,
// which Picture then filters out.
void CPokeTable::LoadImages() {
    const std::string folder = m_strImageFolder + "\\image";
    m_list.SetImageFolder(folder.c_str());
    for (const char* name : kTablePictures)
        m_pictures[name].LoadFromFile((folder + "\\" + name).c_str());
}

void CPokeTable::LoadPicture(const char* path) {
    const std::string whole = path != nullptr ? path : "";
    const size_t slash = whole.find_last_of("\\/");
    // The key is the bare file name: "skin\image\clock.png" is stored as "clock.png" and so takes
    // the place of the picture LoadImages read under that name. A path without a slash is its own
    // key.
    m_pictures[slash == std::string::npos ? whole : whole.substr(slash + 1)].LoadFromFile(
        whole.c_str());
}

void CPokeTable::SetSeatCount(short count) {
    // The table and the model get the same clamped number: -2 becomes 0, and anything above
    // kMaxSeats becomes kMaxSeats.
    m_nSeatCount = static_cast<short>(std::clamp<int>(count, 0, kMaxSeats));
    m_model.SetSeatCount(m_nSeatCount);
}

void CPokeTable::SetPlayMode(long player) { m_model.SetPlayMode(player != 0); }

// Only exactly 1 switches it on, whereas SetPlayMode takes any value but 0 as a player.
void CPokeTable::SetAutoSend(long on) { m_model.SetAutoSend(on == 1); }

void CPokeTable::SetBkBitmap(HBITMAP bitmap) {
    // A null bitmap is ignored and the present background stays.
    if (bitmap == nullptr) return;
    m_nBkIsBitmap = 1;
    m_hBkBitmap = m_hFallbackBitmap = bitmap;
    // Marks the background for rebuilding, as what was drawn from the former bitmap no longer
    // fits.
    m_nRebuild = 1;
    m_bkBrush.Reset(CreatePatternBrush(bitmap));
    m_handPainter.SetBkPattern(bitmap);
}

void CPokeTable::SetJiaoBitmap(int index, HBITMAP bitmap) {
    if (index >= 0 && index < 5) m_hJiao[index] = bitmap;
}

void CPokeTable::SetAdvUrl(const char* url) {
    m_strAdvUrl = url != nullptr ? url : "";
    // Setting a timer under an id already in use replaces it, so a second call restarts the period
    // and does not add a timer.
    SetTimer(kTimerAdvertisement, kAdvertisementPeriodMs);
}

void CPokeTable::SetTimerOut(long period, long count) {
    m_model.SetTimerOut(static_cast<int32_t>(period), static_cast<int32_t>(count));
}

// The card size is derived from the face sheet's size. The back's own size is kept apart and
// changes only when a back is given.
void CPokeTable::SetCardBitmap(HBITMAP face, HBITMAP back) {
    m_hFace = face;
    m_hBack = back;
    const SIZE sheet = GetBitmapSize(face);
    SSize cardSize;
    if (CardSizeOfSheet(SSize{sheet.cx, sheet.cy}, &cardSize)) {
        m_nCardWidth = static_cast<short>(cardSize.width);
        m_nCardHeight = static_cast<short>(cardSize.height);
    } else {
        // A sheet whose size gives no card size is dropped, while the former card width and height
        // stay.
        m_hFace = nullptr;
    }
    if (back != nullptr) {
        const SIZE backSize = GetBitmapSize(back);
        m_nCardBackWidth = static_cast<short>(backSize.cx);
        m_nCardBackHeight = static_cast<short>(backSize.cy);
    }
}

void CPokeTable::SetMyCardBitmap(HBITMAP face, HBITMAP back) {
    m_hMyFace = face;
    m_hMyBack = back;
    m_handPainter.SetCardBitmaps(face, back);
    // Reaches only the seats that exist at the time of the call, as SetTrump does with the rank.
    for (auto& seat : m_seats) seat->SetCardBitmaps(face, back);
}

void CPokeTable::SetTrump(short rank, short keep) {
    m_nMainRank = rank;
    m_hand.SetMainRank(rank, keep);
    for (auto& seat : m_seats) seat->GetRow().SetMainRank(rank, keep);
}

void CPokeTable::StartOneHand() { m_model.StartOneHand(); }
void CPokeTable::StopChoice(short loc) { m_model.StopChoice(loc); }
void CPokeTable::StopAllChoices() { m_model.StopAllChoices(); }
void CPokeTable::ClearAllSend() { m_model.ClearAllSend(); }

// Empties the local hand and each seat's row on the display side; the model's own record of the
// hand is not touched.
void CPokeTable::ResetTable() {
    m_hand.Clear();
    m_hand.Sort();
    for (auto& seat : m_seats) {
        seat->GetRow().Clear();
        seat->RedrawCards(0);
    }
}

// Gives a copy of the selected cards that the caller must free with CoTaskMemFree. Null, with *n
// at 0, means a watcher, no selection or no memory.
card* CPokeTable::GetSelectedCards(short* n) {
    *n = 0;
    if (!m_model.IsPlayMode() || m_hand.GetSelectedCount() <= 0) return nullptr;
    const std::vector<int16_t> indexes = m_hand.GetSelectedIndexes();
    auto* cards = static_cast<card*>(CoTaskMemAlloc(indexes.size() * sizeof(card)));
    if (cards == nullptr) return nullptr;
    for (size_t k = 0; k < indexes.size(); ++k) {
        int16_t value = 0;
        int16_t colour = 0;
        m_hand.GetCard(indexes[k], &value, &colour);
        // A card takes its colour first and its value second, the reverse of the order in which
        // GetCard fills them.
        cards[k] = card{colour, value};
    }
    *n = static_cast<short>(indexes.size());
    return cards;
}

// Buttons.

void CPokeTable::RepaintNow(const CWindow& button) {
    if (!button.IsWindow()) return;
    InvalidateRect(button.GetHwnd(), nullptr, TRUE);
    // UpdateWindow sends the paint message straight away, so the new look appears even if the
    // thread stays busy afterwards.
    UpdateWindow(button.GetHwnd());
}

void CPokeTable::EnableButton(CWindow& button, bool enabled) {
    if (!button.IsWindow()) return;
    EnableWindow(button.GetHwnd(), enabled ? TRUE : FALSE);
    // The button has a picture for each state, so the change is painted at once.
    RepaintNow(button);
}

void CPokeTable::MoveButton(CWindow& button, const RECT& r) {
    if (!button.IsWindow()) return;
    // SetWindowPos wants a width and a height, so the edges are subtracted. The stacking order and
    // the active window stay as they are.
    SetWindowPos(button.GetHwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPokeTable::ShowButtons() {
    // A watcher has no moves to make, so for him showing the buttons means hiding them.
    if (!m_model.IsPlayMode()) {
        HideButtons();
        return;
    }
    const RECT send{m_rcExposeRow.left, m_rcExposeRow.top, m_rcExposeRow.left + 48,
                    m_rcExposeRow.top + 36};
    // The pass button starts 96 to the right of the send button, which leaves a gap of 48. With
    // the row at 100, send covers 100 to 148 and pass 196 to 244.
    const RECT pass{send.left + 96, send.top, send.right + 96, send.bottom};
    const std::pair<CImageButton*, RECT> buttons[] = {{&m_sendButton, send}, {&m_passButton, pass}};
    for (const auto& [button, r] : buttons) {
        if (!button->IsWindow()) continue;
        MoveButton(*button, r);
        // Both appear disabled; they are enabled only when a move is allowed.
        EnableWindow(button->GetHwnd(), FALSE);
        ShowWindow(button->GetHwnd(), SW_SHOW);
    }
}

void CPokeTable::HideButtons() {
    for (CWindow* button :
         {static_cast<CWindow*>(&m_sendButton), static_cast<CWindow*>(&m_passButton)})
        if (button->IsWindow()) ShowWindow(button->GetHwnd(), SW_HIDE);
}

void CPokeTable::ShowStartButton(int show) {
    // A watcher never gets the start button, whatever show says. This path leaves the auto-start
    // timer alone.
    if (show == 0 || !m_model.IsPlayMode()) {
        if (m_startButton.IsWindow()) ShowWindow(m_startButton.GetHwnd(), SW_HIDE);
        return;
    }
    MoveButton(m_startButton, m_rcStartButton);
    if (m_startButton.IsWindow()) ShowWindow(m_startButton.GetHwnd(), SW_SHOW);
    EnableButton(m_sendButton, false);
    EnableButton(m_passButton, false);
    // Starts the deal for a player who does not click in time. The timer must be stopped once the
    // start has been handled.
    SetTimer(kTimerAutoStart, static_cast<unsigned>(m_nAutoStartPeriod));
}

void CPokeTable::SetSendButton(bool enabled) { EnableButton(m_sendButton, enabled); }

void CPokeTable::DisableButtons(unsigned buttons) {
    if ((buttons & kButtonSend) != 0) EnableButton(m_sendButton, false);
    if ((buttons & kButtonPass) != 0) EnableButton(m_passButton, false);
}

// Sound.

void CPokeTable::PlayWave(HINSTANCE module, const char* name, int times) {
    if (m_nSoundOn == 0) return;
    const HRSRC found = FindResourceA(module, name, "WAVE");
    const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    // A missing resource ends in silence, as each look-up step passes null on. The data belongs to
    // the module and needs no freeing.
    if (data == nullptr) return;
    // Each round waits for the sound to end, so the calling thread is held for times lengths of
    // the wave. A count of 0 or less plays nothing.
    for (int i = 0; i < times; ++i)
        PlaySoundA(static_cast<const char*>(data), nullptr, SND_MEMORY | SND_SYNC);
}

void CPokeTable::PlayPing() { PlayWave(GetModuleInstance(), "IDW_PING", 1); }

// Score list.

void CPokeTable::SetScoreInfo(short num, short index, const ScoreRow* row) {
    m_list.Model().StoreRow(num, index, row, m_nSeatCount);
}

void CPokeTable::ShowScoreInfo(BOOL show) {
    if (!m_list.IsWindow()) return;
    if (show == FALSE) {
        ShowWindow(m_list.GetHwnd(), SW_HIDE);
        return;
    }
    // The place is worked out again at each showing, because it depends on the list's present size
    // and the client width; MoveButton below then applies it.
    LayoutScoreList();
    m_list.SetLevelScore(m_nLevelScore);
    ShowWindow(m_list.GetHwnd(), SW_SHOW);
    MoveButton(m_list, m_rcScoreList);
}

// Centre magic action.

void CPokeTable::InitFlash() { m_pFlash = MakeFlashWindow(m_hWnd); }

void CPokeTable::PlayFlash(const CActionItem* item, const char* tip) {
    // The centre action uses the id after the last seat's: with four seats they have the base plus
    // 0 to 3 and the centre has the base plus 4.
    const UINT timer = kTimerActionBase + static_cast<UINT>(m_nSeatCount);
    // The timer of an earlier action is stopped first, or it could hide the new one partway
    // through.
    KillTimer(timer);
    if (!m_pFlash) InitFlash();
    // A null item still leaves the window made, ready for the next action.
    if (item == nullptr || !m_pFlash->IsWindow()) return;
    const SIZE client = ClientSize();
    // Centres the item: in a client area 800 wide, an item 300 wide starts at 250. An item larger
    // than the client area gets a negative start and sticks out equally on both sides.
    POINT origin{(client.cx - item->m_nShowWidth) / 2, (client.cy - item->m_nShowHeight) / 2};
    // The flash window is placed in screen coordinates, so the client point has to be converted
    // first.
    ClientToScreen(m_hWnd, &origin);
    const HWND window = m_pFlash->GetHwnd();
    SetWindowPos(window, nullptr, origin.x, origin.y, item->m_nShowWidth, item->m_nShowHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Shown without being activated, so the keyboard focus stays where the player had it.
    ShowWindow(window, SW_SHOWNA);
    m_pFlash->Play(item, tip);
    SetTimer(timer, kActionPeriodMs);
}

void CPokeTable::HideCentreAction() {
    if (!m_pFlash) return;
    if (m_pFlash->IsWindow()) ShowWindow(m_pFlash->GetHwnd(), SW_HIDE);
    // Hiding alone would let the control go on drawing; clearing the flag stops it.
    m_pFlash->SetActive(false);
}

// The model's outputs onto the seats and the hand.

bool CPokeTable::RequestSendOfSelection() {
    short n = 0;
    card* cards = GetSelectedCards(&n);
    if (cards == nullptr) return false;
    // SendMessage returns only when the control has handled the request, so the cards stay valid
    // throughout and can be freed right after. True means that a request was made, not that the
    // play was accepted.
    SendMessageA(m_hWnd, WM_REQUESTSEND, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(cards));
    CoTaskMemFree(cards);
    return true;
}

void CPokeTable::TakePlayFromHand(const std::vector<card>& cards) {
    for (const card& c : cards)
        m_hand.RemoveCard(static_cast<int16_t>(c.m_nValue), static_cast<int16_t>(c.m_nColor));
    // Clears what is still selected, so that no card left in the hand stays raised after the play.
    m_hand.ClearSelection();
    RedrawMyHand();
}

void CPokeTable::ShowRow(int16_t seat, const std::vector<card>& cards) {
    CSembraLocation* s = GetSeat(seat);
    if (s == nullptr) return;
    s->GetRow().Clear();
    // Redrawn while empty, so the old cards are gone before new ones are added. An empty play ends
    // with the cleared row.
    s->RedrawCards(0);
    for (const card& c : cards)
        s->GetRow().AddCard(static_cast<int16_t>(c.m_nValue), static_cast<int16_t>(c.m_nColor));
    if (!cards.empty()) s->RedrawCards(1);
}

void CPokeTable::RedrawSeatCards(int16_t seat, int mode) {
    if (CSembraLocation* s = GetSeat(seat)) s->RedrawCards(mode);
}

// Redraws the other rows that reach into the area of seat 0's previous cards, which drawing there
// may have covered. The seat given as except is left out.
void CPokeTable::RepaintRowsOverLocalSeat(int16_t except) {
    if (m_seats.empty()) return;
    const RECT local = m_seats[0]->GetPrevCardsRect();
    for (short i = 0; i < static_cast<short>(m_seats.size()); ++i) {
        if (i == except) continue;
        const RECT cards = m_seats[static_cast<size_t>(i)]->GetCardsRect();
        RECT overlap = {};
        // Rows without cards are passed over. A row from 450 to 550 meets a local area from 300 to
        // 500 between 450 and 500, so it is redrawn if they also share some height.
        if (!IsRectEmpty(&cards) && IntersectRect(&overlap, &cards, &local))
            m_seats[static_cast<size_t>(i)]->RedrawCards(1);
    }
}

void CPokeTable::ClearReadySigns() {
    for (auto& seat : m_seats) seat->ClearReadySign();
}

void CPokeTable::RotateAvatar(int16_t seat) {
    if (CSembraLocation* s = GetSeat(seat)) s->RotateAvact();
}

void CPokeTable::HideSeatAction(int16_t seat) {
    if (CSembraLocation* s = GetSeat(seat)) s->HideFlash();
}
