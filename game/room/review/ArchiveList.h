// SerializeList: a counted list of archive records, stored in order or loaded by appending.
#pragma once

#include <cstddef>
#include <vector>

#include "Archive.h"

// Storing writes the count and each item. Loading checks the count first (items take at least
// minItemSize bytes), reads each item into one work item and appends a copy, stopping at the
// first failure. The work item is made once, so the fields an item's archive form does not hold
// keep a fresh item's values; T::Serialize(CArchive&) is the item's one field list.
template <typename T>
void SerializeList(CArchive& archive, std::vector<T>& items, size_t minItemSize) {
    size_t count = items.size();
    archive.SerializeCount(count, minItemSize);
    if (archive.IsStoring()) {
        for (T& item : items) item.Serialize(archive);
        return;
    }
    T work;
    for (size_t i = 0; i < count && !archive.IsFailed(); ++i) {
        work.Serialize(archive);
        if (!archive.IsFailed()) items.push_back(work);
    }
}
