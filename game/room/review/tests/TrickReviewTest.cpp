// The trick history and the review against recording fakes of the table's ports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ReviewTexts.h"
#include "ScratchFolder.h"
#include "TrickReview.h"

namespace fs = std::filesystem;

namespace {

// Writes cards as count, colon, then colour/value pairs split by commas, so {0,14} and {1,10} give
// "2:0/14,1/10". With a count of 0 it gives "0:" and never reads the pointer, which is why a null
// pointer is fine for a play without cards.
std::string CardsText(long count, const card* cards) {
    std::string text = std::to_string(count) + ":";
    for (long i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(cards[i].m_nColor) + "/" +
                std::to_string(cards[i].m_nValue);
    return text;
}

// Joins the five style numbers with commas, as in "10,25,2,0,0". Five 32-bit values need at most
// 55 characters, plus four commas and the terminator, so 60 of the 64 bytes can be used.
std::string StyleText(const CPlayLineStyle& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", s.m_nFirst, s.m_nSecond, s.m_nThird,
                  s.m_nFourth, s.m_nFifth);
    return text;
}

// Every port of the review, each call written to one log in order. My seat is 1 of 4 at desk 3;
// a seat's loc counts from mine.
class CFakeTable : public IReviewTable,
                   public IReviewRules,
                   public IReviewScoreBoard,
                   public IReviewHandBoard,
                   public IReviewTablePersons,
                   public IReviewDialogs {
public:
    // Hands the same object out as each port, which is what puts the calls of different ports into
    // one log with their order kept. The ports are plain pointers to this fake, so it has to
    // outlive the review; the tests declare the fake first for that. The hand board is optional:
    // ShowSeatLine appears in the expected logs only where withHandBoard is true.
    CReviewPorts Ports(bool withHandBoard = false) {
        CReviewPorts ports;
        ports.m_pTable = this;
        ports.m_pRules = this;
        ports.m_pScoreBoard = this;
        ports.m_pHandBoard = withHandBoard ? this : nullptr;
        ports.m_pPersons = this;
        ports.m_pDialogs = this;
        return ports;
    }

    void StartOneTrick(short loc) override { Log("StartOneTrick(" + std::to_string(loc) + ")"); }
    void SetRecvCards(short loc, long count, const card* cards, short a, short b, short c,
                      short d) override {
        // The four trailing values are written without separators, so "0100" at the end of an
        // expected line means a=0, b=1, c=0 and d=0.
        Log("SetRecvCards(" + std::to_string(loc) + "," + CardsText(count, cards) + "," +
            std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d) + ")");
        // A play without cards must arrive as a null pointer and not just as a count of 0. The log
        // text can't show that difference, so it is checked here on each call.
        if (count == 0) {
            EXPECT_EQ(cards, nullptr);
        }
    }
    void DeleteAllFromMyHand() override { Log("DeleteAllFromMyHand"); }
    void AddCardsToMyHandWithSort(long count, const card* cards) override {
        Log("AddCardsToMyHandWithSort(" + CardsText(count, cards) + ")");
    }
    // Logged, unlike the other getters, so a test can tell that the trick number was read and
    // when. The 6 differs from every trick index used in the cases, so it would stand out if it
    // ended up as the history index.
    short GetTrickNo() override {
        Log("GetTrickNo");
        return 6;
    }
    // The same hand number that Play() stores. It is not logged, but it comes back as the first
    // number in "ShowHandTrickNo(5,2)".
    short GetHandNo() override { return 5; }
    void ClearSeatLines() override { Log("ClearSeatLines"); }
    void ShowHandTrickNo(int hand, int trick) override {
        Log("ShowHandTrickNo(" + std::to_string(hand) + "," + std::to_string(trick) + ")");
    }
    void ShowPlayLine(const char* name, long count, const card* cards,
                      const CPlayLineStyle& style) override {
        Log(std::string("ShowPlayLine(") + name + "," + CardsText(count, cards) + "," +
            StyleText(style) + ")");
    }
    void ShowSeatLine(short seat, short mySeat, long count, const card* cards) override {
        Log("ShowSeatLine(" + std::to_string(seat) + "," + std::to_string(mySeat) + "," +
            CardsText(count, cards) + ")");
    }
    short GetMyDesk() override { return 3; }
    short GetMySeat() override { return 1; }
    short GetSeatCount() override { return m_nSeatCount; }
    short GetSubType() override { return 2; }
    // Turns a seat into its distance from seat 1: seat 1 gives 0, seat 2 gives 1, seat 3 gives 2
    // and seat 0 gives 3. Adding 3 instead of subtracting 1 keeps the remainder from going
    // negative for seat 0. The expected logs hold these locs in StartOneTrick and SetRecvCards,
    // but seat numbers in ShowSeatLine.
    short GetLocFromSeatNo(short seat) override { return static_cast<short>((seat + 3) % 4); }
    // Desk, seat and status must all match, so a watcher on a seat is not found when a player is
    // asked for. The pointer leads into m_persons and is invalid once AddPerson makes that vector
    // grow, so the persons are added before the review runs.
    CPersonRecord* FindPerson(short desk, short seat, short status) override {
        for (CPersonRecord& p : m_persons)
            if (p.deskno == desk && p.seatno == seat && p.status == status) return &p;
        return nullptr;
    }
    // Returns copies in the order of the AddPerson calls; SaveFillsTheStoredHand relies on that
    // order.
    std::vector<CPersonRecord> GetPersonsOfDesk(short desk, short status) override {
        std::vector<CPersonRecord> found;
        for (const CPersonRecord& p : m_persons)
            if (p.deskno == desk && p.status == status) found.push_back(p);
        return found;
    }
    std::string GetComInfo() override { return "\xB7\xBF\xBC\xE4 7"; }
    std::string GetReviewFileName() override { return m_sReviewFile; }
    // An empty m_sChosenFile plays the part of a cancelled dialog: the call is still logged, false
    // is returned and path keeps its value. Tests choose a file by setting m_sChosenFile
    // beforehand.
    bool ChooseSaveFile(std::string& path) override {
        Log("ChooseSaveFile");
        if (m_sChosenFile.empty()) return false;
        path = m_sChosenFile;
        return true;
    }
    void ShowMessage(const char* text) override { Log(std::string("ShowMessage(") + text + ")"); }

    void AddPerson(uint32_t id, const char* nickname, short desk, short seat, short status) {
        CPersonRecord p;
        p.id = id;
        std::strcpy(p.nickname, nickname);
        p.deskno = desk;
        p.seatno = seat;
        p.status = status;
        m_persons.push_back(p);
    }

    std::vector<std::string> m_log;
    std::vector<CPersonRecord> m_persons;
    // Changing this alters only what GetSeatCount answers; GetLocFromSeatNo keeps counting modulo
    // 4.
    short m_nSeatCount = 4;
    // Left empty it means that no review was asked for, and LoadReview then does nothing and
    // returns kOk.
    std::string m_sReviewFile;
    std::string m_sChosenFile;

private:
    void Log(const std::string& line) { m_log.push_back(line); }
};

CPlayRecord Play(int16_t trick, int16_t seat, std::vector<card> cards) {
    CPlayRecord play;
    play.m_nHand = 5;
    play.m_nTrick = trick;
    play.m_nSeat = seat;
    play.m_cards = std::move(cards);
    return play;
}

// Two tricks: seat 0 leads trick 1, seat 2 passes in it; seat 1 (mine) leads trick 2.
std::vector<CPlayRecord> TwoTricks() {
    // The order matters, because the review step is an index into this list: steps 0 to 2 are
    // trick 1 and steps 3 and 4 are trick 2. The pass at step 2 is a record of its own with no
    // cards, so it takes a step like any other play.
    return {Play(1, 0, {{3, 12}}), Play(1, 1, {{3, 2}}), Play(1, 2, {}), Play(2, 1, {{0, 11}}),
            Play(2, 2, {{0, 14}, {1, 10}})};
}

// Keeps the seats in the order given. A seat that is left out has no entry at all, which differs
// from a seat listed with an empty card list.
CTrickRecord Trick(std::vector<std::pair<int16_t, std::vector<card>>> seats) {
    CTrickRecord trick;
    for (auto& [seat, cards] : seats) {
        CSeatCards entry;
        entry.m_nSeat = seat;
        entry.m_cards = cards;
        trick.m_seatCards.push_back(entry);
    }
    return trick;
}

// Three history entries; the second has a seat without cards and one without a person.
std::vector<CTrickRecord> ThreeTricks() {
    // The history index counts from 1, so index 2 shows the middle entry and 0 or 4 shows nothing.
    // In that middle entry seat 2 gets no line for want of cards, while seat 3 gets one under the
    // name " " because the only person there is a watcher.
    return {Trick({{0, {{1, 2}}}}), Trick({{1, {{2, 3}}}, {2, {}}, {3, {{2, 4}}}}),
            Trick({{0, {{0, 5}}}})};
}

// One row of the table: the state set before the operation, then what must hold after it. The log
// is compared whole, so a missing, extra or reordered call fails the case, and an empty log means
// that no logged port call was made.
struct ReviewCase {
    const char* name;
    std::vector<CPlayRecord> plays;
    std::vector<CTrickRecord> history;
    // The trick number, counted from 1, shared by the history and the play-by-play review.
    // ReviewStepForward compares it with the trick of the next play: at index 0 the first play
    // belongs to trick 1, so a trick is started and the index becomes 1; at index 1 no trick is
    // started.
    int16_t index;
    // The position in the play list, counted from 0. Going forward, it names the play to be shown
    // next: step 0 shows the first record and leaves 1. Values outside the list are valid input
    // here; -1 going forward is taken as 0, and 9 going back is taken as the last record, 4.
    int16_t step;
    bool withHandBoard;
    // Return values are checked inside the lambda, since the row has no field for them.
    // ReviewStepForward answers whether plays remain after this one, so showing the fifth of five
    // plays already gives false.
    std::function<void(CTrickReview&)> operation;
    std::vector<std::string> log;
    // Trick moves work on the index: forward from 2 shows both plays of trick 2 and leaves 3, and
    // back from 2 shows the same trick and leaves 1. Forward from 7, which matches no play, shows
    // nothing and restarts at 1, unless there are no plays, when 7 stays. Back from -3 shows
    // nothing and leaves 0.
    int16_t indexAfter;
    // A forward step past the end shows nothing and sets the step to the number of plays minus
    // one: 4 for five plays, -1 for none. A step back reads the record at the step before lowering
    // it, so from 4 it clears seat 2 (loc 1) and leaves 3. It stops at 0, and without plays it
    // changes nothing.
    int16_t stepAfter;
};

// The history line of seat 1 in the middle entry of ThreeTricks. The name is the same byte
// sequence as the nickname given to person 101, and "10,25,2,0,0" is the style of history lines;
// lines shown by LoadReview carry "10,0,2,1,1" instead.
const std::string kLineOfSeat1 = "ShowPlayLine(\xC0\xEE\xCB\xC4,1:2/3,10,25,2,0,0)";

class TrickReviewTest : public ::testing::TestWithParam<ReviewCase> {};

}  // namespace

// Runs one row: fill the table, build the review, set its state directly, run the operation and
// compare. Seat 2 has no person on purpose and seat 3 has only a watcher, so both kinds of
// nameless seat exist.
TEST_P(TrickReviewTest, Operation) {
    const ReviewCase& c = GetParam();
    CFakeTable fake;
    fake.AddPerson(100, "\xD5\xC5\xC8\xFD", 3, 0, kStatusPlaying);
    fake.AddPerson(101, "\xC0\xEE\xCB\xC4", 3, 1, kStatusPlaying);
    fake.AddPerson(102, "watcher", 3, 3, kStatusWatching);  // not a player: no name
    CTrickReview review(fake.Ports(c.withHandBoard));
    review.GetPlayRecords() = c.plays;
    review.GetHistory() = c.history;
    review.SetHistoryTrickIndex(c.index);
    review.SetReviewStep(c.step);

    c.operation(review);

    EXPECT_EQ(fake.m_log, c.log);
    EXPECT_EQ(review.GetHistoryTrickIndex(), c.indexAfter);
    EXPECT_EQ(review.GetReviewStep(), c.stepAfter);
}

// Each row lists plays, history, index, step, hand board, operation, expected log, index after and
// step after. The history rows leave the plays empty and the review rows leave the history empty,
// so a log line can come from only one of the two. At the first or last trick, PreTrick and
// NextTrick must not even redraw, hence their empty logs.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrickReviewTest,
    ::testing::Values(
        // The history.
        ReviewCase{"PreTrickAtTheFirst",
                   {},
                   ThreeTricks(),
                   1,
                   0,
                   false,
                   [](CTrickReview& r) { r.PreTrick(); },
                   {},
                   1,
                   0},
        ReviewCase{"PreTrickShowsTheOneBefore",
                   {},
                   ThreeTricks(),
                   3,
                   0,
                   false,
                   [](CTrickReview& r) { r.PreTrick(); },
                   {"ClearSeatLines", "ShowHandTrickNo(5,2)", kLineOfSeat1,
                    "ShowPlayLine( ,1:2/4,10,25,2,0,0)"},
                   2,
                   0},
        ReviewCase{"NextTrickAtTheLast",
                   {},
                   ThreeTricks(),
                   3,
                   0,
                   false,
                   [](CTrickReview& r) { r.NextTrick(); },
                   {},
                   3,
                   0},
        ReviewCase{"NextTrickShowsTheOneAfter",
                   {},
                   ThreeTricks(),
                   2,
                   0,
                   false,
                   [](CTrickReview& r) { r.NextTrick(); },
                   {"ClearSeatLines", "ShowHandTrickNo(5,3)",
                    "ShowPlayLine(\xD5\xC5\xC8\xFD,1:0/5,10,25,2,0,0)"},
                   3,
                   0},
        ReviewCase{"ShowHistoryTrickAtZero",
                   {},
                   ThreeTricks(),
                   0,
                   0,
                   false,
                   [](CTrickReview& r) { r.ShowHistoryTrick(); },
                   {},
                   0,
                   0},
        ReviewCase{"ShowHistoryTrickPastTheEnd",
                   {},
                   ThreeTricks(),
                   4,
                   0,
                   false,
                   [](CTrickReview& r) { r.ShowHistoryTrick(); },
                   {},
                   4,
                   0},
        ReviewCase{"ShowHistoryTrickOfAnEmptyHistory",
                   {},
                   {},
                   1,
                   0,
                   false,
                   [](CTrickReview& r) { r.ShowHistoryTrick(); },
                   {},
                   1,
                   0},
        ReviewCase{"StartTrickWithHistoryAppends",
                   {},
                   ThreeTricks(),
                   1,
                   0,
                   false,
                   [](CTrickReview& r) {
                       // The index jumps from 1 to 4, the place of the newly added entry, and does
                       // not take the 6 that GetTrickNo returns. The argument reaches
                       // StartOneTrick unchanged. The new entry starts without seat cards.
                       r.StartTrickWithHistory(2);
                       EXPECT_EQ(r.GetHistory().size(), 4u);
                       EXPECT_TRUE(r.GetHistory().back().m_seatCards.empty());
                   },
                   {"GetTrickNo", "StartOneTrick(2)"},
                   4,
                   0},
        // Play by play.
        ReviewCase{"StepForwardStartsTheFirstTrick",
                   TwoTricks(),
                   {},
                   0,
                   0,
                   false,
                   [](CTrickReview& r) { EXPECT_TRUE(r.ReviewStepForward()); },
                   {"StartOneTrick(3)", "SetRecvCards(3,1:3/12,0100)"},
                   1,
                   1},
        ReviewCase{"StepForwardInTheSameTrickStartsNoTrick",
                   TwoTricks(),
                   {},
                   1,
                   1,
                   false,
                   [](CTrickReview& r) {
                       // Shows record 1 (seat 1, loc 0) and then record 2 (seat 2, loc 1), moving
                       // the step from 1 to 3. Both belong to trick 1, which the index already
                       // names, so StartOneTrick must be absent from the log.
                       EXPECT_TRUE(r.ReviewStepForward());
                       EXPECT_TRUE(r.ReviewStepForward());  // a play without cards
                   },
                   {"SetRecvCards(0,1:3/2,0100)", "SetRecvCards(1,0:,0100)"},
                   1,
                   3},
        ReviewCase{"StepForwardToTheLastSaysNoneRemain",
                   TwoTricks(),
                   {},
                   2,
                   4,
                   true,
                   [](CTrickReview& r) { EXPECT_FALSE(r.ReviewStepForward()); },
                   {"ShowSeatLine(2,1,2:0/14,1/10)", "SetRecvCards(1,2:0/14,1/10,0100)"},
                   2,
                   5},
        ReviewCase{"StepForwardPastTheEnd",
                   TwoTricks(),
                   {},
                   2,
                   5,
                   false,
                   [](CTrickReview& r) { EXPECT_FALSE(r.ReviewStepForward()); },
                   {},
                   2,
                   4},
        ReviewCase{"StepForwardWithoutPlays",
                   {},
                   {},
                   0,
                   0,
                   false,
                   [](CTrickReview& r) { EXPECT_FALSE(r.ReviewStepForward()); },
                   {},
                   0,
                   -1},
        ReviewCase{"StepForwardFromBelowZeroStartsAtTheFirst",
                   TwoTricks(),
                   {},
                   1,
                   -1,
                   false,
                   [](CTrickReview& r) { EXPECT_TRUE(r.ReviewStepForward()); },
                   {"SetRecvCards(3,1:3/12,0100)"},
                   1,
                   1},
        ReviewCase{"StepBackTakesThePlayOff",
                   TwoTricks(),
                   {},
                   2,
                   4,
                   false,
                   [](CTrickReview& r) { r.ReviewStepBack(); },
                   {"SetRecvCards(1,0:,0100)"},
                   2,
                   3},
        ReviewCase{"StepBackBelowZero",
                   TwoTricks(),
                   {},
                   1,
                   -1,
                   false,
                   [](CTrickReview& r) { r.ReviewStepBack(); },
                   {},
                   1,
                   0},
        ReviewCase{"StepBackPastTheEndReadsTheLast",
                   TwoTricks(),
                   {},
                   2,
                   9,
                   false,
                   [](CTrickReview& r) { r.ReviewStepBack(); },
                   {"SetRecvCards(1,0:,0100)"},
                   2,
                   3},
        ReviewCase{"StepBackWithoutPlays",
                   {},
                   {},
                   2,
                   3,
                   false,
                   [](CTrickReview& r) { r.ReviewStepBack(); },
                   {},
                   2,
                   3},
        // A record of another trick than the index runs ReviewTrickBack: the index's trick
        // is shown again and the index lowered.
        ReviewCase{"StepBackIntoTheTrickBeforeRunsTrickBack",
                   TwoTricks(),
                   {},
                   2,
                   2,
                   false,
                   [](CTrickReview& r) { r.ReviewStepBack(); },
                   {"SetRecvCards(0,1:0/11,0100)", "SetRecvCards(1,2:0/14,1/10,0100)"},
                   1,
                   1},
        // Trick by trick.
        ReviewCase{"TrickForwardShowsTheWholeTrick",
                   TwoTricks(),
                   {},
                   2,
                   0,
                   true,
                   [](CTrickReview& r) { r.ReviewTrickForward(); },
                   {"ShowSeatLine(1,1,1:0/11)", "SetRecvCards(0,1:0/11,0100)",
                    "ShowSeatLine(2,1,2:0/14,1/10)", "SetRecvCards(1,2:0/14,1/10,0100)"},
                   3,
                   0},
        ReviewCase{"TrickForwardWithoutAMatchRestarts",
                   TwoTricks(),
                   {},
                   7,
                   0,
                   false,
                   [](CTrickReview& r) { r.ReviewTrickForward(); },
                   {},
                   1,
                   0},
        ReviewCase{"TrickForwardWithoutPlays",
                   {},
                   {},
                   7,
                   0,
                   false,
                   [](CTrickReview& r) { r.ReviewTrickForward(); },
                   {},
                   7,
                   0},
        ReviewCase{"TrickBackReplaysAndLowers",
                   TwoTricks(),
                   {},
                   2,
                   0,
                   false,
                   [](CTrickReview& r) { r.ReviewTrickBack(); },
                   {"SetRecvCards(0,1:0/11,0100)", "SetRecvCards(1,2:0/14,1/10,0100)"},
                   1,
                   0},
        ReviewCase{"TrickBackBelowZero",
                   TwoTricks(),
                   {},
                   -3,
                   0,
                   false,
                   [](CTrickReview& r) { r.ReviewTrickBack(); },
                   {},
                   0,
                   0},
        // Seat cards and my hand.
        ReviewCase{
            "SeatCardsInRecordOrder",
            TwoTricks(),
            {},
            0,
            0,
            false,
            [](CTrickReview& r) {
                // The stray card shows that ReviewSeatCards replaces what the vector holds: if it
                // appended, 9/9 would come first in the next text.
                std::vector<card> cards = {{9, 9}};
                r.ReviewSeatCards(2, cards);
                EXPECT_EQ(CardsText(static_cast<long>(cards.size()), cards.data()), "2:0/14,1/10");
                // Collects a seat's cards across tricks: 3/2 from trick 1, then 0/11 from trick 2.
                r.ReviewSeatCards(1, cards);
                EXPECT_EQ(CardsText(static_cast<long>(cards.size()), cards.data()), "2:3/2,0/11");
                // Seat 3 has no plays. The vector still holds the two cards of seat 1 at this
                // point, so it is empty afterwards only if it is cleared even when nothing is
                // found.
                r.ReviewSeatCards(3, cards);
                EXPECT_TRUE(cards.empty());
            },
            {},
            0,
            0},
        ReviewCase{"ShowMyHand",
                   {},
                   {},
                   0,
                   0,
                   false,
                   [](CTrickReview& r) {
                       // An empty hand is ignored altogether: the log holds no DeleteAllFromMyHand
                       // for this call, so the cards in my hand would stay. The second call
                       // deletes before it adds, so the new cards replace the old ones.
                       r.ShowMyHand({});
                       r.ShowMyHand({{2, 14}, {3, 12}});
                   },
                   {"DeleteAllFromMyHand", "AddCardsToMyHandWithSort(2:2/14,3/12)"},
                   0,
                   0},
        ReviewCase{"ShowBoardNameWithoutTheBoard",
                   {},
                   {},
                   0,
                   0,
                   false,
                   [](CTrickReview& r) {
                       // A valid card and a count of 1 leave the absent hand board as the only
                       // reason for nothing to be logged.
                       const card c = {1, 1};
                       r.ShowBoardName(2, 1, &c);
                   },
                   {},
                   0,
                   0}),
    [](const ::testing::TestParamInfo<ReviewCase>& info) { return info.param.name; });

// A plain cut at 31 bytes would keep the first byte of the last character without its second,
// which is not a valid character in a double-byte text. The whole character has to go instead.
TEST(TrickReviewNamesTest, HistoryNamesAreCutAtACharacterBoundary) {
    CFakeTable fake;
    // 30 ASCII bytes and one two-byte character: 32 bytes, cut to 30, not 31.
    const std::string nickname = std::string(30, 'n') + "\xD5\xC5";
    fake.AddPerson(100, nickname.c_str(), 3, 0, kStatusPlaying);
    CTrickReview review(fake.Ports());
    review.GetHistory() = {Trick({{0, {{1, 2}}}})};
    review.SetHistoryTrickIndex(1);
    review.ShowHistoryTrick();
    // Stops the test before m_log[2] is read if fewer calls were made. The two entries before it
    // are ClearSeatLines and ShowHandTrickNo.
    ASSERT_EQ(fake.m_log.size(), 3u);
    EXPECT_EQ(fake.m_log[2], "ShowPlayLine(" + std::string(30, 'n') + ",1:1/2,10,25,2,0,0)");
}

// The table reports six seats and the stored hand has plays for all six, so only a limit in the
// review itself can leave out seats 4 and 5.
TEST(TrickReviewNamesTest, SeatLoopsStopAtFourSeats) {
    CFakeTable fake;
    fake.m_nSeatCount = 6;
    CTrickReview review(fake.Ports(true));
    // A stored hand with plays of seats 0 to 5: only seats 0 to 3 are visited.
    CHandStorage hand;
    // Each seat plays seat + 2, so the value tells whose line it is: seat 0 shows 0/2 and seat 3
    // shows 0/5. Values 6 and 7, of seats 4 and 5, must not turn up.
    for (int16_t seat = 0; seat < 6; ++seat) hand.m_plays.push_back(Play(1, seat, {{0, seat + 2}}));
    const CScratchFolder scratch("review_six_seats");
    fake.m_sReviewFile = scratch.PathOf("hand.dat");
    CScratchFolder::WriteBytes(fake.m_sReviewFile, StoreHand(hand));
    EXPECT_EQ(review.LoadReview(), EStoredHandResult::kOk);
    // Seats are visited in order. Seat 1 is mine, so its card goes into my hand and not onto a
    // line, and the name is " " throughout because neither the table nor the stored hand has
    // persons.
    const std::vector<std::string> expected = {
        "ShowPlayLine( ,1:0/2,10,0,2,1,1)", "DeleteAllFromMyHand",
        "AddCardsToMyHandWithSort(1:0/3)", "ShowPlayLine( ,1:0/4,10,0,2,1,1)",
        "ShowPlayLine( ,1:0/5,10,0,2,1,1)"};
    EXPECT_EQ(fake.m_log, expected);
}

// Saving and loading through files in a scratch folder.
class TrickReviewFilesTest : public ::testing::Test {
protected:
    // Persons 102 and 103 both have seat number 1 like person 101, but one sits at another desk
    // and the other only watches. They would be picked up by a lookup that ignored desk or status.
    void SetUp() override {
        m_fake.AddPerson(100, "\xD5\xC5\xC8\xFD", 3, 0, kStatusPlaying);
        m_fake.AddPerson(101, "\xC0\xEE\xCB\xC4", 3, 1, kStatusPlaying);
        m_fake.AddPerson(102, "other desk", 4, 1, kStatusPlaying);
        m_fake.AddPerson(103, "watcher", 3, 1, kStatusWatching);
        m_fake.AddPerson(104, "\xCD\xF5\xCE\xE5", 3, 2, kStatusPlaying);
    }
    std::string PathOf(const char* name) const { return m_scratch.PathOf(name); }
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        CScratchFolder::WriteBytes(path, bytes);
    }

    // The folder carries the name of the running test, so tests that use the same file name, such
    // as hand.dat, don't meet each other's files. The fixture is built while its test is current,
    // so current_test_info() is not null here.
    CScratchFolder m_scratch{std::string("trick_review_") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Must stay below m_scratch: members are initialised in the order of declaration, and this
    // reference is taken from it.
    const fs::path& m_folder = m_scratch.Folder();
    CFakeTable m_fake;
};

TEST_F(TrickReviewFilesTest, SaveFillsTheStoredHand) {
    CTrickReview review(m_fake.Ports());
    review.GetPlayRecords() = TwoTricks();
    CHandStorage hand = review.MakeHandStorage();
    EXPECT_EQ(hand.m_nOwnerId, 101);  // the player in my seat
    EXPECT_EQ(hand.m_sTitle, "\xB7\xBF\xBC\xE4 7");
    EXPECT_EQ(hand.m_nSubType, 2);
    EXPECT_EQ(hand.m_nSeatCount, 4);
    // Three of the five persons remain: the one at desk 4 and the watcher are left out. The ASSERT
    // keeps the indexing below from running on a shorter list.
    ASSERT_EQ(hand.m_persons.size(), 3u);  // the seated players of my desk, in the table's order
    EXPECT_EQ(hand.m_persons[0].id, 100u);
    EXPECT_EQ(hand.m_persons[1].id, 101u);
    EXPECT_EQ(hand.m_persons[2].id, 104u);
    ASSERT_EQ(hand.m_plays.size(), 5u);
    EXPECT_EQ(hand.m_plays[4].m_cards.size(), 2u);
}

TEST_F(TrickReviewFilesTest, SavedHandLoadsForReview) {
    CTrickReview saver(m_fake.Ports());
    saver.GetPlayRecords() = TwoTricks();
    m_fake.m_sChosenFile = PathOf("hand.dat");
    EXPECT_EQ(saver.SaveOneHand(), EStoredHandResult::kOk);
    EXPECT_EQ(m_fake.m_log,
              (std::vector<std::string>{"ChooseSaveFile",
                                        std::string("ShowMessage(") + kTextSaveSucceeded + ")"}));

    // The review shows my hand and the others' cards under the stored hand's names, which
    // differ from the table's now.
    CFakeTable viewer;
    // Seat 0 has another name at this table, so the expected lines show which source wins: the
    // stored name is used, never "table name".
    viewer.AddPerson(200, "table name", 3, 0, kStatusPlaying);
    viewer.m_sReviewFile = m_fake.m_sChosenFile;
    CTrickReview review(viewer.Ports(true));
    EXPECT_EQ(review.LoadReview(), EStoredHandResult::kOk);
    EXPECT_EQ(review.GetPlayRecords().size(), 5u);
    // Seats 0, 2 and 3 get a line and seat 1 fills my hand, each with its cards of all tricks
    // together. Seat 3 has neither a person nor a play, yet it still gets a line with the name " "
    // and "0:".
    const std::vector<std::string> expected = {
        "ShowPlayLine(\xD5\xC5\xC8\xFD,1:3/12,10,0,2,1,1)", "DeleteAllFromMyHand",
        "AddCardsToMyHandWithSort(2:3/2,0/11)",
        "ShowPlayLine(\xCD\xF5\xCE\xE5,2:0/14,1/10,10,0,2,1,1)", "ShowPlayLine( ,0:,10,0,2,1,1)"};
    EXPECT_EQ(viewer.m_log, expected);

    // Stepping then replays the plays.
    viewer.m_log.clear();
    // Loading leaves the review before the first play: this step shows record 0 and starts trick
    // 1. The hand board's ShowSeatLine comes between StartOneTrick and SetRecvCards.
    EXPECT_TRUE(review.ReviewStepForward());
    EXPECT_EQ(viewer.m_log,
              (std::vector<std::string>{"StartOneTrick(3)", "ShowSeatLine(0,1,1:3/12)",
                                        "SetRecvCards(3,1:3/12,0100)"}));
}

// The same review is used for all three attempts, with the log cleared between them. A cancelled
// save returns kOk just like a successful one, so the result alone doesn't tell a caller that a
// file was written; only the message differs.
TEST_F(TrickReviewFilesTest, CancelledOrFailedSaves) {
    CTrickReview review(m_fake.Ports());
    review.GetPlayRecords() = TwoTricks();
    // Cancel: nothing saved, nothing said.
    EXPECT_EQ(review.SaveOneHand(), EStoredHandResult::kOk);
    EXPECT_EQ(m_fake.m_log, (std::vector<std::string>{"ChooseSaveFile"}));

    const std::string failed = std::string("ShowMessage(") + kTextSaveFailed + ")";
    // A missing folder.
    m_fake.m_log.clear();
    // The save must fail here and not create the folder on its way.
    m_fake.m_sChosenFile = (m_folder / "missing" / "hand.dat").string();
    EXPECT_EQ(review.SaveOneHand(), EStoredHandResult::kCannotWrite);
    EXPECT_EQ(m_fake.m_log, (std::vector<std::string>{"ChooseSaveFile", failed}));

    // A read-only file keeps its bytes.
    m_fake.m_log.clear();
    m_fake.m_sChosenFile = PathOf("readonly.dat");
    WriteFile(m_fake.m_sChosenFile, {1, 2, 3});
    // Replaces all permissions with read access for the owner, so opening the file for writing is
    // what fails. The size check below shows that the old three bytes were not truncated first.
    fs::permissions(m_fake.m_sChosenFile, fs::perms::owner_read);
    EXPECT_EQ(review.SaveOneHand(), EStoredHandResult::kCannotWrite);
    EXPECT_EQ(m_fake.m_log, (std::vector<std::string>{"ChooseSaveFile", failed}));
    EXPECT_EQ(fs::file_size(m_fake.m_sChosenFile), 3u);
}

// Each kind of bad file has its own result and its own text, and the log must hold that one
// message and nothing else, so no card reaches the table or the boards.
TEST_F(TrickReviewFilesTest, BadReviewFilesShowTheirTextAndReplayNothing) {
    CHandStorage hand;
    hand.m_plays = TwoTricks();
    const std::vector<uint8_t> good = StoreHand(hand);
    std::vector<uint8_t> damaged = good;
    // The sum is byte 12, the last of the four bytes of the count. With the low byte stored first,
    // that is the byte that carries the sign, so 0xFF there makes the number negative whatever the
    // other three hold.
    damaged[4 + 1 + 4 + 3] = 0xFF;  // a negative person count
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // False means that no file is written under this name, which is how the open itself is
        // made to fail.
        bool exists;
        EStoredHandResult result;
        const char* text;
    } cases[] = {
        {"missing", {}, false, EStoredHandResult::kCannotOpen, kTextCannotOpenHand},
        {"truncated",
         {good.begin(), good.end() - 3},
         true,
         EStoredHandResult::kTruncated,
         kTextHandIncomplete},
        {"damaged", damaged, true, EStoredHandResult::kDamaged, kTextHandDamaged},
    };
    for (const Case& c : cases) {
        CFakeTable viewer;
        viewer.m_sReviewFile = PathOf(c.name);
        if (c.exists) WriteFile(viewer.m_sReviewFile, c.bytes);
        CTrickReview review(viewer.Ports(true));
        // A record already in the review, with a trick number that the stored hand doesn't use.
        // Finding it unchanged afterwards shows that a failed load neither clears nor partly
        // replaces the plays.
        review.GetPlayRecords() = {Play(9, 0, {{1, 1}})};
        EXPECT_EQ(review.LoadReview(), c.result) << c.name;
        EXPECT_EQ(viewer.m_log,
                  (std::vector<std::string>{std::string("ShowMessage(") + c.text + ")"}))
            << c.name;
        // An ASSERT, since the next line reads element 0; a failure here ends the whole test and
        // skips the remaining cases.
        ASSERT_EQ(review.GetPlayRecords().size(), 1u) << c.name;
        EXPECT_EQ(review.GetPlayRecords()[0].m_nTrick, 9) << c.name;
    }

    // No review file name: nothing at all.
    CFakeTable viewer;
    CTrickReview review(viewer.Ports(true));
    EXPECT_EQ(review.LoadReview(), EStoredHandResult::kOk);
    EXPECT_TRUE(viewer.m_log.empty());
}

// A default-built review has no ports at all, so each operation must check for them before
// calling. The review's own state still moves: the first step forward returns true because four
// plays remain, and the load and the save return kOk without doing anything.
TEST(TrickReviewPortsTest, MissingPortsDoNothing) {
    CTrickReview review;
    review.GetPlayRecords() = TwoTricks();
    review.GetHistory() = ThreeTricks();
    review.SetHistoryTrickIndex(2);
    EXPECT_TRUE(review.ReviewStepForward());
    review.ReviewStepBack();
    review.ReviewTrickForward();
    review.ReviewTrickBack();
    review.PreTrick();
    review.NextTrick();
    review.StartTrickWithHistory(0);
    review.ShowMyHand({{1, 2}});
    EXPECT_EQ(review.LoadReview(), EStoredHandResult::kOk);
    EXPECT_EQ(review.SaveOneHand(), EStoredHandResult::kOk);
    // Three entries plus the one StartTrickWithHistory appended, which it does even without a
    // table to start the trick on.
    EXPECT_EQ(review.GetHistory().size(), 4u);
}
