// The leave dialog's rules and their one action path.
#include "LeaveDecision.h"

#include "LeaveTexts.h"

// Maps the table's state and the pressed button to one step, which RunLeaveButton then carries
// out. The tests run in order, and the button matters only for a counted player in a started hand
// outside review mode. Every path that closes also posts the close of the main window.
ELeaveStep DecideLeave(const CLeaveState& state, ELeaveButton button) {
    if (state.m_bReviewMode) return ELeaveStep::kClose;
    if (!state.m_bCountedPlayer) return ELeaveStep::kLeave;
    if (!state.m_bGameStarted) return ELeaveStep::kQuitBeforeStart;
    if (!state.m_bInHand) return ELeaveStep::kLeave;
    return button == ELeaveButton::kForceExit ? ELeaveStep::kAskForceExit
                                              : ELeaveStep::kAskExitRequest;
}

bool RunLeaveButton(const CLeaveState& state, ELeaveButton button, ILeaveActions& actions) {
    bool close = false;
    switch (DecideLeave(state, button)) {
        case ELeaveStep::kClose:
            close = true;
            break;
        case ELeaveStep::kLeave:
            actions.Leave(false);
            actions.SetLeaving();
            close = true;
            break;
        case ELeaveStep::kQuitBeforeStart:
            actions.QuitBeforeStart();
            actions.SetLeaving();
            close = true;
            break;
        case ELeaveStep::kAskForceExit:
            // Cancel or a time-out leaves close false, so nothing is sent and the user stays at
            // the table.
            if (actions.Ask(kTextForceExitQuestion, kLeaveQuestionMs)) {
                actions.Leave(true);
                actions.SetLeaving();
                close = true;
            }
            break;
        case ELeaveStep::kAskExitRequest:
            // The user stays until the others answer.
            if (actions.Ask(kTextRequestExitQuestion, kLeaveQuestionMs)) actions.SendExitRequest();
            break;
    }
    // One place posts the close, so a step added above only has to set the flag.
    if (close) actions.PostCloseMainWindow();
    return close;
}

bool IsInCloseBox(int clientWidth, int x, int y) {
    // The ranges are half open: with a client width of 800, x runs from 760 to 789 and y from 10
    // to 39.
    return x >= clientWidth - 40 && x < clientWidth - 10 && y >= 10 && y < 40;
}
