// The control's table calls on the pig card table: the few that take more than one call.
// The seats' board geometry comes first: its HandRect type is hidden by the table geometry's
// function of that name once that is declared.
#include "AvatarBoardGeometry.h"

#include "PigTableOperations.h"

#include "Avact_Adv_Item.h"
#include "Avact_Board.h"

#include <memory>

void CPigTableOperations::CreateButtons(HINSTANCE module) {
    m_table.Unnamed45(module);
    m_table.CreateButtons();
}

void CPigTableOperations::InitLocation(short seats, short isplay, short poketype) {
    m_table.SetPlayMode(isplay);
    m_table.InitLocation(seats, poketype);
}

void CPigTableOperations::InitPoke(short xinter, short yinter, short high, short size,
                                   COLORREF colour) {
    m_raise = high;
    m_table.InitPoke(xinter, yinter, high, size, colour);
    m_table.SetLayoutReady(1);
}

void CPigTableOperations::AddCardToHand(const card& added, bool sorted) {
    const auto value = static_cast<int16_t>(added.m_nValue);
    const auto colour = static_cast<int16_t>(added.m_nColor);
    if (sorted)
        m_table.GetHand().AddCard(value, colour);
    else
        m_table.GetHand().AddCardNoSort(value, colour);
}

void CPigTableOperations::ClearHand() {
    m_table.GetHand().Clear();
    m_table.RedrawMyHand();
}

void CPigTableOperations::SetReadySign(short seat, bool on) {
    if (CSembraLocation* s = m_table.GetSeat(seat)) s->SetReadySign(on ? 1 : 0);
}

void CPigTableOperations::ClearSeatRow(short seat) {
    CSembraLocation* s = m_table.GetSeat(seat);
    if (!s) return;
    s->GetRow().Clear();
    s->RedrawCards(0);
}

void CPigTableOperations::ClearExposed(short seat) {
    if (CSembraLocation* s = m_table.GetSeat(seat)) s->GetExposedList().clear();
}

void CPigTableOperations::SetPerson(short seat, HICON icon, const CPersonRecord* person) {
    CSembraLocation* s = m_table.GetSeat(seat);
    if (!s) return;
    s->SetHeadIcon(icon);
    s->SetPerson(person);
}

void CPigTableOperations::SetOtherDeskPerson(short seat, const void* person) {
    if (CSembraLocation* s = m_table.GetSeat(seat)) s->SetOtherDeskPerson(person);
}

void CPigTableOperations::SetAvactItem(short seat, CAvact_Adv_Item* item) {
    CSembraLocation* s = m_table.GetSeat(seat);
    if (!s || !item) return;
    const long id = item->m_nPersonId != -1 ? item->m_nPersonId : item->m_nAlternateId;
    if (CAvact_Board* board = s->FindAvactBoard(id)) {
        board->SetItem(item);
        return;
    }
    auto board = std::make_unique<CAvact_Board>();
    if (!board->CreateBoard(m_table.ControlWindow())) return;
    board->SetItem(item);
    board->SetLocation(s);
    // Seat 3's boards take the right side, every other seat's the left.
    board->SetSide(seat == 3 ? kBoardSideRight : kBoardSideLeft);
    s->AddAvactBoard(std::move(board));
}

void CPigTableOperations::ShowFirstAvact(short seat) {
    if (CSembraLocation* s = m_table.GetSeat(seat)) s->ShowFirstAvact();
}

void CPigTableOperations::PlayFlash(short seat, const CActionItem& item, const char* tip) {
    if (CSembraLocation* s = m_table.GetSeat(seat))
        s->PlayFlash(&item, tip);
    else
        m_table.PlayFlash(&item, tip);
}

void CPigTableOperations::SetRecvCards(short seat, short count, const card* cards, short issend) {
    // The table reads the played cards during the call only.
    m_table.SetRecvCards(seat, count, const_cast<card*>(cards), issend);
}
