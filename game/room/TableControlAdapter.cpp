// CTableControlAdapter: the table control's calls, each status checked.
#include "TableControlAdapter.h"

#include "ControlContainer.h"

#include "ControlCallCheck.h"

namespace {

// The controls read the arrays during the call only; the interfaces declare them writable.
card* Cards(const card* cards) { return const_cast<card*>(cards); }
// Carries a pointer through the interface parameters declared as integers. The type is lost on the
// way, so each caller below must pass exactly the structure or text its method expects.
LONG_PTR Address(const void* pointer) { return reinterpret_cast<LONG_PTR>(pointer); }

}  // namespace

// The container is kept by reference, not owned, so it must outlive this adapter: Window asks it
// for the control each time.
CTableControlAdapter::CTableControlAdapter(CInterfacePtr<ITarvekTable> game,
                                           CInterfacePtr<ICommTable> common,
                                           CControlContainer& controls, UINT controlId)
    : m_game(std::move(game)),
      m_common(std::move(common)),
      m_controls(controls),
      m_nControlId(controlId) {}

// Resetting by hand puts m_game first. Left to the members' own destruction, m_common would go
// first, since it is declared later.
CTableControlAdapter::~CTableControlAdapter() {
    m_game.Reset();
    m_common.Reset();
}

// The handle is looked up on every call and not stored, so Move and Repaint work with whatever
// window the container reports at that moment. Both allow for null.
HWND CTableControlAdapter::Window() const { return m_controls.ControlWindow(m_nControlId); }

bool CTableControlAdapter::Move(int x, int y, int cx, int cy) {
    const HWND window = Window();
    if (window == nullptr) return false;
    // SWP_NOZORDER makes the null second argument ignored, so the stacking order stays as it is,
    // and SWP_NOACTIVATE keeps the move from activating the window.
    return SetWindowPos(window, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

// As in the other setters here, the result of CheckControlCall is dropped, so a failed call
// doesn't reach the caller.
void CTableControlAdapter::SetBkColor(long colour) {
    CheckControlCall(m_common->SetBkColor(colour), "ICommTable::SetBkColor");
}
void CTableControlAdapter::SetSubType(short subtype) {
    CheckControlCall(m_common->SetSubType(subtype), "ICommTable::SetSubType");
}
void CTableControlAdapter::SetTimerOut(long period, long count) {
    CheckControlCall(m_common->SetTimerOut(period, count), "ICommTable::SetTimerOut");
}
// Bitmap handles travel as plain integers. The adapter neither copies nor frees them, here or in
// the other bitmap setters.
void CTableControlAdapter::SetCardBitmap(intptr_t cards, intptr_t back) {
    CheckControlCall(m_common->SetCardBitmap(cards, back), "ICommTable::SetCardBitmap");
}
// This method takes the colour unsigned, unlike SetBkColor. Both types are 32 bits wide on
// Windows, so the cast keeps the bits: -1 arrives as 0xFFFFFFFF.
void CTableControlAdapter::InitPoke(short xInter, short yInter, short high, short size,
                                    long colour) {
    CheckControlCall(m_common->InitPoke(xInter, yInter, high, size, static_cast<ULONG>(colour)),
                     "ICommTable::InitPoke");
}
void CTableControlAdapter::SetBkBitmap(intptr_t bitmap) {
    CheckControlCall(m_common->SetBkBitmap(bitmap), "ICommTable::SetBkBitmap");
}
// Only the address of the text is passed and no copy is made here, so the string must stay alive
// at least until the call returns.
void CTableControlAdapter::SetAdvUrl(const char* url) {
    CheckControlCall(m_common->SetAdvUrl(Address(url)), "ICommTable::SetAdvUrl");
}
void CTableControlAdapter::SetPokeSeparater(short separate) {
    CheckControlCall(m_common->SetPokeSeparater(separate), "ICommTable::SetPokeSeparater");
}
void CTableControlAdapter::StartOneHand() {
    CheckControlCall(m_common->StartOneHand(), "ICommTable::StartOneHand");
}
void CTableControlAdapter::ShowControlButtons(short show) {
    CheckControlCall(m_common->ShowControlButtons(show), "ICommTable::ShowControlButtons");
}
void CTableControlAdapter::HideStartSign() {
    CheckControlCall(m_common->HideStartSign(), "ICommTable::HideStartSign");
}
void CTableControlAdapter::AddCardsToMyHandWithSort_InDeal(short count, const card* cards) {
    CheckControlCall(m_common->AddCardsToMyHandWithSort_InDeal(count, Cards(cards)),
                     "ICommTable::AddCardsToMyHandWithSort_InDeal");
}
// The four trailing flags are all shorts, so two of them swapped would still compile. Keep their
// order the same here, in the header and in the interface call.
void CTableControlAdapter::SetRecvCards(short loc, short count, const card* cards, short isAuto,
                                        short isSend, short isExchange, short isShuaiPai) {
    CheckControlCall(
        m_common->SetRecvCards(loc, count, Cards(cards), isAuto, isSend, isExchange, isShuaiPai),
        "ICommTable::SetRecvCards");
}
void CTableControlAdapter::StartChoice(short loc) {
    CheckControlCall(m_common->StartChoice(loc), "ICommTable::StartChoice");
}
void CTableControlAdapter::StartOneTrick(short loc) {
    CheckControlCall(m_common->StartOneTrick(loc), "ICommTable::StartOneTrick");
}
void CTableControlAdapter::SetLeftCards(short loc, short count, const card* cards) {
    CheckControlCall(m_common->SetLeftCards(loc, count, Cards(cards)), "ICommTable::SetLeftCards");
}
// The record arrives untyped and goes on without a size, so neither the compiler nor this adapter
// can notice a wrong structure. SetAvactItem and PlayFlash pass their items the same way.
void CTableControlAdapter::SetPersonLocation(short loc, intptr_t icon, const void* person) {
    CheckControlCall(m_common->SetPersonLocation(loc, icon, Address(person)),
                     "ICommTable::SetPersonLocation");
}
void CTableControlAdapter::Setup() { CheckControlCall(m_common->Setup(), "ICommTable::Setup"); }
void CTableControlAdapter::SetMyCardBitmap(intptr_t cards, intptr_t back) {
    CheckControlCall(m_common->SetMyCardBitmap(cards, back), "ICommTable::SetMyCardBitmap");
}
void CTableControlAdapter::InitTable_Avact(short seats, short isPlay, short pokeType,
                                           const char* path) {
    CheckControlCall(m_game->InitTable_Avact(seats, isPlay, pokeType, Address(path)),
                     "ITarvekTable::InitTable_Avact");
}
void CTableControlAdapter::SetListBitmap(intptr_t left, intptr_t mid, intptr_t right) {
    CheckControlCall(m_game->SetListBitmap(left, mid, right), "ITarvekTable::SetListBitmap");
}
// Passes the address of an array of handles with its count, whereas SetListBitmap passes its three
// handles by value. The elements are intptr_t, so they are 8 bytes each in a 64-bit build.
void CTableControlAdapter::SetJiaoBitmap(short count, const intptr_t* bitmaps) {
    CheckControlCall(m_game->SetJiaoBitmap(count, Address(bitmaps)), "ITarvekTable::SetJiaoBitmap");
}
void CTableControlAdapter::SetAvactItem(short loc, const void* item) {
    CheckControlCall(m_game->SetAvactItem(loc, Address(item)), "ITarvekTable::SetAvactItem");
}
// Both pointers become integers of the same type, so the interface call would compile even with
// item and tip exchanged.
void CTableControlAdapter::PlayFlash(short sendLoc, short recvLoc, const void* item,
                                     const char* tip) {
    CheckControlCall(m_game->PlayFlash(sendLoc, recvLoc, Address(item), Address(tip)),
                     "ITarvekTable::PlayFlash");
}

void CTableControlAdapter::SetTrump(short trump, short sortWithColour) {
    CheckControlCall(m_common->SetTrump(trump, sortWithColour), "ICommTable::SetTrump");
}
void CTableControlAdapter::StartDeal() {
    CheckControlCall(m_common->StartDeal(), "ICommTable::StartDeal");
}
void CTableControlAdapter::HideStartButton() {
    CheckControlCall(m_common->HideStartButton(), "ICommTable::HideStartButton");
}
void CTableControlAdapter::StartGame(short loc) {
    CheckControlCall(m_common->StartGame(loc), "ICommTable::StartGame");
}
void CTableControlAdapter::ResetTable() {
    CheckControlCall(m_common->ResetTable(), "ICommTable::ResetTable");
}
void CTableControlAdapter::StartExpose(short loc) {
    CheckControlCall(m_game->StartExpose(loc), "ITarvekTable::StartExpose");
}
void CTableControlAdapter::SetExposeCard(short loc, short count, const exposeinfo* infos) {
    CheckControlCall(m_game->SetExposeCard(loc, count, Address(infos)),
                     "ITarvekTable::SetExposeCard");
}
void CTableControlAdapter::EnableSend(short enable) {
    CheckControlCall(m_common->EnableSend(enable), "ICommTable::EnableSend");
}
// A failed call gives 0, the same answer as a count of zero.
short CTableControlAdapter::GetHandNum() {
    short count = 0;
    return CheckControlCall(m_game->GetHandNum(&count), "ITarvekTable::GetHandNum") ? count : 0;
}
void CTableControlAdapter::SetScoreInfo(short count, short index, const ScoreRow* row) {
    CheckControlCall(m_game->SetScoreInfo(count, index, Address(row)),
                     "ITarvekTable::SetScoreInfo");
}
void CTableControlAdapter::SetPigLoc(short count, const int16_t* flags) {
    CheckControlCall(m_game->SetPigLoc(count, Address(flags)), "ITarvekTable::SetPigLoc");
}
void CTableControlAdapter::ShowScoreInfo(short show) {
    CheckControlCall(m_game->ShowScoreInfo(show), "ITarvekTable::ShowScoreInfo");
}
// Reaches the table control only. CRulesControlAdapter has a method of the same name for the rules
// control, and neither adapter calls the other, so a caller that wants both changed must call
// both.
void CTableControlAdapter::DeleteAllFromMyHand() {
    CheckControlCall(m_common->DeleteAllFromMyHand(), "ICommTable::DeleteAllFromMyHand");
}
void CTableControlAdapter::AddCardsToMyHandWithSort(short count, const card* cards) {
    CheckControlCall(m_common->AddCardsToMyHandWithSort(count, Cards(cards)),
                     "ICommTable::AddCardsToMyHandWithSort");
}
void CTableControlAdapter::SetAutoSend(short automatic) {
    CheckControlCall(m_game->SetAutoSend(automatic), "ITarvekTable::SetAutoSend");
}
void CTableControlAdapter::ClearAllSend() {
    CheckControlCall(m_common->ClearAllSend(), "ICommTable::ClearAllSend");
}
void CTableControlAdapter::SetTrickNo(short trick) {
    CheckControlCall(m_common->SetTrickNo(trick), "ICommTable::SetTrickNo");
}
void CTableControlAdapter::Repaint() {
    // Goes to the window directly and not through an interface, so no status is checked and a
    // missing window is silently ignored. The null rectangle marks the whole client area and TRUE
    // has the background erased; the painting itself comes later, with the window's next paint
    // message.
    if (const HWND window = Window()) InvalidateRect(window, nullptr, TRUE);
}
