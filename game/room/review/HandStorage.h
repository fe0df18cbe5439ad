// CHandStorage: one stored hand (who sat at the table and every play) and its archive form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "PersonRecord.h"
#include "PlayRecord.h"

class CArchive;

// The largest stored hand file that is read (a stored hand is a few kilobytes); a larger file is
// refused unread, and a count or length that needs more is damaged.
constexpr size_t kStoredHandSizeCap = 1 << 20;

// Smallest archive forms, against which a stored count is checked before anything is read.
constexpr size_t kPersonArchiveMinSize = 109;  // every text empty
constexpr size_t kPlayArchiveMinSize = 10;     // no cards
constexpr size_t kSeatCardsArchiveMinSize = 6;

class CHandStorage {
public:
    CHandStorage() = default;
    virtual ~CHandStorage() = default;
    CHandStorage(const CHandStorage&) = default;
    CHandStorage& operator=(const CHandStorage&) = default;

    // Storing writes the whole hand. Loading reads it and, only when all of it could be read,
    // takes the owner, title, sub type and seat count and appends the persons and plays; a failed
    // load (false; the archive says why) leaves the storage as it was.
    virtual bool Serialize(CArchive& archive);
    // The same without the plays.
    virtual bool SerializePersons(CArchive& archive);

    int32_t m_nOwnerId = 0;  // the person in the user's own seat
    std::string m_sTitle;    // the lobby's com-info text
    int16_t m_nSubType = 0;
    int16_t m_nSeatCount = 0;
    std::vector<CPersonRecord> m_persons;  // the players at the user's desk
    std::vector<CPlayRecord> m_plays;      // every play of the hand, in order

protected:
    // The archive order, read into or written from this object's fields (loading appends).
    void SerializeHead(CArchive& archive);
    void SerializePlays(CArchive& archive);
    // Takes a whole loaded hand: the head fields replaced, the lists appended.
    void TakeLoaded(const CHandStorage& loaded);
};
