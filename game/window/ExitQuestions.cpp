// CExitQuestions: creating, replacing and closing the exit question.
#include "ExitQuestions.h"

#include "ExitTimerDialog.h"
#include "TableNotices.h"

CExitQuestions::CExitQuestions(HWND parent, const CTableNotices& notices, CTableLeave& leave)
    : m_parent(parent), m_notices(notices), m_leave(leave) {}

CExitQuestions::~CExitQuestions() { CloseExitQuestion(); }

void CExitQuestions::OpenExitQuestion(const CExitQuestion& question) {
    CloseExitQuestion();
    auto dialog = std::make_unique<CExitTimerDialog>(&m_leave, question.m_bNoticeOnly,
                                                     question.m_nRequesterId, m_parent);
    m_notices.Dress(*dialog);
    dialog->SetTimeOut(question.m_nTimeOutMs);
    dialog->SetText(question.m_sText);
    if (question.m_bNoticeOnly)
        dialog->HideButtons();
    else
        dialog->ShowButtons();
    m_pQuestion = std::move(dialog);
    m_pQuestion->ShowModeless(m_parent);
    // The notices carry their text as their window text, so tools find them.
    if (m_pQuestion->GetHwnd() != nullptr)
        SetWindowTextA(m_pQuestion->GetHwnd(), question.m_sText.c_str());
}

void CExitQuestions::CloseExitQuestion() {
    if (!m_pQuestion) return;
    // Close answers nothing; the window goes with the object.
    m_pQuestion->Close();
    m_pQuestion.reset();
}
