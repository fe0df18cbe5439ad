// CTractorHandStorage's archive order after the hand's.
#include "TractorHandStorage.h"

#include "Archive.h"

void CTractorHandStorage::SerializeTractor(CArchive& archive) {
    SerializeHead(archive);
    SerializePlays(archive);
    for (int16_t& value : m_nValues) archive.Serialize(value);
    archive.SerializeCards(m_cards);
    size_t count = m_seatCards.size();
    archive.SerializeCount(count, kSeatCardsArchiveMinSize);
    if (archive.IsStoring()) {
        for (CSeatCards& entry : m_seatCards) entry.Serialize(archive);
        return;
    }
    CSeatCards work;
    for (size_t i = 0; i < count && !archive.IsFailed(); ++i) {
        work.Serialize(archive);
        if (!archive.IsFailed()) m_seatCards.push_back(work);
    }
}

bool CTractorHandStorage::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        SerializeTractor(archive);
        return true;
    }
    CTractorHandStorage loaded;
    loaded.SerializeTractor(archive);
    if (archive.IsFailed()) return false;
    TakeLoaded(loaded);
    for (int i = 0; i < 4; ++i) m_nValues[i] = loaded.m_nValues[i];
    m_cards.insert(m_cards.end(), loaded.m_cards.begin(), loaded.m_cards.end());
    m_seatCards.insert(m_seatCards.end(), loaded.m_seatCards.begin(), loaded.m_seatCards.end());
    return true;
}
