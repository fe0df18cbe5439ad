// CHandStorage's archive order, and loads that take nothing from a failed read.
#include "HandStorage.h"

#include "Archive.h"

void CHandStorage::SerializeHead(CArchive& archive) {
    archive.Serialize(m_nOwnerId);
    archive.SerializeString(m_sTitle);
    archive.Serialize(m_nSubType);
    archive.Serialize(m_nSeatCount);
    size_t count = m_persons.size();
    archive.SerializeCount(count, kPersonArchiveMinSize);
    if (archive.IsStoring()) {
        for (CPersonRecord& person : m_persons) person.Serialize(archive);
        return;
    }
    // One work record for every person: the fields the archive does not hold stay a fresh
    // record's.
    CPersonRecord work;
    for (size_t i = 0; i < count && work.Serialize(archive); ++i) m_persons.push_back(work);
}

void CHandStorage::SerializePlays(CArchive& archive) {
    size_t count = m_plays.size();
    archive.SerializeCount(count, kPlayArchiveMinSize);
    if (archive.IsStoring()) {
        for (CPlayRecord& play : m_plays) play.Serialize(archive);
        return;
    }
    CPlayRecord work;
    for (size_t i = 0; i < count && !archive.IsFailed(); ++i) {
        work.Serialize(archive);
        if (!archive.IsFailed()) m_plays.push_back(work);
    }
}

void CHandStorage::TakeLoaded(const CHandStorage& loaded) {
    m_nOwnerId = loaded.m_nOwnerId;
    m_sTitle = loaded.m_sTitle;
    m_nSubType = loaded.m_nSubType;
    m_nSeatCount = loaded.m_nSeatCount;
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
    loaded.SerializeHead(archive);
    if (archive.IsFailed()) return false;
    TakeLoaded(loaded);
    return true;
}
