// CTimerDialog: a borderless notice (no buttons) or question (同意 / 不同意) that closes itself
// after a time-out and counts the seconds in front of its text; modal or modeless.
#pragma once

#include "ImageButton.h"
#include "NoticeDialog.h"
#include "NoticeLayout.h"

#include <cstdint>

class CTimerDialog : public CNoticeDialog {
public:
    explicit CTimerDialog(HWND parent = nullptr);
    ~CTimerDialog() override;

    // Milliseconds until the dialog closes itself; takes effect when the window is laid out.
    void SetTimeOut(int milliseconds) { m_nTimeOut = milliseconds; }
    int GetTimeOut() const { return m_nTimeOut; }
    void HideButtons() { m_bNoticeMode = TRUE; }
    void ShowButtons() { m_bNoticeMode = FALSE; }
    bool IsNoticeMode() const { return m_bNoticeMode != FALSE; }
    // Creates (once per object) and shows the dialog modeless, topmost, centred on centreOn's
    // client area or, without one, on the screen. Nothing is shown when it cannot be created.
    void ShowModeless(HWND centreOn);
    // Ends the dialog without an answer.
    void Close();

    // After the dialog ended: accepted = OK or Enter on 同意, cancelled = 不同意, Esc or Enter
    // (不同意 is the default button); neither = the time-out or Close.
    BOOL IsAccepted() const { return m_answer.IsAccepted(); }
    BOOL IsCancelled() const { return m_answer.IsCancelled(); }
    int16_t GetElapsed() const { return m_nElapsed; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT OnEraseBkgnd(HDC dc) override;

    void KillDialogTimers();

    CNoticeAnswer m_answer;
    int16_t m_nElapsed = 0;
    CImageButton m_okButton;      // item 1
    CImageButton m_cancelButton;  // item 2

private:
    void AttachButtons(bool show);
    void ShowAndPlaceButtons(const STimerDialogLayout& layout);
    void HideButtonItems();

    int m_nTimeOut = 3000;
    BOOL m_bNoticeMode = TRUE;
};
