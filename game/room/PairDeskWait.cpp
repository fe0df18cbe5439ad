// CPairDeskWait: the partner-desk wait and the deal flag.
#include "PairDeskWait.h"

#include "JointSeats.h"
#include "LeaveTexts.h"

void CPairDeskWait::WaitOtherTables(int flag, short myDesk) {
    if (myDesk < 0) return;  // no desk of my own yet: no pair to wait for
    const bool first = myDesk == GetPairFirstDesk(myDesk);
    bool wait = false;
    if (flag == 0) {
        m_host.ShowPlayState(first ? 0 : 1);
        wait = !first;
    } else {
        m_host.ShowPlayState(first ? 1 : 0);
        wait = flag == 1 && first;
    }
    if (wait) m_host.ShowWaitingNotice(kTextWaitOtherTables, kWaitOtherTablesMs);
}

void CPairDeskWait::StartDeal(int flag) {
    if (flag == 0) {
        m_host.StartTableDeal();
        m_bDealing = 1;
    } else {
        m_bDealing = 0;
    }
}
