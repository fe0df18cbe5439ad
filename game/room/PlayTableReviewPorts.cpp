// The trick review's table, rules and score-board ports over the play table.
#include "PlayTableReviewPorts.h"

#include "OrvPokeShowBoardImp.h"
#include "PlayTable.h"
#include "TrickReview.h"

#include <algorithm>
#include <cstdint>

namespace {

// Negative counts become 0 and large ones stop at 32767. A bare cast would turn 40000 into -25536
// and 70000 into 4464.
short ControlCount(long count) { return static_cast<short>(std::clamp<long>(count, 0, INT16_MAX)); }

}  // namespace

// The one object fills three ports, and each assignment converts this to a different base class.
// The m_table reference is not const, so GetPlayRecords picks the overload that returns the play
// table's own list in changeable form.
void CPlayTableReviewPorts::Connect(CTrickReview& review, IReviewTablePersons* persons,
                                    IReviewDialogs* dialogs) {
    CReviewPorts ports;
    ports.m_pTable = this;
    ports.m_pRules = this;
    ports.m_pScoreBoard = this;
    ports.m_pPersons = persons;
    ports.m_pDialogs = dialogs;
    review.SetPorts(ports);
    review.UsePlayRecords(m_table.GetPlayRecords());
}

void CPlayTableReviewPorts::StartOneTrick(short loc) {
    if (ITableControl* table = m_table.GetTableControl()) table->StartOneTrick(loc);
}

// The flags a, b, c and d go on in the same order as the table control's isAuto, isSend,
// isExchange and isShuaiPai.
void CPlayTableReviewPorts::SetRecvCards(short loc, long count, const card* cards, short a, short b,
                                         short c, short d) {
    if (ITableControl* table = m_table.GetTableControl())
        table->SetRecvCards(loc, ControlCount(count), cards, a, b, c, d);
}

void CPlayTableReviewPorts::DeleteAllFromMyHand() {
    if (ITableControl* table = m_table.GetTableControl()) table->DeleteAllFromMyHand();
}

void CPlayTableReviewPorts::AddCardsToMyHandWithSort(long count, const card* cards) {
    if (ITableControl* table = m_table.GetTableControl())
        table->AddCardsToMyHandWithSort(ControlCount(count), cards);
}

// A 0 can also come from the rules control itself when its call fails, so the caller cannot tell
// that from a missing control.
short CPlayTableReviewPorts::GetTrickNo() {
    IRulesControl* rules = m_table.GetRulesControl();
    return rules != nullptr ? rules->GetTrickNo() : 0;
}

short CPlayTableReviewPorts::GetHandNo() {
    IRulesControl* rules = m_table.GetRulesControl();
    return rules != nullptr ? rules->GetHandNo() : 0;
}

void CPlayTableReviewPorts::ClearSeatLines() {
    if (COrvPokeShowBoardImp* board = m_table.GetScoreBoard()) board->ClearSeatLines();
}

void CPlayTableReviewPorts::ShowHandTrickNo(int hand, int trick) {
    if (COrvPokeShowBoardImp* board = m_table.GetScoreBoard()) board->ShowHandTrickNo(hand, trick);
}

// The count goes to the board as it came, without the ControlCount limit used for the table
// control.
void CPlayTableReviewPorts::ShowPlayLine(const char* name, long count, const card* cards,
                                         const CPlayLineStyle&) {
    if (COrvPokeShowBoardImp* board = m_table.GetScoreBoard())
        board->ShowPlayLine(name, count, cards);
}
