// Fuzz target: every received record's NetToHost and what is built from it, the settings file and
// the archived person record. The first byte picks the record; the rest is its bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Archive.h"
#include "AvatarRecord.h"
#include "ByteOrder.h"
#include "IntegrityKeysFile.h"
#include "InvalidValueNotice.h"
#include "LevelName.h"
#include "PersonRecord.h"
#include "RefereeRecord.h"
#include "SeatLocator.h"
#include "WireCard.h"

namespace {

// Shows nothing, but still formats the text, so the formatting code also runs on whatever kinds
// and values the fuzzed bytes produce.
class CIgnoreNotice : public IInvalidValueNotice {
public:
    void ShowInvalidValue(EInvalidValue kind, int value) override {
        FormatInvalidValueText(kind, value);
    }
};

void UsePerson(const CPersonRecord& record) {
    // The volatile sink keeps the flag checks from being optimized away. The || chain stops at the
    // first true flag, so IsAdministrator runs only when the three before it are false.
    volatile bool sink = record.IsChatForbidden() || record.IsForceExitForbidden() ||
                         record.IsNicknameBlocked() || record.IsAdministrator();
    (void)sink;
    CPersonRecord copy = record;
    AssignLevelName(copy, 100, {"a", "b", "c"});
}

// Wire is deduced from the assign member passed in, so a caller names only that function. Bytes
// that NetToHost refuses never reach a CPersonRecord.
template <typename Wire>
void Person(const uint8_t* data, size_t size, void (CPersonRecord::*assign)(const Wire&)) {
    Wire wire;
    if (!wire.NetToHost(data, size)) return;
    CPersonRecord record;
    (record.*assign)(wire);
    UsePerson(record);
}

// Persons from 4-byte groups {seat, status}, then locations and seats both ways.
void Seats(const uint8_t* data, size_t size) {
    if (size < 2) return;
    // The signed cast lets a byte such as 0xFF arrive as -1 seats. A count of zero or less is a
    // useful input: both conversions return -1 before they reach their modulo by the seat count.
    short seatNum = static_cast<int8_t>(data[0]);
    short mySeat = static_cast<int8_t>(data[1]);
    std::vector<CPersonRecord> records;
    // Reads whole groups only, at most 16. With size 11 the groups start at 2 and 6, and the last
    // byte is ignored.
    for (size_t at = 2; at + 4 <= size && records.size() < 16; at += 4) {
        records.emplace_back();
        records.back().seatno = static_cast<int16_t>(LoadBE16(data + at));
        records.back().status = static_cast<int16_t>(LoadBE16(data + at + 2));
    }
    std::vector<CPersonRecord*> persons;
    // The pointers are taken only once records is complete, since emplace_back may move the
    // elements. Both vectors must outlive the locator, which keeps a reference to persons.
    for (CPersonRecord& record : records) persons.push_back(&record);
    CIgnoreNotice notice;
    CSeatLocator locator(seatNum, mySeat, persons, notice);
    // Runs from -2 to 9, so a four-seat table gets valid numbers as well as ones below 0 and from
    // 4 up.
    for (short value = -2; value < 10; ++value) {
        locator.GetSeatNoFromLoc(value);
        locator.GetLocFromSeatNo(value);
    }
}

void Cards(const uint8_t* data, size_t size) {
    if (size < 2) return;
    // The count is independent of the bytes that follow, which exercises the clamp in
    // FromCharsToCards: with 10 code bytes, 0x7FFF appends 10 cards and 0xFFFF, read as -1,
    // appends none.
    short count = static_cast<short>(LoadBE16(data));
    CIgnoreNotice notice;
    std::vector<card> cards;
    FromCharsToCards(count, data + 2, size - 2, cards, notice);
    uint8_t codes[kMaxWireCards];
    short written = 0;
    // More than 54 cards leave codes unwritten while written still receives the list's length, for
    // example 60.
    FromCardsToChars(written, codes, sizeof codes, cards, notice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    size_t bodySize = size - 1;
    // The first byte modulo 11 picks the case, so 21 gives 10 and lands in default. Changing the
    // divisor or the case numbers changes which record a saved input exercises.
    switch (data[0] % 11) {
        case 0:
            Person(body, bodySize, &CPersonRecord::AssignNet256);
            break;
        case 1:
            Person(body, bodySize, &CPersonRecord::AssignNet264);
            break;
        case 2:
            Person(body, bodySize, &CPersonRecord::AssignNet228A);
            break;
        case 3:
            Person(body, bodySize, &CPersonRecord::AssignNet236);
            break;
        case 4:
            Person(body, bodySize, &CPersonRecord::AssignNet228B);
            break;
        case 5: {
            CRefereeRecord referee;
            if (referee.NetToHost(body, bodySize)) {
                CPersonRecord record;
                record.AssignReferee(referee);
                UsePerson(record);
            }
            break;
        }
        case 6: {
            CAvatarRecord avatar;
            avatar.Reset();
            avatar.NetToHost(body, bodySize);
            break;
        }
        case 7:
            Cards(body, bodySize);
            break;
        case 8:
            Seats(body, bodySize);
            break;
        case 9: {
            CIntegrityKeys keys;
            std::string error;
            // The string is built with an explicit length, so zero bytes inside the input reach
            // the parser instead of ending the text.
            ParseIntegrityKeys(std::string(reinterpret_cast<const char*>(body), bodySize), keys,
                               error);
            break;
        }
        default: {
            // A stored hand's person record, as a file holds it.
            CArchive archive(body, bodySize);
            CPersonRecord record;
            // Only a record that loads is serialized again, this time into an archive created
            // without input bytes.
            if (record.Serialize(archive)) {
                CArchive out;
                record.Serialize(out);
            }
            break;
        }
    }
    return 0;
}
