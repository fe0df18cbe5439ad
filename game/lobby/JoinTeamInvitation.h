// CJoinTeamInvitation: the rules of the lobby's team invitations (Join_Team) and their answers.
#pragma once

#include <cstdint>
#include <string>

// One question at a time: a new invitation is shown only when none is pending; the pending
// state lasts until the main frame's one-minute join timer clears it. Only the question on
// screen can be accepted, once, and only with its own join id (a stray WM_JOINTEAM_AGREE from
// elsewhere reports nothing to the lobby).
class CJoinTeamInvitation {
public:
    // Join_Team: true when the question is to be shown now (it is then pending and open).
    bool Begin(int32_t joinId);
    // The main frame's join timer.
    void ClearPending() { m_bPending = false; }
    bool IsPending() const { return m_bPending; }
    // The question's OK: true, once, when joinId is the open question's; AgreeOrNot follows.
    bool Accept(int32_t joinId);
    // The question went without an OK (refused, timed out, destroyed).
    void CloseQuestion() { m_bOpen = false; }
    bool IsOpen() const { return m_bOpen; }
    int32_t GetJoinId() const { return m_nJoinId; }

private:
    bool m_bPending = false;
    bool m_bOpen = false;
    int32_t m_nJoinId = 0;
};

// The question's text for the inviting user's name.
std::string JoinTeamQuestionText(const std::string& userName);

// Milliseconds the question stays on screen; the main frame's join timer (id 220) and its period.
constexpr int kJoinTeamQuestionTimeOut = 5000;
constexpr unsigned kJoinTeamTimerId = 220;
constexpr unsigned kJoinTeamTimerPeriod = 60000;
