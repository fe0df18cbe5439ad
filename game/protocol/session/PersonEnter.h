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

// A person not held yet: head picture id reduced modulo the skin's head icons (unchanged when
// the skin has none), desk := my desk, seat := the seat on my desk of its joint seat (0 for a
// referee); appended to the application's persons. Returns the stored record, or null when the
// table is full (kMaxTablePersons): the record is refused.
CPersonRecord* AddNewPerson(COrvSessionDriver& session, std::unique_ptr<CPersonRecord> record,
                            bool referee);
// One debug line for count persons refused because the table is full (none for 0).
void ReportRefusedPersons(COrvSessionDriver& session, size_t count);

// 3107 + 50k: a watcher enters. Nothing when the id is held already; else the new record, the
// person-list pane, and the chat line naming the watched seat's player.
void OnWatcherEnter(COrvSessionDriver& session, int familyIndex, const uint8_t* body, size_t size);
// 3817: a referee enters.
void OnRefereeEnter(COrvSessionDriver& session, const uint8_t* body, size_t size);
