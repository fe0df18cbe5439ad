// CPlayTableReviewPorts: the play table's controls, score board and play records as the trick
// review reaches them (ReviewPorts.h).
#pragma once

#include "ReviewPorts.h"

class CPlayTable;
class CTrickReview;

// Reads the play table's controls and board at each call, so a table created or failed later
// is followed; a missing one makes the call do nothing.
class CPlayTableReviewPorts : public IReviewTable, public IReviewRules, public IReviewScoreBoard {
public:
    explicit CPlayTableReviewPorts(CPlayTable& table) : m_table(table) {}

    // Gives the review these three ports with the persons and dialogs, and the play table's
    // play records as the ones it replays and saves.
    void Connect(CTrickReview& review, IReviewTablePersons* persons, IReviewDialogs* dialogs);

    // IReviewTable. Counts beyond the control's 16 bits are cut to what it can take.
    void StartOneTrick(short loc) override;
    void SetRecvCards(short loc, long count, const card* cards, short a, short b, short c,
                      short d) override;
    void DeleteAllFromMyHand() override;
    void AddCardsToMyHandWithSort(long count, const card* cards) override;

    // IReviewRules: 0 without a rules control.
    short GetTrickNo() override;
    short GetHandNo() override;

    // IReviewScoreBoard. The board's play line has one look; the style is not its.
    void ClearSeatLines() override;
    void ShowHandTrickNo(int hand, int trick) override;
    void ShowPlayLine(const char* name, long count, const card* cards,
                      const CPlayLineStyle& style) override;

private:
    CPlayTable& m_table;
};
