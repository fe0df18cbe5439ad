// The score board and person list panes against recording fakes of their controls: the order of
// their calls, the seat rows, the seat texts, the columns and the information menu.
#include "HandTableShowBoardImp.h"
#include "PaneFakes.h"
#include "PersonMenuLines.h"
#include "PigShowBoardImp.h"
#include "SessionTestSupport.h"
#include "TablePersonListImp.h"

namespace {

// Drives the panes and compares the calls their controls receive with exact lists. The fake host
// writes each call into m_log as a number with its arguments in brackets, so tests clear the log
// after set-up, act, and compare what was added. The board fixture creates its pane and clears the
// log in its constructor, while the person list tests call Create themselves. The menu line tests
// need no host: they fill a person record, change some fields and compare the texts built from it.
class BoardPaneTest : public ::testing::Test {
protected:
    BoardPaneTest() {
        // ASSERT_EQ can't be used in a constructor, so a failed Create is reported but the test
        // body still runs.
        EXPECT_EQ(m_board.Create(m_host), 1);
        m_host.m_log.clear();
    }
    CFakeApp m_app;
    CFakeRoomHost m_host;
    // Declared last because it is built from m_app and works on m_host; members are destroyed in
    // reverse order, so both outlive the board.
    CPigShowBoardImp m_board{m_app};
};

TEST_F(BoardPaneTest, InitBoardSetsUpTheBoardInOrder) {
    CFakeRoomHost host;
    CPigShowBoardImp board(m_app);
    ASSERT_EQ(board.Create(host), 1);
    // Text lengths are in bytes, with two for a Chinese character: 第 1 局 is two such characters, a
    // digit and two spaces, so 7.
    EXPECT_EQ(host.m_log, (CallLog{"21(55)", "25(11,12)", "38(11,12)", "20(1104,0)", "26(20)",
                                   "14(139,0)", "18(151)", "22(0,139,7,第 1 局)"}));
}

TEST_F(BoardPaneTest, WithoutTheTypeLibraryOrTheControlCreateFails) {
    CFakeRoomHost noLibrary;
    // Without the type library Create stops before any control call: the user gets one message box
    // and the log stays empty.
    noLibrary.m_bTypeLibrary = false;
    CPigShowBoardImp board(m_app);
    EXPECT_EQ(board.Create(noLibrary), 0);
    EXPECT_EQ(noLibrary.m_boxes, std::vector<std::string>{"组件版本不符,请重新下载游戏"});
    EXPECT_TRUE(noLibrary.m_log.empty());
    CFakeRoomHost noControl;
    noControl.m_bControls = false;
    CPigShowBoardImp other(m_app);
    EXPECT_EQ(other.Create(noControl), 0);
    other.ShowHandNo(2);  // a relay without a control: a debug line
    EXPECT_EQ(noControl.m_debug.size(), 1u);
    // The hand board is never created.
    CHandTableShowBoardImp hand;
    // Gives 0 even with the fixture's host, on which the score board's Create succeeds.
    EXPECT_EQ(hand.Create(m_host), 0);
}

// The limit is counted in bytes but the cut in characters. ab一二三四五 is 12 bytes and is cut to five
// characters, ab一二三, which is 8 bytes; 0123456789 is exactly ten and stays whole. 猪猪(剩余牌) is the
// exception: 12 bytes, yet shown in full.
TEST_F(BoardPaneTest, SeatTextsLongerThanTenBytesShowFiveCharacters) {
    struct SCase {
        const char* m_pText;
        const char* m_pShown;
    } cases[] = {
        {"一二三四五六", "一二三四五"}, {"猪猪(剩余牌)", "猪猪(剩余牌)"},
        {"0123456789", "0123456789"},   {"0123456789a", "01234"},
        {"ab一二三四五", "ab一二三"},   {"", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pText);
        m_host.m_log.clear();
        m_board.SetSeatText(1, c.m_pText);
        // Exactly one call is expected: setting a seat's text doesn't make the seat's row, even
        // though none has been made here.
        EXPECT_EQ(m_host.m_log,
                  CallLog{Call(22, {"301", "401", N(std::strlen(c.m_pShown)), c.m_pShown})});
    }
}

// A row's ids come from the seat, not from the order of use: seat 2 gets 302, 402 and 152 although
// it is the second row made. The three calls that make a row come once, so the second line for
// seat 0 logs only its cards and its text.
TEST_F(BoardPaneTest, EachSeatsRowIsMadeOnFirstUseAndReused) {
    const card cards[2] = {{3, 12}, {0, 11}};
    m_board.ShowScoreLine("seat0", 0, 2, cards);
    m_board.ShowScoreLine("seat2", 2, 0, nullptr);
    m_board.ShowScoreLine("seat1", 1, 0, nullptr);
    m_board.ShowScoreLine("again0", 0, 1, cards);
    EXPECT_EQ(m_host.m_log, (CallLog{"18(300)", "14(400,300)", "17(150,300)", "31(150,300,2,3/12)",
                                     "22(300,400,5,seat0)",  //
                                     "18(302)", "14(402,302)", "17(152,302)", "22(302,402,5,seat2)",
                                     "18(301)", "14(401,301)", "17(151,301)", "22(301,401,5,seat1)",
                                     "31(150,300,1,3/12)", "22(300,400,6,again0)"}));
    // No text and no cards: nothing.
    m_host.m_log.clear();
    m_board.ShowScoreLine(nullptr, 3, 0, nullptr);
    // Seats run from 0 to 3, so seat 4 is dropped even though it has a text.
    m_board.ShowScoreLine("bad seat", 4, 0, nullptr);
    EXPECT_TRUE(m_host.m_log.empty());
}

TEST_F(BoardPaneTest, ClearScoreLinesTouchesMadeRowsOnlyAndSkipsEmptySeats) {
    m_app.Add(1, "u0", "n0", kStatusPlaying, 0);
    m_app.Add(3, "u3", "n3", kStatusPlaying, 3);
    m_app.Add(2, "u2", "n2", 5, 2);  // a watcher on seat 2
    // Seat 3 before any row: only its own row is made.
    m_board.ShowScoreLine("first", 3, 0, nullptr);
    m_host.m_log.clear();
    m_board.ClearScoreLines();
    // Row 3, the only one made so far, is emptied first. Then the names of the playing persons are
    // written, and seat 0 gets its row on the way. Seat 1 has nobody and seat 2 only a watcher, so
    // neither gets a row.
    EXPECT_EQ(m_host.m_log, (CallLog{"32(153,303)", "22(303,403,0,)",  //
                                     "18(300)", "14(400,300)", "17(150,300)", "22(300,400,2,n0)",
                                     "22(303,403,2,n3)"}));
    // The score board keeps its lines when play starts.
    m_host.m_log.clear();
    m_board.ClearSeatLines();
    EXPECT_TRUE(m_host.m_log.empty());
}

TEST_F(BoardPaneTest, TheFrameworkBoardsPlayLinesStopAtTheLastSeat) {
    class CTestBoard : public COrvPokeShowBoardImp {
    public:
        // Stores the fake control in m_pControl itself, since the calls that follow go through it.
        // With InitBoard empty, the test sees the base class's behaviour alone.
        bool CreateBoardControl() override {
            m_pControl = m_pHost->CreateBoardControl();
            return true;
        }
        void InitBoard() override {}
    } plain;
    ASSERT_EQ(plain.Create(m_host), 1);
    m_host.m_log.clear();
    // Each call takes the next free row, whatever the player's name. The fifth and sixth find none
    // left and are dropped without a log entry.
    for (int line = 0; line < 6; ++line) plain.ShowPlayLine("p", 0, nullptr);
    EXPECT_EQ(plain.GetRowsInUse(), 4);
    EXPECT_EQ(m_host.m_log.size(), 16u);  // four rows of three calls and a text
    m_host.m_log.clear();
    plain.ClearSeatLines();
    // Two calls for each of the four rows. The row count then returns to 0, so the next play line
    // would start at the top again.
    EXPECT_EQ(m_host.m_log.size(), 8u);
    EXPECT_EQ(plain.GetRowsInUse(), 0);
    m_host.m_log.clear();
    plain.ShowHandTrickNo(3, 5);
    plain.ShowPlayState(true);
    plain.ShowPlayState(false);
    plain.ClearLines(2);
    plain.Call34(2, 1, 7, 8);
    plain.Call34(1, 2, 7, 8);
    // The length 17 is 7 bytes for each half and 3 spaces between them. ClearLines(2) empties two
    // texts, 500 and 501. Call34 reaches row 1 (151 and 301) with 2,1 as well as with 1,2.
    EXPECT_EQ(m_host.m_log, (CallLog{"22(0,139,17,第 3 局   第 5 轮)", "22(0,450,10,状态：游戏)",
                                     "22(0,450,14,状态：游戏结束)", "22(0,500,0,)", "22(0,501,0,)",
                                     "34(151,301,7,8)", "34(151,301,7,8)"}));
}

class PersonListPaneTest : public ::testing::Test {
protected:
    // The callback notes the id of each person the list hands to it, so a test can check who was
    // passed and in what order.
    PersonListPaneTest()
        : m_list(m_app, [this](CPersonRecord& person) { m_named.push_back(person.id); }) {}
    CFakeApp m_app;
    CFakeRoomHost m_host;
    std::vector<uint32_t> m_named;
    // Declared after m_named because its callback writes there, and after m_app and m_host, which
    // it uses.
    CTablePersonListImp m_list;
};

TEST_F(PersonListPaneTest, CreateHandsOverTwoCommandsAndApplySkinGivesTheLookInOrder) {
    ASSERT_EQ(m_list.Create(m_host), 1);
    EXPECT_EQ(m_host.m_log, (CallLog{"18(50001,1,1)", "18(50002,1,0)"}));
    m_host.m_log.clear();
    m_list.ApplySkin();
    EXPECT_EQ(m_host.m_log, (CallLog{"9(1284)", "10(1281)", "11(1282)", "12(1283)", "13(1285)",
                                     "15(1287)", "14(1286)", "28(9)", "7(3,4)", "RegisterSkin",
                                     "28(0)", "22(55)", "9(1103)", "15(1137)", "14(0)"}));
    // Cleared so that the count below sees only later calls; the first ApplySkin has already
    // logged one RegisterSkin.
    m_host.m_log.clear();
    m_list.ApplySkin();  // registered once
    m_list.ReapplySkin();
    EXPECT_EQ(std::count(m_host.m_log.begin(), m_host.m_log.end(), "RegisterSkin"), 0);
    EXPECT_EQ(m_host.m_log.back(), "16()");
}

TEST_F(PersonListPaneTest, InitColumnsAddsTheColumnsThePersonsAndSelectsMe) {
    CPersonRecord* me = m_app.Add(1000, "me", "me", kStatusPlaying, 0);
    m_app.Add(2000, "p", "p", kStatusPlaying, 1);
    for (bool doubleTable : {false, true}) {
        SCOPED_TRACE(doubleTable);
        CFakeRoomHost host;
        // A list without a callback must work too, so the null one is passed here; the callback
        // itself is checked on m_list at the end.
        CTablePersonListImp list(m_app, nullptr);
        ASSERT_EQ(list.Create(host), 1);
        host.m_log.clear();
        list.InitColumns(doubleTable, 8, me);
        CallLog expected{"30(5)",        "25()",         "24(用户名,0)",   "24(昵称,1)",
                         "24(性别,2)",   "24(会员,3)",   "24(游戏积分,4)", "24(胜局数,5)",
                         "24(负局数,6)", "24(平局数,7)", "8(1000)",        "8(2000)"};
        // A double table adds one call, between the last person and the selection; its second
        // argument is the 8 given to InitColumns.
        if (doubleTable) expected.push_back("29(1,8)");
        expected.push_back("21(1000)");
        EXPECT_EQ(host.m_log, expected);
        EXPECT_EQ(list.GetSelectedPerson(), me);
    }
    // Columns are numbered 0 to 7, so 8 and -1 lie just outside either end and give the number -1
    // instead of reading past the table.
    EXPECT_EQ(CTablePersonListImp::GetColumnInfo(8).m_nNumber, -1);
    EXPECT_EQ(CTablePersonListImp::GetColumnInfo(-1).m_nNumber, -1);
    // The level names are set before the persons are added.
    ASSERT_EQ(m_list.Create(m_host), 1);
    m_list.InitColumns(false, 4, me);
    EXPECT_EQ(m_named, (std::vector<uint32_t>{1000, 2000}));
}

TEST_F(PersonListPaneTest, ARemovedSelectedPersonIsClearedAndMissingControlsOnlyWriteDebugLines) {
    CPersonRecord* p = m_app.Add(2000, "p", "p", kStatusPlaying, 1);
    ASSERT_EQ(m_list.Create(m_host), 1);
    m_list.SelectPerson(p);
    // Removal must also drop the selection, or GetSelectedPerson would go on returning a person
    // who is no longer in the list.
    m_list.RemovePerson(p);
    EXPECT_EQ(m_list.GetSelectedPerson(), nullptr);
    EXPECT_EQ(m_host.m_log.back(), "23(2000)");

    CFakeRoomHost noControl;
    noControl.m_bControls = false;
    CTablePersonListImp list(m_app, nullptr);
    EXPECT_EQ(list.Create(noControl), 0);
    EXPECT_EQ(noControl.m_boxes, std::vector<std::string>{"创建人员列表错误"});
    list.AddPerson(p);
    list.RefreshList();
    // One line each for AddPerson and RefreshList: the pane still knows its host after the failed
    // Create and reports there instead of calling a missing control.
    EXPECT_EQ(noControl.m_debug.size(), 2u);
}

TEST_F(PersonListPaneTest, TheSkinElementIsLeftWhenThePaneGoes) {
    {
        CTablePersonListImp list(m_app, nullptr);
        ASSERT_EQ(list.Create(m_host), 1);
        list.ApplySkin();
        m_host.m_log.clear();
    }
    // The inner block has ended, so the destructor has run, and since the log was cleared just
    // before, this one call is all that it made.
    EXPECT_EQ(m_host.m_log, CallLog{"UnregisterSkin"});
}

// The base record for the menu tests. Its counts give round rates: 1 forced exit in 10 games
// leaves a credit of 90, and 5 breaks in 20 links make 25.
CPersonRecord MenuPerson() {
    // The braces value-initialise the record, so a field not set below, such as priority, which
    // decides the identity line, holds no chance value.
    CPersonRecord person{};
    std::strcpy(person.username, "user");
    std::strcpy(person.nickname, "nick");
    person.status = 4;
    person.deskno = 3;
    person.seatno = 1;
    person.watchno = -1;
    person.gamescore = 120;
    person.winnum = 5;
    person.losenum = 4;
    person.equalnum = 1;
    person.wealth = 9;
    person.money = 8;
    person.startgame_num = 10;
    person.forceexit_num = 1;
    person.link_num = 20;
    person.break_num = 5;
    person.online_points = 33;
    std::strcpy(person.school_name, "school");
    std::strcpy(person.level_name, "level");
    person.ismember = 1;
    return person;
}

TEST(PersonMenuLinesTest, TheInformationMenuLines) {
    const CPersonRecord person = MenuPerson();
    const std::vector<CMenuLine> lines = BuildPersonMenuLines(person);
    // Must be fatal, because the loop below indexes lines by the size of the expected list.
    ASSERT_EQ(lines.size(), 7u);
    // The texts are compared whole, line ends included: the fourth to sixth end with a newline and
    // the others don't. A watch number of -1 is printed as it is.
    const std::vector<std::pair<int, std::string>> expected = {
        {50001, "魔法动作"},
        {51003, "用户名：user,昵称:nick,当前状态：游戏"},
        {51503, "桌子:3,座位:1,旁观号:-1"},
        {52003, "积分:120,赢:5,输:4,平:1,财富:9,澄星币值:8\n"},
        {53003, "信用度:90,断线率:25,泡点:33\n"},
        {54003, "游戏派别:school,级别:level\n"},
        {55003, "身份：澄星会员"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].m_nId, expected[i].first);
        EXPECT_EQ(lines[i].m_sText, expected[i].second);
    }
}

// Each case changes a fresh MenuPerson and checks one line by its index: 1 for status, 4 for the
// rates, 6 for identity. A status of 0 or 12 empties the whole line, not just the status word,
// while 11 still has a text. A divisor of zero or less gives a rate of 0.
TEST(PersonMenuLinesTest, StatusRatesAndIdentityAtTheirEdges) {
    struct SCase {
        const char* m_pName;
        void (*m_pSet)(CPersonRecord&);
        int m_nLine;
        const char* m_pExpected;
    } cases[] = {
        {"status 0", [](CPersonRecord& p) { p.status = 0; }, 1, ""},
        {"status 12", [](CPersonRecord& p) { p.status = 12; }, 1, ""},
        {"status 11", [](CPersonRecord& p) { p.status = 11; }, 1,
         "用户名：user,昵称:nick,当前状态：离开一会,马上回来"},
        {"no games", [](CPersonRecord& p) { p.startgame_num = 0; }, 4,
         "信用度:0,断线率:25,泡点:33\n"},
        {"no links", [](CPersonRecord& p) { p.link_num = 0; }, 4, "信用度:90,断线率:0,泡点:33\n"},
        {"negative divisors",
         [](CPersonRecord& p) {
             p.startgame_num = -5;
             p.link_num = -1;
         },
         4, "信用度:0,断线率:0,泡点:33\n"},
        {"huge counts",
         [](CPersonRecord& p) {
             // One game with -2000000000 forced exits works out at 200,000,000,100 percent, more
             // than a 32-bit integer holds; the rate shown stops at 32767.
             p.startgame_num = 1;
             p.forceexit_num = -2000000000;
             p.break_num = 2000000000;
             p.link_num = 1;
         },
         4, "信用度:32767,断线率:32767,泡点:33\n"},
        {"administrator",
         [](CPersonRecord& p) {
             p.priority = 1;
             p.ismember = 0;
         },
         6, "身份：澄星管理员"},
        {"nobody", [](CPersonRecord& p) { p.ismember = 0; }, 6, "身份：无"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        CPersonRecord person = MenuPerson();
        c.m_pSet(person);
        EXPECT_EQ(BuildPersonMenuLines(person)[c.m_nLine].m_sText, c.m_pExpected);
    }
}

// The menus pile up in m_menus: 0 is the information menu, 1 the context menu before the person is
// selected, 2 the same menu afterwards. Only the selection changes between the last two, and it is
// what enables the third item.
TEST_F(PersonListPaneTest, TheMenuEventShowsTheLinesAndTheContextMenuItsStates) {
    ASSERT_EQ(m_list.Create(m_host), 1);
    CPersonRecord person = MenuPerson();
    person.ismyfriend = 1;
    person.is_permit_watch = 1;
    m_list.ShowPersonMenu(&person);
    ASSERT_EQ(m_host.m_menus.size(), 1u);
    EXPECT_EQ(m_host.m_menus[0].front().m_sText, "魔法动作");
    m_list.ShowContextMenu(&person, 1, 2);  // not the selected person
    m_list.SelectPerson(&person);
    m_list.ShowContextMenu(&person, 1, 2);
    ASSERT_EQ(m_host.m_menus.size(), 3u);
    EXPECT_TRUE(m_host.m_menus[1][0].m_bChecked);
    EXPECT_FALSE(m_host.m_menus[1][1].m_bChecked);
    EXPECT_FALSE(m_host.m_menus[1][2].m_bEnabled);
    EXPECT_TRUE(m_host.m_menus[2][2].m_bEnabled);
    EXPECT_TRUE(m_host.m_menus[2][2].m_bChecked);
}

}  // namespace
