// CAnswerTimerDialog: the time-out as a Cancel.
#include "AnswerTimerDialog.h"

#include "NoticeDialogIds.h"

void CAnswerTimerDialog::OnTimer(UINT_PTR id) {
    if (id != TIMER_DLG_TIMEOUT) {
        CTimerDialog::OnTimer(id);
        return;
    }
    KillDialogTimers();
    m_answer.OnTimeOut();
    OnCancel();
}
