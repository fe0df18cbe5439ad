// CExitTimerDialog: the self-closing question shown when another player asks to leave, which
// answers the server once (3032); or, in its notice form, the notice that somebody refused.
#pragma once

#include "AnswerTimerDialog.h"

#include <cstdint>

class CTableLeave;

class CExitTimerDialog : public CAnswerTimerDialog {
public:
    // leave: the table's, which sends the answer (none: nothing is sent). noticeOnly: the refusal
    // notice, which answers nothing.
    CExitTimerDialog(CTableLeave* leave, bool noticeOnly, uint32_t requesterId, HWND parent);

    uint32_t GetRequesterId() const { return m_nRequesterId; }
    bool IsNoticeOnly() const { return m_bNoticeOnly != 0; }
    // The question has answered (or, as a notice, would have).
    bool HasAnswered() const { return m_bAnswered; }

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    // Once per question: 同意 agrees, 不同意, Esc and the time-out refuse. Close() by the owner
    // (a newer question, the table closing) answers nothing.
    void Answer(bool refuse);

    CTableLeave* m_pLeave;  // not owned
    int m_bNoticeOnly;
    uint32_t m_nRequesterId;
    bool m_bAnswered = false;
};
