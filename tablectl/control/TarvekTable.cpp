// CTarvekTable: the COM methods of the table control, each a check of the host's input and the
// calls on the table it owns.
#include "TarvekTable.h"

#include "AvatarBoardGeometry.h"
#include "Avact_Adv_Item.h"
#include "HostInput.h"
#include "Module.h"
#include "TableResourceIds.h"

#include <olectl.h>

#include <cstdio>
#include <string>
#include <type_traits>

namespace {

// Longest texts read from the host (an address, a tip), terminator included.
constexpr size_t kMaxHostText = 1024;
// SetJiaoBitmap keeps at most five corner bitmaps, SetPigLoc reads at most four flags.
constexpr short kCornerBitmaps = 5;
constexpr short kPigFlags = 4;

// Each row ties a picture to its file name, and MakeTable walks the rows in this order. A new
// TableImage value is not loaded until it has a row here.
const struct {
    TableImage image;
    const char* file;
} kTableImages[] = {
    {TableImage::Centre, "center.png"},
    {TableImage::BoardLeft, "board_left.png"},
    {TableImage::BoardRight, "board_right.png"},
    {TableImage::Board, "board.png"},
    {TableImage::Diamond, "diamond_a.png"},
    {TableImage::Club, "club_a.png"},
    {TableImage::Heart, "heart_a.png"},
    {TableImage::Spade, "spade_a.png"},
    {TableImage::Clock, "clock.png"},
    {TableImage::Hand, "hand.png"},
};

// Only reinterprets the number the host passed: 0 becomes a null handle, and nothing is copied or
// checked.
HBITMAP BitmapAt(LONG_PTR handle) { return reinterpret_cast<HBITMAP>(handle); }

// The avatar core size of every board: larger on screens of 768 lines or more.
void SetAvatarCoreSizeForScreen() {
    // The limit itself counts as large: 768 or 1080 lines give 90 and 160, while 600 lines give 60
    // and 110.
    if (GetSystemMetrics(SM_CYSCREEN) >= 768)
        SetAvactCoreSize(90, 160);
    else
        SetAvactCoreSize(60, 110);
}

}  // namespace

// The property-notify point is a member, so it does not exist yet while the bases are being
// constructed; that is why it is added in the body.
CTarvekTable::CTarvekTable()
    : CCompositeControl(CLSID_TarvekTable, IDD_TARVEKTABLE),
      CControlInterfaces(*this, CLSID_TarvekTable, DIID__ITarvekTableEvents, IID_ITarvekTable),
      m_propertyNotify(*this, IID_IPropertyNotifySink) {
    AddConnectionPoint(m_propertyNotify);
}

CTarvekTable::~CTarvekTable() = default;

// One pointer answers for all three dispatch ids, which holds only while ITarvekTable extends
// ICommTable and that extends IDispatch in a single line. The control's own interfaces are tried
// next and the base class last, so an id known to several is answered by the earliest.
IUnknown* CTarvekTable::FindInterface(REFIID iid) {
    if (IsEqualIID(iid, IID_ITarvekTable) || IsEqualIID(iid, IID_ICommTable) ||
        IsEqualIID(iid, IID_IDispatch))
        return static_cast<ITarvekTable*>(this);
    if (IUnknown* found = FindControlInterface(iid)) return found;
    return CCompositeControl::FindInterface(iid);
}

// The order matters: the sinks are let go before the table is destroyed, so that its teardown has
// no host to report to, and the tables go before the base class does its own release.
void CTarvekTable::FinalRelease() {
    UnadviseAllPoints();
    m_table.reset();
    m_retiredTables.clear();
    m_picture.Reset();
    CCompositeControl::FinalRelease();
}

// The way into the table for the COM methods here that need one. Without a table the body is
// skipped and the host still gets S_OK, so calls made before InitTable are harmless no-ops. The
// body runs inside GuardComMethod and gets a reference to the table that was current at the start
// of the call.
template <class Body>
HRESULT CTarvekTable::WithTable(Body&& body) {
    return GuardComMethod(IID_ITarvekTable, [&]() -> HRESULT {
        if (!m_table) return S_OK;
        // An InitTable_Avact from inside the call (through an event) retires this table; it is
        // deleted when the outermost call is over.
        struct SCallScope {
            // Counts nested calls. If an event in an outer call (count 1) makes the host replace
            // the table, the old one is parked in m_retiredTables; a further call from that event
            // goes 1 to 2 and back to 1 and leaves it alone, and the outer one going from 1 to 0
            // deletes it. Being a destructor, this also runs when the body throws.
            CTarvekTable& control;
            explicit SCallScope(CTarvekTable& c) : control(c) { ++control.m_nTableCalls; }
            ~SCallScope() {
                if (--control.m_nTableCalls == 0) control.m_retiredTables.clear();
            }
        } scope(*this);
        body(*m_table);
        return S_OK;
    });
}

// With now set, UpdateWindow paints before the function returns; otherwise the paint waits for the
// message loop and several invalidations merge into one.
void CTarvekTable::InvalidateWindow(bool now) {
    if (!m_hWnd) return;
    InvalidateRect(m_hWnd, nullptr, TRUE);
    if (now) UpdateWindow(m_hWnd);
}

void CTarvekTable::OnDraw(HDC dc, const RECT&) {
    if (m_table) m_table->DrawTable(dc);
}

// Measures the client area itself instead of using the message's width and height. The layout has
// to follow the new size before the redraw.
void CTarvekTable::OnSize(UINT, int, int) {
    if (!m_table) return;
    m_table->Resize(GetClientRect());
    m_table->Redraw();
}

// Replaces the control's table. A null folder (InitTable) means no pictures and hidden buttons; a
// folder that is given but empty (InitTable_Avact) leaves the buttons alone and merely skips the
// pictures.
HRESULT CTarvekTable::MakeTable(short num, short isplay, short poketype,
                                const std::string* folder) {
    // A seat count outside 1 to kMaxSeats, or no window yet, keeps the present table and still
    // reports S_OK.
    if (num <= 0 || num > kMaxSeats || !m_hWnd) return S_OK;
    // The old table and its windows go before the new one makes its own, unless a call into it
    // is running: then it goes when that call is over.
    if (m_nTableCalls > 0 && m_table)
        m_retiredTables.push_back(std::move(m_table));
    else
        m_table.reset();
    // From here until the new table is stored there are no seats, so loops over m_seatCount do
    // nothing if set-up stops early.
    m_seatCount = 0;
    std::unique_ptr<ITableOperations> made(GetTableMaker()(m_hWnd));
    // The old table has already been given up, so a maker that returns null leaves the control
    // with no table at all.
    if (!made) return S_OK;
    ITableOperations& table = *made;
    if (folder) table.SetImageFolder(folder->c_str());
    table.SetBackColor(m_bkColor);
    table.CreateButtons(GetModuleInstance());
    if (!folder) {
        table.HideButtons();
        table.HideExposeButtons();
    }
    table.CreateScoreList(m_scoreListArgument, m_subtype, m_hWnd);
    table.ShowStartButton(false);
    table.InitLocation(num, isplay, poketype);
    // Stored only now, after the seats exist: until this line OnDraw, OnSize and WithTable find no
    // table, so messages sent while the child windows are being made cannot reach a half-built
    // one. The reference table stays valid, since the move passes on the pointer and not the
    // object.
    m_table = std::move(made);
    m_seatCount = num;
    if (!folder) return S_OK;
    OutputDebugStringA(("InitLocation(" + std::to_string(num) + ") ok\n").c_str());
    const std::string imageFolder = *folder + "\\image";
    // MAX_PATH is 260 with the terminator and "\image" adds 6 characters: a folder of 253 gives
    // 259 and is passed on, one of 254 gives 260 and becomes an empty text.
    table.SetScoreListImageFolder(imageFolder.size() < MAX_PATH ? imageFolder.c_str() : "");
    if (folder->empty()) return S_OK;  // no folder: no picture to load
    for (const auto& entry : kTableImages) {
        const std::string path = ImagePath(*folder, entry.file);
        // A folder too long for a path loads nothing, as a missing file.
        if (!path.empty()) table.LoadImage(entry.image, path.c_str());
    }
    return S_OK;
}

// ICommTable

STDMETHODIMP CTarvekTable::InitPoke(short xinter, short yinter, short high, short size,
                                    ULONG bk_color) {
    // Tested ahead of WithTable so that, without a table, the colour is not remembered either.
    // With one, it is kept for the next table MakeTable builds.
    if (!m_table) return S_OK;
    m_bkColor = bk_color;
    return WithTable(
        [&](ITableOperations& table) { table.InitPoke(xinter, yinter, high, size, bk_color); });
}

STDMETHODIMP CTarvekTable::InitTable(short num, short isplay, short poketype) {
    return GuardComMethod(IID_ITarvekTable,
                          [&] { return MakeTable(num, isplay, poketype, nullptr); });
}

STDMETHODIMP CTarvekTable::AddPersonInOtherDesk(short loc, LONG_PTR person) {
    return WithTable([&](ITableOperations& table) {
        if (IsSeat(loc)) table.SetOtherDeskPerson(loc, reinterpret_cast<const void*>(person));
    });
}

STDMETHODIMP CTarvekTable::Update(short locate) {
    return WithTable([&](ITableOperations& table) {
        if (IsSeat(locate)) table.Update(locate);
    });
}

// The period must be positive, but a count of 0 is let through; other values leave the running
// settings unchanged.
STDMETHODIMP CTarvekTable::SetTimerOut(LONG timerout, LONG timercount) {
    return WithTable([&](ITableOperations& table) {
        if (timerout > 0 && timercount >= 0) table.SetTimerOut(timerout, timercount);
    });
}

STDMETHODIMP CTarvekTable::StartChoice(short loc) {
    return WithTable([&](ITableOperations& table) {
        if (loc == -1 || IsSeat(loc)) table.StartChoice(loc);
    });
}

STDMETHODIMP CTarvekTable::ShowButtons() {
    return WithTable([](ITableOperations& table) { table.ShowButtons(); });
}

STDMETHODIMP CTarvekTable::HideButtons() {
    return WithTable([](ITableOperations& table) { table.HideButtons(); });
}

// The argument has two meanings: -1 takes the ready sign off every seat, and a valid seat number
// puts it on that seat alone. Anything else is ignored.
STDMETHODIMP CTarvekTable::StartGame(short loc) {
    return WithTable([&](ITableOperations& table) {
        if (loc == -1) {
            for (short seat = 0; seat < m_seatCount; ++seat) table.SetReadySign(seat, false);
        } else if (IsSeat(loc)) {
            table.SetReadySign(loc, true);
        }
    });
}

STDMETHODIMP CTarvekTable::HideStartButton() {
    return WithTable([](ITableOperations& table) { table.ShowStartButton(false); });
}

STDMETHODIMP CTarvekTable::ClearAllSend() {
    return WithTable([](ITableOperations& table) { table.ClearAllSend(); });
}

STDMETHODIMP CTarvekTable::SetTrickNo(short trickno) {
    return WithTable([&](ITableOperations& table) { table.SetTrickNumber(trickno); });
}

// A text that cannot be read within the limit leaves both the earlier address and its timer as
// they were. Setting a timer id that is already running restarts its period, so each new address
// gets a full one.
STDMETHODIMP CTarvekTable::SetAdvUrl(LONG_PTR str) {
    return WithTable([&](ITableOperations& table) {
        std::string url;
        if (!ReadHostText(str, kMaxHostText, url)) return;
        table.SetAdvertisementUrl(url.c_str());
        if (m_hWnd) SetTimer(kTimerAdvertisement, kAdvertisementPeriodMs);
    });
}

// Exactly 1 means on, here and in SetAutoSend, ShowScoreInfo and ResetSound. Any other number
// means off, including -1, which is VARIANT_TRUE.
STDMETHODIMP CTarvekTable::SetPokeSeparater(short isseparater) {
    return WithTable([&](ITableOperations& table) { table.SetSeparate(isseparater == 1); });
}

// Repaints at once, so the signs are gone from the screen by the time the host's call returns.
STDMETHODIMP CTarvekTable::HideStartSign() {
    return WithTable([&](ITableOperations& table) {
        for (short seat = 0; seat < m_seatCount; ++seat) table.SetReadySign(seat, false);
        InvalidateWindow(true);
    });
}

// Must run inside WithTable, as it uses m_table without a test. The sorted form first clears the
// table for a hand: the crying-pig timer is stopped, the score list hidden, seat painting held
// back and the hand lowered. The unsorted form only adds and redraws. Nothing here empties the
// hand beforehand.
void CTarvekTable::AddCards(short count, const card* cards, bool sorted) {
    ITableOperations& table = *m_table;
    if (sorted) {
        if (m_hWnd) KillTimer(kTimerPigCry);
        table.ShowScoreInfo(false);
        table.SuppressSeatPainting(true);
        table.SetHandRaised(false);
    }
    // The callers allow a null array only with a count of 0, in which case this loop never reads
    // it.
    for (short i = 0; i < count; ++i) table.AddCardToHand(cards[i], sorted);
    table.RedrawMyHand();
    if (sorted) {
        // Undoes the two switches set above. Both must be restored before the window is
        // invalidated, or the coming paint would still run with seat painting suppressed and the
        // hand at height 0.
        table.SetHandRaised(true);
        table.SuppressSeatPainting(false);
        InvalidateWindow(false);
    }
}

STDMETHODIMP CTarvekTable::AddCardsToMyHandWithSort(short count, card* cards) {
    return WithTable([&](ITableOperations&) {
        if (count >= 0 && (cards || count == 0)) AddCards(count, cards, true);
    });
}

STDMETHODIMP CTarvekTable::SetRecvCards(short loc, short num, card* cards, short, short issend,
                                        short, short) {
    return WithTable([&](ITableOperations& table) {
        // An empty play is valid: num 0 may come with a null array, while a positive num needs
        // one.
        if (IsSeat(loc) && num >= 0 && (cards || num == 0))
            table.SetRecvCards(loc, num, cards, issend);
    });
}

STDMETHODIMP CTarvekTable::StartOneTrick(short loc) {
    return WithTable([&](ITableOperations& table) {
        if (IsSeat(loc)) table.StartOneTrick(loc);
    });
}

STDMETHODIMP CTarvekTable::AddCardsToMyHandWithoutSort(short count, card* cards) {
    return WithTable([&](ITableOperations&) {
        if (count >= 0 && (cards || count == 0)) AddCards(count, cards, false);
    });
}

STDMETHODIMP CTarvekTable::DeleteAllFromMyHand() {
    return WithTable([](ITableOperations& table) { table.ClearHand(); });
}

STDMETHODIMP CTarvekTable::EnableSend(short yes_no) {
    return WithTable([&](ITableOperations& table) { table.EnableSendButton(yes_no); });
}

STDMETHODIMP CTarvekTable::DeleteAllFromSend(short loc) {
    return WithTable([&](ITableOperations& table) {
        if (IsSeat(loc)) table.ClearSeatRow(loc);
    });
}

// Brings the table back to the point before a hand: the trick-pause timer and the clocks are
// stopped before the rows are cleared, so that neither keeps running over an emptied table, and
// then the start button is offered.
STDMETHODIMP CTarvekTable::StartDeal() {
    return WithTable([&](ITableOperations& table) {
        if (m_hWnd) KillTimer(kTimerTrickPause);
        table.StopAllChoices();
        for (short seat = 0; seat < m_seatCount; ++seat) {
            table.SetReadySign(seat, false);
            table.ClearSeatRow(seat);
        }
        table.ShowStartButton(true);
        InvalidateWindow(false);
    });
}

// The icon and person pointers are passed on as they come, 0 included. The seat is updated
// afterwards, so that it shows the new values.
STDMETHODIMP CTarvekTable::SetPersonLocation(short loc, LONG_PTR icon, LONG_PTR per) {
    return WithTable([&](ITableOperations& table) {
        if (!IsSeat(loc)) return;
        table.SetPerson(loc, reinterpret_cast<HICON>(icon),
                        reinterpret_cast<const CPersonRecord*>(per));
        table.Update(loc);
    });
}

// The control has no property pages: there is nothing for a properties verb to show.
STDMETHODIMP CTarvekTable::Setup() { return S_OK; }

// Takes effect with the next table, when MakeTable hands the colour over; the current one is not
// touched. Unlike InitPoke, it stores the colour even when there is no table.
STDMETHODIMP CTarvekTable::SetBkColor(LONG color) {
    m_bkColor = static_cast<COLORREF>(color);
    return S_OK;
}

STDMETHODIMP CTarvekTable::SetMyCardBitmap(LONG_PTR cardbit, LONG_PTR back) {
    return WithTable(
        [&](ITableOperations& table) { table.SetMyCardBitmap(BitmapAt(cardbit), BitmapAt(back)); });
}

STDMETHODIMP CTarvekTable::SetCardBitmap(LONG_PTR card, LONG_PTR back) {
    return WithTable(
        [&](ITableOperations& table) { table.SetCardBitmap(BitmapAt(card), BitmapAt(back)); });
}

STDMETHODIMP CTarvekTable::SetUpPass(short value) {
    return WithTable([&](ITableOperations& table) { table.SetLevelScore(value); });
}

// Accepted and ignored, like the other methods here that just return S_OK: the host sees success
// and nothing changes.
STDMETHODIMP CTarvekTable::SetDlgTimeOut(LONG) { return S_OK; }
STDMETHODIMP CTarvekTable::SetDlgString(LONG_PTR) { return S_OK; }

// The pig flags of the previous hand are reset before the new hand starts.
STDMETHODIMP CTarvekTable::StartOneHand() {
    return WithTable([&](ITableOperations& table) {
        table.ResetPigFlags();
        table.StartOneHand();
        InvalidateWindow(false);
    });
}

STDMETHODIMP CTarvekTable::ResetTable() {
    return WithTable([](ITableOperations& table) { table.ResetTable(); });
}

STDMETHODIMP CTarvekTable::ShowControlButtons(short) { return S_OK; }

STDMETHODIMP CTarvekTable::SetTrump(short trump, short is_sortwithcolor) {
    return WithTable([&](ITableOperations& table) { table.SetTrump(trump, is_sortwithcolor); });
}

STDMETHODIMP CTarvekTable::SetReviewStyle(short is_review) {
    return WithTable([&](ITableOperations& table) { table.SetReviewMode(is_review); });
}

STDMETHODIMP CTarvekTable::SetLeftCards(short, short, card*) { return S_OK; }

// A zero handle is ignored and the present background stays, whereas the card and list bitmap
// methods pass a zero on as a null handle.
STDMETHODIMP CTarvekTable::SetBkBitmap(LONG_PTR bitmap) {
    return WithTable([&](ITableOperations& table) {
        if (bitmap) table.SetBackgroundBitmap(BitmapAt(bitmap));
    });
}

STDMETHODIMP CTarvekTable::AddCardsToMyHandWithSort_InDeal(short count, card* cards) {
    return AddCardsToMyHandWithSort(count, cards);
}

// Only remembered: it reaches the score list when MakeTable creates one, so it has to be set
// before InitTable or InitTable_Avact.
STDMETHODIMP CTarvekTable::SetSubType(short subtype) {
    m_subtype = subtype;
    return S_OK;
}

STDMETHODIMP CTarvekTable::ResetSound(short issound) {
    return WithTable([&](ITableOperations& table) { table.SetSoundOn(issound == 1); });
}

// Stock properties

STDMETHODIMP CTarvekTable::put_BackColor(OLE_COLOR clr) {
    // Separate from m_bkColor: this stock property is stored for reading back and is not what
    // MakeTable gives the table.
    m_backColor = clr;
    return S_OK;
}

STDMETHODIMP CTarvekTable::get_BackColor(OLE_COLOR* pclr) {
    if (!pclr) return E_POINTER;
    *pclr = m_backColor;
    return S_OK;
}

STDMETHODIMP CTarvekTable::put_ForeColor(OLE_COLOR clr) {
    m_foreColor = clr;
    return S_OK;
}

STDMETHODIMP CTarvekTable::get_ForeColor(OLE_COLOR* pclr) {
    if (!pclr) return E_POINTER;
    *pclr = m_foreColor;
    return S_OK;
}

STDMETHODIMP CTarvekTable::putref_Picture(IPictureDisp* pPicture) {
    m_picture = CInterfacePtr<IPictureDisp>(pPicture);
    return S_OK;
}

STDMETHODIMP CTarvekTable::put_Picture(IPictureDisp* pPicture) { return putref_Picture(pPicture); }

STDMETHODIMP CTarvekTable::get_Picture(IPictureDisp** ppPicture) {
    if (!ppPicture) return E_POINTER;
    *ppPicture = m_picture.Get();
    // The caller receives a reference of its own and must release it. With no picture set, it gets
    // null together with S_OK.
    if (*ppPicture) (*ppPicture)->AddRef();
    return S_OK;
}

// ITarvekTable

STDMETHODIMP CTarvekTable::StartExpose(short loc) {
    return WithTable([&](ITableOperations& table) {
        for (short seat = 0; seat < m_seatCount; ++seat) {
            table.SetReadySign(seat, false);
            table.ClearExposed(seat);
        }
        if (loc == 0)
            table.StartExposePhase();
        else
            table.HideExposeButtons();
        table.ResetPigFlags();
    });
}

STDMETHODIMP CTarvekTable::SetAutoSend(short isauto) {
    return WithTable([&](ITableOperations& table) { table.SetAutoSend(isauto == 1); });
}

STDMETHODIMP CTarvekTable::SetScoreInfo(short num, short index, LONG_PTR info) {
    return WithTable([&](ITableOperations& table) {
        if (num >= 0 && index >= 0 && info)
            table.SetScoreInfo(num, index, HostArray<ScoreRow>(info));
    });
}

STDMETHODIMP CTarvekTable::ShowScoreInfo(short isshow) {
    return WithTable([&](ITableOperations& table) { table.ShowScoreInfo(isshow == 1); });
}

STDMETHODIMP CTarvekTable::SetJiaoBitmap(short num, LONG_PTR bmps) {
    return WithTable([&](ITableOperations& table) {
        const HBITMAP* bitmaps = HostArray<HBITMAP>(bmps);
        if (!bitmaps) return;
        // Stops at the smaller of num and five, so a num of 7 reads entries 0 to 4. A null entry
        // leaves that corner's bitmap as it is.
        for (short i = 0; i < num && i < kCornerBitmaps; ++i)
            if (bitmaps[i]) table.SetCornerBitmap(i, bitmaps[i]);
    });
}

STDMETHODIMP CTarvekTable::SetType(short, short) { return S_OK; }

STDMETHODIMP CTarvekTable::SetExposeCard(short loc, short num, LONG_PTR infos) {
    return WithTable([&](ITableOperations& table) {
        if (IsSeat(loc) && num >= 0 && (infos || num == 0))
            table.SetExposeCardOfSeat(loc, num, HostArray<exposeinfo>(infos));
    });
}

STDMETHODIMP CTarvekTable::SetCryBitmap(short, LONG_PTR) { return S_OK; }

// Adds flags without clearing earlier ones; StartOneHand and StartExpose do the resetting.
STDMETHODIMP CTarvekTable::SetPigLoc(short num, LONG_PTR locs) {
    return WithTable([&](ITableOperations& table) {
        const int16_t* flags = HostArray<int16_t>(locs);
        if (!flags || num < 0) return;
        // With num 4 and values 0, 1, 0, 1, flags 1 and 3 are set and the others keep their state.
        // A num of 6 still reads four values.
        for (short i = 0; i < num && i < kPigFlags; ++i)
            if (flags[i] == 1) table.SetPigFlag(i);
        // Called even when no flag was set in this call, so a num of 0 with a non-null array shows
        // the state already there.
        table.ShowPigCry();
    });
}

STDMETHODIMP CTarvekTable::SetControlButtonVisible(short) { return S_OK; }

STDMETHODIMP CTarvekTable::SetListBitmap(LONG_PTR left, LONG_PTR mid, LONG_PTR right) {
    return WithTable([&](ITableOperations& table) {
        table.SetListBitmaps(BitmapAt(left), BitmapAt(mid), BitmapAt(right));
    });
}

// The control bar reviews earlier tricks itself.
STDMETHODIMP CTarvekTable::PreTrick() { return S_OK; }
STDMETHODIMP CTarvekTable::NextTrick() { return S_OK; }

// The item must point to a live CAvact_Adv_Item, because its ids are read here. The core size is
// set again on each call, so a change of screen mode is picked up with the next item, and it comes
// before the first board is shown.
STDMETHODIMP CTarvekTable::SetAvactItem(short loc, LONG_PTR pitem) {
    return WithTable([&](ITableOperations& table) {
        auto* item = reinterpret_cast<CAvact_Adv_Item*>(pitem);
        if (!IsSeat(loc) || !item) return;
        // An item with neither id belongs to no board; the seat's first board shows again.
        if (item->m_nPersonId != -1 || item->m_nAlternateId != -1) table.SetAvactItem(loc, item);
        SetAvatarCoreSizeForScreen();
        table.ShowFirstAvact(loc);
    });
}

// Does not go through WithTable, as it has to work without a table and must not count as a call
// into the one it replaces.
STDMETHODIMP CTarvekTable::InitTable_Avact(short num, short isplay, short poketype, LONG_PTR path) {
    return GuardComMethod(IID_ITarvekTable, [&] {
        OutputDebugStringA("InitTable_Avact begin\n");
        std::string folder;
        // A folder that is no text within a path's length is an empty one: no image loads.
        if (!ReadHostText(path, MAX_PATH, folder)) folder.clear();
        const HRESULT hr = MakeTable(num, isplay, poketype, &folder);
        OutputDebugStringA("InitTable_Avact end\n");
        return hr;
    });
}

STDMETHODIMP CTarvekTable::PlayFlash(short send_loc, short recv_loc, LONG_PTR item,
                                     LONG_PTR con_str) {
    return WithTable([&](ITableOperations& table) {
        const auto* action = reinterpret_cast<const CActionItem*>(item);
        if (!action) return;
        std::string tip;
        // The result is not tested: a missing or unreadable tip does not stop the flash.
        ReadHostText(con_str, kMaxHostText, tip);
        // The receiver comes before the sender. In a table of four, sender 2 and receiver 1 give
        // 1, sender 2 and receiver 9 give 2, and two invalid numbers give -1, the middle of the
        // table.
        const short seat = IsSeat(recv_loc) ? recv_loc : IsSeat(send_loc) ? send_loc : -1;
        table.PlayFlash(seat, *action, tip.c_str());
    });
}

// Without a table *num is not written, so the host should set it before the call.
STDMETHODIMP CTarvekTable::GetHandNum(short* num) {
    if (!num) return S_OK;
    return WithTable([&](ITableOperations& table) { *num = table.HandCount(); });
}
