// Fake timers and the recording view.
#include "FakeTable.h"

// Keeps armed timers on a simulated clock and records what the table model tells its view. Advance
// picks the earliest due timer, moves the clock to it and calls the model, whose handler may arm
// or kill timers in the same map before the next pick. View calls end up in a log, counters and
// per-seat rows that a test reads afterwards.
void CFakeTimers::SetTimer(unsigned id, unsigned periodMs) {
    m_armed[id] = STimer{periodMs, m_now + static_cast<long>(periodMs)};
}

void CFakeTimers::KillTimer(unsigned id) { m_armed.erase(id); }

unsigned CFakeTimers::PeriodOf(unsigned id) const {
    auto it = m_armed.find(id);
    return it == m_armed.end() ? 0 : it->second.period;
}

std::vector<CFakeTimers::SFired> CFakeTimers::Advance(CPigTableModel& model, long ms) {
    std::vector<SFired> fired;
    const long end = m_now + ms;
    for (;;) {
        auto next = m_armed.end();
        // The map runs in id order and the strict comparison keeps the first match, so the lower
        // of two ids due together fires first. Searching afresh on each round also sees timers the
        // last event changed.
        for (auto it = m_armed.begin(); it != m_armed.end(); ++it)
            if (it->second.due <= end &&
                (next == m_armed.end() || it->second.due < next->second.due))
                next = it;
        if (next == m_armed.end()) break;
        m_now = next->second.due;
        const unsigned id = next->first;
        // Must precede OnTimer: the model may kill this timer, which invalidates the iterator, or
        // rearm it with a due time that must stand.
        next->second.due += next->second.period;
        const ETableEvent event = model.OnTimer(id);
        if (event != ETableEvent::kNone) fired.push_back(SFired{m_now, event});
    }
    m_now = end;
    return fired;
}

void CRecordingView::DrawClock(int16_t seat, int16_t count) {
    // Counts of other seats go to the log only.
    if (seat == 0) m_clockShown.push_back(count);
    m_log.push_back("clock " + std::to_string(seat) + " " + std::to_string(count));
}
void CRecordingView::EraseClock(int16_t seat) { m_log.push_back("erase " + std::to_string(seat)); }
void CRecordingView::PlayPing() { ++m_nPings; }
void CRecordingView::SetSendButton(bool enabled) { m_bSendEnabled = enabled; }
void CRecordingView::DisableButtons(unsigned buttons) {
    if (buttons & kButtonSend) m_bSendEnabled = false;
    m_log.push_back("disable " + std::to_string(buttons));
}
bool CRecordingView::RequestSendOfSelection() {
    if (m_nSelected <= 0) return false;
    ++m_nRequests;
    // The host's answer runs inside the request, so it can call back into the model before the
    // caller continues.
    if (m_onRequest) m_onRequest(m_nSelected);
    return true;
}
void CRecordingView::TakePlayFromHand(const std::vector<card>& cards) {
    m_nSelected = 0;
    m_log.push_back("hand gives " + std::to_string(cards.size()));
}
void CRecordingView::ShowRow(int16_t seat, const std::vector<card>& cards) { m_rows[seat] = cards; }
void CRecordingView::RotateAvatar(int16_t seat) {
    m_log.push_back("rotate " + std::to_string(seat));
}
void CRecordingView::HideSeatAction(int16_t seat) {
    m_log.push_back("hide action " + std::to_string(seat));
}
std::vector<std::string> CRecordingView::TakeLog() {
    std::vector<std::string> out;
    out.swap(m_log);
    return out;
}

std::vector<card> Cards(std::initializer_list<card> cards) { return std::vector<card>(cards); }
