// Seat and location arithmetic of the table driver.
#include "SeatLocator.h"

#include "InvalidValueNotice.h"
#include "PersonRecord.h"

CSeatLocator::CSeatLocator(short seatNum, short mySeat, const std::vector<CPersonRecord*>& persons,
                           IInvalidValueNotice& notice)
    : m_nSeatNum(seatNum), m_nMySeat(mySeat), m_persons(persons), m_notice(notice) {}

bool CSeatLocator::IsSeatOnTable(short seat) const { return seat >= 0 && seat < m_nSeatNum; }

// A seat that a seated player (status 4) holds.
bool CSeatLocator::IsSeatPlayed(short seat) const {
    for (const CPersonRecord* person : m_persons) {
        if (person != nullptr && person->seatno == seat && person->status == kStatusPlaying)
            return true;
    }
    return false;
}

// A seat that any person holds, player or watcher.
bool CSeatLocator::IsSeatHeld(short seat) const {
    for (const CPersonRecord* person : m_persons) {
        if (person != nullptr && person->seatno == seat) return true;
    }
    return false;
}

short CSeatLocator::GetSeatNoFromLoc(short loc) const {
    if (loc < 0 || loc >= m_nSeatNum) {
        m_notice.ShowInvalidValue(EInvalidValue::kLocation, loc);
        return -1;
    }
    // Rule: my own seat comes from my record (the server); one outside the table has no
    // locations, so the walk below never starts from it.
    if (!IsSeatOnTable(m_nMySeat)) return -1;
    if (loc == 0) return m_nMySeat;

    // Walk upward from my seat, wrapping; the k-th seated player met is location k. My own
    // seat counts too when the walk comes round to it.
    short seat = m_nMySeat;
    int counted = 0;
    int stepsSinceCounted = 0;
    while (stepsSinceCounted <= m_nSeatNum) {
        seat = static_cast<short>((seat + 1) % m_nSeatNum);
        ++stepsSinceCounted;
        if (IsSeatPlayed(seat)) {
            stepsSinceCounted = 0;
            if (++counted == loc) return seat;
        }
    }
    return -1;
}

short CSeatLocator::GetLocFromSeatNo(short seat) const {
    // Rule: a seat number outside the table, or any seat when my own seat is outside it, has no
    // location (-1): it never falls on the local player.
    if (!IsSeatOnTable(seat) || !IsSeatOnTable(m_nMySeat)) return -1;
    if (seat == m_nMySeat) return 0;

    short rank = 0;
    short walk = m_nMySeat;
    for (int step = 1; step < m_nSeatNum; ++step) {
        walk = static_cast<short>((walk + 1) % m_nSeatNum);
        if (IsSeatHeld(walk)) {
            ++rank;
            if (walk == seat) return rank;
        }
    }
    // Rule: a seat that no person holds is not at the table: -1, never a location of someone else.
    return -1;
}
