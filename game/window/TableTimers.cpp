// CTableTimers: arming and killing the table window's timers.
#include "TableTimers.h"

void CTableTimers::SetTimer(unsigned id, unsigned period) {
    if (m_window == nullptr) return;
    ::SetTimer(m_window, id, Period(id, period), nullptr);
}

void CTableTimers::KillTimer(unsigned id) {
    if (m_window != nullptr) ::KillTimer(m_window, id);
}
