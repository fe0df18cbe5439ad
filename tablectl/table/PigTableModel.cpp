// The pig card table's turns, plays, tricks, reviews and timers.
#include "PigTableModel.h"

// Runs the pig table's turns and drives the view and the timers, drawing nothing itself.
// StartOneTrick opens a trick, StartChoice gives a seat the turn and its clock, SetRecvCards takes
// in a play, and FileTrick clears the table after the pause and may start the leader's turn. Timer
// ids come in through OnTimer, which passes seat clocks and avatars to OnSeatTimer. The turn and
// the host's permission are separate flags, and sending needs both; with both set outside play
// mode, the send button is left as it is.
ESendButton DecideSendButton(bool autoSend, bool allowed, bool myTurn, bool playMode) {
    if (autoSend || !allowed || !myTurn) return ESendButton::kDisable;
    return playMode ? ESendButton::kEnable : ESendButton::kKeep;
}

CPigTableModel::CPigTableModel(ITableView& view, ITableTimers& timers)
    : m_view(view), m_timers(timers) {}

// The limit matters because loops up to m_nSeats index arrays of kMaxSeats, such as keepRow in
// FileTrick.
void CPigTableModel::SetSeatCount(int16_t count) {
    m_nSeats = count <= 0 ? 0 : count > kMaxSeats ? int16_t{kMaxSeats} : count;
}

// Keeps the flag and the button in step; RightClickSends reads the flag, so a button changed
// elsewhere would leave it wrong.
void CPigTableModel::SetSend(bool enabled) {
    m_bSendEnabled = enabled;
    m_view.SetSendButton(enabled);
}

void CPigTableModel::SetAutoSend(bool on) {
    m_bAutoSend = on;
    // Turning auto-send off enables nothing by itself: the send button comes back only when
    // EnableSendButton next allows it.
    if (!on) return;
    SetSend(false);
    m_view.DisableButtons(kButtonPass);
}

void CPigTableModel::StartOneHand() {
    m_tricks.StartHand();
    m_view.ClearReadySigns();
    m_clock.RestoreFull();
    m_nPhase = kPhasePlay;
    m_view.HideExposeButtons();
}

void CPigTableModel::StartExpose(int16_t loc) {
    if (loc != 0) {
        m_view.HideExposeButtons();
        return;
    }
    // Set before StartChoice, which skips the host's send request in this phase.
    m_nPhase = kPhaseExpose;
    m_view.ShowExposeButtons();
    StartChoice(0);
}

void CPigTableModel::StopChoice(int16_t loc) {
    if (!IsSeat(loc)) return;
    if (loc == 0) m_bMyTurn = false;
    m_timers.KillTimer(static_cast<unsigned>(loc));
    m_view.EraseClock(loc);
}

void CPigTableModel::StopAllChoices() {
    m_bMyTurn = false;
    for (int16_t seat = 0; seat < m_nSeats; ++seat) {
        m_timers.KillTimer(static_cast<unsigned>(seat));
        m_view.EraseClock(seat);
    }
}

void CPigTableModel::StartChoice(int16_t loc) {
    // Any choice made while the trick pause is pending means the pause starts no turn.
    m_tricks.NoteChoice();
    // An index that is no seat, such as the -1 from ClearAllSend, stops every clock and gives
    // nobody the turn.
    if (!IsSeat(loc)) {
        StopAllChoices();
        return;
    }
    // A seat that already has history is passed over here; its clock timer can still end with its
    // play in SetRecvCards or by expiring.
    for (int16_t seat = 0; seat < m_nSeats; ++seat)
        if (seat != loc && m_tricks.HistorySize(seat) == 0) StopChoice(seat);
    const unsigned period = static_cast<unsigned>(m_clock.Period());
    if (loc != 0) {
        m_clock.StartOther(loc);
        m_timers.SetTimer(static_cast<unsigned>(loc), period);
        m_view.RepaintRowsOverLocalSeat(loc);
        return;
    }
    m_bMyTurn = true;
    // The host's answer (EnableSend) arrives inside the request, with the turn already set.
    if (m_nPhase == kPhaseExpose || !m_view.RequestSendOfSelection()) {
        // Reached when the request was skipped for the expose phase or returned false: sending
        // stays off until EnableSendButton grants it.
        m_bSendAllowed = false;
        EnableSendButton(0);
    }
    if (m_bAutoSend) {
        SetSend(false);
        m_view.DisableButtons(kButtonExpose | kButtonPass);
    }
    m_clock.StartLocalTurn(m_bAutoSend);
    m_view.RedrawSeatCards(0, 0);
    m_timers.SetTimer(kTimerLocalClock, period);
    m_view.RepaintRowsOverLocalSeat(0);
}

void CPigTableModel::EnableSendButton(int16_t allowed) {
    // Stored even when the button ends up disabled, because RightClickSends checks the permission
    // separately.
    m_bSendAllowed = allowed != 0;
    switch (DecideSendButton(m_bAutoSend, m_bSendAllowed, m_bMyTurn, m_bPlayMode)) {
        case ESendButton::kDisable:
            SetSend(false);
            break;
        case ESendButton::kEnable:
            SetSend(true);
            break;
        case ESendButton::kKeep:
            break;
    }
}

void CPigTableModel::SetTrickNo(int16_t trickNo) {
    // A repeated number must not cancel a turn already under way; a new one ends the turn and any
    // review.
    if (trickNo == m_tricks.TrickNumber()) return;
    m_tricks.SetTrickNumber(trickNo);
    m_bSendAllowed = false;
    m_bMyTurn = false;
    m_tricks.SetReviewOffset(0);
}

void CPigTableModel::ClearAllSend() {
    StartChoice(-1);
    for (int16_t seat = 0; seat < m_nSeats; ++seat) m_view.ShowRow(seat, CardList());
}

void CPigTableModel::SetRecvCards(int16_t loc, const CardList& cards, bool issend) {
    if (!IsSeat(loc)) return;
    m_timers.KillTimer(static_cast<unsigned>(loc));
    // A live play ends a review first. ShowCurrentTrick draws from the records, which do not hold
    // this play yet, so running it after ShowRow would wipe the new cards.
    if (issend && !m_bReviewMode) {
        m_timers.KillTimer(kTimerReview);
        m_timers.KillTimer(kTimerNeverArmed);
        if (m_tricks.ReviewOffset() != 0) {
            m_tricks.SetReviewOffset(0);
            ShowCurrentTrick();
        }
    }
    m_view.ShowRow(loc, cards);
    if (loc == 0) {
        m_view.TakePlayFromHand(cards);
        // The local player has played: no second play in this trick.
        m_bMyTurn = false;
    }
    m_tricks.RecordPlay(loc, cards);
    m_view.RedrawSeatCards(loc, 1);
}

// The first trick has nothing before it to file, so the rows are cleared and the leader starts at
// once. Later tricks leave the old cards on show for a pause before FileTrick runs.
void CPigTableModel::StartOneTrick(int16_t loc) {
    const int16_t trickNo = m_tricks.BeginTrick(loc);
    m_bSendAllowed = false;
    m_bMyTurn = false;
    if (trickNo <= 0) {
        for (int16_t seat = 0; seat < m_nSeats; ++seat) m_view.ShowRow(seat, CardList());
        StartChoice(loc);
        return;
    }
    m_tricks.BeginPause();
    // Review mode files at once because OnTimer then kills every timer without acting on it, so a
    // pause would never end.
    if (m_bReviewMode) {
        FileTrick(loc);
        return;
    }
    m_timers.SetTimer(kTimerTrickPause, kTrickPausePeriodMs);
}

void CPigTableModel::FileTrick(int16_t leader) {
    if (!IsSeat(leader)) return;
    // Stops a pending pause when the trick is filed directly, so that it is not filed a second
    // time.
    m_timers.KillTimer(kTimerTrickPause);
    const bool choiceMade = m_tricks.ChoiceMadeInPause();
    std::array<bool, kMaxSeats> keepRow{};
    const bool leaderPlayed = m_tricks.File(leader, &keepRow);
    // Rows that File marks in keepRow stay on the table; the others are emptied.
    for (int16_t seat = 0; seat < m_nSeats; ++seat)
        if (!keepRow[seat]) m_view.ShowRow(seat, CardList());
    // The leader is started only if nothing overtook the pause: a leader who has played, or a
    // choice already begun, must not have the turn started again.
    if (!leaderPlayed && !choiceMade) StartChoice(leader);
}

// Offset 0 is the current trick and -1 the one before. In trick 3, offset -3 reaches trick 0, and
// one step further gives 3 - 4 = -1, which returns to the current trick.
void CPigTableModel::ReviewPrevTrick() {
    const int16_t offset = static_cast<int16_t>(m_tricks.ReviewOffset() - 1);
    m_tricks.SetReviewOffset(offset);
    if (m_tricks.TrickNumber() + offset < 0) {
        m_tricks.SetReviewOffset(0);
        ShowCurrentTrick();
        return;
    }
    // When this timer fires, OnTimer resets the offset and shows the current trick again.
    m_timers.SetTimer(kTimerReview, kReviewPeriodMs);
    ShowTrickAt(offset);
}

void CPigTableModel::ReviewNextTrick() {
    const int16_t offset = static_cast<int16_t>(m_tricks.ReviewOffset() + 1);
    m_tricks.SetReviewOffset(offset);
    if (offset >= 0) {
        m_tricks.SetReviewOffset(0);
        ShowCurrentTrick();
        return;
    }
    m_timers.SetTimer(kTimerReview, kReviewPeriodMs);
    ShowTrickAt(offset);
}

void CPigTableModel::ShowCurrentTrick() {
    for (int16_t seat = 0; seat < m_nSeats; ++seat)
        m_view.ShowRow(seat, m_tricks.CurrentShown(seat));
}

void CPigTableModel::ShowTrickAt(int16_t offset) {
    for (int16_t seat = 0; seat < m_nSeats; ++seat) {
        // Null means the seat has nothing at this offset, so its row is shown empty rather than
        // left with another trick's cards.
        const CardList* trick = m_tricks.AtOffset(seat, offset);
        m_view.ShowRow(seat, trick != nullptr ? *trick : CardList());
    }
}

// True tells the caller to go on with the send. By then the local clock is stopped and the button,
// permission and turn are cleared, so a right click cannot send again.
bool CPigTableModel::OnSendClicked(bool hasSelection) {
    if (!m_bPlayMode || m_bAutoSend || !hasSelection) return false;
    m_timers.KillTimer(kTimerLocalClock);
    EnableSendButton(0);
    m_clock.RestoreFull();
    m_bSendAllowed = false;
    m_bMyTurn = false;
    return true;
}

bool CPigTableModel::RightClickSends(bool hasSelection) const {
    return m_bSendEnabled && m_bSendAllowed && m_bMyTurn && hasSelection;
}

void CPigTableModel::OnExposeChosen() {
    StopChoice(0);
    m_view.DisableButtons(kButtonExpose | kButtonPass);
}

ETableEvent CPigTableModel::OnSeatTimer(unsigned id) {
    if (id == kTimerLocalClock && m_nSeats > 0) {
        const CTurnClock::STick tick = m_clock.TickLocal();
        m_view.DrawClock(0, tick.shown);
        // A ping returns before expiry is looked at, so TickLocal must not report both on one
        // tick.
        if (tick.ping) {
            m_view.PlayPing();
            return ETableEvent::kNone;
        }
        if (!tick.expired) return ETableEvent::kNone;
        SetSend(false);
        m_timers.KillTimer(kTimerLocalClock);
        // Running out of time here ends the choice and reports that nothing was exposed; only the
        // play phase marks a timeout.
        if (m_nPhase == kPhaseExpose) {
            m_view.DisableButtons(kButtonExpose | kButtonPass);
            StopChoice(0);
            return ETableEvent::kExposeNone;
        }
        m_clock.MarkTimedOut();
        // The play phase left the turn set; a late EnableSend(1) must not enable 出牌.
        m_bMyTurn = false;
        EnableSendButton(0);
        return ETableEvent::kTimeOut;
    }
    if (id >= 1 && id < static_cast<unsigned>(m_nSeats)) {
        const int16_t seat = static_cast<int16_t>(id);
        const CTurnClock::STick tick = m_clock.TickOther(seat);
        m_view.DrawClock(seat, tick.shown);
        if (tick.expired) m_timers.KillTimer(id);
        return ETableEvent::kNone;
    }
    if (id >= kTimerAvatarBase && id < kTimerAvatarBase + static_cast<unsigned>(m_nSeats)) {
        // Killed before the rotation, so that a timer RotateAvatar may arm for the next board is
        // not killed with it.
        m_timers.KillTimer(id);
        m_view.RotateAvatar(static_cast<int16_t>(id - kTimerAvatarBase));
    }
    return ETableEvent::kNone;
}

ETableEvent CPigTableModel::OnTimer(unsigned id) {
    if (m_bReviewMode) {
        // In review mode every timer is dropped at its first tick, whatever its id, and causes no
        // event.
        m_timers.KillTimer(id);
        return ETableEvent::kNone;
    }
    const unsigned seats = static_cast<unsigned>(m_nSeats);
    switch (id) {
        case kTimerReview:
            m_timers.KillTimer(id);
            m_tricks.SetReviewOffset(0);
            ShowCurrentTrick();
            return ETableEvent::kNone;
        case kTimerAutoStart:
            m_timers.KillTimer(id);
            return ETableEvent::kClickStart;
        case kTimerPigCry:
            m_view.AdvancePigCry();
            return ETableEvent::kNone;
        case kTimerTrickPause:
            m_timers.KillTimer(id);
            // The timer id carries no seat, so the leader is read from the trick records.
            FileTrick(m_tricks.Leader());
            return ETableEvent::kNone;
        case kTimerAdvertisement:
            m_timers.KillTimer(id);
            return ETableEvent::kNone;
        default:
            break;
    }
    if (id < seats || (id >= kTimerAvatarBase && id < kTimerAvatarBase + seats))
        return OnSeatTimer(id);
    // Seat actions take one id per seat and the centre action the next one: with 4 seats, base + 0
    // to base + 3 and then base + 4. The centre's id therefore moves with the seat count.
    if (id >= kTimerActionBase && id < kTimerActionBase + seats) {
        m_timers.KillTimer(id);
        m_view.HideSeatAction(static_cast<int16_t>(id - kTimerActionBase));
    } else if (id == kTimerActionBase + seats) {
        m_timers.KillTimer(id);
        m_view.HideCentreAction();
    }
    return ETableEvent::kNone;
}
