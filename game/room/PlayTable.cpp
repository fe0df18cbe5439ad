// CPlayTable: control creation and set-up, the framework's turn flow, seats and relays.
#include "PlayTable.h"

#include "ActionItem.h"
#include "CataloguePaths.h"
#include "ChatMessageHeader.h"
#include "HeadIconSource.h"
#include "MagicActionMessage.h"
#include "MessageHeader.h"
#include "NetPacket.h"
#include "OrvChatImp.h"
#include "OrvPokeShowBoardImp.h"
#include "PersonRecord.h"
#include "RoomTexts.h"
#include "SeatLocator.h"
#include "SessionPeers.h"
#include "SessionTransport.h"
#include "WireCard.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The play table owns the table control, which draws, and the rules control, which keeps the hand
// and trick numbers and the turn. Create must succeed before either has an effect; Table() and
// Rules() return null with a debug line until then. Incoming codes are decoded to cards and seats
// are turned into locations counted from my own seat before the controls see them. Watchers get
// the drawing, while card and trick updates to the rules control are kept for players. The flag
// m_bInHand, raised by the deal, decides whether a timeout plays for me.
constexpr short kSeatedStatus = 4;
constexpr short kWatcherStatus = 5;
// The location the controls take for the watchers (and for a sender not at the table).
constexpr short kWatchersLoc = 5;
constexpr int kChatBanNoticeMs = 4000;

}  // namespace

CPlayTable::CPlayTable(IPlayTableHost& host) : m_host(host) {}

CPlayTable::~CPlayTable() { ReleaseControls(); }

// Either pane may be null: OnStartPlay then leaves out the board, and SendChat writes a debug line
// instead of sending.
void CPlayTable::SetPanes(COrvPokeShowBoardImp* board, COrvChatImp* chat) {
    m_pBoard = board;
    m_pChat = chat;
}

int CPlayTable::Create() {
    // The old controls go first, so a failed Create leaves the table with none rather than with
    // the previous pair.
    ReleaseControls();
    std::unique_ptr<ITableControl> table = m_host.CreateTableControl();
    if (!table) {
        Debug("play table: the table control cannot be created");
        return 0;
    }
    // Both controls stay in locals until both exist. If this one fails, the new table control is
    // destroyed on return and the members remain empty.
    std::unique_ptr<IRulesControl> rules = m_host.CreateRulesControl();
    if (!rules) {
        Debug("play table: the rules control cannot be created");
        return 0;
    }
    m_pTable = std::move(table);
    m_pRules = std::move(rules);
    InitTableControl();
    InitRulesControl();
    return 1;
}

void CPlayTable::ReleaseControls() {
    // The controls are released in the reverse order of their creation, the rules before the
    // table.
    m_pRules.reset();
    m_pTable.reset();
}

bool CPlayTable::Move(int x, int y, int cx, int cy) {
    return m_pTable && m_pTable->Move(x, y, cx, cy);
}

// The order matters: InitTable_Avact before anything that draws.
void CPlayTable::InitTableControl() {
    ITableControl& table = *m_pTable;
    const CPlayTableSetup& s = m_setup;
    table.SetBkColor(s.m_nBkColour);
    table.InitTable_Avact(s.m_nSeatNum, s.m_bPlayer ? 1 : 0, 1, s.m_sProgramFolder.c_str());
    table.SetSubType(s.m_nSubType);
    // Rule: a time per play of 0 or less is not passed; the control keeps its own.
    if (s.m_nPlayTime > 0) table.SetTimerOut(s.m_nClockStepMs, s.m_nPlayTime);
    table.SetCardBitmap(s.m_hCardsLarge, s.m_hCardsBack);
    table.InitPoke(13, 15, 25, 0, s.m_nBkColour);
    table.SetBkBitmap(s.m_hTableBk);
    table.SetAdvUrl(s.m_sAdvUrl.c_str());
    table.SetPokeSeparater(1);
    table.SetListBitmap(s.m_hListLeft, s.m_hListMid, s.m_hListRight);
    table.SetJiaoBitmap(static_cast<short>(s.m_corners.size()), s.m_corners.data());
    // Never a drive's root or the current folder, whatever the lobby gave.
    m_sBaseFolder = BaseFolderFor(s.m_sResourcePath, s.m_sProgramFolder);
    Debug("play table: catalogues' base folder \"%s\"", m_sBaseFolder.c_str());
}

// The rules control's first call, which creates its rules object.
void CPlayTable::InitRulesControl() { m_pRules->SetSubType(m_setup.m_nSubType); }

void CPlayTable::MarkHandStarted() {
    m_bGameStarted = true;
    // Until DealMyCards sets this flag again, OnTimeOut refuses, so no automatic play can happen
    // between the start and the deal.
    m_bInHand = false;
}

void CPlayTable::OnStartPlay(short firstSeat) {
    m_plays.clear();
    m_host.ClosePendingNotice();
    const short loc = GetLocFromSeatNo(firstSeat);
    // The rules control fires StartNewHand inside this call: the first trick starts on both
    // controls (StartOneTrick) before the table control's own start of the hand.
    if (IRulesControl* rules = Rules("StartOneHand")) rules->StartOneHand(-1, loc);
    if (ITableControl* table = Table("StartOneHand")) {
        table->StartOneHand();
        table->ShowControlButtons(1);
        table->HideStartSign();
    }
    // The rules control is asked only after its StartOneHand has run. Without it the board shows
    // hand 0, trick 1.
    IRulesControl* rules = Rules("GetHandNo");
    const short hand = rules ? rules->GetHandNo() : 0;
    if (m_pBoard != nullptr) {
        m_pBoard->ShowHandTrickNo(hand, 1);
        // This call is virtual: CPigShowBoardImp overrides it with an empty body, so the pig
        // game's score lines survive the start of play.
        m_pBoard->ClearSeatLines();
    }
}

void CPlayTable::StartOneTrick(short loc) {
    if (ITableControl* table = Table("StartOneTrick")) table->StartOneTrick(loc);
    // A watcher sees the trick start on the table control, but the rules control is not told.
    if (IsPlayer()) {
        if (IRulesControl* rules = Rules("StartOneTrick")) rules->StartOneTrick(loc);
    }
}

void CPlayTable::Decode(short count, const uint8_t* codes, size_t codesSize,
                        std::vector<card>& cards) {
    // The vector is emptied before the null test, so callers can rely on empty() to mean that
    // nothing was decoded, even with a reused vector.
    cards.clear();
    if (codes == nullptr) return;
    FromCharsToCards(count, codes, codesSize, cards, *this);
}

bool CPlayTable::Encode(const std::vector<card>& cards, uint8_t* codes, size_t capacity,
                        short& count) {
    count = 0;
    // Cards that do not fit are refused whole, not cut: 14 cards with a capacity of 13 return
    // false with count 0 and the codes untouched.
    if (cards.empty() || cards.size() > capacity) return false;
    FromCardsToChars(count, codes, capacity, cards, *this);
    return true;
}

void CPlayTable::DealMyCards(short count, const uint8_t* codes, size_t codesSize) {
    std::vector<card> cards;
    Decode(count, codes, codesSize, cards);
    if (cards.empty()) return;
    // The flag is set after the empty test, so a deal that decodes to no cards does not open the
    // hand. It is also set before the controls are called, so a timeout raised from within them
    // already counts.
    if (IsPlayer()) m_bInHand = true;
    const short n = static_cast<short>(cards.size());
    if (ITableControl* table = Table("AddCardsToMyHandWithSort_InDeal"))
        table->AddCardsToMyHandWithSort_InDeal(n, cards.data());
    if (IsPlayer()) {
        if (IRulesControl* rules = Rules("AddCardsToMyHand"))
            rules->AddCardsToMyHand(n, cards.data());
    }
}

void CPlayTable::OnSeatCards(short seat, short maxSeat, short nextSeat, short count,
                             const uint8_t* codes, size_t codesSize) {
    // Both numbers are read before the play is handed to the rules control below, so the record
    // keeps those in force when the play arrived. They are 0 without that control.
    IRulesControl* rules = Rules("GetTrickNo");
    const short trick = rules ? rules->GetTrickNo() : 0;
    const short hand = rules ? rules->GetHandNo() : 0;
    const short maxLoc = GetLocFromSeatNo(maxSeat);
    // The value -1 means no next player and is passed on unconverted; the nextLoc >= 0 test below
    // then starts no turn.
    const short nextLoc = nextSeat == -1 ? -1 : GetLocFromSeatNo(nextSeat);

    CPlayRecord play;
    play.m_nHand = hand;
    play.m_nTrick = trick;
    play.m_nSeat = seat;
    Decode(count, codes, codesSize, play.m_cards);
    // The record is copied, not moved, because play.m_cards is still read below.
    m_plays.push_back(play);  // a play of no cards is recorded too

    const short n = static_cast<short>(play.m_cards.size());
    if (n > 0) {
        const short loc = GetLocFromSeatNo(seat);
        if (ITableControl* table = Table("SetRecvCards"))
            table->SetRecvCards(loc, n, play.m_cards.data(), 0, 1, 0, 0);
        if (IsPlayer() && Rules("SetRecvCards"))
            m_pRules->SetRecvCards(loc, maxLoc, nextLoc, n, play.m_cards.data());
    }
    // The next player's turn and clock; StartChoice (0) may run the play request re-entrantly.
    if (nextLoc >= 0 && Rules("IsShowChoice") && m_pRules->IsShowChoice(nextLoc) != 0) {
        // This comes last: the play is already recorded and passed to the controls, so a play
        // request running inside the call finds this one complete.
        if (ITableControl* table = Table("StartChoice")) table->StartChoice(nextLoc);
    }
}

// Rule: only in a hand (my deal to its score) does my clock running out play for me.
bool CPlayTable::OnTimeOut(short loc) {
    // Location 0 is my own place. A timeout at location 2, or one seen by a watcher, returns false
    // and is not counted.
    if (!IsPlayer() || loc != 0 || !m_bInHand) return false;
    ++m_nAutoPlays;
    return true;
}

void CPlayTable::SetLeftCards(short seat, short count, const uint8_t* codes, size_t codesSize) {
    std::vector<card> cards;
    Decode(count, codes, codesSize, cards);
    if (cards.empty()) return;
    if (ITableControl* table = Table("SetLeftCards"))
        table->SetLeftCards(GetLocFromSeatNo(seat), static_cast<short>(cards.size()), cards.data());
}

// Rule: a location whose seat nobody holds shows no person; the seat locator's wrap-around
// (beyond the seated players it comes round to my seat) is never taken for a person.
void CPlayTable::UpdateSeat(short loc) {
    ITableControl* table = Table("SetPersonLocation");
    if (table == nullptr) return;
    CPersonRecord* person = nullptr;
    if (loc == 0) {
        person = SeatPlayer(GetMySeat());
    } else if (loc > 0 && loc < m_setup.m_nSeatNum) {
        const short seat = GetSeatNoFromLoc(loc);
        // The seat is converted back as a check. If location 3 comes round to my own seat, the way
        // back gives 0 instead of 3, so person stays null and the place is shown empty.
        if (seat >= 0 && GetLocFromSeatNo(seat) == loc) person = SeatPlayer(seat);
    }
    if (person == nullptr) {
        table->SetPersonLocation(loc, 0, nullptr);
        return;
    }
    table->SetPersonLocation(loc, GetHeadIcon(person), person);
}

void CPlayTable::SetupTable() {
    if (ITableControl* table = Table("Setup")) table->Setup();
}

void CPlayTable::SetMyCardBitmap(intptr_t bitmap) {
    if (ITableControl* table = Table("SetMyCardBitmap")) table->SetMyCardBitmap(bitmap, 0);
}

void CPlayTable::SendChat(const CChatTextStyle& style, long flag, const char* text) {
    const CPersonRecord* me = m_host.GetMe();
    // The ban is tested before the pane, so a banned person gets the sound and the four-second
    // notice even when no chat pane exists.
    if (me != nullptr && me->IsChatForbidden()) {
        PlaySkinSound("IDW_FAIL");
        m_host.ShowTimedNotice(kTextChatBanned, kChatBanNoticeMs);
        return;
    }
    if (m_pChat == nullptr) {
        Debug("play table: chat line without a chat pane: %s", text != nullptr ? text : "");
        return;
    }
    m_pChat->SendChatMessage(style, flag, text);
}

void CPlayTable::SetAvactItem(short seat, const CAvact_Adv_Item* item) {
    if (ITableControl* table = Table("SetAvactItem"))
        table->SetAvactItem(GetLocFromSeatNo(seat), item);
}

// Rule: a sender who is not at the table plays from the watchers' location; a receiver who is
// not at the table receives nowhere (-1).
void CPlayTable::PlayMagicAction(int32_t senderId, int32_t receiverId, short,
                                 const CActionItem* item, const char* words) {
    ITableControl* table = Table("PlayFlash");
    if (table == nullptr) return;
    IVelmotApp& app = m_host.GetApp();
    // Only positive ids are looked up; 0 and -1 give a null record, and a null sender is then
    // treated like a watcher.
    const CPersonRecord* sender =
        senderId > 0 ? app.FindPersonById(static_cast<uint32_t>(senderId)) : nullptr;
    const CPersonRecord* receiver =
        receiverId > 0 ? app.FindPersonById(static_cast<uint32_t>(receiverId)) : nullptr;
    const char* tip = words != nullptr && words[0] != '\0' ? words : nullptr;
    const bool senderWatches = sender == nullptr || sender->status == kWatcherStatus;
    const short senderLoc = senderWatches ? kWatchersLoc : LocOfPerson(sender);
    const short receiverLoc = receiver != nullptr ? LocOfPerson(receiver) : -1;
    // The receiver -1, meaning everyone, is tested first. With the sender at location 2, everyone
    // gives (2, -1), a player at location 1 gives (2, 1) and a watching receiver gives (5, -1). A
    // watching sender and a player at location 1 give (5, 1).
    if (receiverId == -1)
        table->PlayFlash(senderLoc, -1, item, tip);
    else if (senderWatches)
        table->PlayFlash(kWatchersLoc, receiverLoc, item, tip);
    else if (receiver != nullptr && receiver->status == kWatcherStatus)
        table->PlayFlash(kWatchersLoc, -1, item, tip);
    else
        table->PlayFlash(senderLoc, receiverLoc, item, tip);
}

void CPlayTable::PlayPersonAction(int32_t personId, const CActionItem* item, const char* words) {
    ITableControl* table = Table("PlayFlash");
    if (table == nullptr) return;
    if (personId == -1) {
        table->PlayFlash(IsPlayer() ? 0 : kWatchersLoc, -1, item, words);
        return;
    }
    const CPersonRecord* person =
        personId > 0 ? m_host.GetApp().FindPersonById(static_cast<uint32_t>(personId)) : nullptr;
    if (person == nullptr) return;
    // A watcher's action starts at location 5 with no target. For anyone else it runs from my own
    // location 0 to that person's location.
    if (person->status == kWatcherStatus)
        table->PlayFlash(kWatchersLoc, -1, item, words);
    else
        table->PlayFlash(0, LocOfPerson(person), item, words);
}

void CPlayTable::SendMagicAction(int32_t receiverId, short kind, const CActionItem* item,
                                 const char* words) {
    // Nothing is sent before MarkHandStarted has run for the first time; this flag is not the
    // m_bInHand that the timeouts use.
    if (!m_bGameStarted) return;
    const CPersonRecord* me = m_host.GetMe();
    IOrvSock* socket = m_host.GetSocket();
    if (me == nullptr || socket == nullptr) {
        Debug("play table: magic action not sent, %s",
              me == nullptr ? "no own record" : "no socket");
        return;
    }
    // The driver hides the action choice dialog before it sends.
    CMagicActionMessage message;
    message.m_nSeat = GetMySeat();
    // An item is optional; without one the type index and item id keep the message's own defaults.
    if (item != nullptr) {
        message.m_nTypeIndex = static_cast<uint32_t>(item->m_nTypeIndex);
        message.m_nItemId = static_cast<uint32_t>(item->m_nID);
    }
    message.m_bToAll = receiverId == -1 ? 1 : 0;
    message.m_nSenderId = me->id;
    // For everyone, -1 becomes 4294967295 in the unsigned field, and m_bToAll is 1 beside it.
    message.m_nReceiverId = static_cast<uint32_t>(receiverId);
    message.m_nKind = kind;
    message.SetText(words);
    m_host.RestartKeepAlive();
    CMessageHeader header;
    CNetPacket packet;
    message.HostToNet(packet, header);
    socket->Send(packet.GetData(), packet.GetSize());
}

// Rule: the sound switch silences the skin's sounds.
void CPlayTable::PlaySkinSound(const char* name) {
    if (m_nSound != 0 && name != nullptr) m_host.PlaySkinWave(name);
}

short CPlayTable::GetMySeat() {
    const CPersonRecord* me = m_host.GetMe();
    // Without an own record the seat is -1, which SeatPlayer refuses, so UpdateSeat shows location
    // 0 as empty.
    return me != nullptr ? me->seatno : -1;
}

short CPlayTable::GetLocFromSeatNo(short seat) {
    // The locator is built anew for each call from the current seat and person list, so a change
    // of seat takes effect at once and no stored mapping has to be refreshed.
    return CSeatLocator(m_setup.m_nSeatNum, GetMySeat(), m_host.GetApp().GetPersons(), *this)
        .GetLocFromSeatNo(seat);
}

short CPlayTable::GetSeatNoFromLoc(short loc) {
    return CSeatLocator(m_setup.m_nSeatNum, GetMySeat(), m_host.GetApp().GetPersons(), *this)
        .GetSeatNoFromLoc(loc);
}

CPersonRecord* CPlayTable::SeatPlayer(short seat) {
    const CPersonRecord* me = m_host.GetMe();
    if (me == nullptr || seat < 0) return nullptr;
    // The search is limited to my own desk and to status 4, so a watcher, whose status is 5, is
    // not found as the holder of a seat.
    return m_host.GetApp().FindPerson(me->deskno, seat, kSeatedStatus);
}

short CPlayTable::LocOfPerson(const CPersonRecord* person) {
    return person != nullptr ? GetLocFromSeatNo(person->seatno) : -1;
}

// Rule: without icons there is none; a head picture outside the list takes the first icon.
intptr_t CPlayTable::GetHeadIcon(const CPersonRecord* person) const {
    const int count = GetHeadIconCount();
    if (count <= 0 || person == nullptr) return 0;
    // With 10 icons, picture 9 is used as it is, while 10 and -3 both become icon 0. The count is
    // 0 without an icon source, so the pointer is not used after the test above.
    const int index = person->headpicid >= 0 && person->headpicid < count ? person->headpicid : 0;
    return m_pHeadIcons->GetHeadIconAt(index);
}

int CPlayTable::GetHeadIconCount() const {
    return m_pHeadIcons != nullptr ? m_pHeadIcons->GetHeadIconCount() : 0;
}

ITableControl* CPlayTable::Table(const char* operation) {
    // The operation name serves only the debug line. Callers must test the result, since a missing
    // control returns null and does not stop the program.
    if (!m_pTable) Debug("play table: %s without a table control", operation);
    return m_pTable.get();
}

IRulesControl* CPlayTable::Rules(const char* operation) {
    if (!m_pRules) Debug("play table: %s without a rules control", operation);
    return m_pRules.get();
}

void CPlayTable::ShowInvalidValue(EInvalidValue kind, int value) {
    m_host.ShowMessageBox(FormatInvalidValueText(kind, value).c_str());
}

void CPlayTable::Debug(const char* format, ...) {
    char text[320];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a longer line to 319 characters and the closing zero, so a long chat text
    // cannot overrun the buffer.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_host.WriteDebugOutput(text);
}
