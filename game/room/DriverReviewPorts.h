// CDriverReviewPorts: the table driver's persons, settings and dialogs as the trick review
// reaches them (ReviewPorts.h), over the lobby's records and the table's notices.
#pragma once

#include "ReviewPorts.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CLobbySettings;
class ITableNotices;

class CDriverReviewPorts : public IReviewTablePersons, public IReviewDialogs {
public:
    explicit CDriverReviewPorts(CLobbySettings& app) : m_app(app) {}

    // The owner of the save dialog and the notices of the message dialog (the driver's Create).
    void SetWindow(HWND parent, ITableNotices* notices);
    // Tests answer the save dialog (true and a path, or false for Cancel) instead of a user.
    void SetSaveDialogHook(std::function<bool(std::string&)> hook) { m_saveHook = std::move(hook); }

    // IReviewTablePersons: my own record's desk and seat (-1 without one).
    short GetMyDesk() override;
    short GetMySeat() override;
    short GetSeatCount() override;
    short GetSubType() override;
    short GetLocFromSeatNo(short seat) override;
    CPersonRecord* FindPerson(short desk, short seat, short status) override;
    std::vector<CPersonRecord> GetPersonsOfDesk(short desk, short status) override;
    std::string GetComInfo() override;
    std::string GetReviewFileName() override;

    // IReviewDialogs: the common save dialog (asks before overwriting); the table's message
    // dialog in its colours, which leaves the main window open.
    bool ChooseSaveFile(std::string& path) override;
    void ShowMessage(const char* text) override;

private:
    CLobbySettings& m_app;
    HWND m_parent = nullptr;
    ITableNotices* m_pNotices = nullptr;
    std::function<bool(std::string&)> m_saveHook;
};
