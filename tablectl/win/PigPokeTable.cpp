// The pig card table: seats, hands, buttons and their layout, the score list, exposes, the crying
// pig, and the table's part of the control's clicks.
#include "PigPokeTable.h"

#include "Avact_Board.h"
#include "ExposeCards.h"
#include "TableResourceIds.h"

#include <objbase.h>

namespace {

// The layout code works with SRect and the window calls with RECT. These two helpers are the
// crossing point, and both keep right and bottom as edges, not as sizes.
RECT ToRect(const SRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
SRect ToSRect(const RECT& r) { return SRect{r.left, r.top, r.right, r.bottom}; }

// The image is loaded only to be measured and is released on return. A file that cannot be loaded
// gives a default SSize, with no error reported to the caller.
SSize ImageSize(const std::string& path) {
    CGdiPlusImage image;
    if (!image.LoadFromFile(path.c_str())) return SSize{};
    return SSize{static_cast<int32_t>(image.GetWidth()), static_cast<int32_t>(image.GetHeight())};
}

}  // namespace

// Four seats are counted here, but no seat object exists until InitLocation builds them. A flag of
// -1 means not crying, since ShowPigCry looks for exactly 1.
CPigPokeTable::CPigPokeTable(HWND controlWindow) : CPokeTable(controlWindow) {
    SetSeatCount(4);
    m_pigFlags.fill(-1);
}

// The expose and prompt buttons are members of this class, so they are gone before the base
// destructor runs. They must be released here, while the base releases its own send, pass, start
// and control bar windows.
CPigPokeTable::~CPigPokeTable() {
    m_pCry.reset();
    m_exposeButton.UnsubclassWindow();
    m_promptButton.UnsubclassWindow();
}

// Builds the seats anew, so the rows and exposes of earlier seat objects are lost. The loop runs
// on m_nSeatCount, which SetSeatCount has clamped, and not on num: a num of -1 gives no seats.
void CPigPokeTable::InitLocation(short num, short poketype) {
    SetSeatCount(num);
    m_nPokeType = poketype;
    m_seats.clear();
    for (short i = 0; i < m_nSeatCount; ++i) {
        m_seats.push_back(std::make_unique<CSembraLocation>(m_hWnd, m_nSeatCount, i, this));
        m_seats.back()->RedrawCards(0);
    }
}

// Call it after InitLocation, because it walks the seats that exist and uses the card type stored
// there. The unnamed fourth argument is ignored.
void CPigPokeTable::InitPoke(short xstep, short ystep, short raise, short, COLORREF back) {
    m_nXStep = xstep;
    m_nYStep = ystep;
    m_nRaise = raise;
    m_crBkColor = back;
    InitPaintedHand(m_hand, m_handPainter, m_nPokeType, xstep, ystep, raise, back, m_hBack,
                    m_hFace);
    m_hand.SetTrumpSuit(3);
    // The seats' rows get a raise of 0, unlike the local hand, whose selected cards stand out by
    // raise.
    for (auto& seat : m_seats)
        InitPaintedHand(seat->GetRow(), seat->GetRowPainter(), m_nPokeType, xstep, ystep, 0, back,
                        m_hBack, m_hFace);
}

// The buttons already exist as items of the control's dialog and are only taken over here. The
// image folder must be set first, since every path is built from it.
void CPigPokeTable::CreateButtons() {
    const std::string folder = m_strImageFolder + "\\image\\";
    const struct {
        CImageButton* button;
        UINT id;
        const char* normal;
        const char* disabled;
        bool enabled;
    } buttons[] = {{&m_sendButton, IDC_SEND, "send.png", "send_gray.png", false},
                   {&m_startButton, IDC_START, "start.png", "start_gray.png", true},
                   {&m_exposeButton, IDC_EXPOSE, "light.png", "light_gray.png", false},
                   {&m_passButton, IDC_PASS, "guo.png", "guo_gray.png", false},
                   {&m_promptButton, IDC_PROMPT, "prompt.png", "prompt_gray.png", false}};
    for (const auto& b : buttons) {
        // An item missing from the dialog is skipped and its button object stays without a window,
        // which is why later code tests IsWindow before using one.
        if (!b.button->SubclassDlgItem(b.id, m_hWnd)) continue;
        b.button->SetImages((folder + b.normal).c_str(), (folder + b.disabled).c_str());
        // Only the start button can be clicked at first; the others wait for their phase of the
        // hand.
        EnableWindow(b.button->GetHwnd(), b.enabled ? TRUE : FALSE);
        ShowWindow(b.button->GetHwnd(), SW_SHOW);
    }
    // The sizes come from the files and not from the button windows, so LayoutButtons has them
    // even when a dialog item is missing.
    m_sizeSend = ImageSize(folder + "send.png");
    m_sizeStart = ImageSize(folder + "start.png");
    m_sizeExpose = ImageSize(folder + "light.png");

    if (m_controlBar.SubclassDlgItem(IDC_CONTROLBAR, m_hWnd)) {
        m_controlBar.LoadImages((folder + "control_button.png").c_str(),
                                (folder + "control_button_light.png").c_str(), 1, 3);
        for (const char* tip : {"上一轮", "下一轮", "动作/魔法"}) m_controlBar.AddTip(tip);
        m_controlBar.SetNotifyWnd(m_hWnd);
        EnableWindow(m_controlBar.GetHwnd(), TRUE);
        ShowWindow(m_controlBar.GetHwnd(), SW_SHOW);
        m_controlBar.CreateToolTips();
    }
}

// Only computes and stores rectangles: the measurements are gathered into one input, the free
// function of the same name does the arithmetic, and PlaceControls later moves the windows.
void CPigPokeTable::LayoutButtons() {
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    SButtonLayoutInput in;
    in.client = ToSRect(client);
    // Before InitLocation there is no seat to measure, so boardTop and seat0RowHeight keep the
    // defaults of the input structure.
    if (!m_seats.empty()) {
        in.boardTop = m_seats[0]->GetBoardRect().top;
        int16_t w = 0;
        int16_t h = 0;
        m_seats[0]->GetRow().GetExtent(&w, &h);
        in.seat0RowHeight = h;
    }
    in.raise = m_nRaise;
    in.bar = SSize{m_controlBar.GetImageWidth(), m_controlBar.GetImageHeight()};
    in.expose = m_sizeExpose;
    in.send = m_sizeSend;
    in.start = m_sizeStart;
    const SButtonLayout out = ::LayoutButtons(in);
    m_rcControlBar = ToRect(out.controlBar);
    m_rcExposeRow = ToRect(out.exposeRow);
    m_rcSendButton = ToRect(out.sendButton);
    m_rcStartButton = ToRect(out.startButton);
}

// Applies the stored rectangles, so LayoutButtons and LayoutScoreList must have run for the
// current client size.
void CPigPokeTable::PlaceControls() {
    MoveButton(m_sendButton, m_rcSendButton);
    const RECT row = m_rcExposeRow;
    const LONG w = m_sizeExpose.width;
    const LONG h = m_sizeExpose.height;
    // The three expose buttons stand side by side, each one image wide. With row.left 200 and w 60
    // they start at 200, 260 and 320; ShowExposeButtons uses the same arithmetic and must stay in
    // step.
    MoveButton(m_exposeButton, RECT{row.left, row.top, row.left + w, row.top + h});
    MoveButton(m_passButton, RECT{row.left + w, row.top, row.left + 2 * w, row.top + h});
    MoveButton(m_promptButton, RECT{row.left + 2 * w, row.top, row.left + 3 * w, row.top + h});
    MoveButton(m_list, m_rcScoreList);
    MoveButton(m_startButton, m_rcStartButton);
    MoveButton(m_controlBar, m_rcControlBar);
    for (auto& seat : m_seats)
        for (auto& board : seat->GetBoards()) board->MoveToRect(seat->GetBoardRect());
    RedrawMyHand();
}

void CPigPokeTable::RedrawMyHand() {
    // The raise is handed over before each redraw, so a changed m_nRaise takes effect the next
    // time the hand is drawn.
    m_hand.SetRaiseHeight(m_nRaise);
    CPokeTable::RedrawMyHand();
}

// The list is made with an empty rectangle and gets its real place when ShowScoreInfo shows it. If
// the window cannot be made, no columns are added and ShowScoreInfo later does nothing.
void CPigPokeTable::CreateScoreList(short, short, HWND parent) {
    if (!m_list.Create(parent, RECT{0, 0, 0, 0}, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                       IDC_SCORELIST))
        return;
    m_list.SetFont(m_textFont.Get());
    m_list.SetFillColour(m_crBkColor);
    const struct {
        const char* caption;
        short width;
    } columns[] = {{"用户", 80}, {"拱猪分", 40}, {"本局", 30}, {"总分", 70},
                   {"赢", 30},   {"输", 30},     {"平", 30}};
    for (const auto& c : columns) m_list.AddColumn(c.caption, c.width);
    m_list.SetMode(0);
    ShowScoreInfo(FALSE);
}

// The size is asked of the list itself, so the columns must have been added before; the rectangle
// then follows from that size and the client width.
void CPigPokeTable::LayoutScoreList() {
    short w = 0;
    short h = 0;
    m_list.GetSize(w, h);
    m_rcScoreList = ToRect(ScoreListRect(ClientSize().cx, SSize{w, h}));
}

void CPigPokeTable::StartChoice(short loc) { m_model.StartChoice(loc); }
void CPigPokeTable::StartOneTrick(short loc) { m_model.StartOneTrick(loc); }

// Turns the model's event into the number the control acts on: 1 when the time ran out, 2 when the
// choice ends with nothing exposed, 0 when there is nothing to report.
long CPigPokeTable::OnSeatTimer(UINT id) {
    switch (m_model.OnSeatTimer(id)) {
        case ETableEvent::kTimeOut:
            return 1;
        case ETableEvent::kExposeNone:
            return 2;
        default:
            return 0;
    }
}

// A null array or a count of 0 or less becomes an empty play, which is still passed to the model.
void CPigPokeTable::SetRecvCards(short loc, short n, card* cards, short issend) {
    CardList played;
    if (cards != nullptr && n > 0) played.assign(cards, cards + n);
    m_model.SetRecvCards(loc, played, issend != 0);
}

void CPigPokeTable::SetExposeCardOfSeat(short loc, short num, const exposeinfo* infos) {
    CSembraLocation* seat = GetSeat(loc);
    if (seat == nullptr) return;
    // Entries are added to those the seat already has, not put in their place. Null infos adds
    // nothing, but the seat is updated all the same.
    for (short i = 0; infos != nullptr && i < num; ++i) seat->GetExposedList().push_back(infos[i]);
    Update(loc);
}

void CPigPokeTable::ShowExposeButtons() {
    const RECT row = m_rcExposeRow;
    const LONG w = m_sizeExpose.width;
    const LONG h = m_sizeExpose.height;
    CImageButton* buttons[] = {&m_exposeButton, &m_passButton, &m_promptButton};
    for (LONG i = 0; i < 3; ++i) {
        CImageButton& b = *buttons[i];
        if (!b.IsWindow()) continue;
        ShowWindow(b.GetHwnd(), SW_SHOW);
        EnableWindow(b.GetHwnd(), TRUE);
        MoveButton(b, RECT{row.left + i * w, row.top, row.left + (i + 1) * w, row.top + h});
        // Painted at once, after the move and the enabling, so the button shows its new state
        // without waiting for the message queue.
        RepaintNow(b);
    }
}

void CPigPokeTable::HideExposeButtons() {
    for (CImageButton* b : {&m_exposeButton, &m_passButton, &m_promptButton})
        if (b->IsWindow()) ShowWindow(b->GetHwnd(), SW_HIDE);
}

void CPigPokeTable::DisableButtons(unsigned buttons) {
    CPokeTable::DisableButtons(buttons);
    if ((buttons & kButtonExpose) != 0) EnableButton(m_exposeButton, false);
}

BOOL CPigPokeTable::CountExposeCards(short n, const card* cards, short counts[4]) {
    ::CountExposeCards(n, cards, counts);
    return TRUE;
}

void CPigPokeTable::SetPigFlag(short seat, short flag) {
    // Only a flag of 1 is stored; other values leave the entry as it was, so a seat stops crying
    // through ResetPigFlags and not through here.
    if (seat >= 0 && seat < 4 && flag == 1) m_pigFlags[seat] = 1;
}

void CPigPokeTable::ShowPigCry() {
    // The animation is loaded on first use. After a failed load the object stays, so later calls
    // leave at the IsLoaded test without reading the file again.
    if (!m_pCry) {
        m_pCry = std::make_unique<CAnimationImage>();
        m_pCry->SetTimerId(kTimerPigCry);
        m_pCry->SetTimerWindow(m_hWnd);
        if (m_pCry->Load((m_strImageFolder + "\\image\\cry.gif").c_str())) m_pCry->NextFrame();
    }
    if (!m_pCry->IsLoaded()) return;
    int w = 0;
    int h = 0;
    m_pCry->GetSize(&w, &h);
    CClientDC dc(m_hWnd);
    if (dc.Get() == nullptr) return;
    for (short i = 0; i < 4; ++i) {
        const CSembraLocation* seat = GetSeat(i);
        if (m_pigFlags[i] != 1 || seat == nullptr) continue;
        const RECT cry = seat->GetCryRect();
        const RECT r{cry.left, cry.top, cry.left + w, cry.top + h};
        // The back buffer is copied over the place first, which wipes the previous frame before
        // the next one is drawn on top.
        BlitBackBuffer(dc.Get(), &r);
        m_pCry->Render(dc.Get(), r.left, r.top, r.right, r.bottom);
    }
}

void CPigPokeTable::AdvancePigCry() {
    // Without a first ShowPigCry there is no animation to advance.
    if (!m_pCry) return;
    m_pCry->NextFrame();
    ShowPigCry();
}

// Clicks.

card* CPigPokeTable::OnClickedSend(short* n) {
    card* cards = GetSelectedCards(n);
    // The model decides whether the click counts. When it refuses, the copied cards are freed and
    // the count reset, so the caller never gets a count without an array.
    if (m_model.OnSendClicked(cards != nullptr)) return cards;
    CoTaskMemFree(cards);
    *n = 0;
    return nullptr;
}

bool CPigPokeTable::RightClickSends() {
    return m_model.RightClickSends(m_hand.GetSelectedCount() > 0);
}

bool CPigPokeTable::OnClickedExpose(short* num, exposeinfo entries[4]) {
    *num = 0;
    if (!m_model.CanChooseExpose()) return false;
    short n = 0;
    card* cards = GetSelectedCards(&n);
    if (cards != nullptr) {
        const std::array<exposeinfo, 4> found = ExposeEntries(n, cards);
        for (int i = 0; i < 4; ++i) entries[i] = found[static_cast<size_t>(i)];
        *num = 4;
        // The entries hold their own data by now, so the card array can go. Without a selection
        // *num stays 0, yet the choice below still ends and the result is true.
        CoTaskMemFree(cards);
    }
    m_model.OnExposeChosen();
    m_hand.ClearSelection();
    RedrawMyHand();
    return true;
}

bool CPigPokeTable::OnClickedNoExpose() {
    if (!m_model.CanChooseExpose()) return false;
    m_model.OnExposeChosen();
    m_hand.ClearSelection();
    RedrawMyHand();
    return true;
}

void CPigPokeTable::OnClickedPrompt() {
    // Only the selection changes; the choice stays open until the expose or pass button is
    // clicked.
    m_hand.SelectExposable();
    RedrawMyHand();
}

bool CPigPokeTable::OnClickedStart() {
    if (!m_model.IsPlayMode()) return false;
    if (m_startButton.IsWindow()) ShowWindow(m_startButton.GetHwnd(), SW_HIDE);
    ShowScoreInfo(FALSE);
    Redraw();
    // Both timers are stopped, so the pig no longer animates and the auto-start cannot start the
    // same deal a second time after a click.
    KillTimer(kTimerPigCry);
    KillTimer(kTimerAutoStart);
    for (auto& seat : m_seats) {
        seat->GetRow().Clear();
        seat->RedrawCards(0);
    }
    return true;
}

card* CPigPokeTable::OnHandClicked(POINT point, short* n) {
    // The hand counts from its own corner: a click at 340, 510 with the hand at 300, 480 becomes
    // 40, 30.
    m_hand.Click(HandPoint{point.x - m_rcMyHand.left, point.y - m_rcMyHand.top});
    RedrawMyHand();
    card* cards = GetSelectedCards(n);
    // An empty selection disables the send button here, but a selection does not enable it; the
    // caller has to see to that.
    if (cards == nullptr) SetSendButton(false);
    return cards;
}
