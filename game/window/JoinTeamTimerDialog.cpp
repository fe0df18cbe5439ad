// CJoinTeamTimerDialog: OK reports the join id; the time-out ends as a refusal.
#include "JoinTeamTimerDialog.h"

CJoinTeamTimerDialog::CJoinTeamTimerDialog(int32_t joinId, HWND notifyWindow)
    : CAnswerTimerDialog(notifyWindow), m_notifyWindow(notifyWindow), m_nJoinId(joinId) {}

void CJoinTeamTimerDialog::OnOK() {
    KillDialogTimers();
    if (m_notifyWindow) {
        m_bAnswering = true;
        SendMessageA(m_notifyWindow, WM_JOINTEAM_AGREE, static_cast<WPARAM>(m_nJoinId), 0);
        m_bAnswering = false;
    }
    CTimerDialog::OnOK();
}
