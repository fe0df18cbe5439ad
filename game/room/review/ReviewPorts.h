// The narrow ports through which the trick history and the review reach the table: the table
// and rules controls, the boards, the persons and settings, and the dialogs.
#pragma once

#include <string>
#include <vector>

#include "Card.h"
#include "PersonRecord.h"

// The table control's calls.
class IReviewTable {
public:
    virtual ~IReviewTable() = default;
    virtual void StartOneTrick(short loc) = 0;
    virtual void SetRecvCards(short loc, long count, const card* cards, short a, short b, short c,
                              short d) = 0;
    virtual void DeleteAllFromMyHand() = 0;
    virtual void AddCardsToMyHandWithSort(long count, const card* cards) = 0;
};

// The rules control's calls.
class IReviewRules {
public:
    virtual ~IReviewRules() = default;
    virtual short GetTrickNo() = 0;
    virtual short GetHandNo() = 0;
};

// The look arguments of a board's play line, passed on as they stand.
struct CPlayLineStyle {
    short m_nFirst, m_nSecond, m_nThird, m_nFourth, m_nFifth;
};

// The score board's calls.
class IReviewScoreBoard {
public:
    virtual ~IReviewScoreBoard() = default;
    virtual void ClearSeatLines() = 0;
    virtual void ShowHandTrickNo(int hand, int trick) = 0;
    virtual void ShowPlayLine(const char* name, long count, const card* cards,
                              const CPlayLineStyle& style) = 0;
};

// The hand show board's calls (the board is never created in this program: no port, no lines).
class IReviewHandBoard {
public:
    virtual ~IReviewHandBoard() = default;
    // Its seat line (seat, my seat, count, cards).
    virtual void ShowSeatLine(short seat, short mySeat, long count, const card* cards) = 0;
    virtual void ShowPlayLine(const char* name, long count, const card* cards,
                              const CPlayLineStyle& style) = 0;
};

// The table's persons and settings.
class IReviewTablePersons {
public:
    virtual ~IReviewTablePersons() = default;
    virtual short GetMyDesk() = 0;
    virtual short GetMySeat() = 0;
    virtual short GetSeatCount() = 0;
    virtual short GetSubType() = 0;
    virtual short GetLocFromSeatNo(short seat) = 0;
    // The person at that desk and seat with that status, or null.
    virtual CPersonRecord* FindPerson(short desk, short seat, short status) = 0;
    // Every person of that desk with that status, in the table's order.
    virtual std::vector<CPersonRecord> GetPersonsOfDesk(short desk, short status) = 0;
    // The lobby's com-info text and review file name ("" when none).
    virtual std::string GetComInfo() = 0;
    virtual std::string GetReviewFileName() = 0;
};

// The save dialog and the message dialog.
class IReviewDialogs {
public:
    virtual ~IReviewDialogs() = default;
    // The save dialog, which asks before overwriting a file; false when cancelled.
    virtual bool ChooseSaveFile(std::string& path) = 0;
    // The message dialog; the main window stays when it closes.
    virtual void ShowMessage(const char* text) = 0;
};

// What the review reaches; a null port is a part of the table that is not there (its calls
// are skipped).
struct CReviewPorts {
    IReviewTable* m_pTable = nullptr;
    IReviewRules* m_pRules = nullptr;
    IReviewScoreBoard* m_pScoreBoard = nullptr;
    IReviewHandBoard* m_pHandBoard = nullptr;
    IReviewTablePersons* m_pPersons = nullptr;
    IReviewDialogs* m_pDialogs = nullptr;
};
