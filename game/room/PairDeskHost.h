// CPairDeskHost: what the double table's partner-desk wait reaches (IPairDeskHost) over the play
// table's score board and table control and the table's pending notice.
#pragma once

#include "PairDeskWait.h"

#include <functional>

class CPlayTable;

// Reads the board and control at each call; a missing one makes the call do nothing.
class CPairDeskHost : public IPairDeskHost {
public:
    // showPendingNotice: closes the table's pending notice and shows this one in its place.
    using PendingNotice = std::function<void(const char* text, int milliseconds)>;
    CPairDeskHost(CPlayTable& table, PendingNotice showPendingNotice)
        : m_table(table), m_showPendingNotice(std::move(showPendingNotice)) {}

    // The board's play state: 0 the hand is over, any other it is being played.
    void ShowPlayState(int state) override;
    void ShowWaitingNotice(const char* text, int milliseconds) override;
    void StartTableDeal() override;

private:
    CPlayTable& m_table;
    PendingNotice m_showPendingNotice;
};
