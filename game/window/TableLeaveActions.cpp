// CTableLeaveActions: the leave dialog's decisions carried out on the table driver.
#include "TableLeaveActions.h"

#include "OrvPokeVelmotImp.h"

#include "Module.h"

CTableLeaveActions::CTableLeaveActions(COrvPokeVelmotImp& driver, bool reviewMode,
                                       const std::string& imageFolder)
    : m_driver(driver), m_bReviewMode(reviewMode), m_imageFolder(imageFolder) {}

CLeaveState CTableLeaveActions::GetLeaveState() {
    CLeaveState state;
    state.m_bReviewMode = m_bReviewMode;
    state.m_bCountedPlayer = m_driver.IsCountedPlayer();
    state.m_bGameStarted = m_driver.IsGameStarted();
    state.m_bInHand = m_driver.IsInHand();
    return state;
}

bool CTableLeaveActions::CanRequestExit() { return m_driver.GetLeave().CanRequestExit(); }

void CTableLeaveActions::Leave(bool force) { m_driver.GetLeave().Leave(force); }

void CTableLeaveActions::QuitBeforeStart() { m_driver.GetLeave().QuitBeforeStart(); }

void CTableLeaveActions::SendExitRequest() { m_driver.GetLeave().SendExitRequest(); }

void CTableLeaveActions::SetLeaving() {
    if (COrvSessionDriver* session = m_driver.GetSession()) session->SetLeaving();
}

bool CTableLeaveActions::Ask(const char* text, int milliseconds) {
    // Without the table's notices there is no question: the user stays.
    CTableNotices* notices = m_driver.GetNotices();
    const int timeOut = m_nQuestionTimeOutMs > 0 ? m_nQuestionTimeOutMs : milliseconds;
    return notices != nullptr && notices->AskQuestion(text, timeOut, m_imageFolder);
}

void CTableLeaveActions::PostCloseMainWindow() {
    if (const HWND main = GetMainWindow()) PostMessageA(main, WM_CLOSE, 0, 0);
}
