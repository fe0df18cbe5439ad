// CTurnClock: the seats' clock counts. The local player's count-down (the full count N, halved
// after a time-out, one tick in auto-send mode) and the other seats' count-up to 299.
#pragma once

#include "TableIds.h"

#include <cstdint>

class CTurnClock {
public:
    CTurnClock();

    // A period or count of 0 or less keeps the previous one. Restores the full count.
    void SetTimerOut(int32_t periodMs, int32_t count);
    int32_t Period() const { return m_nPeriod; }
    int32_t FullCount() const { return m_nFullCount; }

    // A new hand, a sent play, new settings: the next turn has the full count again.
    void RestoreFull();
    void MarkTimedOut() { m_bTimedOut = true; }
    bool IsTimedOut() const { return m_bTimedOut; }
    int16_t CurrentCount() const { return m_nCurrent; }

    // The local turn's count: 1 in auto-send mode; after a time-out half the previous count
    // while that is more than 10, else min(N, 5); otherwise N.
    int16_t StartLocalTurn(bool autoSend);

    struct STick {
        int16_t shown = -1;    // the count the clock shows at this tick
        bool ping = false;     // the local warning sound plays
        bool expired = false;  // local: time is up; another seat: its clock stops
    };
    STick TickLocal();
    void StartOther(int16_t seat);
    STick TickOther(int16_t seat);

    int16_t Count(int16_t seat) const;

private:
    int32_t m_nPeriod = kDefaultClockPeriodMs;
    int32_t m_nFullCount = kDefaultFullCount;
    int16_t m_nCurrent = kDefaultFullCount;
    bool m_bTimedOut = false;
    int16_t m_counts[kMaxSeats];
};
