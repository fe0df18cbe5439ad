// CTrickLog: the cards of the current trick per seat, the finished trick held through the
// pause after it, the per-seat history of filed tricks and the review offset.
#pragma once

#include "Card.h"
#include "TableIds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using CardList = std::vector<card>;

class CTrickLog {
public:
    // A new hand: the history is emptied and the trick number becomes 0.
    void StartHand();

    int16_t TrickNumber() const { return m_nTrickNo; }
    void SetTrickNumber(int16_t trickNo) { m_nTrickNo = trickNo; }
    int16_t ReviewOffset() const { return m_nReviewOffset; }
    void SetReviewOffset(int16_t offset) { m_nReviewOffset = offset; }
    int16_t Leader() const { return m_nLeader; }
    bool IsPausePending() const { return m_bPause; }
    bool ChoiceMadeInPause() const { return m_bChoiceInPause; }
    void NoteChoice() { m_bChoiceInPause = m_bChoiceInPause || m_bPause; }

    // StartOneTrick: one trick more, the review ends, loc leads. Returns the new trick number.
    int16_t BeginTrick(int16_t leader);
    // The pause starts: each seat's finished trick is set aside; plays from now on belong to
    // the new trick. A trick still pending from an earlier pause is filed first.
    void BeginPause();
    // A play of seat (0 to kMaxSeats - 1) in the current trick.
    void RecordPlay(int16_t seat, const CardList& cards);

    // FileTrick: the set-aside tricks become history entries. keepRow[seat] is set for the
    // seats that played in the pause (their rows stay); returns whether leader played in it.
    bool File(int16_t leader, std::array<bool, kMaxSeats>* keepRow);

    // What a seat's row shows of the current trick: during the pause the finished trick,
    // unless the seat has played in the new one.
    const CardList& CurrentShown(int16_t seat) const;
    // A seat's history entry at a review offset; null when none (entry 0 is never shown).
    const CardList* AtOffset(int16_t seat, int16_t offset) const;
    std::size_t HistorySize(int16_t seat) const { return m_history[Clamp(seat)].size(); }
    const std::vector<CardList>& History(int16_t seat) const { return m_history[Clamp(seat)]; }

private:
    static std::size_t Clamp(int16_t seat) {
        return seat < 0 || seat >= kMaxSeats ? 0 : static_cast<std::size_t>(seat);
    }
    void FileSetAside();

    int16_t m_nTrickNo = 0;
    int16_t m_nReviewOffset = 0;
    int16_t m_nLeader = -1;
    bool m_bPause = false;
    bool m_bChoiceInPause = false;
    bool m_bSetAside = false;  // m_finished holds a trick not filed yet
    std::array<CardList, kMaxSeats> m_current;
    std::array<CardList, kMaxSeats> m_finished;
    std::array<bool, kMaxSeats> m_playedInPause{};
    std::array<std::vector<CardList>, kMaxSeats> m_history;
};
