// CExitQuestions: the table window's one exit question at a time (CExitTimerDialog), dressed in
// the table's dialog colours and image folder and shown modeless over the table window.
#pragma once

#include "TableLeave.h"

#include <windows.h>

#include <memory>

class CExitTimerDialog;
class CTableNotices;

class CExitQuestions : public IExitQuestions {
public:
    // parent: the table window; notices: the table's (its colours and image folder); leave: sends
    // the answers. All outlive this object.
    CExitQuestions(HWND parent, const CTableNotices& notices, CTableLeave& leave);
    virtual ~CExitQuestions();
    CExitQuestions(const CExitQuestions&) = delete;
    CExitQuestions& operator=(const CExitQuestions&) = delete;

    CExitTimerDialog* GetOpenQuestion() const { return m_pQuestion.get(); }

    // IExitQuestions
    void OpenExitQuestion(const CExitQuestion& question) override;
    void CloseExitQuestion() override;

private:
    HWND m_parent;
    const CTableNotices& m_notices;
    CTableLeave& m_leave;
    std::unique_ptr<CExitTimerDialog> m_pQuestion;
};
