// CTableLeaveActions: the leave dialog's decisions carried out on the table driver.
#include "TableLeaveActions.h"

#include "OrvPokeVelmotImp.h"
#include "TableWnd.h"

#include "Module.h"

namespace {

// The table window whose game manager owns the driver: the driver's parent.
const CTableWnd* TableOf(const COrvPokeVelmotImp& driver) {
    return dynamic_cast<const CTableWnd*>(CWindow::FromHandle(driver.GetParentWnd()));
}

std::optional<CWindow::CLifeCheck> LifeOf(const CTableWnd* table) {
    if (table == nullptr) return std::nullopt;
    return CWindow::CLifeCheck(*table);
}

}  // namespace

CTableLeaveActions::CTableLeaveActions(COrvPokeVelmotImp& driver, bool reviewMode,
                                       const std::string& imageFolder)
    : m_pDriver(&driver),
      m_pTable(TableOf(driver)),
      m_tableLife(LifeOf(m_pTable)),
      m_bReviewMode(reviewMode),
      m_imageFolder(imageFolder) {}

COrvPokeVelmotImp* CTableLeaveActions::Driver() const {
    // The window's end destroys its game manager, and the driver with it, before the window
    // object itself goes.
    if (!m_tableLife || !m_tableLife->IsAlive() || m_pTable->GetTableDriver() != m_pDriver)
        return nullptr;
    return m_pDriver;
}

CLeaveState CTableLeaveActions::GetLeaveState() {
    CLeaveState state;
    state.m_bReviewMode = m_bReviewMode;
    if (COrvPokeVelmotImp* driver = Driver()) {
        state.m_bCountedPlayer = driver->IsCountedPlayer();
        state.m_bGameStarted = driver->IsGameStarted();
        state.m_bInHand = driver->IsInHand();
    }
    return state;
}

bool CTableLeaveActions::CanRequestExit() {
    COrvPokeVelmotImp* driver = Driver();
    return driver != nullptr && driver->GetLeave().CanRequestExit();
}

void CTableLeaveActions::Leave(bool force) {
    if (COrvPokeVelmotImp* driver = Driver()) driver->GetLeave().Leave(force);
}

void CTableLeaveActions::QuitBeforeStart() {
    if (COrvPokeVelmotImp* driver = Driver()) driver->GetLeave().QuitBeforeStart();
}

void CTableLeaveActions::SendExitRequest() {
    if (COrvPokeVelmotImp* driver = Driver()) driver->GetLeave().SendExitRequest();
}

void CTableLeaveActions::SetLeaving() {
    COrvPokeVelmotImp* driver = Driver();
    if (COrvSessionDriver* session = driver != nullptr ? driver->GetSession() : nullptr)
        session->SetLeaving();
}

bool CTableLeaveActions::Ask(const char* text, int milliseconds) {
    // Without the table's notices there is no question: the user stays.
    COrvPokeVelmotImp* driver = Driver();
    CTableNotices* notices = driver != nullptr ? driver->GetNotices() : nullptr;
    const int timeOut = m_nQuestionTimeOutMs > 0 ? m_nQuestionTimeOutMs : milliseconds;
    return notices != nullptr && notices->AskQuestion(text, timeOut, m_imageFolder);
}

void CTableLeaveActions::PostCloseMainWindow() {
    if (const HWND main = GetMainWindow()) PostMessageA(main, WM_CLOSE, 0, 0);
}
