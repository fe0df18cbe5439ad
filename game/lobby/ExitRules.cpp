// The close rules.
#include "ExitRules.h"

// Picks the answer to a close request; the first match wins, so leaving closes even mid-hand with
// forced exit forbidden.
EExitDecision DecideExit(const CExitState& state) {
    if (state.startupFailed || state.reviewMode || state.leaving || state.reconnecting)
        return EExitDecision::CloseNow;
    if (state.inHand && state.countedPlayer && state.me != nullptr &&
        state.me->IsForceExitForbidden())
        return EExitDecision::RefuseForcedExit;
    return EExitDecision::AskLeaveDialog;
}
