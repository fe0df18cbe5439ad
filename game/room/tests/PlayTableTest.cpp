// The play table over recording fakes of its two controls and its host: the creation order and
// its failures, the turn flow (start of play with the rules control's nested event, my deal, each
// play, the time-out), the seats, magic actions and their bytes, the chat relay and the sounds.
#include "PlayTableFakes.h"

#include "ActionItem.h"
#include "HeadIconSource.h"
#include "IntegrityKeys.h"
#include "MessageDigest.h"
#include "MessageHeader.h"
#include "ProtocolState.h"
#include "RoomTexts.h"
#include "SessionWire.h"
#include "WireCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Arrays of these sizes are filled with zeros after their initialisers, and sizeof still passes
// the whole field. The count argument therefore decides how many codes are cards: {Code(0, 14),
// Code(3, 12)} with count 2 leaves 52 unused zeros.
constexpr size_t kDealCodes = 54;  // 606's code field
constexpr size_t kPlayCodes = 4;   // 622's code field

// The handle gives away the index: icon 2 is 1002. Any index outside 0 to m_nCount - 1 gives 0, so
// a 1000 in the log means that the play table itself fell back to the first icon, not that the
// source did.
class CFakeHeadIcons : public IHeadIconSource {
public:
    int GetHeadIconCount() const override { return m_nCount; }
    intptr_t GetHeadIconAt(int index) const override {
        return index >= 0 && index < m_nCount ? 1000 + index : 0;
    }
    int m_nCount = 3;
};

// Sets the table up for a counted player or a watcher and creates its controls; the log then
// starts empty.
void CreateFor(CPlayTable& table, CFakePlayTableHost& host, bool player) {
    // The setup has to be in place before Create, which reads it. A failed ASSERT leaves only this
    // helper and not the calling test, and then the log is not cleared.
    CPlayTableSetup setup;
    setup.m_bPlayer = player;
    table.SetSetup(setup);
    ASSERT_EQ(table.Create(), 1);
    host.m_log.clear();
}

// Me at seat 2 of desk 7, a counted player, with the three others seated; the table created.
class PlayTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.m_pMe = m_host.m_app.Add(1000, "me", "Me", 4, 2);
        m_host.m_app.Add(1001, "east", "East", 4, 3);
        m_host.m_app.Add(1002, "north", "North", 4, 0);
        m_host.m_app.Add(1003, "west", "West", 4, 1);
        m_setup.m_bPlayer = true;
        m_setup.m_nSubType = 1;
        m_setup.m_nPlayTime = 20;
    }
    // Kept apart from SetUp so that a test can still change m_setup or install the host's hooks,
    // which take effect only when Create runs. Clearing the log here leaves out the creation
    // calls.
    void Start() {
        m_table.SetSetup(m_setup);
        ASSERT_EQ(m_table.Create(), 1);
        m_host.m_log.clear();
    }

    // The order of the members is needed: the table takes the host by reference and its controls
    // write to the host's log, so the host must be built before the table and destroyed after it.
    CFakePlayTableHost m_host;
    CPlayTableSetup m_setup;
    CPlayTable m_table{m_host};
};

// Compares the whole log, so an added, missing or moved call fails. Both controls are made before
// either is set up, which means a failed second creation leaves no half-configured table. 0x123456
// is 1193046 in decimal and shows up twice, in SetBkColor and as the last argument of InitPoke.
// The 1000 in SetTimerOut is the setup's default step, since the test sets only the play time.
TEST_F(PlayTableTest, CreateSetsUpTheTableThenTheRulesInOrder) {
    m_setup.m_nBkColour = 0x123456;
    m_setup.m_hCardsLarge = 11;
    m_setup.m_hCardsBack = 12;
    m_setup.m_hTableBk = 14;
    m_setup.m_hListLeft = 21;
    m_setup.m_hListMid = 22;
    m_setup.m_hListRight = 23;
    m_setup.m_corners = {0, 0, 0, 0, 99};
    m_setup.m_sAdvUrl = "http://table";
    m_setup.m_sProgramFolder = "C:\\game";
    m_table.SetSetup(m_setup);
    ASSERT_EQ(m_table.Create(), 1);
    const CallLog expected = {
        "host.CreateTableControl",
        "host.CreateRulesControl",
        "table.SetBkColor(1193046)",
        "table.InitTable_Avact(4,1,1,C:\\game)",
        "table.SetSubType(1)",
        "table.SetTimerOut(1000,20)",
        "table.SetCardBitmap(11,12)",
        "table.InitPoke(13,15,25,0,1193046)",
        "table.SetBkBitmap(14)",
        "table.SetAdvUrl(http://table)",
        "table.SetPokeSeparater(1)",
        "table.SetListBitmap(21,22,23)",
        "table.SetJiaoBitmap(5,0,0,0,0,99)",
        "rules.SetSubType(1)",
    };
    EXPECT_EQ(m_host.m_log, expected);
    EXPECT_TRUE(m_table.HasControls());
}

// Neither 0 nor -5 may reach the control as a count. The setup leaves m_bPlayer at its default,
// which gives the 0 in second place of InitTable_Avact, and the empty program folder gives the
// bare comma at its end.
TEST_F(PlayTableTest, PlayTimeOfZeroOrLessIsNotPassedAndAWatcherIsNotCounted) {
    for (short playTime : {0, -5}) {
        CFakePlayTableHost host;
        CPlayTable table(host);
        CPlayTableSetup setup;
        setup.m_nPlayTime = playTime;
        table.SetSetup(setup);
        ASSERT_EQ(table.Create(), 1);
        EXPECT_TRUE(Only(host.m_log, "table.SetTimerOut").empty()) << playTime;
        EXPECT_EQ(Only(host.m_log, "table.InitTable_Avact")[0], "table.InitTable_Avact(4,0,1,)");
    }
}

// A control that cannot be created: 0, no control kept, no call reaches the other one.
TEST_F(PlayTableTest, CreateFailsCleanlyWhenAControlIsMissing) {
    // Each row names the control that fails and the exact log left behind. If the table control
    // fails, the rules control is not even asked for; if the rules control fails, the table
    // control already made gets no call and is dropped.
    struct Row {
        bool table, rules;
        CallLog log;
    };
    const Row rows[] = {
        {false, true, {"host.CreateTableControl"}},
        {true, false, {"host.CreateTableControl", "host.CreateRulesControl"}},
    };
    for (const Row& row : rows) {
        CFakePlayTableHost host;
        host.m_bTableCreates = row.table;
        host.m_bRulesCreates = row.rules;
        host.m_pMe = host.m_app.Add(1, "me", "Me", 4, 0);
        CPlayTable table(host);
        EXPECT_EQ(table.Create(), 0);
        EXPECT_EQ(host.m_log, row.log);
        EXPECT_FALSE(table.HasControls());
        // Every later call only writes a debugger line.
        host.m_debug.clear();
        // These calls run with no controls at all, so each must check for them before using one.
        const uint8_t codes[kPlayCodes] = {Code(1, 5)};
        table.OnStartPlay(0);
        table.DealMyCards(1, codes, sizeof codes);
        table.OnSeatCards(0, 0, 1, 1, codes, sizeof codes);
        table.UpdateSeat(0);
        table.SetupTable();
        EXPECT_FALSE(table.Move(0, 0, 10, 10));
        // The one extra line comes from OnStartPlay, which closes the pending notice even without
        // controls. The other calls add nothing to the log.
        EXPECT_EQ(host.m_log.size(), row.log.size() + 1) << "only the pending notice closed";
        EXPECT_FALSE(host.m_debug.empty());
    }
}

// The result is the table control's own answer, asked again on each call: changing the fake's
// field between two equal calls changes it.
TEST_F(PlayTableTest, MoveReportsWhetherTheTableHasAWindow) {
    Start();
    EXPECT_TRUE(m_table.Move(1, 2, 300, 200));
    m_host.m_pTable->m_bHasWindow = false;
    EXPECT_FALSE(m_table.Move(1, 2, 300, 200));
}

// The rules control fires StartNewHand inside StartOneHand: the first trick starts on both
// controls before the table control starts the hand.
TEST_F(PlayTableTest, StartPlayRunsTheFirstTrickInsideTheRulesStart) {
    CallLog log;
    // The board writes to the host's log, so its lines can be checked in order with those of the
    // controls.
    CRecordingBoard board(m_host.m_log);
    // The hook must be set before Start, because Create makes the rules control and the hook fires
    // at that moment. It installs the inner one, which calls StartOneTrick back on the play table
    // while the rules control is still inside StartOneHand.
    m_host.m_onRulesMade = [this](CFakeRulesControl& rules) {
        rules.m_onStartOneHand = [this](short loc) { m_table.StartOneTrick(loc); };
    };
    Start();
    m_table.SetPanes(&board, nullptr);
    // One play is recorded first, so that the empty list at the end proves that OnStartPlay
    // cleared it and not that it never held anything.
    const uint8_t codes[kPlayCodes] = {Code(1, 5)};
    m_table.OnSeatCards(2, 2, 3, 1, codes, sizeof codes);
    ASSERT_EQ(m_table.GetPlayRecords().size(), 1u);
    m_host.m_log.clear();

    // The two StartOneTrick lines sit between rules.StartOneHand and table.StartOneHand because
    // the event is nested in the first call. The board comes last, with hand 3 from the fake's
    // answer to GetHandNo and trick 1.
    m_table.OnStartPlay(0);  // seat 0 is location 2 for me at seat 2
    const CallLog expected = {
        "host.ClosePendingNotice", "rules.StartOneHand(-1,2)", "table.StartOneTrick(2)",
        "rules.StartOneTrick(2)",  "table.StartOneHand()",     "table.ShowControlButtons(1)",
        "table.HideStartSign()",   "rules.GetHandNo()",        "board.ShowHandTrickNo(3,1)",
        "board.ClearSeatLines()",
    };
    EXPECT_EQ(m_host.m_log, expected);
    EXPECT_TRUE(m_table.GetPlayRecords().empty()) << "a new hand starts with no plays";
}

// The same call for a counted player also logs "rules.StartOneTrick"; comparing the whole log
// shows that a watcher's rules control is left alone.
TEST_F(PlayTableTest, AWatchersTrickStartsOnTheTableOnly) {
    m_setup.m_bPlayer = false;
    Start();
    m_table.StartOneTrick(1);
    EXPECT_EQ(m_host.m_log, CallLog{"table.StartOneTrick(1)"});
}

TEST_F(PlayTableTest, DealGivesMyCardsToBothControlsAndOpensTheHand) {
    Start();
    // The colours run 0,1,2,3 and round again while the values rise from 2 to 14, so all 13 cards
    // differ and a changed order would show. The first four are 0/2, 1/3, 2/4 and 3/5.
    uint8_t codes[kDealCodes] = {};
    for (int i = 0; i < 13; ++i) codes[i] = Code(i % 4, 2 + i);
    m_table.DealMyCards(13, codes, sizeof codes);
    const auto table = Only(m_host.m_log, "table.");
    const auto rules = Only(m_host.m_log, "rules.");
    ASSERT_EQ(table.size(), 1u);
    ASSERT_EQ(rules.size(), 1u);
    // The method name with its "table." prefix is 37 characters long. Checking it whole matters
    // because the control also has AddCardsToMyHandWithSort, without the _InDeal ending.
    EXPECT_EQ(table[0].substr(0, 37), "table.AddCardsToMyHandWithSort_InDeal");
    EXPECT_NE(table[0].find("(13:0/2 1/3 2/4 3/5"), std::string::npos) << table[0];
    EXPECT_NE(rules[0].find("AddCardsToMyHand(13:0/2 1/3"), std::string::npos) << rules[0];
    EXPECT_TRUE(m_table.IsInHand());
}

// Counts outside the code field are clamped to it; nothing is read past it.
TEST_F(PlayTableTest, DealCountsAreClampedToTheCodeField) {
    // The cards handed over are the smaller of count and size, and none if that is 0 or less: 55
    // with a field of 54 gives 54, 13 with a field of 4 gives 4, and -3 gives none.
    struct Row {
        short count;
        size_t size;
        long shown;  // cards handed over, -1 none
    };
    const Row rows[] = {{0, kDealCodes, -1},  {-3, kDealCodes, -1}, {1, kDealCodes, 1},
                        {54, kDealCodes, 54}, {55, kDealCodes, 54}, {32767, kDealCodes, 54},
                        {13, 4, 4},           {13, 0, -1}};
    for (const Row& row : rows) {
        CFakePlayTableHost host;
        host.m_pMe = host.m_app.Add(1, "me", "Me", 4, 0);
        CPlayTable table(host);
        CreateFor(table, host, true);
        // The buffer is exactly as long as the size passed on, so a read past the size would also
        // leave the buffer.
        std::vector<uint8_t> codes(row.size, Code(2, 9));
        // An empty vector may return any pointer from data(), so null is passed outright: a size
        // of 0 must keep the play table from reading it.
        table.DealMyCards(row.count, codes.empty() ? nullptr : codes.data(), codes.size());
        const auto dealt = Only(host.m_log, "table.AddCards");
        // With no cards the whole log must stay empty, so neither control is told of an empty
        // deal, and the hand stays closed.
        if (row.shown < 0) {
            EXPECT_TRUE(host.m_log.empty()) << row.count;
            EXPECT_FALSE(table.IsInHand());
        } else {
            ASSERT_EQ(dealt.size(), 1u) << row.count;
            // The bracket stands at index 37, right behind the method name. The colon is part of
            // the search so that the count has to match in full: "(1:" does not match "(13:".
            EXPECT_EQ(dealt[0].find("(" + std::to_string(row.shown) + ":"), 37u) << dealt[0];
        }
    }
}

// The table still shows the cards to a watcher, but the hand is not opened, and a time-out plays
// only in an open hand.
TEST_F(PlayTableTest, AWatchersDealReachesTheTableOnlyAndOpensNoHand) {
    m_setup.m_bPlayer = false;
    Start();
    const uint8_t codes[kDealCodes] = {Code(0, 14), Code(3, 12)};
    m_table.DealMyCards(2, codes, sizeof codes);
    EXPECT_TRUE(Only(m_host.m_log, "rules.").empty());
    EXPECT_EQ(Only(m_host.m_log, "table.").size(), 1u);
    EXPECT_FALSE(m_table.IsInHand());
}

// Each play as a row: what the table and rules controls get, and the record kept.
TEST_F(PlayTableTest, SeatCardsAsATable) {
    struct Row {
        const char* what;
        bool player;
        short seat, maxSeat, nextSeat, count;
        CallLog log;
    };
    // In the first row seat 1 is location 3 and the next seat 2 is location 0. The table control
    // gets "3,1:1/5" and the rules control "3,3,0,1:1/5", since seat 1 also holds the highest
    // play. In the fourth-play row seat 3 is location 1 and the highest seat 0 is location 2,
    // while next seat -1 is passed on as -1 and starts no choice. A count of 0 or less skips both
    // SetRecvCards calls, but the next player's choice still starts.
    const Row rows[] = {
        {"another's play, next is me",
         true,
         1,
         1,
         2,
         1,
         {"rules.GetTrickNo()", "rules.GetHandNo()", "table.SetRecvCards(3,1:1/5:0,1,0,0)",
          "rules.SetRecvCards(3,3,0,1:1/5)", "rules.IsShowChoice(0)", "table.StartChoice(0)"}},
        {"count 0: recorded, shown nowhere",
         true,
         1,
         1,
         2,
         0,
         {"rules.GetTrickNo()", "rules.GetHandNo()", "rules.IsShowChoice(0)",
          "table.StartChoice(0)"}},
        {"fourth play: next -1 starts no clock",
         true,
         3,
         0,
         -1,
         1,
         {"rules.GetTrickNo()", "rules.GetHandNo()", "table.SetRecvCards(1,1:1/5:0,1,0,0)",
          "rules.SetRecvCards(1,2,-1,1:1/5)"}},
        {"a watcher's rules control gets no play",
         false,
         1,
         1,
         2,
         1,
         {"rules.GetTrickNo()", "rules.GetHandNo()", "table.SetRecvCards(3,1:1/5:0,1,0,0)",
          "rules.IsShowChoice(0)", "table.StartChoice(0)"}},
        {"an oversized count is clamped to the 4 codes",
         true,
         0,
         0,
         1,
         200,
         {"rules.GetTrickNo()", "rules.GetHandNo()",
          "table.SetRecvCards(2,4:1/5 1/5 1/5 1/5:0,1,0,0)",
          "rules.SetRecvCards(2,2,3,4:1/5 1/5 1/5 1/5)", "rules.IsShowChoice(3)",
          "table.StartChoice(3)"}},
        {"a negative count is none",
         true,
         0,
         0,
         1,
         -1,
         {"rules.GetTrickNo()", "rules.GetHandNo()", "rules.IsShowChoice(3)",
          "table.StartChoice(3)"}},
    };
    for (const Row& row : rows) {
        // A new host and table for each row, so the log and the list of plays hold this row's play
        // alone.
        CFakePlayTableHost host;
        host.m_pMe = host.m_app.Add(1000, "me", "Me", 4, 2);
        host.m_app.Add(1001, "a", "A", 4, 3);
        host.m_app.Add(1002, "b", "B", 4, 0);
        host.m_app.Add(1003, "c", "C", 4, 1);
        CPlayTable table(host);
        CreateFor(table, host, row.player);
        // All four codes are the same card, so a clamped count shows as four times 1/5.
        const uint8_t codes[kPlayCodes] = {Code(1, 5), Code(1, 5), Code(1, 5), Code(1, 5)};
        table.OnSeatCards(row.seat, row.maxSeat, row.nextSeat, row.count, codes, sizeof codes);
        EXPECT_EQ(host.m_log, row.log) << row.what;
        ASSERT_EQ(table.GetPlayRecords().size(), 1u) << row.what;
        const CPlayRecord& play = table.GetPlayRecords()[0];
        // Hand 3 and trick 5 are the fake's default answers. A watcher's play is numbered the same
        // way, because the play table asks the rules control for both numbers even when it does
        // not pass the play on.
        EXPECT_EQ(play.m_nHand, 3) << row.what;
        EXPECT_EQ(play.m_nTrick, 5) << row.what;
        EXPECT_EQ(play.m_nSeat, row.seat) << row.what;
        // The record follows the clamped count: 200 keeps 4 cards, -1 keeps none, and the play
        // itself is recorded in both cases.
        EXPECT_EQ(play.m_cards.size(), size_t(std::clamp<int>(row.count, 0, 4))) << row.what;
    }
}

// A bad code does not stop the play: one message box names FromCharsToCards, and the table still
// gets a card, written as -1/-1, so the count of 1 stays right. Seat 3 is location 1.
TEST_F(PlayTableTest, AnUnknownCardCodeIsReportedAndShownAsTheUnknownCard) {
    Start();
    const uint8_t codes[kPlayCodes] = {0xEE};
    m_table.OnSeatCards(3, 3, -1, 1, codes, sizeof codes);
    ASSERT_EQ(m_host.m_boxes.size(), 1u);
    EXPECT_NE(m_host.m_boxes[0].find("FromCharsToCards"), std::string::npos);
    EXPECT_EQ(Only(m_host.m_log, "table.")[0], "table.SetRecvCards(1,1:-1/-1:0,1,0,0)");
}

// Only my own clock running out in a hand plays for me.
TEST_F(PlayTableTest, TimeOutPlaysOnlyForACountedPlayerAtLocationZeroInAHand) {
    // Of the 16 combinations exactly one may play: a counted player, location 0, in a hand.
    for (bool player : {false, true}) {
        for (short loc : {0, 1, 3, -1}) {
            for (bool inHand : {false, true}) {
                CFakePlayTableHost host;
                host.m_pMe = host.m_app.Add(1, "me", "Me", 4, 0);
                CPlayTable table(host);
                CreateFor(table, host, player);
                // Marked in every run, yet the runs without a deal must not play. A started hand
                // is therefore not the same as being in one: it is DealMyCards that opens the
                // hand, and only for a counted player.
                table.MarkHandStarted();
                if (inHand) {
                    const uint8_t codes[kDealCodes] = {Code(0, 2)};
                    table.DealMyCards(1, codes, sizeof codes);
                }
                table.OnTimeOut(loc);
                const bool plays = player && loc == 0 && inHand;
                EXPECT_EQ(table.GetAutoPlayCount(), plays ? 1 : 0)
                    << "player " << player << " loc " << loc << " in hand " << inHand;
            }
        }
    }
}

// The same time-out would play if the hand were still open, as the test above shows, so the 0
// comes from MarkHandScored closing it.
TEST_F(PlayTableTest, AHandsScoreEndsTheTimeOutsPlay) {
    Start();
    const uint8_t codes[kDealCodes] = {Code(0, 2)};
    m_table.DealMyCards(1, codes, sizeof codes);
    m_table.MarkHandScored();
    m_table.OnTimeOut(0);
    EXPECT_EQ(m_table.GetAutoPlayCount(), 0);
}

TEST_F(PlayTableTest, LeftCardsGoToTheSeatsLocation) {
    Start();
    const uint8_t codes[kDealCodes] = {Code(3, 12), Code(2, 11)};
    m_table.SetLeftCards(0, 2, codes, sizeof codes);
    // A count of 0 makes no call at all, which is why the expected log holds only the first call's
    // line. Seat 0 is location 2.
    m_table.SetLeftCards(0, 0, codes, sizeof codes);
    EXPECT_EQ(m_host.m_log, CallLog{"table.SetLeftCards(2,2:3/12 2/11)"});
}

TEST_F(PlayTableTest, SetupAndMyCardBitmapAndAvatarsReachTheTable) {
    Start();
    m_table.SetupTable();
    m_table.SetMyCardBitmap(77);
    // Not a real item: the fake only checks the pointer for null, so any address will do. It must
    // not be read through.
    CAvact_Adv_Item* item = reinterpret_cast<CAvact_Adv_Item*>(&m_host);
    // The first argument is a seat, unlike UpdateSeat's, which is a location: seat 3 becomes
    // location 1 in the log.
    m_table.SetAvactItem(3, item);
    const CallLog expected = {"table.Setup()", "table.SetMyCardBitmap(77,0)",
                              "table.SetAvactItem(1,item)"};
    EXPECT_EQ(m_host.m_log, expected);
}

// The source has three icons, 1000 to 1002. East's 2 is valid and gives 1002; north's 9 and west's
// -1 lie outside 0 to 2 and fall back to 1000. The source is set before Create and must still be
// in use after it.
TEST_F(PlayTableTest, SeatsShowTheirPlayersWithTheirHeadIcons) {
    CFakeHeadIcons icons;
    m_table.SetHeadIcons(&icons);
    m_host.m_app.m_view[1]->headpicid = 2;   // east: icon 2
    m_host.m_app.m_view[2]->headpicid = 9;   // north: out of range, the first icon
    m_host.m_app.m_view[3]->headpicid = -1;  // west: the first icon
    Start();
    for (short loc = 0; loc < 4; ++loc) m_table.UpdateSeat(loc);
    const CallLog expected = {
        "table.SetPersonLocation(0,1000,me)", "table.SetPersonLocation(1,1002,east)",
        "table.SetPersonLocation(2,1000,north)", "table.SetPersonLocation(3,1000,west)"};
    EXPECT_EQ(m_host.m_log, expected);
    EXPECT_EQ(m_table.GetHeadIconCount(), 3);
}

// No source and a source without icons must look the same. Falling back to the first icon is only
// possible when there is one, so the handle is 0 in both cases, and the two UpdateSeat calls leave
// two equal lines.
TEST_F(PlayTableTest, WithoutHeadIconsThePersonHasNone) {
    Start();
    m_table.UpdateSeat(1);
    CFakeHeadIcons none;
    none.m_nCount = 0;
    m_table.SetHeadIcons(&none);
    m_table.UpdateSeat(1);
    EXPECT_EQ(m_host.m_log, CallLog(2, "table.SetPersonLocation(1,0,east)"));
    EXPECT_EQ(m_table.GetHeadIconCount(), 0);
    EXPECT_EQ(m_table.GetHeadIcon(m_host.m_pMe), 0);
}

// An empty seat shows nobody: never my record nor another seat's, whatever the wrap-around.
TEST_F(PlayTableTest, AnEmptySeatShowsNoPerson) {
    // A host of its own is used because the fixture's would fill all four seats. Only seats 2 and
    // 3 are taken here, so locations 2 and 3 (seats 0 and 1) must come out as "none". The watcher
    // shares my seat number but must not be shown in my place.
    CFakePlayTableHost host;
    host.m_pMe = host.m_app.Add(1000, "me", "Me", 4, 2);
    host.m_app.Add(1001, "east", "East", 4, 3);
    host.m_app.Add(1009, "watcher", "W", 5, 2);
    CPlayTable table(host);
    CreateFor(table, host, false);
    for (short loc = 0; loc < 4; ++loc) table.UpdateSeat(loc);
    const CallLog expected = {
        "table.SetPersonLocation(0,0,me)", "table.SetPersonLocation(1,0,east)",
        "table.SetPersonLocation(2,0,none)", "table.SetPersonLocation(3,0,none)"};
    EXPECT_EQ(host.m_log, expected);
}

TEST_F(PlayTableTest, MySeatWithoutMyRecordIsEmpty) {
    Start();
    // Record 1000 is still in the app's list at seat 2, yet location 0 shows nobody: my own seat
    // depends on what GetMe returns.
    m_host.m_pMe = nullptr;
    m_table.UpdateSeat(0);
    EXPECT_EQ(m_host.m_log, CallLog{"table.SetPersonLocation(0,0,none)"});
}

// Sender × receiver kinds; me at seat 2, east (1001) at seat 3 is location 1, west (1003) at
// seat 1 is location 3, a watcher 1009, 4444 nobody at the table.
TEST_F(PlayTableTest, MagicActionsPlayBetweenTheirLocations) {
    // The watcher has the same seat number as east, so the rows also prove that a watcher is not
    // taken for the player at location 1.
    m_host.m_app.Add(1009, "watcher", "W", 5, 3);
    struct Row {
        int32_t sender, receiver;
        const char* words;
        const char* flash;
    };
    // A sender who is not seated plays from 5, and a receiver who is not seated becomes -1. One
    // row stands out: east to the watcher starts from 5 although east sits at location 1, while
    // east to the unknown 4444 keeps location 1. Null and empty words both reach the control as a
    // null tip.
    const Row rows[] = {
        {1001, -1, "", "table.PlayFlash(1,-1,item,(no tip))"},
        {1009, -1, "hi", "table.PlayFlash(5,-1,item,hi)"},
        {4444, -1, "", "table.PlayFlash(5,-1,item,(no tip))"},
        {1001, 1003, "hi", "table.PlayFlash(1,3,item,hi)"},
        {1009, 1003, "", "table.PlayFlash(5,3,item,(no tip))"},
        {1001, 1009, "", "table.PlayFlash(5,-1,item,(no tip))"},
        {4444, 1003, "", "table.PlayFlash(5,3,item,(no tip))"},
        {1001, 4444, "", "table.PlayFlash(1,-1,item,(no tip))"},
        {0, 1001, "", "table.PlayFlash(5,1,item,(no tip))"},
        {1000, 1001, nullptr, "table.PlayFlash(0,1,item,(no tip))"},
    };
    Start();
    CActionItem item;
    for (const Row& row : rows) {
        m_host.m_log.clear();
        m_table.PlayMagicAction(row.sender, row.receiver, 3, &item, row.words);
        EXPECT_EQ(m_host.m_log, CallLog{row.flash}) << row.sender << " to " << row.receiver;
    }
}

TEST_F(PlayTableTest, PersonActionsPreviewAtTheirLocations) {
    m_host.m_app.Add(1009, "watcher", "W", 5, 3);
    struct Row {
        bool player;
        int32_t person;
        CallLog log;
    };
    // Here the action starts from me: location 0 for a player and 5 for a watcher. For 1009, who
    // is not seated, even a player's preview starts from 5 with no receiver. The unknown 4444
    // plays nothing, whereas PlayMagicAction still plays for an unknown person.
    const Row rows[] = {
        {true, -1, {"table.PlayFlash(0,-1,item,w)"}},
        {false, -1, {"table.PlayFlash(5,-1,item,w)"}},
        {true, 1009, {"table.PlayFlash(5,-1,item,w)"}},
        {true, 1003, {"table.PlayFlash(0,3,item,w)"}},
        {true, 4444, {}},
    };
    CActionItem item;
    for (const Row& row : rows) {
        m_setup.m_bPlayer = row.player;
        // Runs once per row on the same play table, because m_bPlayer takes effect only through
        // SetSetup and Create. Each run makes new controls and clears the log.
        Start();
        m_table.PlayPersonAction(row.person, &item, "w");
        EXPECT_EQ(m_host.m_log, row.log) << row.person;
    }
}

class PlayTableSendTest : public PlayTableTest {
protected:
    void SetUp() override {
        // The override replaces the fixture's SetUp, so the persons and the setup must be put in
        // place by calling it. The protocol state and the keys live outside the fixture and are
        // set anew for each test, so that no test depends on an earlier one.
        PlayTableTest::SetUp();
        ResetProtocolState();
        InstallIntegrityKeys(SessionTestKeys());
    }
};

// The 3040 as it goes out: header, 228-byte body, trailer; words cut to 199 characters.
TEST_F(PlayTableSendTest, MagicActionBytes) {
    struct Row {
        int32_t receiver;
        std::string words;
        int toAll;
        size_t length;
    };
    // Receiver -1 means everybody and sets the to-all flag. The 250 characters are cut to 199,
    // which leaves the last of the 200 text bytes for the closing zero.
    const Row rows[] = {
        {-1, "", 1, 0}, {1003, "hello", 0, 5}, {1003, std::string(250, 'x'), 0, 199}};
    Start();
    // Without this mark SendMagicAction sends nothing, as the next test shows.
    m_table.MarkHandStarted();
    CActionItem item;
    item.m_nID = 77;
    item.m_nTypeIndex = 2;
    for (const Row& row : rows) {
        m_host.m_socket.m_sent.clear();
        m_host.m_log.clear();
        m_table.SendMagicAction(row.receiver, 6, &item, row.words.c_str());
        ASSERT_EQ(m_host.m_socket.m_sent.size(), 1u);
        const Bytes& sent = m_host.m_socket.m_sent[0];
        ASSERT_EQ(sent.size(), kMessageHeaderSize + CMagicActionMessage::kSize + kTrailerSize);
        EXPECT_EQ(LoadBE16(sent.data()), 3040);
        CMagicActionMessage message;
        ASSERT_TRUE(
            message.NetToHost(sent.data() + kMessageHeaderSize, CMagicActionMessage::kSize));
        EXPECT_EQ(message.m_nSeat, 2);
        EXPECT_EQ(message.m_nTypeIndex, 2u);
        EXPECT_EQ(message.m_nItemId, 77u);
        EXPECT_EQ(message.m_bToAll, row.toAll);
        EXPECT_EQ(message.m_nSenderId, 1000u);
        // The receiver travels unsigned, so -1 is compared as 4294967295.
        EXPECT_EQ(message.m_nReceiverId, static_cast<uint32_t>(row.receiver));
        EXPECT_EQ(message.m_nKind, 6);
        EXPECT_EQ(message.m_nTextLength, static_cast<int16_t>(row.length));
        // Building the string from the field stops at the first zero, so this also checks that the
        // text is terminated. For the short rows substr changes nothing.
        EXPECT_EQ(std::string(message.m_szText), row.words.substr(0, 199));
        // The text field beyond the words stays zero.
        const uint8_t* text = sent.data() + kMessageHeaderSize + 28;
        // The text starts 28 bytes into the body, and 28 + 200 makes the 228. After "hello" bytes
        // 5 to 199 must be zero; after the longest text only byte 199 is left to check.
        EXPECT_TRUE(std::all_of(text + row.length, text + 200, [](uint8_t b) { return b == 0; }));
        // Sending restarts the keep-alive and does nothing else that is logged: there is no
        // PlayFlash, so sending alone does not show the action on my own table.
        EXPECT_EQ(m_host.m_log, CallLog{"host.RestartKeepAlive"});
    }
}

TEST_F(PlayTableSendTest, NoMagicActionBeforeAHandStartedOrWithoutASocket) {
    Start();
    CActionItem item;
    m_table.SendMagicAction(-1, 1, &item, "hi");
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
    EXPECT_TRUE(m_host.m_log.empty()) << "not even the keep-alive";
    // From here on the started hand no longer holds the action back, so the missing socket is the
    // only reason that nothing goes out. This case leaves a debugger line.
    m_table.MarkHandStarted();
    m_host.m_bHasSocket = false;
    m_table.SendMagicAction(-1, 1, &item, "hi");
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
    EXPECT_FALSE(m_host.m_debug.empty());
}

TEST_F(PlayTableTest, ABannedUsersChatLineIsRefusedWithTheFailSound) {
    Start();
    // The cast to the field's own type lets the bit be written without depending on which integer
    // type the record uses.
    m_host.m_pMe->forbidtype = static_cast<decltype(m_host.m_pMe->forbidtype)>(0x8000);
    CChatTextStyle style;
    m_table.SendChat(style, 0, "hello");
    EXPECT_EQ(m_host.m_sounds, std::vector<std::string>{"IDW_FAIL"});
    EXPECT_EQ(m_host.m_notices, std::vector<std::string>{std::string(kTextChatBanned) + "/4000"});
    // The second refusal must add a notice but no sound, so the two counts differ at the end: the
    // switch governs the sound alone.
    m_table.SetSound(0);
    m_table.SendChat(style, 0, "hello");
    EXPECT_EQ(m_host.m_sounds.size(), 1u) << "the sound switch silences it";
    EXPECT_EQ(m_host.m_notices.size(), 2u) << "the notice comes anyway";
}

// SetPanes is not called, so there is nowhere to relay the line. The text has to turn up in the
// last debugger line, and no notice appears because the line was not refused.
TEST_F(PlayTableTest, ChatWithoutAPaneOnlyWritesADebuggerLine) {
    Start();
    CChatTextStyle style;
    m_table.SendChat(style, 0, "hello");
    EXPECT_TRUE(m_host.m_notices.empty());
    ASSERT_FALSE(m_host.m_debug.empty());
    EXPECT_NE(m_host.m_debug.back().find("hello"), std::string::npos);
}

// Start is not called, so the sounds work without controls. The switch is on by default, 0 turns
// it off and any other tested value, here 2, turns it on again. The sound asked for while it was
// off is dropped and not played later, and a null name plays nothing.
TEST_F(PlayTableTest, SkinSoundsFollowTheSoundSwitch) {
    m_table.PlaySkinSound("IDW_SEND");
    m_table.SetSound(0);
    m_table.PlaySkinSound("IDW_ISYOU");
    m_table.SetSound(2);
    m_table.PlaySkinSound("IDW_ADDSCORE");
    m_table.PlaySkinSound(nullptr);
    EXPECT_EQ(m_host.m_sounds, (std::vector<std::string>{"IDW_SEND", "IDW_ADDSCORE"}));
}

// The catalogues' base folder follows the one rule of CataloguePaths.h: above the resource
// folder when that is a full path, else above the program's folder, never a drive's root.
TEST_F(PlayTableTest, CreateTakesTheBaseFolderAboveTheResourceFolderNeverARoot) {
    // The first row drops the file name and one folder: C:\lobby\res\skin.dll gives C:\lobby.
    // C:\res\skin.dll would end at the drive's root, so the program's folder decides and gives
    // C:\game. Relative and empty paths go the same way. C:\bin has only the root above it and is
    // kept as it is. A network path counts as a full one.
    const struct {
        const char* resource;
        const char* program;
        const char* base;
    } rows[] = {
        {"C:\\lobby\\res\\skin.dll", "C:\\game\\bin", "C:\\lobby"},
        {"C:\\res\\skin.dll", "C:\\game\\bin", "C:\\game"},
        {"res\\skin.dll", "C:\\game\\bin", "C:\\game"},
        {"skin.dll", "C:\\game\\bin", "C:\\game"},
        {"", "C:\\game\\bin", "C:\\game"},
        {"", "C:\\bin", "C:\\bin"},
        {"\\\\srv\\share\\res\\skin.dll", "C:\\game\\bin", "\\\\srv\\share"},
    };
    for (const auto& row : rows) {
        CFakePlayTableHost host;
        CPlayTable table(host);
        CPlayTableSetup setup = m_setup;
        setup.m_sResourcePath = row.resource;
        setup.m_sProgramFolder = row.program;
        table.SetSetup(setup);
        ASSERT_EQ(table.Create(), 1) << row.resource;
        EXPECT_EQ(table.GetBaseFolder(), row.base) << row.resource << " | " << row.program;
        // The search compares whole entries, so the debugger line must match to the closing quote,
        // but it may stand anywhere among the lines that Create writes.
        EXPECT_NE(
            std::find(host.m_debug.begin(), host.m_debug.end(),
                      std::string("play table: catalogues' base folder \"") + row.base + "\""),
            host.m_debug.end());
    }
}

}  // namespace
