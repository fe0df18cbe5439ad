// The close rules of the table: what a close request of the main frame or the table control's
// exit request leads to.
#pragma once

#include "PersonRecord.h"

enum class EExitDecision {
    CloseNow,          // the frame closes at once
    RefuseForcedExit,  // "IDW_FAIL" and the notice; the frame stays
    AskLeaveDialog,    // the leave dialog decides
};

struct CExitState {
    bool startupFailed = false;  // the frame's close only; the exit request ignores it
    bool reviewMode = false;
    bool leaving = false;  // the table driver is leaving the table
    bool reconnecting = false;
    bool inHand = false;  // a hand is running for me
    bool countedPlayer = false;
    const CPersonRecord* me = nullptr;
};

EExitDecision DecideExit(const CExitState& state);

// The notice of a refused forced exit.
constexpr const char* kForcedExitRefusedText =
    "对不起,你被管理员禁止退出　或　强退次数过多,不允许强退";
