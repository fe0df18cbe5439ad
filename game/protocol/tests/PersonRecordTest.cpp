// CPersonRecord: defaults, the copy from the lobby's PERSON, referees, predicates and levels.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "LevelName.h"
#include "PersonRecord.h"
#include "RefereeRecord.h"

namespace {

// Every field a distinct value, so a copy by position instead of by name shows.
PERSON DistinctPerson() {
    PERSON p;
    // Clears the padding and the rest of the text fields too, so nothing in the record depends on
    // what was on the stack.
    std::memset(&p, 0, sizeof p);
    // The top bit is set here and in forbidtype, so a copy through a signed type of the wrong
    // width would show.
    p.id = 0xA1B2C3D4u;
    std::strcpy(p.username, "lobbyuser");
    std::strcpy(p.nickname, "\xC0\xCF\xD5\xC5");  // GBK nickname
    p.sex = 1;
    p.priority = 2;
    p.forbidtype = 0x8001;
    p.headpicid = 4;
    p.ismember = 5;
    p.level = 6;
    p.wealth = 7;
    p.money = 8;
    p.groupid = -3;
    p.ip = 9;
    p.proxyip = 10;
    p.networkspeed = 11;
    p.link_num = 12;
    p.break_num = 13;
    p.startgame_num = 14;
    p.forceexit_num = 15;
    p.is_permit_watch = 16;
    p.gamescore = 17;
    p.winnum = 18;
    p.losenum = 19;
    p.equalnum = 20;
    p.score_level = 21;
    p.teamid = 22;
    p.status = 23;
    p.deskno = 24;
    p.seatno = 25;
    p.watchno = 26;
    std::strcpy(p.m_sSRemark, "s-remark");
    std::strcpy(p.m_sDRemark, "d-remark");
    std::strcpy(p.m_sCRemark, "c-remark");
    std::strcpy(p.school_name, "school");
    std::strcpy(p.level_name, "level");
    // Opposite signs, so swapping the two flags is noticed.
    p.ismyfriend = -1;
    p.ismydislike = 1;
    return p;
}

}  // namespace

TEST(PersonRecordTest, NewRecordHasTheDefaults) {
    // A local record, whose memory is not zeroed by the language as a static one would be. The
    // zero id checked below must therefore come from the record's own initialisation.
    CPersonRecord r;
    EXPECT_STREQ(r.username, "");
    EXPECT_STREQ(r.nickname, "");
    EXPECT_EQ(r.deskno, -1);
    EXPECT_EQ(r.seatno, -1);
    EXPECT_EQ(r.watchno, -1);
    EXPECT_EQ(r.opt_a, 1);
    EXPECT_EQ(r.opt_b, 1);
    EXPECT_EQ(r.opt_c, 1);
    EXPECT_EQ(r.opt_d, 0);
    EXPECT_EQ(r.opt_e, -1);
    EXPECT_EQ(r.opt_f, -1);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.forbidtype, 0);
    EXPECT_EQ(r.id, 0u) << "fields without a default start at zero, never undefined";

    // Init on a used record resets the defaults and leaves the fields that have none.
    r.id = 55;
    // Gives values to both kinds of field: id, sex and school_name must survive Init, while deskno
    // and opt_e must return to -1.
    r.sex = 1;
    r.deskno = 3;
    r.opt_e = 9;
    std::strcpy(r.school_name, "kept");
    r.Init();
    EXPECT_EQ(r.id, 55u);
    EXPECT_EQ(r.sex, 1);
    EXPECT_STREQ(r.school_name, "kept");
    EXPECT_EQ(r.deskno, -1);
    EXPECT_EQ(r.opt_e, -1);
}

// Compares against the literals of DistinctPerson, so a new field needs a value there and a check
// here, distinct from its neighbours.
TEST(PersonRecordTest, AssignPersonCopiesByName) {
    CPersonRecord r;
    r.AssignPerson(DistinctPerson());
    EXPECT_EQ(r.id, 0xA1B2C3D4u);
    EXPECT_STREQ(r.username, "lobbyuser");
    EXPECT_STREQ(r.nickname, "\xC0\xCF\xD5\xC5");
    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.priority, 2);
    // 0x8001 is 32769. A signed 16-bit field would read back as -32767 and fail.
    EXPECT_EQ(r.forbidtype, 0x8001);
    EXPECT_EQ(r.headpicid, 4);
    EXPECT_EQ(r.ismember, 5);
    EXPECT_EQ(r.level, 6);
    EXPECT_EQ(r.wealth, 7);
    EXPECT_EQ(r.money, 8);
    EXPECT_EQ(r.groupid, -3) << "widened with its sign";
    EXPECT_EQ(r.ip, 9);
    EXPECT_EQ(r.proxyip, 10);
    EXPECT_EQ(r.networkspeed, 11);
    EXPECT_EQ(r.link_num, 12);
    EXPECT_EQ(r.break_num, 13);
    EXPECT_EQ(r.startgame_num, 14);
    EXPECT_EQ(r.forceexit_num, 15);
    EXPECT_EQ(r.is_permit_watch, 16);
    EXPECT_EQ(r.gamescore, 17);
    EXPECT_EQ(r.winnum, 18);
    EXPECT_EQ(r.losenum, 19);
    EXPECT_EQ(r.equalnum, 20);
    EXPECT_EQ(r.score_level, 21);
    EXPECT_EQ(r.teamid, 22);
    EXPECT_EQ(r.status, 23);
    EXPECT_EQ(r.deskno, 24);
    EXPECT_EQ(r.seatno, 25);
    EXPECT_EQ(r.watchno, 26);
    EXPECT_STREQ(r.m_sSRemark, "s-remark");
    EXPECT_STREQ(r.m_sDRemark, "d-remark");
    EXPECT_STREQ(r.m_sCRemark, "c-remark");
    EXPECT_STREQ(r.school_name, "school");
    EXPECT_STREQ(r.level_name, "level");
    EXPECT_EQ(r.ismyfriend, -1);
    EXPECT_EQ(r.ismydislike, 1);
}

// The lobby's texts need not end in a zero byte: every text is cut to its field and terminated.
TEST(PersonRecordTest, AssignPersonCutsUnterminatedTexts) {
    PERSON p = DistinctPerson();
    // Fills the field to its last byte, leaving no terminator inside it. The copy must stop at the
    // field's size instead of searching for a zero.
    std::memset(p.username, 'u', sizeof p.username);
    std::memset(p.nickname, '\xB0', sizeof p.nickname);
    std::memset(p.m_sSRemark, 's', sizeof p.m_sSRemark);
    std::memset(p.m_sDRemark, 'd', sizeof p.m_sDRemark);
    std::memset(p.school_name, 'c', sizeof p.school_name);
    std::memset(p.level_name, 'l', sizeof p.level_name);
    CPersonRecord r;
    r.AssignPerson(p);
    EXPECT_EQ(std::string(r.username), std::string(33, 'u'));
    // 0xB0B0 is one double-byte character: the 33-byte cut keeps 16 whole characters.
    EXPECT_EQ(std::string(r.nickname), std::string(32, '\xB0'));
    // The lengths expected here follow the smaller of the two fields, less the terminator in the
    // record: 39 and 19 characters remain. The school name keeps its 20 because the record has
    // room for the terminator after them.
    EXPECT_EQ(std::string(r.m_sSRemark), std::string(39, 's'));
    EXPECT_EQ(std::string(r.m_sDRemark), std::string(19, 'd'));
    EXPECT_EQ(std::string(r.school_name), std::string(20, 'c'))
        << "the whole field fits the record's";
    EXPECT_EQ(std::string(r.level_name), std::string(19, 'l'));
}

TEST(PersonRecordTest, RefereesAreChiefOrAssistant) {
    CRefereeRecord referee;
    referee.m_nPersonId = 31;
    std::strcpy(referee.m_sUserName, "judge");
    referee.m_nStatus = 5;
    referee.m_nDesk = 7;
    referee.m_nWatchNo = 2;

    CPersonRecord r;
    // Values that AssignReferee must overwrite: money goes to 0 and link_num to 1. Without them a
    // field left untouched could pass unnoticed.
    r.money = 99;
    r.link_num = 40;
    referee.m_nType = 1;
    r.AssignReferee(referee);
    // Compared byte for byte, so this literal and the one behind AssignReferee must be compiled to
    // the same encoding.
    EXPECT_STREQ(r.nickname, "主裁判");
    EXPECT_EQ(r.priority, 2);

    // The same record is assigned again, so the title and the priority of the first referee must
    // be replaced. Type 1 gives priority 2 and type 2 gives priority 3.
    referee.m_nType = 2;
    r.AssignReferee(referee);
    EXPECT_STREQ(r.nickname, "副裁判");
    EXPECT_EQ(r.priority, 3);
    EXPECT_EQ(r.id, 31u);
    EXPECT_STREQ(r.username, "judge");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.deskno, 7);
    EXPECT_EQ(r.watchno, 2);
    // Not the -1 of a new record: the referee has no seat field to copy, and the assignment sets
    // 0. opt_d likewise goes to -1, where a new record has 0.
    EXPECT_EQ(r.seatno, 0);
    EXPECT_EQ(r.headpicid, 1);
    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.opt_d, -1);
    EXPECT_EQ(r.money, 0);
    EXPECT_EQ(r.link_num, 1);
}

TEST(PersonRecordTest, Predicates) {
    const struct {
        // With 50 games started, one forced exit still leaves the next one allowed and a second
        // does not. The flag 0x1000 forbids it whatever the counts say, here with 1000 games and
        // no forced exit.
        int32_t startgame, forceexit;
        uint16_t forbid;
        bool forceExitForbidden;
    } cases[] = {
        {0, 0, 0, true},  // no game started yet
        {50, 1, 0, false},
        {50, 2, 0, true},
        {1000, 0, 0x1000, true},      // forbidden by the administrator
        {INT_MAX, INT_MAX, 0, true},  // no overflow
        {0, -5, 0, false},
    };
    for (const auto& c : cases) {
        CPersonRecord r;
        r.startgame_num = c.startgame;
        r.forceexit_num = c.forceexit;
        r.forbidtype = c.forbid;
        EXPECT_EQ(r.IsForceExitForbidden(), c.forceExitForbidden)
            << c.startgame << "/" << c.forceexit;
    }

    CPersonRecord r;
    // The bans are separate bits of one field. 0x8000 stops chat only; 0x00C0 blocks the nickname
    // and leaves chat alone. The second assignment replaces the first, so the chat ban is gone by
    // then.
    r.forbidtype = 0x8000;
    EXPECT_TRUE(r.IsChatForbidden());
    EXPECT_FALSE(r.IsNicknameBlocked());
    r.forbidtype = 0x00C0;
    EXPECT_FALSE(r.IsChatForbidden());
    EXPECT_TRUE(r.IsNicknameBlocked());
    r.priority = 1;
    EXPECT_TRUE(r.IsAdministrator());
    // Only priority 1 passes, so the priority 2 that a chief referee gets does not make an
    // administrator.
    r.priority = 2;
    EXPECT_FALSE(r.IsAdministrator());
}

// Level 1 starts at one step and each further level at twice the score before: with step 100 that
// is 100, 200, 400 and so on, 12800 for level 8 and 25600 for level 9, the highest. A step of 0 or
// less, or a negative score, gives level 0. With a step of INT_MAX the next threshold no longer
// fits 32 bits, and the result must still be 1.
TEST(PersonRecordTest, LevelsDoubleWithEveryStep) {
    const struct {
        int32_t step, score;
        int level;
    } cases[] = {
        {100, 99, 0},    {100, 100, 1},   {100, 199, 1},         {100, 200, 2},     {100, 399, 2},
        {100, 12800, 8}, {100, 25599, 8}, {100, 25600, 9},       {100, INT_MAX, 9}, {0, 5000, 0},
        {-10, 5000, 0},  {100, -5, 0},    {INT_MAX, INT_MAX, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelIndexForScore(c.step, c.score), c.level) << c.step << " " << c.score;

    CPersonRecord r;
    std::strcpy(r.level_name, "old");
    // 250 lies between 200 and 400, so the level is 2.
    r.gamescore = 250;
    // The list has names for levels 0 and 1 only. The level is still returned, and the old name
    // stays.
    EXPECT_EQ(AssignLevelName(r, 100, {"l0", "l1"}), 2);
    EXPECT_STREQ(r.level_name, "old") << "no name for level 2";
    EXPECT_EQ(AssignLevelName(r, 100, {"l0", "l1", "a level name longer than nineteen"}), 2);
    // Cut to 19 characters, which leaves room for the terminator.
    EXPECT_STREQ(r.level_name, "a level name longer");
}
