// CNoticeWatcher: finds the table's notices on screen by their window text while the test's
// thread runs any message loop, modal ones included (a thread timer looks every 50 ms), records
// them and answers them with OK when asked to.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CNoticeWatcher {
public:
    CNoticeWatcher();
    ~CNoticeWatcher();
    CNoticeWatcher(const CNoticeWatcher&) = delete;
    CNoticeWatcher& operator=(const CNoticeWatcher&) = delete;

    // Windows with this text get OK (IDOK) as soon as they are seen.
    void PressOkOn(const std::string& text) { m_pressOk.push_back(text); }
    // How many times a visible window with this text has appeared.
    int Seen(const std::string& text) const;
    bool IsShowing(const std::string& text) const;
    // Every text seen, in order of appearance.
    const std::vector<std::string>& SeenTexts() const { return m_seenTexts; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK OnWindow(HWND window, LPARAM self);
    void Look();

    UINT_PTR m_timer = 0;
    std::vector<std::string> m_pressOk;
    std::vector<std::string> m_seenTexts;
    std::vector<HWND> m_visible;  // seen and still visible at the last look
    std::vector<HWND> m_nowVisible;
};
