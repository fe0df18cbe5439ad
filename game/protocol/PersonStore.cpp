// CPersonStore: adding, removing and finding the persons of a table.
#include "PersonStore.h"

#include <algorithm>

CPersonRecord* CPersonStore::Add(std::unique_ptr<CPersonRecord> record) {
    if (!record || IsFull()) return nullptr;
    CPersonRecord* stored = record.get();
    m_records.push_back(std::move(record));
    m_view.push_back(stored);
    m_byId.emplace(stored->id, stored);  // a later record with a held id stays second
    return stored;
}

void CPersonStore::Remove(const CPersonRecord* record) {
    const auto at = std::find(m_view.begin(), m_view.end(), record);
    if (at == m_view.end()) return;
    const size_t index = static_cast<size_t>(at - m_view.begin());
    const uint32_t id = record->id;
    m_view.erase(at);
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
    const auto indexed = m_byId.find(id);
    if (indexed == m_byId.end() || indexed->second != record) return;
    m_byId.erase(indexed);
    // Another record with the same id, if any, is found from now on.
    for (CPersonRecord* other : m_view) {
        if (other->id == id) {
            m_byId.emplace(id, other);
            break;
        }
    }
}

CPersonRecord* CPersonStore::FindById(uint32_t id) const {
    const auto found = m_byId.find(id);
    return found != m_byId.end() ? found->second : nullptr;
}

void CPersonStore::Clear() {
    m_byId.clear();
    m_view.clear();
    m_records.clear();
}
