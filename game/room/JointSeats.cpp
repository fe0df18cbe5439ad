// CJointSeats: the seat-number conversions of double tables.
#include "JointSeats.h"

// Converts seat and desk numbers between a single desk and its double-table pair. With four seats,
// desk 5 seat 2 becomes joint seat 6 at real desk 2, and GetDeskSeatNo turns 6 back into 2.
short CJointSeats::GetJointSeatNo(short desk, short seat) const {
    if (desk < 0 || seat < 0) return -1;
    if (m_bDoubleTable && desk % 2 == 1) return static_cast<short>(seat + m_nSeatNum);
    return seat;
}

short CJointSeats::GetRealDeskNo(short desk, short seat) const {
    if (desk < 0 || seat < 0) return -1;
    return m_bDoubleTable ? static_cast<short>(desk / 2) : desk;
}

short CJointSeats::GetDeskSeatNo(short desk, short jointSeat) const {
    if (desk < 0 || jointSeat < 0) return -1;
    // The desk is checked for its sign only; the joint number alone tells which half it belongs
    // to.
    if (m_bDoubleTable && jointSeat >= m_nSeatNum)
        return static_cast<short>(jointSeat - m_nSeatNum);
    return jointSeat;
}

short GetPairFirstDesk(short desk) { return desk % 2 != 0 ? static_cast<short>(desk - 1) : desk; }

short GetPairSecondDesk(short desk) { return desk % 2 == 0 ? static_cast<short>(desk + 1) : desk; }
