// Shared pieces of the widgets' Windows-side tests: a folder of generated skin images, a main
// window that records what reaches it, a host dialog for buttons.
#pragma once

#include "Dialog.h"
#include "Window.h"

#include <functional>
#include <string>
#include <vector>

// Colours of the generated images.
constexpr COLORREF kBackgroundColour = RGB(0, 128, 0);  // dlg_bk.png
constexpr COLORREF kOkColour = RGB(200, 0, 0);          // ok.png
constexpr COLORREF kOffColour = RGB(0, 0, 200);         // off.png
constexpr COLORREF kHoverColour = RGB(240, 240, 0);     // hover.png

// A folder (with a GBK name) holding dlg_bk.png, ok.png, off.png and hover.png.
const std::string& SkinFolder();

// A visible top-level window set as the application's main window; it records WM_CLOSE
// instead of closing and runs the test's timer handler.
class CRecordingMainWindow : public CWindow {
public:
    CRecordingMainWindow();
    ~CRecordingMainWindow() override;
    int m_closeRequests = 0;
    std::function<void(UINT_PTR)> m_onTimer;

protected:
    void OnClose() override { ++m_closeRequests; }
    void OnTimer(UINT_PTR id) override {
        if (m_onTimer) m_onTimer(id);
    }
};

// A modeless dialog on the timer dialog's template (items 1 and 2 are owner-drawn buttons)
// that records commands instead of ending, plus a plain child window that can take the focus.
class CButtonHost : public CDialog {
public:
    CButtonHost();
    std::vector<UINT> m_commands;
    HWND m_focusTarget = nullptr;

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT id, UINT code, HWND control) override;
};
