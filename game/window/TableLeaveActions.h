// CTableLeaveActions: the leave dialog's view of the running table: its state for the decision,
// the driver's leave operations, the inner question in the table's colours, the main window.
#pragma once

#include "LeaveDecision.h"

#include <string>

class COrvPokeVelmotImp;

class CTableLeaveActions : public ILeaveTable {
public:
    // reviewMode: the application's. imageFolder: the leave dialog's, for the inner question.
    CTableLeaveActions(COrvPokeVelmotImp& driver, bool reviewMode, const std::string& imageFolder);

    // Test hook: the inner question's time-out instead of the shipped one (0 keeps it).
    void SetQuestionTimeOut(int milliseconds) { m_nQuestionTimeOutMs = milliseconds; }

    // ILeaveTable
    CLeaveState GetLeaveState() override;
    bool CanRequestExit() override;
    void Leave(bool force) override;
    void QuitBeforeStart() override;
    void SendExitRequest() override;
    void SetLeaving() override;
    bool Ask(const char* text, int milliseconds) override;
    void PostCloseMainWindow() override;

private:
    COrvPokeVelmotImp& m_driver;
    bool m_bReviewMode;
    std::string m_imageFolder;
    int m_nQuestionTimeOutMs = 0;
};
