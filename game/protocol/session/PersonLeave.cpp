// A watcher or referee leaving: my own window closes, anybody else leaves the lists.
#include "PersonLeave.h"

#include "OrvSessionDriver.h"
#include "PersonRecord.h"

void OnPersonLeaving(COrvSessionDriver& session, uint32_t personId, const LeaveLine& line) {
    const CSessionPeers& peers = session.GetPeers();
    if (session.IsMe(personId)) {
        session.SetLeaving();
        peers.m_pDriver->CloseGame();
        return;
    }
    CPersonRecord* person = session.FindPersonById(personId);
    if (person == nullptr) return;
    if (peers.m_pPersonList != nullptr) peers.m_pPersonList->RemovePerson(person);
    const std::pair<unsigned, std::string> text = line(*person);
    session.AddChatLine(text.first, text.second.c_str());
    peers.m_pApp->RemovePersonRecord(person);
}
