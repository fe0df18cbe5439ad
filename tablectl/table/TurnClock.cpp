// The seats' clock counts.
#include "TurnClock.h"

#include <algorithm>
#include <iterator>

// Keeps one count per seat, -1 until that seat's clock first starts. Seat 0 counts down and the
// others up; each tick returns the count to show and whether the clock has expired, and stopping
// it is left to the caller.
CTurnClock::CTurnClock() { std::fill(std::begin(m_counts), std::end(m_counts), int16_t{-1}); }

void CTurnClock::SetTimerOut(int32_t periodMs, int32_t count) {
    if (periodMs > 0) m_nPeriod = periodMs;
    // Capped so that the later casts to int16_t keep the value.
    if (count > 0) m_nFullCount = std::min<int32_t>(count, INT16_MAX);
    RestoreFull();
}

void CTurnClock::RestoreFull() {
    m_bTimedOut = false;
    m_nCurrent = static_cast<int16_t>(m_nFullCount);
}

int16_t CTurnClock::StartLocalTurn(bool autoSend) {
    int16_t count = static_cast<int16_t>(m_nFullCount);
    if (autoSend) {
        count = 1;
    } else if (m_bTimedOut) {
        // Repeated time-outs shorten the turn: a full count of 30 gives 15, then 7, then 5, until
        // RestoreFull.
        m_nCurrent = m_nCurrent > 10 ? static_cast<int16_t>(m_nCurrent / 2)
                                     : static_cast<int16_t>(std::min<int32_t>(m_nFullCount, 5));
        count = m_nCurrent;
    }
    m_counts[0] = count;
    return count;
}

CTurnClock::STick CTurnClock::TickLocal() {
    STick tick;
    tick.shown = m_counts[0];
    // Shown is taken before the decrement, so a count of 1 is shown and expires in the same tick.
    --m_counts[0];
    if (m_counts[0] == kPingCount)
        tick.ping = true;
    else if (m_counts[0] <= 0)
        tick.expired = true;
    return tick;
}

void CTurnClock::StartOther(int16_t seat) {
    if (seat > 0 && seat < kMaxSeats) m_counts[seat] = 0;
}

CTurnClock::STick CTurnClock::TickOther(int16_t seat) {
    STick tick;
    if (seat <= 0 || seat >= kMaxSeats) return tick;
    tick.shown = m_counts[seat];
    ++m_counts[seat];
    tick.expired = m_counts[seat] >= kOtherClockLimit;
    return tick;
}

int16_t CTurnClock::Count(int16_t seat) const {
    return seat >= 0 && seat < kMaxSeats ? m_counts[seat] : int16_t{-1};
}
