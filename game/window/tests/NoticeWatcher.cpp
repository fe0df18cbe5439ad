// CNoticeWatcher: the thread timer that looks for the notices.
#include "NoticeWatcher.h"

#include <algorithm>

namespace {
CNoticeWatcher* g_watcher = nullptr;  // one per test; thread timers carry no context
}

// A timer without a window ticks through the message loop of the thread that made it, so the
// watcher must be created and destroyed on the thread whose notices it looks for, one watcher at a
// time.
CNoticeWatcher::CNoticeWatcher() {
    g_watcher = this;
    m_timer = SetTimer(nullptr, 0, 50, &CNoticeWatcher::OnTick);
}

CNoticeWatcher::~CNoticeWatcher() {
    if (m_timer != 0) KillTimer(nullptr, m_timer);
    g_watcher = nullptr;
}

void CALLBACK CNoticeWatcher::OnTick(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watcher != nullptr) g_watcher->Look();
}

BOOL CALLBACK CNoticeWatcher::OnWindow(HWND window, LPARAM self) {
    auto* watcher = reinterpret_cast<CNoticeWatcher*>(self);
    if (!IsWindowVisible(window)) return TRUE;
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    if (text[0] == '\0') return TRUE;
    watcher->m_nowVisible.push_back(window);
    // Compared with the previous look, so a notice visible through three looks is recorded once,
    // and one hidden for a whole look and shown again is recorded twice.
    const bool isNew = std::find(watcher->m_visible.begin(), watcher->m_visible.end(), window) ==
                       watcher->m_visible.end();
    if (isNew) watcher->m_seenTexts.emplace_back(text);
    const auto& ok = watcher->m_pressOk;
    // Runs at each look while the window stays visible, not just the first, and posts so that the
    // enumeration doesn't wait for the dialog to handle OK.
    if (std::find(ok.begin(), ok.end(), std::string(text)) != ok.end())
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return TRUE;
}

void CNoticeWatcher::Look() {
    m_nowVisible.clear();
    EnumThreadWindows(GetCurrentThreadId(), &CNoticeWatcher::OnWindow,
                      reinterpret_cast<LPARAM>(this));
    // Replaced only after the enumeration, because OnWindow still needs the previous look's list.
    m_visible = m_nowVisible;
}

int CNoticeWatcher::Seen(const std::string& text) const {
    return static_cast<int>(std::count(m_seenTexts.begin(), m_seenTexts.end(), text));
}

bool CNoticeWatcher::IsShowing(const std::string& text) const {
    for (HWND window : m_visible) {
        char buffer[256] = {};
        GetWindowTextA(window, buffer, sizeof buffer);
        // The list can be up to a tick old, so visibility and text are read afresh.
        if (IsWindowVisible(window) && text == buffer) return true;
    }
    return false;
}
