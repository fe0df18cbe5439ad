// The shutdown monitor thread of the local server.
#include "ShutdownMonitor.h"

#include "ServerModule.h"

// Ends the main thread's message loop once the module's lock count is zero and a second has passed
// without another fall to zero. StartMonitor hooks the lock count, Unlocked wakes the thread, and
// MonitorShutdown decides when to post WM_QUIT. Stop unhooks first, then joins the thread, and
// closes the events last because the thread waits on them.
CShutdownMonitor::~CShutdownMonitor() { Stop(); }

bool CShutdownMonitor::StartMonitor(DWORD mainThreadId) {
    m_mainThreadId = mainThreadId;
    m_event.Reset(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    // Manual reset: once set it stays set, so whichever of the two waits comes next sees it.
    m_stopEvent.Reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!m_event || !m_stopEvent) return false;
    g_module.SetUnlockedHandler([this] { Unlocked(); });
    DWORD threadId = 0;
    m_thread.Reset(CreateThread(nullptr, 0, &CShutdownMonitor::ThreadProc, this, 0, &threadId));
    return static_cast<bool>(m_thread);
}

void CShutdownMonitor::Unlocked() {
    InterlockedExchange(&m_activity, 1);
    if (m_event) SetEvent(m_event.Get());
}

void CShutdownMonitor::Stop() {
    g_module.SetUnlockedHandler(nullptr);
    if (m_thread) {
        SetEvent(m_stopEvent.Get());
        WaitForSingleObject(m_thread.Get(), INFINITE);
        m_thread.Reset();
    }
    m_event.Reset();
    m_stopEvent.Reset();
}

DWORD WINAPI CShutdownMonitor::ThreadProc(void* self) {
    static_cast<CShutdownMonitor*>(self)->MonitorShutdown();
    return 0;
}

void CShutdownMonitor::MonitorShutdown() {
    // The stop event only lets the process's end join the thread; it is no part of the rule.
    const HANDLE waitFor[] = {m_event.Get(), m_stopEvent.Get()};
    for (;;) {
        if (WaitForMultipleObjects(2, waitFor, FALSE, INFINITE) != WAIT_OBJECT_0) return;
        DWORD result;
        do {
            InterlockedExchange(&m_activity, 0);
            result = WaitForMultipleObjects(2, waitFor, FALSE, kQuietMilliseconds);
            if (result == WAIT_OBJECT_0 + 1) return;
        } while (result == WAIT_OBJECT_0);
        // A lock taken during the quiet second sets no event, so the count is checked too; if it
        // is held, the thread waits for the next fall to zero.
        if (InterlockedCompareExchange(&m_activity, 0, 0) == 0 && g_module.LockCount() == 0) break;
    }
    PostThreadMessageA(m_mainThreadId, WM_QUIT, 0, 0);
}
