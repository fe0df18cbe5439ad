// CRulesControlAdapter: the rules control's calls, each status checked.
#include "RulesControlAdapter.h"

#include "ControlCallCheck.h"

namespace {

card* Cards(const card* cards) { return const_cast<card*>(cards); }

}  // namespace

CRulesControlAdapter::CRulesControlAdapter(CInterfacePtr<IArithmetic> game,
                                           CInterfacePtr<ICommArithmetic> common)
    : m_game(std::move(game)), m_common(std::move(common)) {}

CRulesControlAdapter::~CRulesControlAdapter() {
    m_game.Reset();
    m_common.Reset();
}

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
