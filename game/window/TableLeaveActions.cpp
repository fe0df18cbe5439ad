// CTableLeaveActions: the leave dialog's decisions carried out on the table driver.
#include "TableLeaveActions.h"

#include "OrvPokeVelmotImp.h"
#include "TimerDialog.h"

#include "Module.h"

namespace {

// The question carries its text as its window text, like the table's notices.
class CTitledQuestion : public CTimerDialog {
public:
    using CTimerDialog::CTimerDialog;

protected:
    BOOL OnInitDialog() override {
        const BOOL result = CTimerDialog::OnInitDialog();
        SetWindowTextA(m_hWnd, GetText().c_str());
        return result;
    }
};

}  // namespace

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
    CTitledQuestion question(nullptr);
    if (const CTableNotices* notices = m_driver.GetNotices()) {
        const CDialogColors& colours = notices->GetDialogColors();
        question.SetColors(colours.m_colour1, colours.m_colour2, colours.m_textColour);
    }
    question.SetImageFolder(m_imageFolder);
    question.SetTimeOut(milliseconds);
    question.SetText(text);
    question.ShowButtons();
    question.DoModal();
    return question.IsAccepted() != FALSE;
}

void CTableLeaveActions::PostCloseMainWindow() {
    if (const HWND main = GetMainWindow()) PostMessageA(main, WM_CLOSE, 0, 0);
}
