// CExitTimerDialog: the answer first, then the timer dialog's own OK or Cancel.
#include "ExitTimerDialog.h"

#include "TableLeave.h"

CExitTimerDialog::CExitTimerDialog(CTableLeave* leave, bool noticeOnly, uint32_t requesterId,
                                   HWND parent)
    : CAnswerTimerDialog(parent),
      m_pLeave(leave),
      m_bNoticeOnly(noticeOnly ? 1 : 0),
      m_nRequesterId(requesterId) {}

void CExitTimerDialog::Answer(bool refuse) {
    if (m_bAnswered) return;
    // Set before the send, so that a second OK or Cancel arriving during it finds the question
    // answered. A notice is marked too, though it sends nothing.
    m_bAnswered = true;
    if (m_bNoticeOnly || m_pLeave == nullptr) return;
    m_pLeave->AnswerExitRequest(m_nRequesterId, refuse);
}

void CExitTimerDialog::OnOK() {
    Answer(false);
    CTimerDialog::OnOK();
}

void CExitTimerDialog::OnCancel() {
    // The time-out also arrives here, through CAnswerTimerDialog::OnTimer, and so refuses.
    Answer(true);
    CTimerDialog::OnCancel();
}
