// Seat numbers of a double table: the joint seat numbers the server uses for the two desks of a
// pair, and the real desk number of the pair. On a single table every number stays as it is.
#pragma once

struct CJointSeats {
    short m_nSeatNum = 4;         // g_nSeatNum
    bool m_bDoubleTable = false;  // g_bDoubleTable

    // -1 when desk or seat is negative; an odd desk of a double table numbers its seats after
    // the even desk's.
    short GetJointSeatNo(short desk, short seat) const;
    // -1 when desk or seat is negative; the pair's number on a double table.
    short GetRealDeskNo(short desk, short seat) const;
    // -1 when desk or joint seat is negative; the seat at its own desk.
    short GetDeskSeatNo(short desk, short jointSeat) const;
};

// The two desks of a double-table pair: an odd desk's partner is the even one below it.
short GetPairFirstDesk(short desk);
short GetPairSecondDesk(short desk);
