// CTractorHandStorage's archive order after the hand's.
#include "TractorHandStorage.h"

#include "ArchiveList.h"

// Puts the further fields after a complete hand, so a plain CHandStorage can load the same bytes
// and leave the rest unread.
void CTractorHandStorage::SerializeTractor(CArchive& archive) {
    SerializeHead(archive);
    SerializePlays(archive);
    for (int16_t& value : m_nValues) archive.Serialize(value);
    archive.SerializeCards(m_cards);
    SerializeList(archive, m_seatCards, kSeatCardsArchiveMinSize);
}

bool CTractorHandStorage::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        SerializeTractor(archive);
        return true;
    }
    // The base Serialize is not called here: it would take the hand before the fields after it are
    // known to be readable.
    CTractorHandStorage loaded;
    loaded.SerializeTractor(archive);
    if (archive.IsFailed()) return false;
    TakeLoaded(loaded);
    for (int i = 0; i < 4; ++i) m_nValues[i] = loaded.m_nValues[i];
    m_cards.insert(m_cards.end(), loaded.m_cards.begin(), loaded.m_cards.end());
    m_seatCards.insert(m_seatCards.end(), loaded.m_seatCards.begin(), loaded.m_seatCards.end());
    return true;
}
