// The partial stand-ins of the components the session talks to.
#include "PartialPeers.h"

#include "MessageIds.h"

#include <algorithm>

bool CPartialChat::OnChatMessage(uint16_t id, uint32_t, const uint8_t*, size_t) {
    // The session reads the next header after every message it has offered.
    if (id != kMsgChatOnStart && id != kMsgChatInDesk && id != kMsgSystemChat) return false;
    m_receivedIds.push_back(id);
    return true;
}

void CPartialPersonList::AddPerson(CPersonRecord* person) {
    if (std::find(m_persons.begin(), m_persons.end(), person) == m_persons.end())
        m_persons.push_back(person);
}

void CPartialPersonList::RemovePerson(CPersonRecord* person) {
    m_persons.erase(std::remove(m_persons.begin(), m_persons.end(), person), m_persons.end());
}

CAvact_Adv_Item* CPartialAvatars::FindItem(int32_t personId) {
    for (const auto& item : m_items) {
        if (item->m_nPersonId == personId) return item.get();
    }
    return nullptr;
}

std::string CPartialAvatars::GetDefaultAvatar(const CPersonRecord&) { return std::string(); }

void CPartialAvatars::AddItem(std::unique_ptr<CAvact_Adv_Item> item) {
    if (item) m_items.push_back(std::move(item));
}

void CPartialActions::OnMagicAction(const CMagicActionMessage&) { ++m_nActionCount; }
