// CLobbySettings: the lobby's setters, the before-the-window rule and the person look-ups.
#include <gtest/gtest.h>

#include <cstring>

#include "LobbySettings.h"

namespace {

// Exercises CLobbySettings through its public setters and fields, with wire-style PERSON records
// built by MakePerson. Each test starts from a fresh object, so the calls inside one test are its
// whole history and their order matters. The tests cover how records are copied and cut, how the
// own user is chosen, which values the setters convert or ignore, and how seats are looked up. One
// test raises the window flag and then checks that the setters no longer have an effect.
PERSON MakePerson(uint32_t id, const char* userName, int16_t seat, int16_t status,
                  int16_t desk = 0) {
    PERSON person;
    std::memset(&person, 0, sizeof person);
    person.id = id;
    std::strncpy(person.username, userName, sizeof person.username);
    person.seatno = seat;
    person.status = status;
    person.deskno = desk;
    return person;
}

TEST(LobbySettings, DefaultsOfTheApplicationObject) {
    CLobbySettings s;
    EXPECT_EQ(s.m_nSubType, 1);
    EXPECT_EQ(s.m_nServiceType, 0);
    EXPECT_EQ(s.m_sFontName, "宋体");
    EXPECT_EQ(s.m_nCharSet, 1);
    EXPECT_EQ(s.m_bBigScreen, 1);
    EXPECT_EQ(s.m_bPlayer, 0);
    EXPECT_EQ(s.m_pMe, nullptr);
    EXPECT_EQ(s.m_serverAddress.m_nPort, 0);
    EXPECT_TRUE(s.m_serverAddress.m_sHost.empty());
}

// The second record with id 7 is dropped, which leaves three of four. Status 5 is stored as
// watching, while 2 and 0 both become playing.
TEST(LobbySettings, AddPersonKeepsTheFirstRecordOfAnIdAndSetsTheStatus) {
    CLobbySettings s;
    s.AddPerson(MakePerson(7, "first", 0, 2));
    s.AddPerson(MakePerson(7, "second", 1, 3));
    s.AddPerson(MakePerson(8, "watcher", 2, 5));
    s.AddPerson(MakePerson(9, "zero", 3, 0));
    ASSERT_EQ(s.m_persons.size(), 3u);
    EXPECT_STREQ(s.m_persons[0]->username, "first");
    EXPECT_EQ(s.m_persons[0]->status, kStatusPlaying);
    EXPECT_EQ(s.m_persons[1]->status, kStatusWatching);
    EXPECT_EQ(s.m_persons[2]->status, kStatusPlaying);
}

TEST(LobbySettings, UnterminatedGbkTextsAreCutAtWholeCharacters) {
    PERSON person = MakePerson(1, "", 0, 4);
    // 17 two-byte characters fill the 34 bytes with no terminator; the record keeps 33 bytes,
    // so 16 characters.
    std::string name;
    for (int i = 0; i < 17; ++i) name += "张";
    std::memcpy(person.username, name.data(), 34);
    // The copy takes 'a' and 33 bytes of name. Cut to 33 bytes in the record, that is 'a' plus 16
    // whole characters, 1 + 32 bytes, so nothing is split here.
    std::memcpy(person.nickname, ("a" + name).data(), 34);  // a, then 16.5 characters
    // Every byte is 'L', with no terminator; the record keeps 19 of them and needs the next byte
    // for its zero.
    std::memset(person.level_name, 'L', sizeof person.level_name);
    // Byte 20 is a lone GBK lead byte. It must vanish in the copy, leaving the 19 letters before
    // it.
    std::memcpy(person.m_sDRemark, (std::string(19, 'r') + "\xD5").data(), 20);
    CLobbySettings s;
    s.AddPerson(person);
    ASSERT_EQ(s.m_persons.size(), 1u);
    EXPECT_EQ(std::string(s.m_persons[0]->username), name.substr(0, 32));
    EXPECT_EQ(std::string(s.m_persons[0]->nickname), "a" + name.substr(0, 32));
    EXPECT_EQ(std::string(s.m_persons[0]->level_name), std::string(19, 'L'));
    EXPECT_EQ(std::string(s.m_persons[0]->m_sDRemark), std::string(19, 'r'));
}

TEST(LobbySettings, SetMePicksTheLastMatchAndSetMyIdTheFirst) {
    CLobbySettings s;
    s.AddPerson(MakePerson(1, "same", 0, 4));
    s.AddPerson(MakePerson(2, "same", 1, 4));
    s.AddPerson(MakePerson(3, "other", 2, 4));
    // Two records share this name, and the later one in the list wins: id 2, not id 1.
    s.SetMe("same");
    ASSERT_NE(s.m_pMe, nullptr);
    EXPECT_EQ(s.m_pMe->id, 2u);
    s.SetMe("nobody");  // no match: unchanged
    EXPECT_EQ(s.m_pMe->id, 2u);
    s.SetMe("sam");  // exact names only
    EXPECT_EQ(s.m_pMe->id, 2u);
    s.SetMyID(3);
    EXPECT_EQ(s.m_pMe->id, 3u);
    // An unknown id leaves the earlier choice in place instead of clearing it, as an unknown name
    // does.
    s.SetMyID(99);
    EXPECT_EQ(s.m_pMe->id, 3u);
}

TEST(LobbySettings, LargeIdsCompareAsUnsigned) {
    CLobbySettings s;
    s.AddPerson(MakePerson(0xFFFFFFF0u, "big", 0, 4));
    // The id arrives as a signed number, here -16, and must still match the stored 4294967280.
    s.SetMyID(static_cast<int32_t>(0xFFFFFFF0u));
    ASSERT_NE(s.m_pMe, nullptr);
    EXPECT_STREQ(s.m_pMe->username, "big");
}

TEST(LobbySettings, PortsAreUnsignedSixteenBits) {
    CLobbySettings s;
    // 40000 does not fit a signed 16-bit argument and arrives as -25536; the stored port must be
    // 40000 again. In the same way 65535 arrives as -1.
    s.SetGameSockIp("10.0.0.1", static_cast<int16_t>(40000));
    EXPECT_EQ(s.m_serverAddress.m_nPort, 40000);
    s.SetProxy("proxy", static_cast<int16_t>(65535), "", CSecretString(""));
    EXPECT_EQ(s.m_serverAddress.m_nProxyPort, 65535);
    s.SetGameSockIp("h", 8080);
    EXPECT_EQ(s.m_serverAddress.m_nPort, 8080);
}

TEST(LobbySettings, WatchStyles) {
    const struct {
        int16_t style;
        int player;
        int review;
    } cases[] = {{0, 1, 0}, {1, 0, 0}, {2, 0, 1}, {3, 1, 0}, {-1, 1, 0}};
    for (const auto& c : cases) {
        CLobbySettings s;
        s.SetWatchStyle(c.style);
        EXPECT_EQ(s.m_bPlayer, c.player) << c.style;
        EXPECT_EQ(s.m_bReviewMode, c.review) << c.style;
    }
}

TEST(LobbySettings, ProxyCredentialsOnlyWhenBothAreGiven) {
    CLobbySettings s;
    s.SetProxyStyle(1, 2, -1);
    EXPECT_EQ(s.m_serverAddress.m_bUseProxy, 1);
    EXPECT_EQ(s.m_serverAddress.m_nProxyKind, 2);
    // The flag is stored as given: -1 is not turned into 1.
    EXPECT_EQ(s.m_serverAddress.m_bProxyNeedsPassword, -1);
    s.SetProxy("p1", 1080, "user", CSecretString("secret"));
    // Host and port are taken over even though the password is empty; user and password then both
    // keep their earlier values, so a new user is never paired with an old password.
    s.SetProxy("p2", 1081, "other", CSecretString(""));
    EXPECT_EQ(s.m_serverAddress.m_sProxyHost, "p2");
    EXPECT_EQ(s.m_serverAddress.m_nProxyPort, 1081);
    EXPECT_EQ(s.m_serverAddress.m_sProxyUser, "user");
    EXPECT_EQ(s.m_serverAddress.m_sProxyPassword.Get(), "secret");
    // The reverse case: a password without a user does not replace the stored pair either.
    s.SetProxy("p3", 1, "", CSecretString("pw"));
    EXPECT_EQ(s.m_serverAddress.m_sProxyUser, "user");
}

TEST(LobbySettings, SettersAfterTheWindowExistsChangeNothing) {
    CLobbySettings s;
    s.AddPerson(MakePerson(1, "me", 0, 4));
    s.SetMe("me");
    ASSERT_TRUE(s.PrepareShowWindow());
    // This flag is what closes the setters. The person and the own user are set before it, so the
    // checks below can tell "unchanged" from "cleared".
    s.SetMainWindowExists(true);
    EXPECT_FALSE(s.PrepareShowWindow());  // a second ShowWindow does nothing

    s.AddPerson(MakePerson(2, "late", 1, 4));
    s.SetMe("late");
    s.SetMyID(2);
    s.SetSeatNum(4);
    s.SetGameSockIp("h", 1);
    s.SetWatchStyle(2);
    s.SetFontFactor("f", 9);
    s.SetSubType(1, 2, 3, 4);
    s.SetAdvUrl("a", "b");
    s.SetProxyStyle(1, 1, 1);
    s.SetProxy("p", 1, "u", CSecretString("w"));
    s.SetPageUrl("shop", "help");
    s.SetComInfo("c");
    s.SetReviewFileName("r");
    s.SetDoubleStyle(1);
    s.SetDllFileName("d");
    s.SetCurrentDirectory("e");
    s.SetLevel(5);
    s.AddLevelInfo("l");
    s.AddRoomInfo1(1, 2, 3);

    // Each expected value is either the default or what was set before the window flag, and
    // differs from what the late calls passed.
    EXPECT_EQ(s.m_persons.size(), 1u);
    EXPECT_STREQ(s.m_pMe->username, "me");
    EXPECT_EQ(s.m_nSeatNum, 0);
    EXPECT_TRUE(s.m_serverAddress.m_sHost.empty());
    EXPECT_EQ(s.m_bReviewMode, 0);
    EXPECT_EQ(s.m_sFontName, "宋体");
    EXPECT_EQ(s.m_nSubType, 1);
    EXPECT_TRUE(s.m_sGameAdvUrl.empty() && s.m_sShopUrl.empty() && s.m_sHelpUrl.empty());
    EXPECT_EQ(s.m_serverAddress.m_bUseProxy, 0);
    EXPECT_TRUE(s.m_serverAddress.m_sProxyHost.empty());
    EXPECT_TRUE(s.m_sComInfo.empty() && s.m_sReviewFileName.empty() && s.m_sDllFileName.empty() &&
                s.m_sCurrentDirectory.empty());
    EXPECT_EQ(s.m_bDoubleTable, 0);
    EXPECT_EQ(s.m_nLevelScore, 0);
    EXPECT_TRUE(s.m_levelNames.empty());
    EXPECT_EQ(s.m_nRoomId, 0);
    EXPECT_EQ(s.m_bStartupFailed, 0);
}

TEST(LobbySettings, ShowWindowWithoutAUserMarksTheStartUpFailed) {
    CLobbySettings s;
    s.AddPerson(MakePerson(1, "someone", 0, 4));
    // The call still returns true without an own user; the failure shows only in m_bStartupFailed.
    EXPECT_TRUE(s.PrepareShowWindow());
    EXPECT_EQ(s.m_bStartupFailed, 1);
}

TEST(LobbySettings, FindPersonBySeatAndDesk) {
    CLobbySettings s;
    s.AddPerson(MakePerson(1, "a", 0, 4, 1));
    s.AddPerson(MakePerson(2, "b", 1, 4, 1));
    s.AddPerson(MakePerson(3, "c", 1, 4, 2));
    s.AddPerson(MakePerson(4, "d", 1, 5, 2));
    // A start value that is no valid result, so a look-up that forgets to write the index is
    // noticed.
    size_t index = 99;
    // Ids 2 and 3 both sit on seat 1 with status 4; the first in the list is returned, with index
    // 1.
    EXPECT_EQ(s.FindPersonBySeat(1, 4, &index)->id, 2u);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(s.FindPersonBySeat(1, 5, &index)->id, 4u);
    EXPECT_EQ(s.FindPersonBySeat(3, 4, &index), nullptr);
    // On a miss the index is the list's size, 4, so it must not be used without checking the
    // pointer.
    EXPECT_EQ(index, 4u);

    // Outside double-table mode the desk does not count.
    EXPECT_EQ(s.FindPerson(2, 1, 4, &index)->id, 2u);
    s.SetDoubleStyle(1);
    // The arguments are desk, seat and status. With the desk counted, id 2 at desk 1 is passed
    // over and id 3 at desk 2 is found.
    EXPECT_EQ(s.FindPerson(2, 1, 4, &index)->id, 3u);
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(s.FindPerson(3, 1, 4, &index), nullptr);
    EXPECT_EQ(index, 4u);
    // In review mode neither.
    s.SetWatchStyle(2);
    EXPECT_EQ(s.FindPerson(2, 1, 4)->id, 2u);
}

TEST(LobbySettings, LevelNamesAndClearing) {
    CLobbySettings s;
    s.SetLevel(100);
    s.AddLevelInfo("新手");
    s.AddLevelInfo("入门");
    s.AddPerson(MakePerson(1, "a", 0, 4));
    s.m_persons[0]->gamescore = 150;
    // A score of 150 with a level score of 100 selects index 1, the second name added.
    EXPECT_EQ(s.AssignLevelName(*s.m_persons[0]), 1);
    EXPECT_STREQ(s.m_persons[0]->level_name, "入门");
    s.SetMe("a");
    // Clearing must also reset m_pMe, which would otherwise still refer to a record no longer in
    // the list.
    s.ClearPersons();
    EXPECT_TRUE(s.m_persons.empty());
    EXPECT_EQ(s.m_pMe, nullptr);
}

}  // namespace
