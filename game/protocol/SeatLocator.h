// CSeatLocator: converts between the server's seat numbers and the controls' locations (loc).
#pragma once

#include <vector>

class IInvalidValueNotice;
struct CPersonRecord;

// Location 0 is the local player (for a watcher, the watched seat), 1 to 3 the occupied seats
// after it in increasing seat order, wrapping at the seat count; -1 none. The table driver makes
// one over its current state for each conversion (cheap: it holds references only).
class CSeatLocator {
public:
    // seatNum: seats per table (g_nSeatNum); mySeat: the seat of my own record (GetMySeat);
    // persons: everybody at the table, players and watchers (GetPersons; null entries skipped).
    CSeatLocator(short seatNum, short mySeat, const std::vector<CPersonRecord*>& persons,
                 IInvalidValueNotice& notice);

    // The seat of a location, -1 when there is none. A location outside 0 to seatNum - 1 is
    // reported (kLocation) and gives -1. Locations beyond the other seated players come round
    // to my own seat and then to the others again.
    short GetSeatNoFromLoc(short loc) const;
    // The location of a seat: 0 for my own seat, otherwise its rank among the seats after mine
    // that some person at the table holds. A seat that is not at the table gives -1.
    short GetLocFromSeatNo(short seat) const;

private:
    bool IsSeatOnTable(short seat) const;
    bool IsSeatPlayed(short seat) const;
    bool IsSeatHeld(short seat) const;

    short m_nSeatNum;
    short m_nMySeat;
    const std::vector<CPersonRecord*>& m_persons;
    IInvalidValueNotice& m_notice;
};
