// The partner-desk wait's board, notice and deal over the play table.
#include "PairDeskHost.h"

#include "OrvPokeShowBoardImp.h"
#include "PlayTable.h"

void CPairDeskHost::ShowPlayState(int state) {
    if (COrvPokeShowBoardImp* board = m_table.GetScoreBoard()) board->ShowPlayState(state != 0);
}

void CPairDeskHost::ShowWaitingNotice(const char* text, int milliseconds) {
    if (m_showPendingNotice) m_showPendingNotice(text, milliseconds);
}

void CPairDeskHost::StartTableDeal() {
    if (ITableControl* table = m_table.GetTableControl()) table->StartDeal();
}
