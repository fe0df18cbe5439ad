// CTableTimers: the session's timers (ITableTimers) as window timers of the table window.
#pragma once

#include "SessionTransport.h"

#include <windows.h>

#include <functional>

// Gives the period a timer is actually armed with. Tests install one to run the session's
// 30- and 45-second periods faster; the program installs one only when a test names periods in
// its environment (TimerPeriodOverrides.h), so an installation keeps the shipped periods.
using CTimerPeriodHook = std::function<unsigned(unsigned id, unsigned period)>;

class CTableTimers : public ITableTimers {
public:
    CTableTimers() = default;
    virtual ~CTableTimers() = default;

    void SetWindow(HWND window) { m_window = window; }
    void SetPeriodHook(CTimerPeriodHook hook) { m_hook = std::move(hook); }
    // The period the hook gives id (period itself without a hook).
    unsigned Period(unsigned id, unsigned period) const {
        return m_hook ? m_hook(id, period) : period;
    }

    // Setting a running timer restarts it with the new period.
    void SetTimer(unsigned id, unsigned period) override;
    void KillTimer(unsigned id) override;

private:
    HWND m_window = nullptr;
    CTimerPeriodHook m_hook;
};
