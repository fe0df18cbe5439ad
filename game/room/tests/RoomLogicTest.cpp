// The room's portable pieces: double-table seat numbers, the session's view of the lobby's
// persons, the avatar catalogue the session fills.
#include "JointSeats.h"
#include "LobbyPersons.h"
#include "MessageIds.h"
#include "Avact_Manager.h"
#include "ProfileMimic.h"

#include <gtest/gtest.h>

namespace {

// With four seats a desk, desk 5 seat 2 becomes joint seat 2 + 4 = 6 at real desk 5 / 2 = 2, and
// desk 4 seat 2 keeps seat 2 at that same real desk. A negative desk or seat gives -1 from all
// three methods.
TEST(JointSeats, DoubleAndSingleTables) {
    struct Case {
        bool doubleTable;
        short desk, seat;
        short joint, real, deskSeatOfJoint;
    };
    const Case cases[] = {
        {true, 5, 2, 6, 2, 2},   // odd desk: seats after the even desk's
        {true, 4, 2, 2, 2, 2},   // even desk keeps its numbers
        {false, 5, 2, 2, 5, 2},  // single table: unchanged
        {true, -1, 2, -1, -1, -1}, {true, 3, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        CJointSeats seats;
        seats.m_nSeatNum = 4;
        seats.m_bDoubleTable = c.doubleTable;
        EXPECT_EQ(seats.GetJointSeatNo(c.desk, c.seat), c.joint) << c.desk << "/" << c.seat;
        EXPECT_EQ(seats.GetRealDeskNo(c.desk, c.seat), c.real) << c.desk << "/" << c.seat;
        // The joint number just checked goes back in, so 6 at desk 5 must return to seat 2. Where
        // no joint number exists the plain seat is passed, so that desk -1 is tried with a valid
        // seat.
        EXPECT_EQ(seats.GetDeskSeatNo(c.desk, c.joint < 0 ? c.seat : c.joint), c.deskSeatOfJoint)
            << c.desk << "/" << c.seat;
    }
}

TEST(LobbyPersons, AddsFindsAndRemovesOnTheLobbysRecords) {
    CLobbySettings settings;
    CLobbyPersons persons(settings);
    auto record = std::make_unique<CPersonRecord>();
    record->id = 7;
    record->deskno = 3;
    record->seatno = 1;
    record->status = 4;
    // Ownership moves into the list here. The returned pointer serves as the handle for the checks
    // below and must not be used after RemovePersonRecord.
    CPersonRecord* stored = persons.AddPersonRecord(std::move(record));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(persons.AddPersonRecord(nullptr), nullptr);
    ASSERT_EQ(persons.GetPersons().size(), 1u);
    EXPECT_EQ(persons.GetPersons()[0], stored);
    EXPECT_EQ(persons.FindPerson(3, 1, 4), stored);
    settings.m_pMe = stored;
    persons.RemovePersonRecord(stored);
    EXPECT_TRUE(persons.GetPersons().empty());
    EXPECT_EQ(settings.m_pMe, nullptr);  // my own record is forgotten with it
    CPersonRecord other;
    persons.RemovePersonRecord(&other);  // not held: nothing happens
}

TEST(LobbyPersons, TheSessionsViewAndLookUpStayInStepWithTheLobbysRecordsUpToTheCap) {
    CLobbySettings settings;
    PERSON lobbyPerson = {};
    lobbyPerson.id = 1;
    settings.AddPerson(lobbyPerson);  // the lobby's own person, before the window
    CLobbyPersons persons(settings);
    // The reference is taken before the records are added, so the later checks see each change
    // through it without asking for the view again.
    const std::vector<CPersonRecord*>& view = persons.GetPersons();
    // Id 1 is already held by the lobby, so ending at kMaxTablePersons fills the table exactly and
    // puts each id at index id - 1.
    for (uint32_t id = 2; id <= kMaxTablePersons; ++id) {
        auto record = std::make_unique<CPersonRecord>();
        record->id = id;
        ASSERT_NE(persons.AddPersonRecord(std::move(record)), nullptr) << id;
    }
    EXPECT_EQ(&persons.GetPersons(), &view) << "one view, kept in step, never rebuilt";
    ASSERT_EQ(view.size(), kMaxTablePersons);
    auto refused = std::make_unique<CPersonRecord>();
    refused->id = 9999;
    EXPECT_EQ(persons.AddPersonRecord(std::move(refused)), nullptr) << "the table is full";
    lobbyPerson.id = 9998;
    settings.AddPerson(lobbyPerson);
    EXPECT_EQ(view.size(), kMaxTablePersons) << "the lobby's persons count too";
    EXPECT_EQ(persons.FindPersonById(1), view[0]);
    EXPECT_EQ(persons.FindPersonById(kMaxTablePersons), view.back());
    EXPECT_EQ(persons.FindPersonById(9999), nullptr);
    // The lobby's own person can be removed through this class too. Id 2 then moves to the front,
    // and the look-up in the settings must agree.
    persons.RemovePersonRecord(view[0]);
    EXPECT_EQ(persons.FindPersonById(1), nullptr);
    EXPECT_EQ(settings.FindPersonById(2), view[0]);
}

TEST(AvatarCatalogue, AvatarsAreFoundByPerson) {
    CProfileMimic files;
    CAvact_Manager avatars(files);
    auto item = std::make_unique<CAvact_Adv_Item>();
    item->m_nPersonId = 42;
    avatars.AddItem(std::move(item));
    // A null item is accepted without effect, and the item added before it must still be found.
    avatars.AddItem(nullptr);
    ASSERT_NE(avatars.FindItem(42), nullptr);
    EXPECT_EQ(avatars.FindItem(43), nullptr);
}

}  // namespace
