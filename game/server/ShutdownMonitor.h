// CShutdownMonitor: the local server's one other thread; it ends the message loop once the
// lobby has let go of every object and a second has passed quietly.
#pragma once

#include "Handles.h"

#include <windows.h>

class CShutdownMonitor {
public:
    CShutdownMonitor() = default;
    CShutdownMonitor(const CShutdownMonitor&) = delete;
    CShutdownMonitor& operator=(const CShutdownMonitor&) = delete;
    ~CShutdownMonitor();

    // Creates the auto-reset event and the thread; WM_QUIT goes to mainThreadId. Hooks the
    // module's lock count: each fall to zero calls Unlocked. false when it cannot start.
    bool StartMonitor(DWORD mainThreadId);
    // The lock count fell to zero (UI thread): records activity and wakes the thread.
    void Unlocked();
    // Waits for the thread at the process's end (it may still be waiting for the event).
    void Stop();

    static constexpr DWORD kQuietMilliseconds = 1000;

private:
    static DWORD WINAPI ThreadProc(void* self);
    // Waits for the event; while it fires again within a second keeps waiting; once a quiet
    // second passes with no activity and no lock, posts WM_QUIT and ends.
    void MonitorShutdown();

    CKernelHandle m_event;
    CKernelHandle m_stopEvent;
    CKernelHandle m_thread;
    DWORD m_mainThreadId = 0;
    volatile LONG m_activity = 0;
};
