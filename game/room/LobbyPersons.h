// CLobbyPersons: the application object's persons (IVelmotApp) over the lobby's settings, which
// own the records.
#pragma once

#include "LobbySettings.h"
#include "SessionPeers.h"

class CLobbyPersons : public IVelmotApp {
public:
    explicit CLobbyPersons(CLobbySettings& settings) : m_settings(settings) {}
    virtual ~CLobbyPersons() = default;

    const std::vector<CPersonRecord*>& GetPersons() override;
    CPersonRecord* FindPerson(short desk, short seat, short status) override;
    CPersonRecord* FindPersonById(uint32_t id) override;
    // Null when the table is full (kMaxTablePersons).
    CPersonRecord* AddPersonRecord(std::unique_ptr<CPersonRecord> record) override;
    // My own record is forgotten too when it goes.
    void RemovePersonRecord(CPersonRecord* record) override;

private:
    CLobbySettings& m_settings;
};
