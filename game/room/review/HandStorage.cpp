// CHandStorage's archive order, and loads that take nothing from a failed read.
#include "HandStorage.h"

#include "ArchiveList.h"

// Runs one field list in both directions, so the order of the calls is the stored format: a hand
// is written straight from this object, but read into a fresh one that is taken over only if the
// archive has not failed.
void CHandStorage::SerializeHead(CArchive& archive) {
    archive.Serialize(m_nOwnerId);
    archive.SerializeString(m_sTitle);
    archive.Serialize(m_nSubType);
    archive.Serialize(m_nSeatCount);
    SerializeList(archive, m_persons, kPersonArchiveMinSize);
}

void CHandStorage::SerializePlays(CArchive& archive) {
    SerializeList(archive, m_plays, kPlayArchiveMinSize);
}

void CHandStorage::TakeLoaded(const CHandStorage& loaded) {
    m_nOwnerId = loaded.m_nOwnerId;
    m_sTitle = loaded.m_sTitle;
    m_nSubType = loaded.m_nSubType;
    m_nSeatCount = loaded.m_nSeatCount;
    // A storage holding 2 persons that loads 3 ends with 5, while the head fields above hold the
    // new values.
    m_persons.insert(m_persons.end(), loaded.m_persons.begin(), loaded.m_persons.end());
    m_plays.insert(m_plays.end(), loaded.m_plays.begin(), loaded.m_plays.end());
}

bool CHandStorage::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        SerializeHead(archive);
        SerializePlays(archive);
        return true;
    }
    CHandStorage loaded;
    loaded.SerializeHead(archive);
    loaded.SerializePlays(archive);
    if (archive.IsFailed()) return false;
    TakeLoaded(loaded);
    return true;
}

bool CHandStorage::SerializePersons(CArchive& archive) {
    if (archive.IsStoring()) {
        SerializeHead(archive);
        return true;
    }
    CHandStorage loaded;
    // Reading stops before the play count, so cut or damaged plays do not make this load fail.
    loaded.SerializeHead(archive);
    if (archive.IsFailed()) return false;
    TakeLoaded(loaded);
    return true;
}
