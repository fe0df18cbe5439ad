// CTrickReview: the table driver's trick history (paged with previous and next) and the review
// of a stored hand (play by play or trick by trick), over the table's ports.
#pragma once

#include <cstdint>
#include <vector>

#include "HandStorage.h"
#include "ReviewPorts.h"
#include "StoredHandFile.h"
#include "TrickRecord.h"

// The driver forwards its history and review operations here; the play table keeps the play
// records as the hand goes on and lends them (UsePlayRecords), so what is saved is what it kept. In
// this program nothing fills the history and the review timer is never armed, so the operations act
// only when called.
class CTrickReview {
public:
    CTrickReview() = default;
    explicit CTrickReview(const CReviewPorts& ports) : m_ports(ports) {}

    void SetPorts(const CReviewPorts& ports) { m_ports = ports; }
    // The play records to review and save from now on: the owner's list, which must outlive
    // this object (until then the review keeps a list of its own).
    void UsePlayRecords(std::vector<CPlayRecord>& plays) { m_pPlays = &plays; }

    // The history.
    void StartTrickWithHistory(short firstLoc);
    void ShowHistoryTrick();
    void PreTrick();
    void NextTrick();

    // The review of the play records.
    void ReviewShowPlay(const CPlayRecord& play);
    // Gives whether plays remain after this step (the step timer stops when none do).
    bool ReviewStepForward();
    void ReviewStepBack();
    void ReviewTrickForward();
    void ReviewTrickBack();
    void ReviewSeatCards(short seat, std::vector<card>& cards) const;
    void ShowBoardName(short seat, long count, const card* cards);
    void ShowMyHand(std::vector<card> cards);

    // Review mode's start: the lobby's review file read into the play records, my hand shown and
    // the other seats' cards put on the hand show board. A file that cannot be read shows its
    // message and changes nothing. Gives what the load met (kOk also for no file name).
    EStoredHandResult LoadReview();
    // Asks for a file and saves the current hand there, then says whether it was saved. Gives
    // kOk after a cancel too (nothing saved).
    EStoredHandResult SaveOneHand();
    // The stored hand that SaveOneHand writes: owner, com info, sub type, seat count, the seated
    // players of my desk and the play records.
    CHandStorage MakeHandStorage();

    std::vector<CTrickRecord>& GetHistory() { return m_history; }
    std::vector<CPlayRecord>& GetPlayRecords() { return Plays(); }
    int16_t GetHistoryTrickIndex() const { return m_nHistoryTrick; }
    void SetHistoryTrickIndex(int16_t index) { m_nHistoryTrick = index; }
    int16_t GetReviewStep() const { return m_nReviewStep; }
    void SetReviewStep(int16_t step) { m_nReviewStep = step; }

private:
    std::vector<CPlayRecord>& Plays() { return m_pPlays != nullptr ? *m_pPlays : m_plays; }
    const std::vector<CPlayRecord>& Plays() const {
        return m_pPlays != nullptr ? *m_pPlays : m_plays;
    }
    short LocOf(short seat) const;
    // Seats that the loops over seats visit: min(seat count, 4).
    short SeatsToVisit() const;

    CReviewPorts m_ports;
    std::vector<CTrickRecord> m_history;
    std::vector<CPlayRecord> m_plays;              // the list in use until UsePlayRecords
    std::vector<CPlayRecord>* m_pPlays = nullptr;  // the owner's list, when lent
    int16_t m_nHistoryTrick = 0;  // counted from 1; the trick replayed in the review
    int16_t m_nReviewStep = 0;    // the next play record to replay
};
