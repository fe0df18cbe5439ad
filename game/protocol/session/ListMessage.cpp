// CListMessage: person, referee and avatar lists.
#include "ListMessage.h"

#include "AvatarItems.h"
#include "AvatarRecord.h"
#include "MessageDigest.h"
#include "MessageHeader.h"
#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "RefereeRecord.h"

#include <memory>
#include <string>

// Walks a list body record by record and merges persons, referees or avatars into the session.
// NetToHost has to run first: it stores the length and a pointer to the caller's body without
// copying, so that buffer must outlive the handler call. The handlers take the number of records
// from GetCount and decode each through GetRecord. Persons and referees that are already known are
// updated in place, others go through AddNewPerson, and the seats are refreshed once at the end.
void CListMessage::NetToHost(uint32_t length, const uint8_t* body, size_t bodySize) {
    m_nLength = length <= kMaxFrameLength ? static_cast<int16_t>(length) : 0;
    m_pBody = body;
    m_nBodySize = body != nullptr ? bodySize : 0;
}

// The smaller of the announced and the delivered body length decides. With a length field of 545
// and 264-byte records, 545 - 17 = 528 gives 2 records; if just 300 bytes were delivered, the
// result is 1. A length below the trailer size gives 0, which also keeps the subtraction from
// wrapping.
size_t CListMessage::GetCount(size_t recordSize) const {
    if (recordSize == 0 || m_nLength < static_cast<int16_t>(kTrailerSize)) return 0;
    size_t bodyLength = static_cast<size_t>(m_nLength) - kTrailerSize;
    if (bodyLength > m_nBodySize) bodyLength = m_nBodySize;
    return bodyLength / recordSize;
}

// Does no bounds check: index must be below GetCount for the same recordSize.
const uint8_t* CListMessage::GetRecord(size_t index, size_t recordSize) const {
    return m_pBody + index * recordSize;
}

void CListMessage::OnPersonList256(COrvSessionDriver& session) const {
    OnPersonList(session, EWirePerson::k256);
}
void CListMessage::OnPersonList264(COrvSessionDriver& session) const {
    OnPersonList(session, EWirePerson::k264);
}
void CListMessage::OnPersonList228A(COrvSessionDriver& session) const {
    OnPersonList(session, EWirePerson::k228A);
}
void CListMessage::OnPersonList236(COrvSessionDriver& session) const {
    OnPersonList(session, EWirePerson::k236);
}
void CListMessage::OnPersonList228B(COrvSessionDriver& session) const {
    OnPersonList(session, EWirePerson::k228B);
}

void CListMessage::OnPersonList(COrvSessionDriver& session, EWirePerson layout) const {
    const size_t size = WirePersonSize(layout);
    const size_t count = GetCount(size);
    // My own record may be in the list: its desk is read before the list overwrites it.
    const short myDesk = session.GetMyDesk();
    size_t refused = 0;
    for (size_t i = 0; i < count; ++i) {
        auto record = std::make_unique<CPersonRecord>();
        // Decoded into a temporary first, because the id is needed to tell a known person from a
        // new one. A record that fails to decode is skipped and not counted as refused.
        if (!AssignWirePerson(*record, layout, GetRecord(i, size), size)) continue;
        if (CPersonRecord* held = session.FindPersonById(record->id)) {
            // Decodes again into the existing object instead of replacing it, so pointers to that
            // person stay valid.
            AssignWirePerson(*held, layout, GetRecord(i, size), size);
            MapToMyTable(session, *held, false, myDesk);
        } else if (AddNewPerson(session, std::move(record), false) == nullptr) {
            ++refused;
        }
    }
    ReportRefusedPersons(session, refused);
    // Runs after the loop, so the table control sees the seats with the whole list applied.
    for (short seat = 0; seat < session.GetSettings().m_nSeatNum; ++seat)
        session.GetPeers().m_pDriver->UpdateSeat(seat);
}

void CListMessage::OnRefereeList(COrvSessionDriver& session) const {
    const CSessionPeers& peers = session.GetPeers();
    const size_t count = GetCount(CRefereeRecord::kSize);
    // Read before the loop for the same reason as in OnPersonList: a referee record may be my own.
    const short myDesk = session.GetMyDesk();
    size_t refused = 0;
    for (size_t i = 0; i < count; ++i) {
        CRefereeRecord referee;
        if (!referee.NetToHost(GetRecord(i, CRefereeRecord::kSize), CRefereeRecord::kSize))
            continue;
        if (CPersonRecord* held = session.FindPersonById(referee.m_nPersonId)) {
            held->AssignReferee(referee);
            MapToMyTable(session, *held, true, myDesk);
            continue;
        }
        auto record = std::make_unique<CPersonRecord>();
        record->AssignReferee(referee);
        CPersonRecord* person = AddNewPerson(session, std::move(record), true);
        // AddNewPerson has taken over the record, so its returned pointer is what the pane
        // receives; null means refused, and such a person must not reach the pane.
        if (person == nullptr)
            ++refused;
        else if (peers.m_pPersonList != nullptr)
            peers.m_pPersonList->AddPerson(person);
    }
    ReportRefusedPersons(session, refused);
    for (short seat = 0; seat < session.GetSettings().m_nSeatNum; ++seat)
        peers.m_pDriver->UpdateSeat(seat);
}

void CListMessage::OnAvatarList(COrvSessionDriver& session) const {
    IAvact_Manager* avatars = session.GetPeers().m_pAvatars;
    if (avatars == nullptr) return;
    const size_t count = GetCount(CAvatarRecord::kSize);
    for (size_t i = 0; i < count; ++i) {
        CAvatarRecord avatar;
        if (!avatar.NetToHost(GetRecord(i, CAvatarRecord::kSize), CAvatarRecord::kSize)) continue;
        const CPersonRecord* person = session.FindPersonById(avatar.m_nPersonId);
        // The avatar needs its person's data, so an avatar for an unknown id is skipped, as is one
        // for a person who is not playing.
        if (person == nullptr || person->status != kStatusPlaying) continue;
        // An existing item is kept, so a repeated list does not add a second avatar for that
        // person.
        if (avatars->FindItem(static_cast<int32_t>(person->id)) != nullptr) continue;
        avatars->AddItem(MakeAvatarItem(*avatars, *person,
                                        AvatarPathFor(*avatars, *person, avatar.m_sFileName)));
    }
}
