// Seats and locations for players and watchers, with seats missing and seats out of range.
#include <gtest/gtest.h>

#include <memory>

#include "PersonRecord.h"
#include "ProtocolTestSupport.h"
#include "SeatLocator.h"

namespace {

// A table of persons: (seat, status) pairs; keeps the records alive for the pointer list.
class CTable {
public:
    // Each record lives in its own heap block, so when m_records grows it moves the owning
    // pointers and not the records. The raw addresses stored in m_pointers therefore stay valid.
    // With records held by value, a reallocation would leave the earlier addresses dangling.
    CTable(std::initializer_list<std::pair<short, short>> persons) {
        for (const auto& p : persons) {
            m_records.push_back(std::make_unique<CPersonRecord>());
            m_records.back()->seatno = p.first;
            m_records.back()->status = p.second;
            m_pointers.push_back(m_records.back().get());
        }
    }
    // Borrowed pointers in the order of the initializer list. They are public so that a test can
    // hand them to a locator, and they must not be used after the table is gone.
    std::vector<CPersonRecord*> m_pointers;

private:
    std::vector<std::unique_ptr<CPersonRecord>> m_records;
};

// Index i of the result is the seat found at location i. Callers pass the seat count they gave the
// locator, because a larger one would ask for locations off the table and add notices.
std::vector<short> SeatsOfLocations(const CSeatLocator& locator, short seatNum) {
    std::vector<short> seats;
    for (short loc = 0; loc < seatNum; ++loc) seats.push_back(locator.GetSeatNoFromLoc(loc));
    return seats;
}

}  // namespace

TEST(SeatLocatorTest, FourPlayersSeenFromSeatTwo) {
    CTable table(
        {{0, kStatusPlaying}, {1, kStatusPlaying}, {2, kStatusPlaying}, {3, kStatusPlaying}});
    CRecordingNotice notice;
    CSeatLocator locator(4, 2, table.m_pointers, notice);
    // Location 0 is the local player's own seat, then seats rise and wrap. With all four taken,
    // location 2 is seat (2 + 2) mod 4 = 0.
    EXPECT_EQ(SeatsOfLocations(locator, 4), (std::vector<short>{2, 3, 0, 1}));
    EXPECT_EQ(locator.GetLocFromSeatNo(2), 0);
    EXPECT_EQ(locator.GetLocFromSeatNo(3), 1);
    // The reverse lookup counts steps from the own seat: 2 to 3 to 0 is two steps, so seat 0 is at
    // location 2.
    EXPECT_EQ(locator.GetLocFromSeatNo(0), 2);
    EXPECT_EQ(locator.GetLocFromSeatNo(1), 3);
    EXPECT_TRUE(notice.m_calls.empty());
}

TEST(SeatLocatorTest, TwoPlayersComeRoundAgain) {
    CTable table({{0, kStatusPlaying}, {2, kStatusPlaying}});
    CRecordingNotice notice;
    CSeatLocator locator(4, 0, table.m_pointers, notice);
    // Empty seats are stepped over. From seat 0 the walk skips 1 and stops at 2, then skips 3 and
    // is back at 0, so locations 2 and 3 repeat the first two.
    EXPECT_EQ(SeatsOfLocations(locator, 4), (std::vector<short>{0, 2, 0, 2}));
    // Seat 2 shows up at locations 1 and 3. The reverse lookup answers with the nearer one.
    EXPECT_EQ(locator.GetLocFromSeatNo(2), 1);
}

TEST(SeatLocatorTest, OnlyMeOrNobodySeated) {
    CRecordingNotice notice;
    CTable onlyMe({{1, kStatusPlaying}, {3, kStatusWatching}});
    // The watcher on seat 3 is not a stop for this walk, so one step from seat 1 leads back to
    // seat 1.
    EXPECT_EQ(CSeatLocator(4, 1, onlyMe.m_pointers, notice).GetSeatNoFromLoc(1), 1);
    CTable nobody({{1, kStatusWatching}});
    // With no playing person the answer is -1, even though a watcher carries the own seat. An
    // empty person list, tested next, gives the same.
    EXPECT_EQ(CSeatLocator(4, 1, nobody.m_pointers, notice).GetSeatNoFromLoc(1), -1);
    EXPECT_EQ(CSeatLocator(4, 1, {}, notice).GetSeatNoFromLoc(3), -1);
    EXPECT_TRUE(notice.m_calls.empty());
}

// A watcher's location 0 is the watched seat; watchers count for GetLocFromSeatNo (they carry
// the seat they watch) but not for GetSeatNoFromLoc.
TEST(SeatLocatorTest, WatcherSeesFromTheWatchedSeat) {
    CTable table(
        {{1, kStatusPlaying}, {3, kStatusPlaying}, {1, kStatusWatching}, {2, kStatusWatching}});
    CRecordingNotice notice;
    CSeatLocator locator(4, 1, table.m_pointers, notice);
    // Only seats 1 and 3 have a playing person, so the walk alternates between them.
    EXPECT_EQ(SeatsOfLocations(locator, 4), (std::vector<short>{1, 3, 1, 3}));
    EXPECT_EQ(locator.GetLocFromSeatNo(1), 0);
    EXPECT_EQ(locator.GetLocFromSeatNo(2), 1) << "seat 2 is held by a watcher";
    // The two lookups are not inverse once watchers are present. Location 1 leads to seat 3, but
    // seat 3 answers 2, because the watcher's seat 2 counts as a step on the way.
    EXPECT_EQ(locator.GetLocFromSeatNo(3), 2);
}

TEST(SeatLocatorTest, SeatsNotAtTheTableHaveNoLocation) {
    CTable table({{0, kStatusPlaying}, {2, kStatusPlaying}, {9, kStatusPlaying}});
    CRecordingNotice notice;
    CSeatLocator locator(4, 0, table.m_pointers, notice);
    EXPECT_EQ(locator.GetLocFromSeatNo(1), -1) << "empty seat";
    EXPECT_EQ(locator.GetLocFromSeatNo(3), -1) << "empty seat";
    EXPECT_EQ(locator.GetLocFromSeatNo(-1), -1);
    EXPECT_EQ(locator.GetLocFromSeatNo(4), -1);
    // A matching record is not enough: the seat must also lie in 0 to 3 for a table of four.
    EXPECT_EQ(locator.GetLocFromSeatNo(9), -1) << "a person record with a seat off the table";
    EXPECT_EQ(locator.GetLocFromSeatNo(32767), -1);

    // My own seat out of range (bad data from the server): no seat maps to the local player.
    CSeatLocator lost(4, -1, table.m_pointers, notice);
    // The asked seat equals the own seat here, yet the answer is -1 and not location 0. The range
    // rule comes before the comparison of seats.
    EXPECT_EQ(lost.GetLocFromSeatNo(-1), -1);
    EXPECT_EQ(lost.GetLocFromSeatNo(2), -1);
    EXPECT_EQ(lost.GetSeatNoFromLoc(0), -1);
    EXPECT_EQ(lost.GetSeatNoFromLoc(1), -1);
    CSeatLocator beyond(4, 7, table.m_pointers, notice);
    EXPECT_EQ(beyond.GetSeatNoFromLoc(0), -1);
    // Bad seats, asked or own, give -1 without a notice. Notices are for bad locations, as the
    // next test shows.
    EXPECT_TRUE(notice.m_calls.empty());
}

TEST(SeatLocatorTest, LocationsOutsideTheTableAreReported) {
    CTable table({{0, kStatusPlaying}});
    CRecordingNotice notice;
    CSeatLocator locator(4, 0, table.m_pointers, notice);
    EXPECT_EQ(locator.GetSeatNoFromLoc(-1), -1);
    // Valid locations run from 0 to 3, so 4 is the first one past the end.
    EXPECT_EQ(locator.GetSeatNoFromLoc(4), -1);
    EXPECT_EQ(locator.GetSeatNoFromLoc(5), -1);
    // One notice per refused call, in call order, carrying the location exactly as it was passed
    // in.
    const std::vector<std::pair<EInvalidValue, int>> expected = {{EInvalidValue::kLocation, -1},
                                                                 {EInvalidValue::kLocation, 4},
                                                                 {EInvalidValue::kLocation, 5}};
    EXPECT_EQ(notice.m_calls, expected);
    EXPECT_EQ(FormatInvalidValueText(EInvalidValue::kLocation, 5), "GetSeatNoFromLoc: 无效loc:5");

    // No seats at all (g_nSeatNum not yet set): every location is outside.
    CSeatLocator empty(0, 0, table.m_pointers, notice);
    // With a seat count of 0 the range of valid locations is empty, so even location 0 fails
    // although a player sits on seat 0.
    EXPECT_EQ(empty.GetSeatNoFromLoc(0), -1);
    EXPECT_EQ(empty.GetLocFromSeatNo(0), -1);
}

// The walk is over g_nSeatNum, not a fixed four: a table of six seats.
TEST(SeatLocatorTest, SixSeatTable) {
    // The persons are listed out of seat order on purpose of the check below: the walk follows
    // seat numbers, not list positions.
    CTable table({{5, kStatusPlaying}, {1, kStatusPlaying}, {3, kStatusPlaying}});
    CRecordingNotice notice;
    CSeatLocator locator(6, 3, table.m_pointers, notice);
    // From seat 3 the walk skips 4, stops at 5, wraps past 0 to 1, then skips 2 and starts again
    // at 3.
    EXPECT_EQ(SeatsOfLocations(locator, 6), (std::vector<short>{3, 5, 1, 3, 5, 1}));
    EXPECT_EQ(locator.GetLocFromSeatNo(5), 1);
    EXPECT_EQ(locator.GetLocFromSeatNo(1), 2);
    EXPECT_EQ(locator.GetLocFromSeatNo(0), -1);
}
