// Person lists from the wire: the table's cap holds against lists, watchers and referees that
// keep coming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageIds.h"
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
