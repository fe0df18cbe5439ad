// CRulesControlAdapter: the rules control's calls, each status checked.
#include "RulesControlAdapter.h"

#include "ControlCallCheck.h"

#include <objbase.h>

namespace {

// The interface methods take a non-const card*, so the const is cast away without copying
// anything: the control gets the caller's own array and must not write to it.
card* Cards(const card* cards) { return const_cast<card*>(cards); }
// For methods that declare an array parameter as an integer. LONG_PTR is as wide as a pointer, so
// no address bits are lost, but the element type is, and the compiler can no longer tell a wrong
// array from a right one.
LONG_PTR Address(const void* pointer) { return reinterpret_cast<LONG_PTR>(pointer); }

}  // namespace

CRulesControlAdapter::CRulesControlAdapter(CInterfacePtr<IArithmetic> game,
                                           CInterfacePtr<ICommArithmetic> common)
    : m_game(std::move(game)), m_common(std::move(common)) {}

// The resets fix the release order. Members are destroyed in reverse order of declaration, so
// without them m_common, declared last, would be released before m_game.
CRulesControlAdapter::~CRulesControlAdapter() {
    m_game.Reset();
    m_common.Reset();
}

// The pattern of the setters here: the status goes to CheckControlCall and its result is dropped,
// so a caller isn't told that the control refused the call.
void CRulesControlAdapter::SetSubType(short subtype) {
    CheckControlCall(m_common->SetSubType(subtype), "ICommArithmetic::SetSubType");
}
void CRulesControlAdapter::StartOneHand(short trumpColour, short head) {
    CheckControlCall(m_common->StartOneHand(trumpColour, head), "ICommArithmetic::StartOneHand");
}
void CRulesControlAdapter::StartOneTrick(short loc) {
    CheckControlCall(m_common->StartOneTrick(loc), "ICommArithmetic::StartOneTrick");
}
void CRulesControlAdapter::AddCardsToMyHand(short count, const card* cards) {
    CheckControlCall(m_common->AddCardsToMyHand(count, Cards(cards)),
                     "ICommArithmetic::AddCardsToMyHand");
}
void CRulesControlAdapter::SetRecvCards(short loc, short maxLoc, short nextLoc, short count,
                                        const card* cards) {
    CheckControlCall(m_common->SetRecvCards(loc, maxLoc, nextLoc, count, Cards(cards)),
                     "ICommArithmetic::SetRecvCards");
}
// The control writes its answer to a local, which is returned only if the call succeeded. A
// failure gives 0, which the caller can't tell from a real 0.
short CRulesControlAdapter::GetHandNo() {
    short hand = 0;
    return CheckControlCall(m_common->GetHandNo(&hand), "ICommArithmetic::GetHandNo") ? hand : 0;
}
short CRulesControlAdapter::GetTrickNo() {
    short trick = 0;
    return CheckControlCall(m_common->GetTrickNo(&trick), "ICommArithmetic::GetTrickNo") ? trick
                                                                                         : 0;
}
short CRulesControlAdapter::IsShowChoice(short loc) {
    short show = 0;
    return CheckControlCall(m_common->IsShowChoice(loc, &show), "ICommArithmetic::IsShowChoice")
               ? show
               : 0;
}

void CRulesControlAdapter::SetHandNo(short hand) {
    CheckControlCall(m_common->SetHandNo(hand), "ICommArithmetic::SetHandNo");
}
short CRulesControlAdapter::IsExpose() {
    short expose = 0;
    return CheckControlCall(m_game->IsExpose(&expose), "IArithmetic::IsExpose") ? expose : 0;
}
void CRulesControlAdapter::StartExpose() {
    CheckControlCall(m_game->StartExpose(), "IArithmetic::StartExpose");
}
void CRulesControlAdapter::SetExposeCard(short loc, short count, const exposeinfo* infos) {
    CheckControlCall(m_game->SetExposeCard(loc, count, Address(infos)),
                     "IArithmetic::SetExposeCard");
}
// The control gives two answers, but only legal is passed on. The second output exists because the
// call needs somewhere to write it.
short CRulesControlAdapter::IsChuPai(short count, const card* cards) {
    short legal = 0, throwing = 0;
    return CheckControlCall(m_common->IsChuPai(count, Cards(cards), &legal, &throwing),
                            "ICommArithmetic::IsChuPai")
               ? legal
               : 0;
}
void CRulesControlAdapter::SetMyReceiveCards(short loc, short count, const card* cards) {
    CheckControlCall(m_common->SetMyReceiveCards(loc, count, Cards(cards)),
                     "ICommArithmetic::SetMyReceiveCards");
}
// Falls back to -1 where the other getters here use 0, so a failed call can't be mistaken for
// location 0.
short CRulesControlAdapter::GetNextPlayer() {
    short loc = -1;
    return CheckControlCall(m_common->GetNextPlayer(&loc), "ICommArithmetic::GetNextPlayer") ? loc
                                                                                             : -1;
}
short CRulesControlAdapter::Compare(short myLoc) {
    short bigger = 0;
    return CheckControlCall(m_common->Compare(myLoc, &bigger), "ICommArithmetic::Compare") ? bigger
                                                                                           : 0;
}
short CRulesControlAdapter::GetLeftNum() {
    short left = 0;
    return CheckControlCall(m_game->GetLeftNum(&left), "IArithmetic::GetLeftNum") ? left : 0;
}
// The control returns a count and the address of a buffer as an integer. The cards are copied into
// a vector, so the caller owns its result and never sees the buffer. A failed call, a null buffer
// or a count of 0 gives an empty vector.
std::vector<card> CRulesControlAdapter::AutoSendCards() {
    short count = 0;
    LONG_PTR buffer = 0;
    std::vector<card> cards;
    // The count must be positive because it is the length of the range copied below: with 3, the
    // cards from chosen up to but not including chosen + 3 are taken, while a negative count would
    // put the end before the start.
    if (CheckControlCall(m_common->AutoSendCards(&count, &buffer),
                         "ICommArithmetic::AutoSendCards") &&
        buffer != 0 && count > 0) {
        const card* chosen = reinterpret_cast<const card*>(buffer);
        cards.assign(chosen, chosen + count);
    }
    // Stands outside the branch above so that a buffer is also freed after a failed call or a zero
    // count. It must follow the copy, which reads from the same memory.
    if (buffer != 0) CoTaskMemFree(reinterpret_cast<void*>(buffer));
    return cards;
}
void CRulesControlAdapter::StartDeal(short trump, short banker, short detailBanker) {
    CheckControlCall(m_common->StartDeal(trump, banker, detailBanker),
                     "ICommArithmetic::StartDeal");
}
void CRulesControlAdapter::DeleteAllFromMyHand() {
    CheckControlCall(m_common->DeleteAllFromMyHand(), "ICommArithmetic::DeleteAllFromMyHand");
}
// Uses Address where AddCardsToMyHand uses Cards, because this interface method takes the array as
// an integer.
void CRulesControlAdapter::DeleteCardsFromMyHand(short count, const card* cards) {
    CheckControlCall(m_common->DeleteCardsFromMyHand(count, Address(cards)),
                     "ICommArithmetic::DeleteCardsFromMyHand");
}
// The recover calls are split over both interfaces: this one and StartOneTrickInRecover go to
// m_game, SetRecvCardsInRecover to m_common.
void CRulesControlAdapter::StartOneHandInRecover() {
    CheckControlCall(m_game->StartOneHandInRecover(), "IArithmetic::StartOneHandInRecover");
}
void CRulesControlAdapter::SetSendedColor(short count, const int16_t* flags) {
    CheckControlCall(m_game->SetSendedColor(count, Address(flags)), "IArithmetic::SetSendedColor");
}
void CRulesControlAdapter::StartOneTrickInRecover(short trick, short firstLoc) {
    CheckControlCall(m_game->StartOneTrickInRecover(trick, firstLoc),
                     "IArithmetic::StartOneTrickInRecover");
}
void CRulesControlAdapter::SetMaxLocInOneTrick(short loc) {
    CheckControlCall(m_common->SetMaxLocInOneTrick(loc), "ICommArithmetic::SetMaxLocInOneTrick");
}
void CRulesControlAdapter::SetFirstSend(short colour) {
    CheckControlCall(m_game->SetFirstSend(colour), "IArithmetic::SetFirstSend");
}
void CRulesControlAdapter::SetRecvCardsInRecover(short loc, short maxLoc, short nextLoc,
                                                 short count, const card* cards) {
    CheckControlCall(m_common->SetRecvCardsInRecover(loc, maxLoc, nextLoc, count, Cards(cards)),
                     "ICommArithmetic::SetRecvCardsInRecover");
}
