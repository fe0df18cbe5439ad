// Person lists from the wire: a list sent again changes nothing, head picture ids stay in range,
// and the table's cap holds against lists, watchers and referees that keep coming.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MessageIds.h"
#include "PersonEnter.h"
#include "PersonStore.h"
#include "SessionTestSupport.h"

namespace {

// count new persons from firstId on, each a 256-byte record of family 0.
Bytes PersonList(uint32_t firstId, size_t count) {
    Bytes list;
    for (size_t i = 0; i < count; ++i)
        list = Concat({list, WirePerson256(firstId + static_cast<uint32_t>(i), "u", "n", 0,
                                           kStatusWatching, 1)});
    return list;
}

Bytes RefereeRecord(uint32_t id) {
    Bytes referee(48, 0);
    Put32(referee, 0, id);
    return referee;
}

size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
    size_t count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

}  // namespace

TEST(PersonListTest, HeadPictureIdsAreReducedIntoTheIconRange) {
    const struct {
        int16_t id;
        int icons;
        int16_t reduced;
    } cases[] = {
        {-7, 4, 1},
        {-1, 10, 9},
        {-4, 4, 0},
        {23, 10, 3},
        {3, 10, 3},
        {32767, 4, 3},
        {-32768, 3, 1},
        {0, 1, 0},
        {-7, 1, 0},
        {-7, 0, -7},  // a skin without head icons leaves
                      // the id as it came
        {9, -2, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReduceHeadPicId(c.id, c.icons), c.reduced) << c.id << " with " << c.icons;
}

TEST_F(SessionTest, APersonListSentAgainLeavesTheStateTheFirstOneMade) {
    m_driver.m_nHeadIcons = 4;
    m_app.Add(7, "old", "Old", kStatusPlaying, 1);
    // The server's raw desk is 99 in every wire record; joint seats 6 and 5 are seats 2 and 1 of
    // my desk 7. My own record is in the list too.
    const Bytes list = Concat({WirePerson256(kMyId, "me_user", "me_nick", 2, 4, 6),
                               WirePerson256(7, "old", "Old", -7, 4, 5),
                               WirePerson256(8, "new", "New", -1, 5, 3)});
    Offer(kMsgPersonListBase, list);
    std::vector<CPersonRecord> first;
    for (const CPersonRecord* person : m_app.m_view) first.push_back(*person);

    const struct {
        uint32_t id;
        int16_t desk, seat, headpic;
    } expected[] = {{kMyId, 7, 2, 2}, {7, 7, 1, 1}, {8, 7, 3, 3}};
    for (const auto& e : expected) {
        const CPersonRecord* person = Session().FindPersonById(e.id);
        ASSERT_NE(person, nullptr) << e.id;
        EXPECT_EQ(person->deskno, e.desk) << e.id << ": my desk, not the server's";
        EXPECT_EQ(person->seatno, e.seat) << e.id << ": the seat on my desk";
        EXPECT_EQ(person->headpicid, e.headpic) << e.id;
    }

    Offer(kMsgPersonListBase, list);
    ASSERT_EQ(m_app.m_view.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(std::memcmp(m_app.m_view[i], &first[i], sizeof first[i]), 0)
            << "person " << first[i].id << " changed when the same list came again";
}

TEST_F(SessionTest, ARefereeListSentAgainKeepsTheRefereeOnMyDesk) {
    Bytes referees = RefereeRecord(50);
    Put16(referees, 42, 99);  // the server's desk
    Offer(kMsgRefereeList, referees);
    Offer(kMsgRefereeList, referees);
    const CPersonRecord* referee = Session().FindPersonById(50);
    ASSERT_NE(referee, nullptr);
    EXPECT_EQ(referee->deskno, 7);
    EXPECT_EQ(referee->seatno, 0);
    EXPECT_EQ(m_personList.m_added, (std::vector<uint32_t>{50}));
}

TEST_F(SessionTest, PersonListsStopAtTheTableCapAndStillUpdateHeldPersons) {
    // Full frames of 127 new persons each: me + 127 + 127 + 1 reach the cap, 126 are refused.
    constexpr size_t kPerFrame = 127;
    for (uint32_t frame = 0; frame < 3; ++frame)
        Offer(kMsgPersonListBase, PersonList(1 + frame * kPerFrame, kPerFrame));
    ASSERT_EQ(m_app.m_view.size(), kMaxTablePersons);
    EXPECT_EQ(CountContaining(m_notices.m_debug, "table full"), 1u) << "one line per list";
    EXPECT_EQ(CountContaining(m_notices.m_debug, "126 new persons refused"), 1u);
    EXPECT_EQ(Session().FindPersonById(2 * kPerFrame + 2), nullptr) << "the first refused";
    EXPECT_EQ(m_driver.m_seatsUpdated.size(), 3u * 4u) << "the seats are given after every list";

    // A held person is still updated; a new one is still refused.
    Offer(kMsgPersonListBase, Concat({WirePerson256(5, "u", "Renamed", 0, kStatusWatching, 1),
                                      WirePerson256(9000, "u", "n", 0, kStatusWatching, 1)}));
    EXPECT_STREQ(Session().FindPersonById(5)->nickname, "Renamed");
    EXPECT_EQ(Session().FindPersonById(9000), nullptr);

    // Watchers and referees entering, and referee lists, are refused the same way.
    const size_t chatLines = m_driver.m_chat.size();
    Offer(kMsgPersonEnterBase, WirePerson256(9001, "w", "W", 0, kStatusWatching, 1));
    Offer(kMsgRefereeEnter, RefereeRecord(9002));
    Offer(kMsgRefereeList, RefereeRecord(9003));
    EXPECT_EQ(m_app.m_view.size(), kMaxTablePersons);
    EXPECT_EQ(m_driver.m_chat.size(), chatLines) << "nobody is announced who was not taken";
    EXPECT_TRUE(m_personList.m_added.empty()) << "the pane gets no refused person";
    EXPECT_EQ(CountContaining(m_notices.m_debug, "table full"), 5u);

    // Room again once somebody has left.
    Bytes leave(12, 0);
    Put32(leave, 0, 5);
    Offer(kMsgWatcherLeave, leave);
    Offer(kMsgPersonEnterBase, WirePerson256(9001, "w", "W", 0, kStatusWatching, 1));
    EXPECT_NE(Session().FindPersonById(9001), nullptr);
    EXPECT_EQ(m_app.m_view.size(), kMaxTablePersons);
}
