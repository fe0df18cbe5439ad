// Tooltip controls and the answer to their text request (TTN_NEEDTEXT, ANSI or wide form).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

// Buffers that answer a tooltip's text request; they keep the text alive until the next request.
class CToolTipText {
public:
    // Answers a TTN_NEEDTEXTA or TTN_NEEDTEXTW request with ansiText (GBK), in the form in which
    // it arrived, with this binary's resource instance. false when header is no such request.
    bool Answer(NMHDR* header, const std::string& ansiText);

private:
    std::string m_ansi;
    std::wstring m_wide;
};

// An owned tooltip control.
class CToolTipCtrl {
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    // Creates the control owned by owner with extra styles (TTS_ALWAYSTIP ...); true on success.
    bool Create(HWND owner, DWORD style);
    void Destroy();
    HWND GetHwnd() const { return m_hWnd; }
    // Adds a tool of window with text by callback: the rectangle area with id, or, without a
    // rectangle, the whole window (the request then goes to the window itself).
    bool AddTool(HWND window, UINT_PTR id, const RECT* area);
    void Activate(bool active);
    // Hands a mouse message of window to the control.
    void RelayEvent(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND m_hWnd = nullptr;
};
