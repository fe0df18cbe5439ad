// Persons joining the table: new records, watchers and referees entering.
#include "PersonEnter.h"

#include "NetPerson.h"
#include "OrvSessionDriver.h"
#include "PersonRecord.h"
#include "PersonStore.h"
#include "RefereeRecord.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "SessionWire.h"

#include <cstdio>
#include <string>

namespace {
// Turns wire records of persons entering the table into stored person records and announces them.
// A family index selects one of five layouts, the bytes are decoded and copied into a new record,
// and AddNewPerson maps it to my desk and hands it to the application. Only a record that was
// stored goes on to the person-list pane and the chat line. The handlers drop short data and ids
// already held without any output, while a full table leaves a debug line.
template <typename Wire>
bool Assign(CPersonRecord& record, const uint8_t* data, size_t size,
            void (CPersonRecord::*assign)(const Wire&)) {
    Wire wire;
    // Decoding goes into a temporary first, so data that is too short leaves the record untouched.
    if (!wire.NetToHost(data, size)) return false;
    (record.*assign)(wire);
    return true;
}
}  // namespace

// Families 3 to 6 have layouts of their own; every other index, including one out of range, falls
// back to k256. Families 4 and 6 use different 228 layouts and must not be merged.
EWirePerson WirePersonOfFamily(int familyIndex) {
    switch (familyIndex) {
        case 3:
            return EWirePerson::k264;
        case 4:
            return EWirePerson::k228A;
        case 5:
            return EWirePerson::k236;
        case 6:
            return EWirePerson::k228B;
        default:
            return EWirePerson::k256;
    }
}

size_t WirePersonSize(EWirePerson layout) {
    switch (layout) {
        case EWirePerson::k264:
            return CNetPerson264::kSize;
        case EWirePerson::k228A:
            return CNetPerson228A::kSize;
        case EWirePerson::k236:
            return CNetPerson236::kSize;
        case EWirePerson::k228B:
            return CNetPerson228B::kSize;
        default:
            return CNetPerson256::kSize;
    }
}

// The layout must be the one the sender used, as WirePersonOfFamily gives it: the size check alone
// cannot tell k228A from k228B.
bool AssignWirePerson(CPersonRecord& record, EWirePerson layout, const uint8_t* data, size_t size) {
    switch (layout) {
        case EWirePerson::k264:
            return Assign(record, data, size, &CPersonRecord::AssignNet264);
        case EWirePerson::k228A:
            return Assign(record, data, size, &CPersonRecord::AssignNet228A);
        case EWirePerson::k236:
            return Assign(record, data, size, &CPersonRecord::AssignNet236);
        case EWirePerson::k228B:
            return Assign(record, data, size, &CPersonRecord::AssignNet228B);
        default:
            return Assign(record, data, size, &CPersonRecord::AssignNet256);
    }
}

int16_t ReduceHeadPicId(int16_t id, int icons) {
    if (icons <= 0) return id;
    const int reduced = id % icons;
    // The remainder takes the sign of id, so negative ones are shifted up: with 10 icons, 23 gives
    // 3, -1 gives 9 and -20 gives 0.
    return static_cast<int16_t>(reduced < 0 ? reduced + icons : reduced);
}

void MapToMyTable(COrvSessionDriver& session, CPersonRecord& record, bool referee, short myDesk) {
    IOrvPokeVelmot* driver = session.GetPeers().m_pDriver;
    record.headpicid = ReduceHeadPicId(record.headpicid, driver->GetHeadIconCount());
    record.deskno = myDesk;
    // Reads the seat as it came from the wire and overwrites it, so this may run only once per
    // filled record; a second run would translate a seat already translated.
    record.seatno = referee ? 0 : driver->GetDeskSeatNo(myDesk, record.seatno);
}

// Takes ownership in either case: a refused record is destroyed on return. It does not look for
// duplicates, so callers check the id first.
CPersonRecord* AddNewPerson(COrvSessionDriver& session, std::unique_ptr<CPersonRecord> record,
                            bool referee) {
    IVelmotApp* app = session.GetPeers().m_pApp;
    // The store refuses too; asking first keeps any store within the cap.
    if (app->GetPersons().size() >= kMaxTablePersons) return nullptr;
    MapToMyTable(session, *record, referee, session.GetMyDesk());
    return app->AddPersonRecord(std::move(record));
}

void ReportRefusedPersons(COrvSessionDriver& session, size_t count) {
    if (count == 0) return;
    char text[96];
    std::snprintf(text, sizeof text, "session: table full (%zu persons), %zu new persons refused",
                  kMaxTablePersons, count);
    session.DebugOutput(text);
}

void OnWatcherEnter(COrvSessionDriver& session, int familyIndex, const uint8_t* body, size_t size) {
    auto record = std::make_unique<CPersonRecord>();
    if (!AssignWirePerson(*record, WirePersonOfFamily(familyIndex), body, size)) return;
    // The id is known only after decoding, so the duplicate test comes here, before anything is
    // stored or shown.
    if (session.FindPersonById(record->id) != nullptr) return;
    const CSessionPeers& peers = session.GetPeers();
    CPersonRecord* person = AddNewPerson(session, std::move(record), false);
    if (person == nullptr) {
        ReportRefusedPersons(session, 1);
        return;
    }
    if (peers.m_pPersonList != nullptr) peers.m_pPersonList->AddPerson(person);
    // Uses the seat after mapping, since AddNewPerson has already put the watcher on my desk at
    // the seat being watched. With no one playing there, the shorter text without a player's name
    // is used.
    const CPersonRecord* player =
        peers.m_pApp->FindPerson(session.GetMyDesk(), person->seatno, kStatusPlaying);
    const std::string text =
        player != nullptr
            ? FormatLine(512, kFormatWatcherEnteredAt, person->nickname, person->username,
                         player->nickname)
            : FormatLine(512, kFormatWatcherEntered, person->nickname, person->username);
    session.AddChatLine(kChatColourDefault, text.c_str());
}

// Follows the same course as OnWatcherEnter, but passes true to AddNewPerson, which fixes the seat
// at 0, and uses a fixed chat text.
void OnRefereeEnter(COrvSessionDriver& session, const uint8_t* body, size_t size) {
    CRefereeRecord referee;
    if (!referee.NetToHost(body, size)) return;
    if (session.FindPersonById(referee.m_nPersonId) != nullptr) return;
    auto record = std::make_unique<CPersonRecord>();
    record->AssignReferee(referee);
    const CSessionPeers& peers = session.GetPeers();
    CPersonRecord* person = AddNewPerson(session, std::move(record), true);
    if (person == nullptr) {
        ReportRefusedPersons(session, 1);
        return;
    }
    if (peers.m_pPersonList != nullptr) peers.m_pPersonList->AddPerson(person);
    session.AddChatLine(kChatColourReferee, kTextRefereeEntered);
}
