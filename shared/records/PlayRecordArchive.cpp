// CPlayRecord and CSeatCards in the stored-hand archive.
#include "Archive.h"
#include "PlayRecord.h"

void CPlayRecord::Serialize(CArchive& archive) {
    archive.Serialize(m_nHand);
    archive.Serialize(m_nTrick);
    archive.Serialize(m_nSeat);
    // Only a load may empty the vector: when storing, its cards are what SerializeCards is about
    // to write.
    if (!archive.IsStoring()) m_cards.clear();
    archive.SerializeCards(m_cards);
}

void CSeatCards::Serialize(CArchive& archive) {
    archive.Serialize(m_nSeat);
    if (!archive.IsStoring()) m_cards.clear();
    archive.SerializeCards(m_cards);
}
