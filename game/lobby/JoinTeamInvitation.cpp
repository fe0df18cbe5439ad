// CJoinTeamInvitation: pending and open questions.
#include "JoinTeamInvitation.h"

// Tracks pending and open separately: Accept clears only the open flag, so Begin keeps refusing,
// with the old join id held, until ClearPending.
bool CJoinTeamInvitation::Begin(int32_t joinId) {
    if (m_bPending) return false;
    m_bPending = true;
    m_bOpen = true;
    m_nJoinId = joinId;
    return true;
}

bool CJoinTeamInvitation::Accept(int32_t joinId) {
    if (!m_bOpen || joinId != m_nJoinId) return false;
    m_bOpen = false;
    return true;
}

std::string JoinTeamQuestionText(const std::string& userName) {
    return userName + " 邀请你加入他的团队，你同意吗？";
}
