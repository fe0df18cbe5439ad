// The pig game's hand flow over the play table's recording fakes: hand start and its failure,
// the deal and the expose phase, my plays and their bytes, the plays shown with their sounds,
// the hand's score, the three recoveries, the version alarm, the messages' bodies and the text
// record of a hand.
#include "PigHandFlow.h"
#include "PigHandMessages.h"
#include "PigMessageExecute.h"
#include "PigRecoverMessages.h"
#include "PlayTableFakes.h"
#include "EngineRulesControl.h"

#include "IntegrityKeys.h"
#include "MessageHeader.h"
#include "ProtocolState.h"
#include "SessionWire.h"
#include "WireCard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Matches one whole log line, so a wrong argument in the text counts as absent. It says nothing of
// order or repeats; tests that need those compare the whole log or use Only.
bool Has(const CallLog& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Writes into the log that the table and rules fakes use, so one comparison can check the order of
// calls across the flow's three partners. The getters and AppendToFile leave no line.
class CFakePigHost : public IPigHandHost {
public:
    explicit CFakePigHost(CallLog& log) : m_log(log) {}
    void Reconnect() override { m_log.push_back("pig.Reconnect"); }
    void SetLeaving() override { m_log.push_back("pig.SetLeaving"); }
    void CloseAfterFailedStart() override { m_log.push_back("pig.CloseAfterFailedStart"); }
    void EndRecovery() override { m_log.push_back("pig.EndRecovery"); }
    void OnHandStarted() override { m_log.push_back("pig.OnHandStarted"); }
    // With the fixture's desk 7 and my seat 2 this gives 7 * 4 + 2 = 30, the seat number the ready
    // command must carry.
    short GetJointSeatNo(short desk, short seat) override { return desk * 4 + seat; }
    void PlayOwnWave(unsigned id) override {
        m_log.push_back("pig.Wave(" + std::to_string(id) + ")");
    }
    void ShowHandNo(short hand) override {
        m_log.push_back("pig.ShowHandNo(" + Args({hand}) + ")");
    }
    void ShowHandTrickNo(short hand, short trick) override {
        m_log.push_back("pig.ShowHandTrickNo(" + Args({hand, trick}) + ")");
    }
    void ClearScoreLines() override { m_log.push_back("pig.ClearScoreLines"); }
    // The count comes before the colon and the cards after it: two cards of seat 0 read
    // "pig.ShowScoreLine(North,0,2:2/5 3/12)".
    void ShowScoreLine(const char* text, short seat, short count, const card* cards) override {
        m_log.push_back(std::string("pig.ShowScoreLine(") + text + "," + Args({seat, count}) + ":" +
                        CardsText(count, cards) + ")");
    }
    void RefreshPersonList() override { m_log.push_back("pig.RefreshPersonList"); }
    void EndForVersionAlarm(const char* text) override {
        m_log.push_back(std::string("pig.EndForVersionAlarm(") + text + ")");
    }
    bool IsReviewMode() override { return m_bReview; }
    // Keeps the files in memory by path and adds to what is there, so two saves can be told from
    // one overwrite. When m_bWritable is false it stores nothing and reports the failure.
    bool AppendToFile(const std::string& path, const std::string& text) override {
        if (!m_bWritable) return false;
        m_files[path] += text;
        return true;
    }

    bool m_bReview = false, m_bWritable = true;
    std::map<std::string, std::string> m_files;

private:
    // A reference to the host's log, so the host must be constructed before this fake and outlive
    // it.
    CallLog& m_log;
};

// Me at seat 2 of desk 7 with the three others seated: locations 0 me, 1 seat 3, 2 seat 0,
// 3 seat 1.
class PigHandFlowTest : public ::testing::Test {
protected:
    // Runs before each test, so the protocol state and integrity keys are set before a frame is
    // built and nothing carries over from the test before.
    void SetUp() override {
        ResetProtocolState();
        InstallIntegrityKeys(SessionTestKeys());
    }
    void Start(bool player = true) {
        // The last argument is the seat. Locations count on from mine: (seat - 2 + 4) % 4, so seat
        // 3 is 1, seat 0 is 2 and seat 1 is 3.
        m_host.m_pMe = m_host.m_app.Add(1000, "me", "Me", 4, 2);
        m_host.m_app.Add(1001, "east", "East", 4, 3);
        m_host.m_app.Add(1002, "north", "North", 4, 0);
        m_host.m_app.Add(1003, "west", "West", 4, 1);
        CPlayTableSetup setup;
        setup.m_bPlayer = player;
        m_table.SetSetup(setup);
        ASSERT_EQ(m_table.Create(), 1);
        Clear();
    }
    // Leaves m_boxes and m_debug as they are; a test that needs an empty box list must clear it
    // itself.
    void Clear() {
        m_host.m_log.clear();
        m_host.m_socket.m_sent.clear();
        m_host.m_sounds.clear();
        m_host.m_notices.clear();
    }
    // A running hand of mine: started and dealt.
    void Deal(std::vector<uint8_t> codes) {
        m_flow.OnHandStart(1, 1);
        // The code field has a fixed 54 bytes, so the rest is zero. The count passed is 13 even
        // when a test names fewer cards.
        codes.resize(54);
        m_flow.OnDeal(13, codes.data(), codes.size());
        Clear();
    }
    // The one sent frame's id and body.
    std::vector<uint8_t> SentBody(uint16_t id, size_t bodySize) {
        // EXPECT is used because an ASSERT cannot return from a function with a value. The size
        // test below then keeps m_sent[0] from being read when nothing, or more than one frame,
        // was sent; the caller gets an empty body.
        EXPECT_EQ(m_host.m_socket.m_sent.size(), 1u);
        if (m_host.m_socket.m_sent.size() != 1) return {};
        const Bytes& sent = m_host.m_socket.m_sent[0];
        // Header and trailer together take 49 bytes: a 4-byte body gives the 53 checked for 602, a
        // 10-byte one 59 for 611, and a 14-byte one 63 for 622.
        EXPECT_EQ(sent.size(), kMessageHeaderSize + bodySize + kTrailerSize);
        // The message id is the first two bytes of the header, high byte first.
        EXPECT_EQ(LoadBE16(sent.data()), id);
        return std::vector<uint8_t>(sent.begin() + kMessageHeaderSize,
                                    sent.begin() + kMessageHeaderSize + bodySize);
    }

    // The order of these members matters: the table, the pig host and the flow hold references to
    // those above them, and destruction runs the other way.
    CFakePlayTableHost m_host;
    CPlayTable m_table{m_host};
    CFakePigHost m_pig{m_host.m_log};
    // The last argument is the path the text record is appended to; it is also the key looked up
    // in m_files.
    CPigHandFlow m_flow{m_table, m_host, m_pig, "C:\\game\\19_10_5.txt"};
};

// Compares the entire log, so an added, missing or reordered call fails. The roles differ at two
// ends: a watcher's table is reset before the common steps, and a player is offered the start
// button after them.
TEST_F(PigHandFlowTest, HandStartForAPlayerAndAWatcher) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "watcher");
        CFakePlayTableHost host;
        CPlayTable table{host};
        CFakePigHost pig{host.m_log};
        CPigHandFlow flow{table, host, pig, "x"};
        host.m_pMe = host.m_app.Add(1000, "me", "Me", 4, 2);
        CPlayTableSetup setup;
        setup.m_bPlayer = player;
        table.SetSetup(setup);
        ASSERT_EQ(table.Create(), 1);
        host.m_log.clear();
        flow.OnHandStart(3, 1);
        CallLog expected{"host.ClosePendingNotice"};
        if (!player) expected.push_back("table.ResetTable()");
        for (const char* line :
             {"table.SetTrump(-1,1)", "table.ShowControlButtons(1)", "pig.ShowHandTrickNo(3,1)",
              "rules.SetHandNo(3)", "pig.OnHandStarted"})
            expected.push_back(line);
        if (player) expected.push_back("table.StartDeal()");
        EXPECT_EQ(host.m_log, expected);
        // A started game is not yet a hand in play; that state comes with the deal, and plays
        // depend on it.
        EXPECT_TRUE(table.IsGameStarted());
        EXPECT_FALSE(table.IsInHand());
    }
}

// The second argument is the start's success. With 0 the log holds the two closing calls alone, so
// neither the rules nor the table is touched for hand 2.
TEST_F(PigHandFlowTest, HandStartNotOkEndsTheGame) {
    Start();
    m_flow.OnHandStart(2, 0);
    EXPECT_EQ(m_host.m_log, (CallLog{"pig.SetLeaving", "pig.CloseAfterFailedStart"}));
    EXPECT_EQ(m_host.m_notices, std::vector<std::string>{"由于网络故障,游戏结束/2000"});
}

TEST_F(PigHandFlowTest, ReadySendsMyJointSeatAndTheReadySignsShow) {
    Start();
    m_flow.OnRequestDeal();
    const std::vector<uint8_t> body = SentBody(602, CSeatCommandMessage::kSize);
    CSeatCommandMessage sent;
    ASSERT_TRUE(sent.NetToHost(body.data(), body.size()));
    // The 602 message carries the seat joined with the desk, 30 here, while the expose and play
    // messages carry the plain seat 2.
    EXPECT_EQ(sent.m_nSeat, 7 * 4 + 2);
    EXPECT_EQ(sent.m_nCommand, 14);
    EXPECT_EQ(m_host.m_socket.m_sent[0].size(), 53u);
    EXPECT_TRUE(Has(m_host.m_log, "pig.ClearScoreLines"));
    Clear();
    // An incoming command names the plain seat: seat 3 is location 1, where the ready sign shows.
    m_flow.OnSeatCommand(3, 14);
    EXPECT_EQ(m_host.m_log, CallLog{"table.StartGame(1)"});
}

// Command 99 ends the game with a text that names the player on the seat. Seat 9 has nobody, so
// the lookup finds no player and the text goes out without a name.
TEST_F(PigHandFlowTest, VersionAlarmWithAndWithoutAPlayerOnTheSeat) {
    Start();
    m_flow.OnSeatCommand(3, 99);
    EXPECT_TRUE(Has(m_host.m_log, "pig.SetLeaving"));
    EXPECT_TRUE(Has(m_host.m_log, "pig.EndForVersionAlarm(East(east)版本不对，游戏结束)"));
    ASSERT_EQ(m_host.m_socket.m_sent.size(), 0u);  // no chat pane in this fixture
    Clear();
    m_flow.OnSeatCommand(9, 99);
    EXPECT_TRUE(Has(m_host.m_log, "pig.EndForVersionAlarm(版本不对，游戏结束)"));
}

TEST_F(PigHandFlowTest, DealEmptiesBothHandsThenOpensTheExposePhase) {
    struct Row {
        bool player;
        short isExpose;
        bool sends;
        bool waits;
        // StartExpose(0) opens the question for me, at location 0; -1 opens the phase with no
        // question to me.
        const char* tableExpose;
    } rows[] = {
        {true, 1, false, false, "table.StartExpose(0)"},
        {true, 0, true, true, "table.StartExpose(-1)"},
        {false, 0, false, true, "table.StartExpose(-1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.player) + "/" + std::to_string(row.isExpose));
        CFakePlayTableHost host;
        CPlayTable table{host};
        CFakePigHost pig{host.m_log};
        CPigHandFlow flow{table, host, pig, "x"};
        host.m_pMe = host.m_app.Add(1000, "me", "Me", 4, 2);
        CPlayTableSetup setup;
        setup.m_bPlayer = row.player;
        table.SetSetup(setup);
        ASSERT_EQ(table.Create(), 1);
        host.m_pRules->m_nIsExpose = row.isExpose;
        host.m_log.clear();
        uint8_t codes[54] = {Code(2, 14), Code(0, 3)};
        flow.OnDeal(2, codes, sizeof codes);
        const CallLog& log = host.m_log;
        ASSERT_FALSE(log.empty());
        if (row.player) {
            // The rules must be reset before the hands are emptied and filled, so their StartDeal
            // has to be the very first call.
            EXPECT_EQ(log[0], "rules.StartDeal(-1,-1,-1)");
        }
        EXPECT_TRUE(Has(log, "table.DeleteAllFromMyHand()"));
        EXPECT_TRUE(Has(log, row.tableExpose));
        EXPECT_EQ(table.IsInHand(), row.player);
        EXPECT_EQ(host.m_socket.m_sent.size(), row.sends ? 1u : 0u);
        if (row.sends) {
            EXPECT_EQ(host.m_socket.m_sent[0].size(), 59u);
            CExposeMessage sent;
            ASSERT_TRUE(sent.NetToHost(host.m_socket.m_sent[0].data() + kMessageHeaderSize, 10));
            EXPECT_EQ(sent.m_nSeat, 2);
            // An empty expose still travels as a full message with four zero counts, one for each
            // colour.
            for (int16_t count : sent.m_nExpose) EXPECT_EQ(count, 0);
        }
        EXPECT_EQ(host.m_notices, row.waits ? std::vector<std::string>{"正在亮牌,请稍候.../2000"}
                                            : std::vector<std::string>{});
    }
}

// The entries are colour and count. Colour 2 comes twice, with 1 and then 2, so 2 is sent. Colours
// 7 and -1 lie outside 0 to 3 and must not be written into the four-entry array. The counts sent
// are 1, 0, 2, 0.
TEST_F(PigHandFlowTest, SendExposeKeepsTheLastCountOfEachColourAndSkipsBadEntries) {
    Start();
    const exposeinfo infos[] = {{2, 1}, {3, 0}, {7, 1}, {-1, 1}, {0, 1}, {2, 2}};
    m_flow.SendExpose(6, infos);
    const std::vector<uint8_t> body = SentBody(611, CExposeMessage::kSize);
    CExposeMessage sent;
    ASSERT_TRUE(sent.NetToHost(body.data(), body.size()));
    EXPECT_EQ(sent.m_nExpose[0], 1);
    EXPECT_EQ(sent.m_nExpose[1], 0);
    EXPECT_EQ(sent.m_nExpose[2], 2);
    EXPECT_EQ(sent.m_nExpose[3], 0);
    // One expose per deal: the table's later Expose goes nowhere until the next deal.
    m_host.m_socket.m_sent.clear();
    m_flow.SendExpose(6, infos);
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
    uint8_t codes[54] = {Code(0, 3)};
    m_flow.OnDeal(1, codes, sizeof codes);
    // This frame is the deal's own empty expose: the new deal allowed one again, and OnDeal used
    // it without a call to SendExpose.
    EXPECT_EQ(m_host.m_socket.m_sent.size(), 1u);
}

// An empty expose still goes to the table, with no cards, but is not passed to the rules. With
// colours 1 and 3 exposed, both get the same list in colour order, for location 2, which is seat
// 0.
TEST_F(PigHandFlowTest, ExposeShownOnBothControlsOnlyWhenSomethingIsExposed) {
    Start();
    CExposeMessage none;
    none.m_nSeat = 3;
    m_flow.OnExpose(none);
    EXPECT_EQ(m_host.m_log, CallLog{"table.SetExposeCard(1,0:(none))"});
    Clear();
    CExposeMessage two;
    two.m_nSeat = 0;
    two.m_nExpose[3] = 1;
    two.m_nExpose[1] = 1;
    m_flow.OnExpose(two);
    EXPECT_EQ(m_host.m_log,
              (CallLog{"table.SetExposeCard(2,2:1x1 3x1)", "rules.SetExposeCard(2,2:1x1 3x1)"}));
}

// The bytes of my play: max and next seats from the rules' locations, -1 on a fourth play.
TEST_F(PigHandFlowTest, MyPlayIsSentWithTheTricksSeats) {
    // Seats follow from locations as (location + 2) % 4: in the first row next location 1 is seat
    // 3 and winning location 0 is my seat 2. The second row's -1 must pass unchanged, not be
    // turned into a seat.
    struct Row {
        short nextLoc, maxLoc, left;
        int16_t nextSeat, maxSeat;
    } rows[] = {{1, 0, 13, 3, 2}, {-1, 2, 5, -1, 0}, {3, 1, 1, 1, 3}};
    Start();
    Deal({Code(2, 14)});
    const card play[] = {{2, 14}};
    for (const Row& row : rows) {
        Clear();
        // The rules fake returns these fixed answers whatever was played, so the message can be
        // checked against each combination without a real trick.
        m_host.m_pRules->m_nNextLoc = row.nextLoc;
        m_host.m_pRules->m_nMaxLoc = row.maxLoc;
        m_host.m_pRules->m_nLeft = row.left;
        m_flow.OnSendCard(1, play);
        const std::vector<uint8_t> body = SentBody(622, CPlayCardsMessage::kSize);
        ASSERT_EQ(m_host.m_socket.m_sent[0].size(), 63u);
        CPlayCardsMessage sent;
        ASSERT_TRUE(sent.NetToHost(body.data(), body.size()));
        EXPECT_EQ(sent.m_nSeat, 2);
        EXPECT_EQ(sent.m_nCount, 1);
        EXPECT_EQ(sent.m_codes[0], Code(2, 14));
        // The card field has room for more than one code; the places after the count go out as
        // zero.
        EXPECT_EQ(sent.m_codes[1], 0);
        EXPECT_EQ(sent.m_nMaxSeat, row.maxSeat);
        EXPECT_EQ(sent.m_nNextSeat, row.nextSeat);
        EXPECT_EQ(sent.m_nLeft, row.left);
        // The play is given to the rules before anything else, because the winner, the next player
        // and the cards left in the message are read from them.
        EXPECT_EQ(m_host.m_log[0], "rules.SetMyReceiveCards(0,1:2/14)");
    }
}

// Two refusals with one outcome: first a play of two cards, then a single card the rules call
// illegal. In both cases no frame leaves and the connection is rebuilt.
TEST_F(PigHandFlowTest, PlaysThatCannotBeSentRebuildTheConnection) {
    Start();
    Deal({Code(2, 14), Code(2, 13)});
    const card two[] = {{2, 14}, {2, 13}};
    m_flow.SendPlayedCards(2, two);
    EXPECT_TRUE(Has(m_host.m_log, "pig.Reconnect"));
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
    Clear();
    m_host.m_pRules->m_nLegal = 0;
    // The count of 1 makes this a play of the first card alone, so the refusal comes from
    // m_nLegal, not from the number of cards.
    m_flow.SendPlayedCards(1, two);
    EXPECT_TRUE(Has(m_host.m_log, "pig.Reconnect"));
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
}

TEST_F(PigHandFlowTest, AutomaticPlay) {
    Start();
    Deal({Code(1, 5)});
    m_host.m_pRules->m_autoCards = {{1, 5}};
    m_flow.AutoPlay();
    EXPECT_EQ(m_host.m_socket.m_sent.size(), 1u);
    Clear();
    // No card chosen while cards remain: reconnect; none left: nothing.
    m_host.m_pRules->m_autoCards.clear();
    m_flow.AutoPlay();
    EXPECT_TRUE(Has(m_host.m_log, "pig.Reconnect"));
    Clear();
    // The same empty choice as before, but with 0 cards left it is the normal end of a hand and no
    // reason to reconnect.
    m_host.m_pRules->m_nLeft = 0;
    m_flow.AutoPlay();
    EXPECT_FALSE(Has(m_host.m_log, "pig.Reconnect"));
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
}

// A watcher receives the hand start and the deal like a player but is not put into the hand. The
// log must stay wholly empty, so even EnableSend and Reconnect are ruled out.
TEST_F(PigHandFlowTest, NothingIsPlayedOutsideAHandOrByAWatcher) {
    Start(false);
    // A card is ready for AutoPlay, so its silence comes from the role and not from the lack of a
    // choice.
    m_host.m_pRules->m_autoCards = {{1, 5}};
    const card play[] = {{1, 5}};
    m_flow.OnHandStart(1, 1);
    uint8_t codes[54] = {Code(1, 5)};
    m_flow.OnDeal(1, codes, sizeof codes);
    Clear();
    m_flow.OnPlayRequest(1, play);
    m_flow.OnSendCard(1, play);
    m_flow.AutoPlay();
    EXPECT_TRUE(m_host.m_log.empty());
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
}

// The hand score takes a player out of the hand, after which a late request, a send or an
// automatic play must do nothing until another deal.
TEST_F(PigHandFlowTest, AfterTheScoreNoPlayGoesOut) {
    Start();
    Deal({Code(1, 5)});
    m_flow.OnHandScore(CHandScoreMessage{});
    Clear();
    // Set after the score so that AutoPlay would have a card to send if the hand were still open.
    m_host.m_pRules->m_autoCards = {{1, 5}};
    const card play[] = {{1, 5}};
    m_flow.OnPlayRequest(1, play);
    m_flow.OnSendCard(1, play);
    m_flow.AutoPlay();
    EXPECT_TRUE(m_host.m_log.empty());
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
}

// An illegal selection is not ignored: EnableSend(0) is still called, so a button enabled by an
// earlier selection is switched off.
TEST_F(PigHandFlowTest, PlayRequestEnablesSendByTheRules) {
    Start();
    Deal({Code(1, 5)});
    const card play[] = {{1, 5}};
    for (short legal : {1, 0}) {
        Clear();
        m_host.m_pRules->m_nLegal = legal;
        m_flow.OnPlayRequest(1, play);
        EXPECT_EQ(m_host.m_log.back(), "table.EnableSend(" + std::to_string(legal) + ")");
    }
}

// Four single card codes have a wave of their own, which replaces the skin's sound. The first row
// plays its wave with the switch at 0, so the switch governs the skin's sounds; the last two rows
// show the same card with it on and off.
TEST_F(PigHandFlowTest, SoundOfEachPlay) {
    struct Row {
        std::vector<uint8_t> codes;
        int sound;         // the switch
        std::string wave;  // the program's own, or empty
        std::vector<std::string> skin;
    } rows[] = {
        {{6}, 0, "pig.Wave(210)", {}},       {{51}, 1, "pig.Wave(211)", {}},
        {{44}, 1, "pig.Wave(212)", {}},      {{41}, 1, "pig.Wave(213)", {}},
        {{Code(0, 3)}, 1, "", {"IDW_SEND"}}, {{Code(0, 3)}, 0, "", {}},
    };
    Start();
    for (const Row& row : rows) {
        Clear();
        m_table.SetSound(row.sound);
        std::vector<uint8_t> codes = row.codes;
        codes.resize(4);
        // The arguments are the seat, the winning seat, the next seat, the count and the codes.
        // Next is seat 0, not me, so the sound for my turn stays out of these rows.
        m_flow.OnCardsPlayed(3, 3, 0, 1, codes.data(), codes.size());
        EXPECT_EQ(Only(m_host.m_log, "pig.Wave"), row.wave.empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{row.wave});
        EXPECT_EQ(m_host.m_sounds, row.skin);
    }
}

TEST_F(PigHandFlowTest, MyTurnSoundsAndMyReturnedPlayIsCounted) {
    Start();
    Deal({Code(0, 3)});
    uint8_t codes[4] = {Code(0, 4)};
    m_flow.OnCardsPlayed(1, 1, 2, 1, codes, sizeof codes);
    // Next seat 2 is mine, so the turn sound follows the sound of the play, in that order.
    EXPECT_EQ(m_host.m_sounds, (std::vector<std::string>{"IDW_SEND", "IDW_ISYOU"}));
    Clear();
    m_host.m_pRules->m_nLeft = 12;
    // When my own play comes back, the rules' cards left and the table's hand count must agree. 12
    // and 12 pass; 12 against 11 below means the two hands have drifted apart, so a debug line is
    // written and the connection rebuilt.
    m_host.m_pTable->m_nHandNum = 12;
    m_flow.OnCardsPlayed(2, 2, -1, 1, codes, sizeof codes);
    EXPECT_FALSE(Has(m_host.m_log, "pig.Reconnect"));
    EXPECT_TRUE(Only(m_host.m_log, "table.StartChoice").empty());  // a fourth play: no turn
    Clear();
    m_host.m_pTable->m_nHandNum = 11;
    m_flow.OnCardsPlayed(2, 2, 3, 1, codes, sizeof codes);
    EXPECT_TRUE(Has(m_host.m_log, "pig.Reconnect"));
    EXPECT_TRUE(Has(m_host.m_debug, "Receivesend 12,tablenum=11"));
}

// The seat in this message took the trick and leads the next: seat 0 is location 2. That happens
// with no cards at all; the sound and the score line come just when the count is above zero.
TEST_F(PigHandFlowTest, TrickEndStartsTheNextTrickAndShowsTheScoringCards) {
    Start();
    CScoreCardsMessage score;
    score.m_nSeat = 0;
    m_flow.OnScoreCards(score);
    // The rules start the trick before the table does.
    EXPECT_EQ(m_host.m_log, (CallLog{"rules.StartOneTrick(2)", "table.StartOneTrick(2)"}));
    EXPECT_TRUE(m_host.m_sounds.empty());
    Clear();
    score.m_nCount = 2;
    score.m_codes[0] = Code(2, 5);
    score.m_codes[1] = Code(3, 12);
    m_flow.OnScoreCards(score);
    EXPECT_EQ(m_host.m_sounds, std::vector<std::string>{"IDW_ADDSCORE"});
    EXPECT_TRUE(Has(m_host.m_log, "pig.ShowScoreLine(North,0,2:2/5 3/12)"));
}

TEST_F(PigHandFlowTest, HandScoreFillsTheRowsAndMarksThePigs) {
    Start();
    Deal({Code(0, 3)});
    CHandScoreMessage score;
    // Seats 1 and 3 are below zero and are the ones marked as pigs. Seat 0 with exactly 0 and seat
    // 2 with 30 stay unmarked.
    const int32_t hand[4] = {0, -10, 30, -100};
    for (int seat = 0; seat < 4; ++seat) {
        // The first index is the row and the second the seat. Values differ by seat within each
        // row, so a swapped seat shows. In the logged line row 1 comes right after the name, then
        // rows 2 to 5, and row 0 is the last but one.
        score.m_nValues[0][seat] = seat;
        score.m_nValues[1][seat] = hand[seat];
        score.m_nValues[2][seat] = 1000 + seat;
        score.m_nValues[3][seat] = 10 + seat;
        score.m_nValues[4][seat] = 20 + seat;
        score.m_nValues[5][seat] = 30 + seat;
    }
    m_flow.OnHandScore(score);
    EXPECT_EQ(Only(m_host.m_log, "table.SetScoreInfo"),
              (std::vector<std::string>{"table.SetScoreInfo(4,0,North,0,1000,10,20,30,0,0)",
                                        "table.SetScoreInfo(4,1,West,-10,1001,11,21,31,1,0)",
                                        "table.SetScoreInfo(4,2,Me,30,1002,12,22,32,2,0)",
                                        "table.SetScoreInfo(4,3,East,-100,1003,13,23,33,3,0)"}));
    // Seat 1 is location 3, seat 3 location 1.
    EXPECT_TRUE(Has(m_host.m_log, "table.SetPigLoc(4:-1,1,-1,1)"));
    // The last call takes the turn from everybody, so no choice stays open after the hand.
    EXPECT_EQ(m_host.m_log.back(), "table.StartChoice(-1)");
    // The score is also written back to my own user record: row 2 gives 1000 + 2 and row 5 gives
    // 30 + 2 for seat 2.
    EXPECT_EQ(m_host.m_pMe->gamescore, 1002);
    EXPECT_EQ(m_host.m_pMe->equalnum, 32);
    EXPECT_FALSE(m_table.IsInHand());
}

TEST_F(PigHandFlowTest, RecoverTableEndsTheRecoveryAndShowsTheStartMarks) {
    Start();
    CRecoverTableMessage record;
    record.m_nHandNo = 4;
    // Marks are by seat. Seats 0 and 3 have 1, so start signs show at locations 2 and 1 in seat
    // order. Seat 1 has 0 and shows nothing. Seat 2 is me, and -1 brings back my start button.
    const int16_t marks[4] = {1, 0, -1, 1};
    std::copy(marks, marks + 4, record.m_nStartMarks);
    m_flow.OnRecoverTable(record);
    // The recovery must be over before the hand start inside it runs.
    EXPECT_EQ(m_host.m_log.front(), "pig.EndRecovery");
    EXPECT_EQ(Only(m_host.m_log, "table.StartGame"),
              (std::vector<std::string>{"table.StartGame(2)", "table.StartGame(1)"}));
    // My mark -1: my start button (once from the hand start, once from the mark).
    EXPECT_EQ(Only(m_host.m_log, "table.StartDeal").size(), 2u);
    EXPECT_TRUE(Only(m_host.m_log, "table.HideStartButton").empty());
    EXPECT_EQ(m_host.m_log.back(), "table.Repaint()");
    // The deal after it is handled as a live one.
    Clear();
    uint8_t codes[54] = {Code(0, 3)};
    m_flow.OnDeal(1, codes, sizeof codes);
    EXPECT_TRUE(m_table.IsInHand());
}

TEST_F(PigHandFlowTest, RecoverHandRefillsBothHandsAndAsksForMyExposeAgain) {
    Start();
    CRecoverHandMessage record;
    record.m_nHandNo = 2;
    record.m_hand.m_nCount = 2;
    record.m_hand.m_codes[0] = Code(2, 14);
    record.m_hand.m_codes[1] = Code(3, 12);
    record.m_expose[0].m_nSeat = 3;
    record.m_expose[0].m_nExpose[2] = 1;
    m_host.m_pRules->m_nIsExpose = 1;
    m_flow.OnRecoverHand(record);
    EXPECT_TRUE(Has(m_host.m_log, "rules.AddCardsToMyHand(2:2/14 3/12)"));
    EXPECT_TRUE(Has(m_host.m_log, "table.AddCardsToMyHandWithSort(2:2/14 3/12)"));
    // Seat 3 is location 1, and the list holds one entry, colour 2 with count 1.
    EXPECT_TRUE(Has(m_host.m_log, "rules.SetExposeCard(1,1:2x1)"));
    EXPECT_EQ(Only(m_host.m_log, "table.StartExpose"),
              (std::vector<std::string>{"table.StartExpose(-1)", "table.StartExpose(0)"}));
    EXPECT_TRUE(m_table.IsInHand());
    // Mine among the records: no second question; an empty hand string leaves both empty.
    Clear();
    record.m_expose[1].m_nSeat = 2;
    record.m_hand = CHandString{};
    m_flow.OnRecoverHand(record);
    EXPECT_EQ(Only(m_host.m_log, "table.StartExpose"),
              std::vector<std::string>{"table.StartExpose(-1)"});
    EXPECT_TRUE(Only(m_host.m_log, "table.AddCardsToMyHandWithSort").empty());
    // Both hands are emptied even when no cards follow, so the cards of the first recovery do not
    // stay on the table.
    EXPECT_TRUE(Has(m_host.m_log, "table.DeleteAllFromMyHand()"));
}

// A second hearts trick under way: A♥ exposed by seat 3, seat 0 led a heart, seat 1 played;
// the records come out of play order.
TEST_F(PigHandFlowTest, RecoverPlayRestoresTheTrickAsLive) {
    Start();
    CRecoverPlayMessage record;
    record.m_nHandNo = 1;
    record.m_nTrickNo = 5;
    record.m_expose[0].m_nSeat = 3;
    record.m_expose[0].m_nExpose[2] = 1;
    record.m_nLeader = 0;
    record.m_nTurn = 2;
    record.m_nLedColour = 1;
    // Works as an index into m_plays, not as a seat: 0 is m_plays[0], seat 1 with 2/13, which is
    // the location 3 expected as winner below.
    record.m_nHighest = 0;
    // The hand is what was dealt less what was played: 2/3, 2/9 and 1/4 without 2/3 leaves 2/9 and
    // 1/4.
    const uint8_t dealt[] = {Code(2, 3), Code(2, 9), Code(1, 4)};
    std::copy(dealt, dealt + 3, record.m_dealt.m_codes);
    record.m_dealt.m_nCount = 3;
    record.m_played.m_codes[0] = Code(2, 3);
    record.m_played.m_nCount = 1;
    // Colour 2 already had a trick, so this one is not its first: the first send is expected as -1
    // while the colour stays marked.
    record.m_nColourDone[2] = 1;
    record.m_plays[0].m_nSeat = 1;
    record.m_plays[0].m_nCount = 1;
    record.m_plays[0].m_codes[0] = Code(2, 13);
    record.m_plays[0].m_nMaxSeat = 1;
    record.m_plays[1].m_nSeat = 0;
    record.m_plays[1].m_nCount = 1;
    record.m_plays[1].m_codes[0] = Code(2, 10);
    record.m_plays[1].m_nMaxSeat = 0;
    m_flow.OnRecoverPlay(record);
    const CallLog& log = m_host.m_log;
    EXPECT_TRUE(Has(log, "rules.AddCardsToMyHand(2:2/9 1/4)"));
    EXPECT_TRUE(Has(log, "table.AddCardsToMyHandWithSort(2:2/9 1/4)"));
    EXPECT_TRUE(Has(log, "rules.SetSendedColor(4:0,0,1,0)"));
    EXPECT_TRUE(Has(log, "rules.StartOneTrickInRecover(5,2)"));
    EXPECT_EQ(Only(log, "rules.SetFirstSend"), std::vector<std::string>{"rules.SetFirstSend(-1)"});
    // The plays are restored in the order of the records: seat 1 as location 3, then seat 0 as
    // location 2. Next is -1 in both, because the turn is set separately from m_nTurn.
    EXPECT_EQ(Only(log, "rules.SetRecvCardsInRecover"),
              (std::vector<std::string>{"rules.SetRecvCardsInRecover(3,3,-1,1:2/13)",
                                        "rules.SetRecvCardsInRecover(2,2,-1,1:2/10)"}));
    // The winner is set after the plays.
    const auto winner = std::find(log.begin(), log.end(), "rules.SetMaxLocInOneTrick(3)");
    const auto lastPlay =
        std::find(log.begin(), log.end(), "rules.SetRecvCardsInRecover(2,2,-1,1:2/10)");
    // A missing line makes find return end, which would compare as later than the last play, so it
    // is ruled out first.
    ASSERT_NE(winner, log.end());
    EXPECT_GT(winner, lastPlay);
    EXPECT_TRUE(Has(log, "table.StartChoice(0)"));
    EXPECT_EQ(log.back(), "table.Repaint()");
    EXPECT_TRUE(m_table.IsInHand());
}

TEST_F(PigHandFlowTest, RecoverPlayFirstTrickOfAColourAndEqualCounts) {
    Start();
    CRecoverPlayMessage record;
    // With no leader on record the turn's seat 3 is taken, so the trick starts at location 1.
    record.m_nLeader = -1;
    record.m_nTurn = 3;
    // The colour marked and passed as first send below is 0, that of the leader's card, although
    // this field holds 1.
    record.m_nLedColour = 1;
    record.m_dealt.m_codes[0] = Code(0, 3);
    record.m_dealt.m_nCount = 1;
    record.m_played.m_codes[0] = Code(0, 3);
    record.m_played.m_nCount = 1;
    m_flow.OnRecoverPlay(record);
    // Leader -1: the turn's seat leads; equal counts: both hands empty.
    EXPECT_TRUE(Has(m_host.m_log, "rules.StartOneTrickInRecover(0,1)"));
    EXPECT_TRUE(Only(m_host.m_log, "rules.AddCardsToMyHand").empty());
    EXPECT_TRUE(Only(m_host.m_log, "table.AddCardsToMyHandWithSort").empty());
    EXPECT_TRUE(Has(m_host.m_log, "table.DeleteAllFromMyHand()"));
    Clear();
    // A led diamond whose colour has not ended yet: it is the first send.
    record.m_nLeader = 3;
    record.m_plays[0].m_nSeat = 3;
    record.m_plays[0].m_nCount = 1;
    record.m_plays[0].m_codes[0] = Code(0, 9);
    record.m_plays[0].m_nMaxSeat = 3;
    m_flow.OnRecoverPlay(record);
    EXPECT_TRUE(Has(m_host.m_log, "rules.SetSendedColor(4:1,0,0,0)"));
    EXPECT_EQ(Only(m_host.m_log, "rules.SetFirstSend"),
              std::vector<std::string>{"rules.SetFirstSend(0)"});
}

// Every message reaches its operation; a body shorter than its record is dropped.
TEST_F(PigHandFlowTest, MessagesExecuteAndShortBodiesAreDropped) {
    Start();
    // The full body size of each message. One byte less must be refused, as must a null body. The
    // log is checked after the loop, so none of the refused bodies may have reached the flow.
    const std::vector<std::pair<uint16_t, size_t>> sizes = {
        {601, 6},  {602, 4},  {606, 58}, {611, 10}, {621, 2},  {622, 14},
        {623, 44}, {637, 96}, {641, 76}, {643, 96}, {647, 400}};
    for (const auto& [id, size] : sizes) {
        SCOPED_TRACE(id);
        std::vector<uint8_t> body(size, 0);
        EXPECT_EQ(ExecutePigMessage(m_flow, id, body.data(), size - 1),
                  EPigMessageOutcome::kShortBody);
        EXPECT_EQ(ExecutePigMessage(m_flow, id, nullptr, 0), EPigMessageOutcome::kShortBody);
    }
    EXPECT_TRUE(m_host.m_log.empty());
    // An id that is not the pig game's is reported as such even with no body, so the id is judged
    // before the length.
    EXPECT_EQ(ExecutePigMessage(m_flow, 600, nullptr, 0), EPigMessageOutcome::kNotPigMessage);
    // 601 {0, 5, 1}: hand 5 starts.
    const uint8_t start[] = {0, 0, 0, 5, 0, 1};
    EXPECT_EQ(ExecutePigMessage(m_flow, 601, start, sizeof start), EPigMessageOutcome::kHandled);
    EXPECT_TRUE(Has(m_host.m_log, "rules.SetHandNo(5)"));
    // 621 copies four bytes: the seat is the first two.
    Clear();
    // The body is longer than the two bytes required and is still accepted. Seat 3 is location 1,
    // which starts the hand below.
    const uint8_t play[] = {0, 3, 0, 0};
    EXPECT_EQ(ExecutePigMessage(m_flow, 621, play, sizeof play), EPigMessageOutcome::kHandled);
    EXPECT_EQ(m_host.m_log[0], "table.StartChoice(-1)");
    EXPECT_TRUE(Has(m_host.m_log, "rules.StartOneHand(-1,1)"));
}

TEST_F(PigHandFlowTest, TextRecordAppendsAndSaysWhetherItWasWritten) {
    Start();
    uint8_t codes[4] = {Code(2, 10)};
    // The play is recorded although no hand was started or dealt; the hand and trick numbers in
    // the expected text are the rules fake's answers.
    m_flow.OnCardsPlayed(3, 3, 0, 1, codes, sizeof codes);
    m_flow.SaveOneHand();
    m_flow.SaveOneHand();
    const std::string& text = m_pig.m_files["C:\\game\\19_10_5.txt"];
    // The players are listed from my seat onwards, 2, 3, 0, 1, and each save writes the list again
    // before the plays.
    const std::string once =
        "7桌2座 Me(me)\n7桌3座 East(east)\n7桌0座 North(north)\n7桌1座 West(west)\n"
        "局：3，轮：5 座位号：3－－张数:1，牌:十\n";
    EXPECT_EQ(text, once + once);
    EXPECT_EQ(m_host.m_boxes, (std::vector<std::string>{"保存成功！", "保存成功！"}));
    m_pig.m_bWritable = false;
    m_flow.SaveOneHand();
    EXPECT_EQ(m_host.m_boxes.back(), "保存失败！");
    // The file is still unwritable here, yet no failure box appears, so review mode leaves
    // SaveOneHand before it tries to write.
    m_pig.m_bReview = true;
    m_host.m_boxes.clear();
    m_flow.SaveOneHand();
    EXPECT_TRUE(m_host.m_boxes.empty());
}

}  // namespace

namespace {

// A counted player's table on the real rules engine: me at seat 2 (locations as above).
struct CEngineTable {
    CEngineTable() {
        // The tests below use a plain TEST without the fixture's SetUp, so each table prepares the
        // protocol state and keys itself.
        ResetProtocolState();
        InstallIntegrityKeys(SessionTestKeys());
        host.m_pMe = host.m_app.Add(1000, "me", "Me", 4, 2);
        host.m_app.Add(1001, "east", "East", 4, 3);
        host.m_app.Add(1002, "north", "North", 4, 0);
        host.m_app.Add(1003, "west", "West", 4, 1);
        // Must be set before Create, which makes the rules through it. Ownership goes out with the
        // returned pointer; engine is just a view into it and is valid as long as the table's
        // rules live.
        host.m_makeRules = [this] {
            auto rules = std::make_unique<CEngineRulesControl>();
            engine = rules.get();
            // The engine's report of a new hand is passed on to the table. The lambda holds this,
            // so a CEngineTable must stay where it was built.
            rules->m_onStartNewHand = [this](short loc) { table.StartOneTrick(loc); };
            return rules;
        };
        CPlayTableSetup setup;
        setup.m_bPlayer = true;
        table.SetSetup(setup);
        EXPECT_EQ(table.Create(), 1);
    }
    // The server's 622 for a play.
    void Played(short seat, card c, short maxSeat, short nextSeat) {
        uint8_t codes[4] = {Code(c.m_nColor, c.m_nValue)};
        flow.OnCardsPlayed(seat, maxSeat, nextSeat, 1, codes, sizeof codes);
    }

    CFakePlayTableHost host;
    CPlayTable table{host};
    CFakePigHost pig{host.m_log};
    CPigHandFlow flow{table, host, pig, "x"};
    CEngineRulesControl* engine = nullptr;
};

// Thirteen unsorted cards. The three hearts matter: besides the ace there is one to play on the
// first hearts trick and one still held on the second.
const std::vector<card> kMyHand = {{2, 14}, {2, 5}, {2, 9},  {1, 4},  {1, 13}, {0, 3}, {0, 7},
                                   {3, 2},  {3, 8}, {3, 12}, {3, 11}, {0, 10}, {1, 8}};

// Writes one code per card and leaves the rest of the field alone, so the caller supplies a field
// that is large enough and already zeroed.
void CodesOf(const std::vector<card>& cards, uint8_t* field) {
    for (size_t i = 0; i < cards.size(); ++i) field[i] = Code(cards[i].m_nColor, cards[i].m_nValue);
}

// maxSeat is the winning seat just after this play, not at the end of the trick.
CPlayCardsMessage PlayRecord(short seat, card c, short maxSeat) {
    CPlayCardsMessage play;
    play.m_nSeat = seat;
    play.m_nCount = 1;
    play.m_codes[0] = Code(c.m_nColor, c.m_nValue);
    play.m_nMaxSeat = maxSeat;
    return play;
}

// What the rules answer me now: each card's legality, the winner with each legal card, the
// cards left and the next player.
std::vector<int> Answers(CEngineRulesControl& rules) {
    // Taken before the trial plays below, which change what the rules hold for my location.
    std::vector<int> answers{rules.GetLeftNum(), rules.GetNextPlayer()};
    // A copy, so the trial plays cannot change the list being walked. Answers are compared by
    // position, so a restored hand must also hold its cards in the live one's order.
    const std::vector<card> hand = rules.Engine().GetMyCards();
    for (const card& c : hand) {
        const short legal = rules.IsChuPai(1, &c);
        answers.push_back(legal);
        // An illegal card adds a single 0 and no winner, so a difference in legality also shifts
        // or shortens the list.
        if (legal == 0) continue;
        // Each trial overwrites the one before it, and the last one stays in the rules. The later
        // real play goes through OnSendCard, which sets my cards again.
        rules.SetMyReceiveCards(0, 1, &c);
        answers.push_back(rules.Compare(0));
    }
    return answers;
}

// A live hand on the real engine, and at each point a driver restored from the recovery
// message of that point: the rules answer both alike.
TEST(PigHandRecovery, RestoredDriversAnswerAsTheLiveOne) {
    CEngineTable live;
    live.flow.OnHandStart(1, 1);
    uint8_t dealt[54] = {};
    CodesOf(kMyHand, dealt);
    live.flow.OnDeal(13, dealt, sizeof dealt);
    CExposeMessage aceExposed;
    aceExposed.m_nSeat = 2;
    aceExposed.m_nExpose[2] = 1;
    live.flow.OnExpose(aceExposed);

    {  // The expose phase (643).
        SCOPED_TRACE("643");
        CEngineTable restored;
        CRecoverHandMessage record;
        record.m_nHandNo = 1;
        CodesOf(kMyHand, record.m_hand.m_codes);
        record.m_hand.m_nCount = 13;
        // My own expose is on record, so the restored flow does not ask me again.
        record.m_expose[0] = aceExposed;
        restored.flow.OnRecoverHand(record);
        EXPECT_EQ(restored.engine->GetLeftNum(), live.engine->GetLeftNum());
        EXPECT_EQ(restored.engine->Engine().GetExposeList().size(),
                  live.engine->Engine().GetExposeList().size());
        EXPECT_TRUE(restored.table.IsInHand());
    }

    // Trick 1, hearts: seat 0 leads 3♥, seat 1 plays 4♥; my turn.
    live.flow.OnStartPlay(0);
    live.Played(0, {2, 3}, 0, 1);
    live.Played(1, {2, 4}, 1, 2);
    // Kept now, because the live engine moves on before the second comparison.
    const std::vector<int> firstTrick = Answers(*live.engine);
    // The exposed A♥ cannot go on the first hearts trick while I hold other hearts.
    const card ace{2, 14};
    EXPECT_EQ(live.engine->IsChuPai(1, &ace), 0);
    {
        SCOPED_TRACE("647 first hearts trick");
        CEngineTable restored;
        CRecoverPlayMessage record;
        record.m_nHandNo = 1;
        record.m_nTrickNo = 1;
        record.m_expose[0] = aceExposed;
        record.m_nLeader = 0;
        record.m_nHighest = 1;
        record.m_nTurn = 2;
        record.m_nLedColour = 1;
        CodesOf(kMyHand, record.m_dealt.m_codes);
        record.m_dealt.m_nCount = 13;
        record.m_plays[0] = PlayRecord(0, {2, 3}, 0);
        record.m_plays[1] = PlayRecord(1, {2, 4}, 1);
        restored.flow.OnRecoverPlay(record);
        EXPECT_EQ(Answers(*restored.engine), firstTrick);
    }

    // I play 5♥, seat 3 takes the trick with 6♥; trick 2: 7♥ by seat 3, 8♥ by seat 0, 10♥ by
    // seat 1; my turn again.
    const card five{2, 5};
    live.host.m_socket.m_sent.clear();
    live.flow.OnSendCard(1, &five);
    EXPECT_EQ(live.host.m_socket.m_sent.size(), 1u);
    live.Played(2, five, 1, 3);
    // The fourth play of the trick, so there is no next seat.
    live.Played(3, {2, 6}, 3, -1);
    CScoreCardsMessage taken;
    taken.m_nSeat = 3;
    // No scoring cards are set; the call is needed because it starts trick 2 with seat 3 leading.
    live.flow.OnScoreCards(taken);
    live.Played(3, {2, 7}, 3, 0);
    live.Played(0, {2, 8}, 0, 1);
    live.Played(1, {2, 10}, 1, 2);
    const std::vector<int> secondTrick = Answers(*live.engine);
    EXPECT_EQ(live.engine->IsChuPai(1, &ace), 1);
    {
        SCOPED_TRACE("647 second hearts trick, records out of play order");
        CEngineTable restored;
        CRecoverPlayMessage record;
        record.m_nHandNo = 1;
        record.m_nTrickNo = 2;
        record.m_expose[0] = aceExposed;
        record.m_nLeader = 3;
        record.m_nHighest = 0;
        record.m_nTurn = 2;
        record.m_nLedColour = 1;
        CodesOf(kMyHand, record.m_dealt.m_codes);
        record.m_dealt.m_nCount = 13;
        record.m_played.m_codes[0] = Code(2, 5);
        record.m_played.m_nCount = 1;
        // Tells the restored rules that hearts already had a trick. It is what separates this case
        // from the first one, where the ace was refused.
        record.m_nColourDone[2] = 1;
        // Play order was seat 3, 0, 1, while the records come as 1, 3, 0, so the leader must be
        // found by m_nLeader and not taken from the first record.
        record.m_plays[0] = PlayRecord(1, {2, 10}, 1);
        record.m_plays[1] = PlayRecord(3, {2, 7}, 3);
        record.m_plays[2] = PlayRecord(0, {2, 8}, 0);
        restored.flow.OnRecoverPlay(record);
        EXPECT_EQ(Answers(*restored.engine), secondTrick);
    }
}

}  // namespace
