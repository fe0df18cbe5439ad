// Persons joining the table: the single-person messages 3107 + 50k and 3817, and the new
// records that the person and referee lists add.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class COrvSessionDriver;
struct CPersonRecord;

// The wire person layout of a list family k (0 to 8).
enum class EWirePerson { k256, k264, k228A, k236, k228B };
EWirePerson WirePersonOfFamily(int familyIndex);
size_t WirePersonSize(EWirePerson layout);

// Fills record from the wire bytes of that layout; false when fewer than its size arrived.
bool AssignWirePerson(CPersonRecord& record, EWirePerson layout, const uint8_t* data, size_t size);

// A head picture id reduced into 0 .. icons - 1 (negative ids too); unchanged when the skin has
// no head icons.
int16_t ReduceHeadPicId(int16_t id, int icons);

// A record just filled from the wire, new or held, as the table keeps it: head picture id
// reduced, desk := myDesk (my desk before the record was filled: it may be my own), seat := the
// seat on my desk of its joint seat (0 for a referee). A list sent again so leaves the state the
// first one made.
void MapToMyTable(COrvSessionDriver& session, CPersonRecord& record, bool referee, short myDesk);

// A person not held yet, mapped to my table and appended to the application's persons. Returns
// the stored record, or null when the table is full (kMaxTablePersons): the record is refused.
CPersonRecord* AddNewPerson(COrvSessionDriver& session, std::unique_ptr<CPersonRecord> record,
                            bool referee);
// One debug line for count persons refused because the table is full (none for 0).
void ReportRefusedPersons(COrvSessionDriver& session, size_t count);

// 3107 + 50k: a watcher enters. Nothing when the id is held already; else the new record, the
// person-list pane, and the chat line naming the watched seat's player.
void OnWatcherEnter(COrvSessionDriver& session, int familyIndex, const uint8_t* body, size_t size);
// 3817: a referee enters.
void OnRefereeEnter(COrvSessionDriver& session, const uint8_t* body, size_t size);
