// CTableLeaveActions: the leave dialog's view of the running table: its state for the decision,
// the driver's leave operations, the inner question in the table's colours, the main window.
#pragma once

#include "LeaveDecision.h"

#include "Window.h"

#include <optional>
#include <string>

class COrvPokeVelmotImp;
class CTableWnd;

class CTableLeaveActions : public ILeaveTable {
public:
    // reviewMode: the application's. imageFolder: the leave dialog's, for the inner question.
    // The driver's table window is watched: the table may end inside the inner question's
    // nested loop (its message dialog closes the main window), and then nothing reaches the
    // driver any more.
    CTableLeaveActions(COrvPokeVelmotImp& driver, bool reviewMode, const std::string& imageFolder);

    // Test hook: the inner question's time-out instead of the shipped one (0 keeps it).
    void SetQuestionTimeOut(int milliseconds) { m_nQuestionTimeOutMs = milliseconds; }
    // False once the driver's table window has gone (or was never found).
    bool HasTable() const { return Driver() != nullptr; }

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
    // The driver while its table window still holds it, else null.
    COrvPokeVelmotImp* Driver() const;

    COrvPokeVelmotImp* m_pDriver;
    const CTableWnd* m_pTable;
    std::optional<CWindow::CLifeCheck> m_tableLife;  // none: no table window was found
    bool m_bReviewMode;
    std::string m_imageFolder;
    int m_nQuestionTimeOutMs = 0;
};
