// The trick log: current, set-aside and filed tricks.
#include "TrickLog.h"

// Moves each seat's cards from the current trick, through a set-aside copy, into its history.
// BeginPause sets the finished trick aside so that RecordPlay can already take cards of the next
// one, and File ends the pause and appends the copy. The flags in m_playedInPause tell which of
// the two tricks a seat shows meanwhile.
void CTrickLog::StartHand() {
    m_nTrickNo = 0;
    for (auto& history : m_history) history.clear();
}

int16_t CTrickLog::BeginTrick(int16_t leader) {
    ++m_nTrickNo;
    m_nReviewOffset = 0;
    m_nLeader = leader;
    m_bChoiceInPause = false;
    return m_nTrickNo;
}

void CTrickLog::FileSetAside() {
    if (!m_bSetAside) return;
    for (std::size_t seat = 0; seat < m_history.size(); ++seat) {
        m_history[seat].push_back(std::move(m_finished[seat]));
        m_finished[seat].clear();
    }
    m_bSetAside = false;
}

void CTrickLog::BeginPause() {
    // Must come first: the loop below overwrites m_finished, and a trick not yet filed would be
    // lost.
    FileSetAside();
    for (std::size_t seat = 0; seat < m_current.size(); ++seat) {
        m_finished[seat] = std::move(m_current[seat]);
        m_current[seat].clear();
        m_playedInPause[seat] = false;
    }
    m_bSetAside = true;
    m_bPause = true;
}

void CTrickLog::RecordPlay(int16_t seat, const CardList& cards) {
    if (seat < 0 || seat >= kMaxSeats) return;
    m_playedInPause[seat] = m_bPause;
    m_current[seat] = cards;
}

bool CTrickLog::File(int16_t leader, std::array<bool, kMaxSeats>* keepRow) {
    // Read before the loop below, which clears the flags.
    const bool leaderPlayed = leader >= 0 && leader < kMaxSeats && m_playedInPause[leader];
    m_nLeader = -1;
    m_bPause = false;
    for (std::size_t seat = 0; seat < m_playedInPause.size(); ++seat) {
        if (keepRow != nullptr) (*keepRow)[seat] = m_playedInPause[seat];
        m_playedInPause[seat] = false;
    }
    FileSetAside();
    return leaderPlayed;
}

const CardList& CTrickLog::CurrentShown(int16_t seat) const {
    const std::size_t s = Clamp(seat);
    if (m_bPause && !m_playedInPause[s]) return m_finished[s];
    return m_current[s];
}

const CardList* CTrickLog::AtOffset(int16_t seat, int16_t offset) const {
    const auto& history = m_history[Clamp(seat)];
    // Offsets count back from the end: with 5 entries, -1 gives entry 4 and -4 gives entry 1,
    // while 0 and -5 give null.
    const long entry = static_cast<long>(history.size()) + offset;
    if (entry <= 0 || entry >= static_cast<long>(history.size())) return nullptr;
    return &history[static_cast<std::size_t>(entry)];
}
