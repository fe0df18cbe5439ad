// The trick review wired to the play table: the plays the table keeps are the ones the review
// saves and replays, and its table, rules and score-board calls reach the play table's controls
// and board (or nothing when they are missing).
#include "PlayTableFakes.h"

#include "PlayTableReviewPorts.h"
#include "TrickReview.h"
#include "WireCard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr size_t kPlayCodes = 4;  // 622's code field

// Me at seat 2 of desk 7 of four seats; seat s shows at location (s + 2) % 4.
class CFourSeatPersons : public IReviewTablePersons {
public:
    short GetMyDesk() override { return 7; }
    short GetMySeat() override { return 2; }
    short GetSeatCount() override { return 4; }
    short GetSubType() override { return 1; }
    short GetLocFromSeatNo(short seat) override { return static_cast<short>((seat + 2) % 4); }
    CPersonRecord* FindPerson(short, short, short) override { return nullptr; }
    std::vector<CPersonRecord> GetPersonsOfDesk(short, short) override { return {}; }
    std::string GetComInfo() override { return "table 7"; }
    std::string GetReviewFileName() override { return ""; }
};

uint8_t Code(int colour, int value) {
    uint8_t code = 0;
    EXPECT_TRUE(EncodeWireCard(card{colour, value}, code));
    return code;
}

bool SameCards(const std::vector<card>& a, const std::vector<card>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].m_nColor != b[i].m_nColor || a[i].m_nValue != b[i].m_nValue) return false;
    return true;
}

class PlayTableReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.m_pMe = m_host.m_app.Add(1000, "me", "Me", 4, 2);
        m_host.m_app.Add(1001, "east", "East", 4, 3);
        CPlayTableSetup setup;
        setup.m_bPlayer = true;
        m_table.SetSetup(setup);
    }
    void Create() {
        ASSERT_EQ(m_table.Create(), 1);
        m_table.SetPanes(&m_board, nullptr);
        m_host.m_log.clear();
    }
    void Play(short seat, short next, std::vector<uint8_t> codes) {
        codes.resize(kPlayCodes);
        m_table.OnSeatCards(seat, seat, next, 1, codes.data(), codes.size());
    }

    CFakePlayTableHost m_host;
    CPlayTable m_table{m_host};
    CRecordingBoard m_board{m_host.m_log};
    CPlayTableReviewPorts m_ports{m_table};
    CFourSeatPersons m_persons;
    CTrickReview m_review;
};

TEST_F(PlayTableReviewTest, ThePlaysTheTableKeepsAreTheOnesSavedAndReplayed) {
    Create();
    m_ports.Connect(m_review, &m_persons, nullptr);
    Play(2, 3, {Code(1, 5)});
    Play(3, 0, {Code(2, 7)});
    ASSERT_EQ(m_table.GetPlayRecords().size(), 2u);
    EXPECT_EQ(&m_review.GetPlayRecords(), &m_table.GetPlayRecords()) << "one list, not a copy";

    const CHandStorage saved = m_review.MakeHandStorage();
    ASSERT_EQ(saved.m_plays.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const CPlayRecord& kept = m_table.GetPlayRecords()[i];
        EXPECT_EQ(saved.m_plays[i].m_nSeat, kept.m_nSeat) << i;
        EXPECT_EQ(saved.m_plays[i].m_nTrick, kept.m_nTrick) << i;
        EXPECT_EQ(saved.m_plays[i].m_nHand, kept.m_nHand) << i;
        EXPECT_TRUE(SameCards(saved.m_plays[i].m_cards, kept.m_cards)) << i;
    }
    EXPECT_EQ(saved.m_plays[0].m_nSeat, 2);
    EXPECT_EQ(saved.m_plays[1].m_nSeat, 3);

    // Replayed on the play table's control, at each seat's location.
    m_host.m_log.clear();
    m_review.SetReviewStep(0);
    m_review.SetHistoryTrickIndex(m_table.GetPlayRecords()[0].m_nTrick);
    EXPECT_TRUE(m_review.ReviewStepForward());
    EXPECT_FALSE(m_review.ReviewStepForward());
    const CallLog expected = {
        "table.SetRecvCards(0,1:" + CardsText(1, &saved.m_plays[0].m_cards[0]) + ":0,1,0,0)",
        "table.SetRecvCards(1,1:" + CardsText(1, &saved.m_plays[1].m_cards[0]) + ":0,1,0,0)"};
    EXPECT_EQ(m_host.m_log, expected);

    // A new hand empties the list the review sees.
    m_table.OnStartPlay(0);
    EXPECT_TRUE(m_review.GetPlayRecords().empty());
    EXPECT_TRUE(m_review.MakeHandStorage().m_plays.empty());
}

TEST_F(PlayTableReviewTest, HistoryAndMyHandReachTheBoardTheRulesAndTheTable) {
    Create();
    m_ports.Connect(m_review, &m_persons, nullptr);
    m_host.m_pRules->m_nHand = 3;
    m_review.StartTrickWithHistory(1);
    CSeatCards seat;
    seat.m_nSeat = 3;
    seat.m_cards = {card{2, 9}};
    m_review.GetHistory().back().m_seatCards = {seat};
    m_review.ShowHistoryTrick();
    m_review.ShowMyHand({card{1, 4}, card{3, 11}});
    const CallLog expected = {
        "rules.GetTrickNo()",
        "table.StartOneTrick(1)",
        "board.ClearSeatLines()",
        "rules.GetHandNo()",
        "board.ShowHandTrickNo(3,1)",
        "board.ShowPlayLine( ,1:" + CardsText(1, seat.m_cards.data()) + ")",
        "table.DeleteAllFromMyHand()",
        "table.AddCardsToMyHandWithSort(2:" +
            CardsText(2, std::vector<card>{card{1, 4}, card{3, 11}}.data()) + ")",
    };
    EXPECT_EQ(m_host.m_log, expected);
}

// Without controls (before Create, or after it failed) and without a board, the review's calls
// end at the ports: nothing is called and the rules answer 0.
TEST_F(PlayTableReviewTest, MissingControlsAndBoardMakeTheCallsDoNothing) {
    for (const bool created : {false, true}) {
        CFakePlayTableHost host;
        host.m_bTableCreates = !created;  // created: the table control fails, so neither is kept
        CPlayTable table(host);
        CPlayTableReviewPorts ports(table);
        CTrickReview review;
        ports.Connect(review, &m_persons, nullptr);
        if (created) {
            EXPECT_EQ(table.Create(), 0);
        }
        host.m_log.clear();
        review.GetPlayRecords() = {CPlayRecord{1, 1, 2, {card{1, 1}}}};
        EXPECT_FALSE(review.ReviewStepForward());
        review.StartTrickWithHistory(2);
        review.GetHistory().back().m_seatCards = {CSeatCards{2, {card{1, 1}}}};
        review.ShowHistoryTrick();
        review.ShowMyHand({card{1, 1}});
        const card many[1] = {card{1, 1}};
        ports.SetRecvCards(0, 100000, many, 0, 1, 0, 0);
        EXPECT_EQ(ports.GetTrickNo(), 0);
        EXPECT_EQ(ports.GetHandNo(), 0);
        EXPECT_EQ(host.m_log, CallLog{}) << (created ? "failed create" : "before create");
        EXPECT_EQ(table.GetPlayRecords().size(), 1u) << "the review wrote the table's list";
    }
}

// Counts are cut to what the control's 16 bits take, never wrapped to a negative count.
TEST_F(PlayTableReviewTest, LongCountsAreCutForTheControl) {
    Create();
    const std::vector<card> many(40000, card{1, 1});
    m_ports.SetRecvCards(1, -5, many.data(), 0, 1, 0, 0);
    m_ports.SetRecvCards(1, 40000, many.data(), 0, 1, 0, 0);
    ASSERT_EQ(m_host.m_log.size(), 2u);
    EXPECT_EQ(m_host.m_log[0], "table.SetRecvCards(1,0::0,1,0,0)");
    EXPECT_EQ(m_host.m_log[1].rfind("table.SetRecvCards(1,32767:1/1 1/1", 0), 0u);
}

}  // namespace
