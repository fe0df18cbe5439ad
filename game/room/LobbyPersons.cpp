// CLobbyPersons: the person look-ups and changes of the session on the lobby's records.
#include "LobbyPersons.h"

// Answers the session's questions about persons by passing them to the lobby settings, which own
// the records. The returned pointers therefore refer to the lobby's own records.
const std::vector<CPersonRecord*>& CLobbyPersons::GetPersons() {
    return m_settings.m_persons.GetView();
}

CPersonRecord* CLobbyPersons::FindPerson(short desk, short seat, short status) {
    return m_settings.FindPerson(desk, seat, status);
}

CPersonRecord* CLobbyPersons::FindPersonById(uint32_t id) { return m_settings.FindPersonById(id); }

CPersonRecord* CLobbyPersons::AddPersonRecord(std::unique_ptr<CPersonRecord> record) {
    return m_settings.m_persons.Add(std::move(record));
}

void CLobbyPersons::RemovePersonRecord(CPersonRecord* record) {
    // My own pointer is cleared before the removal, so it is not left referring to a record that
    // has gone.
    if (record != nullptr && m_settings.m_pMe == record) m_settings.m_pMe = nullptr;
    m_settings.m_persons.Remove(record);
}
