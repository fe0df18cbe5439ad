// The partial stand-ins of the components the session talks to.
#include "PartialPeers.h"

// Finds a person by a linear search in insertion order, so the first of two items for one person
// wins; AddItem drops null pointers, which the search would dereference.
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
