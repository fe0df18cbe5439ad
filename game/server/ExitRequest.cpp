// CVelmotApp's close rules: the one path of the main frame's close and the table's exit request,
// from the decision to the refused-exit notice or the leave dialog.
#include "VelmotApp.h"

#include "ExitRules.h"
#include "GameCloseDialog.h"
#include "MainFrame.h"
#include "OrvPokeVelmotImp.h"
#include "TableLeaveActions.h"
#include "TableWnd.h"

namespace {

// The refused forced exit's notice closes by itself, as a notice does by default.
constexpr int kForcedExitRefusedNoticeMs = 3000;

// In the table window's dialog colours and images, with its text as window text like every
// notice of the table.
void ShowForcedExitRefused(COrvPokeVelmotImp* driver) {
    CTableNotices* notices = driver != nullptr ? driver->GetNotices() : nullptr;
    if (notices == nullptr) {
        OutputDebugStringA("TarvekGame: forced exit refused; no table to show the notice\n");
        return;
    }
    notices->ShowTimedNotice(kForcedExitRefusedText, kForcedExitRefusedNoticeMs);
}

}  // namespace

COrvPokeVelmotImp* CVelmotApp::GetTableDriver() const {
    const CTableWnd* table = m_pMainFrame ? m_pMainFrame->GetTableWnd() : nullptr;
    return table != nullptr ? table->GetTableDriver() : nullptr;
}

bool CVelmotApp::RunExitRules(bool frameClose) {
    COrvPokeVelmotImp* driver = GetTableDriver();
    CExitState state;
    state.startupFailed = frameClose && m_bStartupFailed != 0;
    state.reviewMode = m_bReviewMode != 0;
    state.me = m_pMe;
    if (driver != nullptr) {
        // The table's own flags: the same ones the leave dialog and the messages it sends read.
        state.countedPlayer = driver->IsCountedPlayer();
        state.leaving = driver->IsLeaving();
        state.reconnecting = driver->IsReconnecting();
        state.inHand = driver->IsInHand();
    }
    switch (DecideExit(state)) {
        case EExitDecision::CloseNow:
            return true;
        case EExitDecision::RefuseForcedExit:
            PlaySkinWave("IDW_FAIL");
            ShowForcedExitRefused(driver);
            return false;
        case EExitDecision::AskLeaveDialog:
            break;
    }
    // Without a table there is nobody to tell: leaving is closing.
    if (driver == nullptr) return true;
    CGameCloseDialog dialog(GetMainFrameWindow());
    dialog.SetImageFolder(driver->GetImageFolder());
    CTableLeaveActions actions(*driver, m_bReviewMode != 0, dialog.GetImageFolder());
    dialog.SetLeaveTable(&actions);
    dialog.DoModal();
    // A nested loop may have ended the table meanwhile (its message dialog closes the window).
    if (GetTableDriver() != driver) return false;
    return dialog.GetCloseFlag() != 0;
}
