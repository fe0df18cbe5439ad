// CPersonStore: the persons held at one table, owned in arrival order, found by id in constant
// time, with a cap on their number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "PersonRecord.h"

// The most persons one table holds: players, watchers and referees together. A table seats at
// most eight players (two desks of a double table) and a busy table has a few dozen watchers, so
// 256 is far above any real table, while person lists from the wire (which carry no digest)
// cannot grow the store, the person-list pane and the seat searches that walk every person
// without bound: past the cap new persons are refused, held ones are still updated.
constexpr size_t kMaxTablePersons = 256;

// Used by the application object (the lobby's persons, then the session's). The view of record
// pointers is kept in step with every change, never rebuilt.
class CPersonStore {
public:
    CPersonStore() = default;
    CPersonStore(const CPersonStore&) = delete;
    CPersonStore& operator=(const CPersonStore&) = delete;

    // Appends a record and returns it; null (and the record destroyed) for a null record or when
    // the store holds kMaxTablePersons already.
    CPersonRecord* Add(std::unique_ptr<CPersonRecord> record);
    // Takes the record out and destroys it; nothing when it is not held.
    void Remove(const CPersonRecord* record);
    // The first held record with that id, or null. A held record's id is never changed (the
    // session overwrites a record only from a wire record of the same id).
    CPersonRecord* FindById(uint32_t id) const;
    void Clear();

    bool IsFull() const { return m_view.size() >= kMaxTablePersons; }
    // The records in arrival order.
    const std::vector<CPersonRecord*>& GetView() const { return m_view; }
    size_t size() const { return m_view.size(); }
    bool empty() const { return m_view.empty(); }
    CPersonRecord* operator[](size_t index) const { return m_view[index]; }

private:
    std::vector<std::unique_ptr<CPersonRecord>> m_records;
    std::vector<CPersonRecord*> m_view;                   // m_records' pointers, same order
    std::unordered_map<uint32_t, CPersonRecord*> m_byId;  // the first record of each id
};
