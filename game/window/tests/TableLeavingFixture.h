// The leaving cases' fixture: the leave dialog over the running table with one of its buttons
// pressed, the row's argument from session_e2e.py, and the table's end as the user sees it.
#pragma once

#include <winsock2.h>  // before any header that brings in windows.h

#include "GameCloseDialog.h"
#include "LeaveDialogIds.h"
#include "PlayTableSessionFixture.h"
#include "TableLeaveActions.h"

// The row's argument for the case (TARVEK_TEST_ARG).
inline std::string CaseArgument() { return EnvironmentText("TARVEK_TEST_ARG"); }

// Presses a button of a modal dialog as soon as the dialog is visible (a thread timer: the
// dialog's modal loop holds the test's thread), by BM_CLICK, which a disabled button ignores.
class CPressWhenShown {
public:
    CPressWhenShown(const CWindow& dialog, int buttonId) : m_dialog(dialog), m_buttonId(buttonId) {
        s_current = this;
        m_timer = SetTimer(nullptr, 0, 50, &CPressWhenShown::OnTick);
    }
    ~CPressWhenShown() {
        KillTimer(nullptr, m_timer);
        s_current = nullptr;
    }
    CPressWhenShown(const CPressWhenShown&) = delete;
    CPressWhenShown& operator=(const CPressWhenShown&) = delete;

    bool WasPressed() const { return m_bPressed; }
    bool WasEnabled() const { return m_bEnabled; }

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
        CPressWhenShown* self = s_current;
        if (self == nullptr || self->m_bPressed) return;
        const HWND dialog = self->m_dialog.GetHwnd();
        if (dialog == nullptr || !IsWindowVisible(dialog)) return;
        self->m_bPressed = true;
        const HWND button = GetDlgItem(dialog, self->m_buttonId);
        self->m_bEnabled = button != nullptr && IsWindowEnabled(button);
        SendMessageA(button, BM_CLICK, 0, 0);
        // A button that did nothing leaves the dialog open: end it, so the test goes on.
        if (IsWindow(dialog) && IsWindowVisible(dialog))
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

    static inline CPressWhenShown* s_current = nullptr;
    const CWindow& m_dialog;
    int m_buttonId;
    UINT_PTR m_timer = 0;
    bool m_bPressed = false;
    bool m_bEnabled = false;
};

class TableLeaving : public PlayTableSession {
protected:
    // The leave dialog over the running table, as the main frame's close runs it, with one of
    // its buttons pressed as soon as it shows (the inner question's time-out shortened to
    // questionTimeOutMs, 0: the shipped one). Returns its close flag.
    int RunLeaveDialog(int buttonId, int questionTimeOutMs = 0) {
        CGameCloseDialog dialog(m_main.GetHwnd());
        dialog.SetImageFolder(Driver()->GetImageFolder());
        CTableLeaveActions actions(*Driver(), false, dialog.GetImageFolder());
        actions.SetQuestionTimeOut(questionTimeOutMs);
        dialog.SetLeaveTable(&actions);
        CPressWhenShown press(dialog, buttonId);
        dialog.DoModal();
        EXPECT_TRUE(press.WasPressed());
        EXPECT_TRUE(press.WasEnabled()) << "button " << buttonId;
        return dialog.GetCloseFlag();
    }
    // The leave dialog's button the row names ("force" or "request") closes it with the close
    // flag: leaving at once, the main window closed once, and nothing more goes out, not even a
    // keep-alive (the server's side checks that).
    void LeaveByTheRowsButton() {
        const int button = CaseArgument() == "request" ? IDC_REQUEST_EXIT : IDC_FORCE_EXIT;
        EXPECT_EQ(RunLeaveDialog(button), 1);
        EXPECT_TRUE(Driver()->IsLeaving());
        ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests == 1; }, 3000));
        PumpFor(2500);  // keep-alives would go every second
        EXPECT_EQ(m_main.m_closeRequests, 1);
        EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 0);
    }
    // The table's end: its message shown and confirmed (the watcher presses OK), which closes
    // the main window; leaving, and no reconnection afterwards.
    void ExpectTableEndedWith(const std::string& text) {
        ASSERT_TRUE(PumpMessagesUntil([&] { return m_main.m_closeRequests > 0; }, 10000))
            << "seen: " << m_watcher.SeenTexts().size();
        EXPECT_EQ(m_watcher.Seen(text), 1);
        EXPECT_TRUE(Driver()->IsLeaving());
        PumpFor(4000);  // longer than the receive watchdog's test period
        EXPECT_EQ(Driver()->GetStartResultCount(), 1);
        EXPECT_EQ(m_watcher.Seen(kTextReconnecting), 0);
        EXPECT_EQ(m_main.m_closeRequests, 1);
    }
};
