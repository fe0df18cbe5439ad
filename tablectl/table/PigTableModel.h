// CPigTableModel: the pig card table's state and decisions: phases, the local turn and its
// count-down, the send button's verdict, plays, the trick pause and filing, the review of
// earlier tricks, and what each control-window timer does. The Win32 table holds one and turns
// its ITableView calls into painting; the control fires what OnTimer returns.
#pragma once

#include "TableIds.h"
#include "TableOutputs.h"
#include "TrickLog.h"
#include "TurnClock.h"

#include <cstdint>

// What the control fires after a timer.
enum class ETableEvent {
    kNone,
    kTimeOut,     // TimeOut(0): the local time ran out in the play phase
    kExposeNone,  // Expose(0, 0): it ran out in the expose phase
    kClickStart,  // the auto-start timer: the control acts as if 开始 were clicked
};

// The send button's state for the host's verdict: disabled in auto-send mode, without the
// verdict or outside the local turn; else enabled for a player and unchanged for a watcher.
enum class ESendButton { kDisable, kEnable, kKeep };
ESendButton DecideSendButton(bool autoSend, bool allowed, bool myTurn, bool playMode);

class CPigTableModel {
public:
    CPigTableModel(ITableView& view, ITableTimers& timers);

    // Settings. Seat counts above 4 keep four seats, 0 or less none.
    void SetSeatCount(int16_t count);
    int16_t SeatCount() const { return m_nSeats; }
    void SetPlayMode(bool player) { m_bPlayMode = player; }
    bool IsPlayMode() const { return m_bPlayMode; }
    void SetAutoSend(bool on);
    bool IsAutoSend() const { return m_bAutoSend; }
    void SetReviewMode(bool on) { m_bReviewMode = on; }
    bool IsReviewMode() const { return m_bReviewMode; }
    void SetTimerOut(int32_t periodMs, int32_t count) { m_clock.SetTimerOut(periodMs, count); }

    // Hands, phases and turns.
    void StartOneHand();
    void StartExpose(int16_t loc);
    void StartChoice(int16_t loc);
    void StopChoice(int16_t loc);
    void StopAllChoices();
    void EnableSendButton(int16_t allowed);
    void SetTrickNo(int16_t trickNo);
    void ClearAllSend();

    // Plays and tricks.
    void SetRecvCards(int16_t loc, const CardList& cards, bool issend);
    void StartOneTrick(int16_t loc);
    void FileTrick(int16_t leader);
    void ReviewPrevTrick();
    void ReviewNextTrick();
    void ShowCurrentTrick();
    void ShowTrickAt(int16_t offset);

    // Click handlers' table part. 出牌: false when the click does nothing (watcher, auto-send,
    // no selection); otherwise the local clock stops and the next turn has the full count, and
    // the control fires SendCard. A right click sends only on a legal selection in the turn.
    bool OnSendClicked(bool hasSelection);
    bool RightClickSends(bool hasSelection) const;
    // 亮牌 and 不亮 act only for a player outside auto-send mode; the choice ends the clock.
    bool CanChooseExpose() const { return m_bPlayMode && !m_bAutoSend; }
    void OnExposeChosen();

    // Control-window timers; returns what the control fires.
    ETableEvent OnTimer(unsigned id);
    ETableEvent OnSeatTimer(unsigned id);

    int16_t Phase() const { return m_nPhase; }
    bool IsMyTurn() const { return m_bMyTurn; }
    bool IsSendAllowed() const { return m_bSendAllowed; }
    bool IsSendEnabled() const { return m_bSendEnabled; }
    const CTurnClock& Clock() const { return m_clock; }
    const CTrickLog& Tricks() const { return m_tricks; }

private:
    bool IsSeat(int loc) const { return loc >= 0 && loc < m_nSeats; }
    void SetSend(bool enabled);

    ITableView& m_view;
    ITableTimers& m_timers;
    CTurnClock m_clock;
    CTrickLog m_tricks;
    int16_t m_nSeats = kMaxSeats;
    int16_t m_nPhase = kPhaseNone;
    bool m_bPlayMode = true;
    bool m_bAutoSend = false;
    bool m_bReviewMode = false;
    bool m_bSendAllowed = false;
    bool m_bMyTurn = false;
    bool m_bSendEnabled = false;  // the state the model last gave the send button
};
