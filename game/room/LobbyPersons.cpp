// CLobbyPersons: the person look-ups and changes of the session on the lobby's records.
#include "LobbyPersons.h"

#include <algorithm>

const std::vector<CPersonRecord*>& CLobbyPersons::GetPersons() {
    m_view.clear();
    for (const auto& person : m_settings.m_persons) m_view.push_back(person.get());
    return m_view;
}

CPersonRecord* CLobbyPersons::FindPerson(short desk, short seat, short status) {
    return m_settings.FindPerson(desk, seat, status);
}

CPersonRecord* CLobbyPersons::AddPersonRecord(std::unique_ptr<CPersonRecord> record) {
    if (!record) return nullptr;
    m_settings.m_persons.push_back(std::move(record));
    return m_settings.m_persons.back().get();
}

void CLobbyPersons::RemovePersonRecord(CPersonRecord* record) {
    auto& persons = m_settings.m_persons;
    const auto found = std::find_if(
        persons.begin(), persons.end(),
        [record](const std::unique_ptr<CPersonRecord>& p) { return p.get() == record; });
    if (found == persons.end()) return;
    if (m_settings.m_pMe == record) m_settings.m_pMe = nullptr;
    persons.erase(found);
}
