// CJoinTeamTimerDialog: the self-closing question whether the user joins another player's team;
// its OK is reported to the notify window (the main frame) as WM_JOINTEAM_AGREE.
#pragma once

#include "JoinTeamMessage.h"
#include "AnswerTimerDialog.h"

#include <cstdint>

class CJoinTeamTimerDialog : public CAnswerTimerDialog {
public:
    CJoinTeamTimerDialog(int32_t joinId, HWND notifyWindow);

    int32_t GetJoinId() const { return m_nJoinId; }
    // True only while its own OK reports the acceptance: the notify window takes no other.
    bool IsAnswering() const { return m_bAnswering; }

protected:
    // Stops the time-out first: the report runs the lobby's handler, during which the time-out
    // must not end the question under it.
    void OnOK() override;

private:
    HWND m_notifyWindow;  // not owned
    int32_t m_nJoinId;
    bool m_bAnswering = false;
};
