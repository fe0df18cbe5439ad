// The lobby's calls through COM: records and settings arrive intact, the before-the-window rule,
// held ids, SetMe, bad input, ShowWindow without a user, and the join-team question.
#include "LobbyTesting.h"

#include "LobbySettingsDump.h"
#include "Resource.h"

#include <cstring>

namespace {

// Each test starts the game program through CTestLobby, gives it a scenario by COM calls and
// compares that scenario with the key/value state the program reports about itself. Strings come
// back as hex and pass through TextFromHex; numbers are compared as decimal text or parsed. Calls
// that should count must come before ShowWindow. The state read while the table is up has phase
// "show", and the one read after the process has ended has phase "exit". Tests that skip ShowTable
// must set m_game themselves, because the wait for the end depends on it.
class LobbyCallsTest : public CGameServerTest {
protected:
    // Lets the object go and waits for the program's end (its exit state is then written).
    void ReleaseAndWaitForTheEnd(CTestLobby& lobby) {
        // The release must come first because it is what makes an open table's program end. The
        // wait then gives up after 15 s, so a hanging program fails the test instead of blocking
        // the run.
        lobby.Release();
        EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
    }
};

// Compares one reported person with the record that was sent. The status is a separate argument
// because the program may replace the sent one. The map is not const because operator[] adds an
// empty entry for a missing key.
void ExpectPerson(std::map<std::string, std::string>& state, int index, const PERSON& p,
                  int16_t status) {
    // Index 2 gives keys such as "person.2.nickname".
    const std::string k = "person." + std::to_string(index) + ".";
    // A missing field reads as an empty string, on which stoll throws, so it cannot pass as 0.
    auto number = [&](const char* field) { return std::stoll(state[k + field]); };
    auto text = [&](const char* field) { return TextFromHex(state[k + field]); };
    EXPECT_EQ(number("id"), p.id);
    // This reads up to the terminator, so records with unterminated text can't be checked here;
    // the bad-input test compares those fields itself.
    EXPECT_EQ(text("username"), std::string(p.username));
    EXPECT_EQ(text("nickname"), std::string(p.nickname));
    EXPECT_EQ(number("sex"), p.sex);
    EXPECT_EQ(number("priority"), p.priority);
    EXPECT_EQ(number("forbidtype"), p.forbidtype);
    EXPECT_EQ(number("headpicid"), p.headpicid);
    EXPECT_EQ(number("ismember"), p.ismember);
    EXPECT_EQ(number("level"), p.level);
    EXPECT_EQ(number("wealth"), p.wealth);
    EXPECT_EQ(number("money"), p.money);
    EXPECT_EQ(number("groupid"), p.groupid);
    EXPECT_EQ(number("ip"), p.ip);
    EXPECT_EQ(number("proxyip"), p.proxyip);
    EXPECT_EQ(number("networkspeed"), p.networkspeed);
    EXPECT_EQ(number("link_num"), p.link_num);
    EXPECT_EQ(number("break_num"), p.break_num);
    EXPECT_EQ(number("startgame_num"), p.startgame_num);
    EXPECT_EQ(number("forceexit_num"), p.forceexit_num);
    EXPECT_EQ(number("is_permit_watch"), p.is_permit_watch);
    EXPECT_EQ(number("gamescore"), p.gamescore);
    EXPECT_EQ(number("winnum"), p.winnum);
    EXPECT_EQ(number("losenum"), p.losenum);
    EXPECT_EQ(number("equalnum"), p.equalnum);
    EXPECT_EQ(number("score_level"), p.score_level);
    EXPECT_EQ(number("teamid"), p.teamid);
    EXPECT_EQ(number("status"), status);
    EXPECT_EQ(number("deskno"), p.deskno);
    EXPECT_EQ(number("seatno"), p.seatno);
    EXPECT_EQ(number("watchno"), p.watchno);
    EXPECT_EQ(text("m_sSRemark"), std::string(p.m_sSRemark));
    EXPECT_EQ(text("m_sDRemark"), std::string(p.m_sDRemark));
    EXPECT_EQ(text("m_sCRemark"), std::string(p.m_sCRemark));
    EXPECT_EQ(text("school_name"), std::string(p.school_name));
    EXPECT_EQ(text("level_name"), std::string(p.level_name));
    EXPECT_EQ(number("ismyfriend"), p.ismyfriend);
    EXPECT_EQ(number("ismydislike"), p.ismydislike);
}

TEST_F(LobbyCallsTest, RecordsAndSettingsCrossTheProcessBoundaryIntact) {
    CLobbyScenario scenario = DefaultScenario();
    scenario.persons[3].status = 5;  // a watcher keeps 5; the others become 4
    // Sent as 2 and expected as 4 below, so a status that was merely copied through would be
    // noticed.
    scenario.persons[1].status = 2;
    scenario.dllFileName = SkinDistFolder() + "\\lobby.dll";
    scenario.currentDirectory = "C:\\大厅";
    scenario.useProxy = 1;
    scenario.proxyKind = 1;
    scenario.proxyNeedsPassword = 1;
    scenario.proxyHost = "proxy.local";
    scenario.proxyPort = 1080;
    scenario.proxyUser = "代理用户";
    scenario.proxyPassword = "pw";
    CTestLobby lobby;
    HWND frame = ShowTable(lobby, scenario);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsZoomed(frame));
    char title[64] = {};
    GetWindowTextA(frame, title, sizeof title);
    EXPECT_STREQ(title, "player");

    // One copy of the state serves all checks, so they describe the same moment, with the window
    // still open.
    auto state = State();
    ASSERT_EQ(state["phase"], "show");
    // Makes sure that the state was written by the process under test and not by another one.
    EXPECT_EQ(std::stoul(state["pid"]), m_game);
    ASSERT_EQ(state["persons"], "4");
    for (int i = 0; i < 4; ++i) ExpectPerson(state, i, scenario.persons[i], i == 3 ? 5 : 4);
    // The user is reported as an index into the persons, counted from 0, not as an id.
    EXPECT_EQ(state["me"], "0");
    EXPECT_EQ(TextFromHex(state["server.host"]), "127.0.0.1");
    EXPECT_EQ(state["server.port"], "8000");
    EXPECT_EQ(TextFromHex(state["proxy.host"]), "proxy.local");
    EXPECT_EQ(state["proxy.port"], "1080");
    EXPECT_EQ(state["proxy.use"], "1");
    EXPECT_EQ(state["proxy.kind"], "1");
    EXPECT_EQ(state["proxy.needs_password"], "1");
    EXPECT_EQ(TextFromHex(state["proxy.user"]), "代理用户");
    // The state gives only the length of the password: "pw" has 2 characters.
    EXPECT_EQ(state["proxy.password_length"], "2");
    EXPECT_EQ(state["seatnum"], "4");
    EXPECT_EQ(state["deskno"], "12");
    EXPECT_EQ(state["playtime"], "20");
    EXPECT_EQ(state["roomid"], "301");
    EXPECT_EQ(state["servicetype"], "3");
    EXPECT_EQ(state["gametype"], "5");
    EXPECT_EQ(state["subtype"], "1");
    EXPECT_EQ(state["player"], "1");
    EXPECT_EQ(state["reviewmode"], "0");
    EXPECT_EQ(TextFromHex(state["fontname"]), "宋体");
    EXPECT_EQ(state["charset"], "134");
    EXPECT_EQ(TextFromHex(state["gameadv"]), scenario.gameAdvert);
    EXPECT_EQ(TextFromHex(state["tableadv"]), scenario.tableAdvert);
    EXPECT_EQ(TextFromHex(state["shopurl"]), scenario.shopPage);
    EXPECT_EQ(TextFromHex(state["helpurl"]), scenario.helpPage);
    EXPECT_EQ(TextFromHex(state["dllfile"]), scenario.dllFileName);
    EXPECT_EQ(TextFromHex(state["currentdir"]), "C:\\大厅");
    EXPECT_EQ(state["levelscore"], "100");
    ASSERT_EQ(state["levels"], "4");
    // Levels count from 0, so this is the second of the four.
    EXPECT_EQ(TextFromHex(state["level.1"]), "入门");
    EXPECT_EQ(state["startupfailed"], "0");
    EXPECT_EQ(state["bigscreen"], "1");
    // Both libraries from the lobby's folder.
    EXPECT_EQ(state["skinlibrary"], "1");
    EXPECT_EQ(state["picturelibrary"], "1");
    ReleaseAndWaitForTheEnd(lobby);
}

// Each late call must still return S_OK, so the return values alone can't show that it was
// ignored. The proof is the exit state, which has to hold the scenario's values.
TEST_F(LobbyCallsTest, SettersAfterTheWindowExistsChangeNothing) {
    CTestLobby lobby;
    ASSERT_NE(ShowTable(lobby, DefaultScenario()), nullptr);
    IStartGame* game = lobby.Game();
    PERSON late = MakePerson(2001, "迟到", "迟到", 1, 4);
    EXPECT_EQ(game->AddPerson(&late), S_OK);
    GAMESTR text = MakeGameStr("practice1");
    EXPECT_EQ(game->SetMe(&text), S_OK);
    // In the default scenario this id belongs to the person at index 2, so if the call took
    // effect, "me" would change from 0 to 2.
    EXPECT_EQ(game->SetMyID(900002), S_OK);
    EXPECT_EQ(game->SetSeatNum(9), S_OK);
    GAMESTR host = MakeGameStr("10.9.9.9");
    EXPECT_EQ(game->SetGameSockIp(&host, 1), S_OK);
    EXPECT_EQ(game->SetWatchStyle(2), S_OK);
    EXPECT_EQ(game->SetDoubleStyle(1), S_OK);
    EXPECT_EQ(game->AddRoomInfo1(1, 2, 3), S_OK);
    EXPECT_EQ(game->AddLevelInfo(&text), S_OK);
    EXPECT_EQ(game->SetPageUrl(&text, &text), S_OK);
    EXPECT_EQ(game->ShowWindow(), S_OK);  // a second ShowWindow does nothing
    BIG_GAMESTR message = MakeBigGameStr(std::string(300, 'm'));
    EXPECT_EQ(game->ShowInstantMessage(1, 2, &message, 300), S_OK);
    EXPECT_EQ(game->SetAdvMessage(&message, 500, &text, &message), S_OK);
    // Hidden frames are counted too, so a second frame that was created but not shown would also
    // fail here.
    EXPECT_EQ(CountProcessWindows(m_game, "TarvekGameMainFrame", false), 1);
    ReleaseAndWaitForTheEnd(lobby);

    // Read only after the program has ended: a state from the time of ShowWindow could not reveal
    // what the later calls did.
    auto state = State();
    ASSERT_EQ(state["phase"], "exit");
    EXPECT_EQ(state["persons"], "4");
    EXPECT_EQ(state["me"], "0");
    EXPECT_EQ(state["seatnum"], "4");
    EXPECT_EQ(TextFromHex(state["server.host"]), "127.0.0.1");
    EXPECT_EQ(state["reviewmode"], "0");
    EXPECT_EQ(state["doubletable"], "0");
    EXPECT_EQ(state["roomid"], "301");
    EXPECT_EQ(state["levels"], "4");
}

TEST_F(LobbyCallsTest, HeldIdsAreIgnoredAndSetMePicksTheLastMatch) {
    CLobbyScenario scenario = DefaultScenario();
    // The second record repeats id 1001 and is dropped, which leaves 1001, 1002 and 1003 at
    // indexes 0, 1 and 2. The nickname check at index 0 shows that the first record stays and is
    // not overwritten by the repeat. The name 张三 then matches indexes 0 and 1, and the later one
    // wins.
    scenario.persons = {
        MakePerson(1001, "张三", "第一", 0, 4), MakePerson(1001, "李四", "重复", 1, 4),
        MakePerson(1002, "张三", "第二", 2, 4), MakePerson(1003, "王五", "老王", 3, 4)};
    scenario.me = "张三";
    CTestLobby lobby;
    ASSERT_NE(ShowTable(lobby, scenario), nullptr);
    auto state = State();
    ASSERT_EQ(state["persons"], "3");
    EXPECT_EQ(TextFromHex(state["person.0.nickname"]), "第一");
    EXPECT_EQ(state["person.1.id"], "1002");
    EXPECT_EQ(state["me"], "1");  // the last 张三
    ReleaseAndWaitForTheEnd(lobby);
}

TEST_F(LobbyCallsTest, SetMyIdPicksTheFirstMatch) {
    CLobbyScenario scenario = DefaultScenario();
    // With the name cleared, the id alone decides who the user is.
    scenario.me.clear();
    scenario.myId = 900002;
    CTestLobby lobby;
    ASSERT_NE(ShowTable(lobby, scenario), nullptr);
    EXPECT_EQ(State()["me"], "2");
    ReleaseAndWaitForTheEnd(lobby);
}

TEST_F(LobbyCallsTest, BadLobbyInputIsReadWithinItsBounds) {
    CLobbyScenario scenario = DefaultScenario();
    // 17 two-byte characters fill the name without a terminator; the record keeps 16.
    std::string name;
    // These 34 bytes must cover the whole username field, or the memcpy below would read past the
    // string.
    for (int i = 0; i < 17; ++i) name += "张";
    PERSON full = MakePerson(1005, "", "", 1, 4);
    std::memcpy(full.username, name.data(), sizeof full.username);
    std::memset(full.m_sSRemark, 'r', sizeof full.m_sSRemark);
    scenario.persons.push_back(full);
    scenario.serverPort = 40000;
    scenario.proxyPort = 50000;
    scenario.dllFileName = "no-folder.dll";  // no backslash: the program's own folder
    CTestLobby lobby;
    // The steps of ShowTable are made one by one here, so that the malformed calls fit between the
    // scenario's settings and ShowWindow. They come after PassSettings so that this host replaces
    // the scenario's, and before ShowWindow because later calls are ignored.
    ASSERT_EQ(lobby.Create(), S_OK);
    ASSERT_EQ(lobby.PassSettings(scenario), S_OK);
    // Strings without a terminator, filling their buffers.
    GAMESTR unterminated;
    std::memset(unterminated.str, 'h', sizeof unterminated.str);
    GAMESTR halfCharacter;
    std::memset(halfCharacter.str, 'a', sizeof halfCharacter.str);
    // A lead byte in the last place has no second byte. It has to be dropped, leaving 99
    // characters, while the unterminated plain text keeps all 100.
    halfCharacter.str[99] = '\xD5';
    // 40000 does not fit a signed short and crosses as -25536; the program must read it as
    // unsigned to report 40000 again.
    EXPECT_EQ(lobby.Game()->SetGameSockIp(&unterminated, static_cast<short>(40000)), S_OK);
    EXPECT_EQ(lobby.Game()->AddLevelInfo(&halfCharacter), S_OK);
    EXPECT_EQ(lobby.Game()->SetComInfo(&unterminated), S_OK);
    ASSERT_EQ(lobby.ShowWindow(), S_OK);
    m_game = TheGameProcess();

    auto state = State();
    EXPECT_EQ(state["persons"], "5");
    EXPECT_EQ(TextFromHex(state["person.4.username"]), name.substr(0, 32));
    // The last byte of the field gives way to a terminator, so 39 letters remain.
    EXPECT_EQ(TextFromHex(state["person.4.m_sSRemark"]), std::string(39, 'r'));
    EXPECT_EQ(TextFromHex(state["server.host"]), std::string(100, 'h'));
    EXPECT_EQ(state["server.port"], "40000");
    EXPECT_EQ(state["proxy.port"], "50000");
    // The scenario's four levels hold indexes 0 to 3, and the extra one is appended as 4.
    EXPECT_EQ(TextFromHex(state["level.4"]), std::string(99, 'a'));
    EXPECT_EQ(TextFromHex(state["cominfo"]), std::string(100, 'h'));
    EXPECT_EQ(state["skinlibrary"], "1");  // from the program's folder
    EXPECT_EQ(state["picturelibrary"], "1");
    ReleaseAndWaitForTheEnd(lobby);
}

TEST_F(LobbyCallsTest, ShowWindowWithoutAUserClosesTheTableAtOnce) {
    CLobbyScenario scenario = DefaultScenario();
    scenario.me.clear();
    scenario.dllFileName = SkinDistFolder() + "\\x.dll";
    CTestLobby lobby;
    ASSERT_EQ(lobby.Create(), S_OK);
    ASSERT_EQ(lobby.PassSettings(scenario), S_OK);
    // Taken before ShowWindow, because the program ends by itself afterwards and could no longer
    // be found.
    m_game = TheGameProcess();
    // WaitForProcessEnd reports true for a process it can't open, so an id of 0 would let the
    // later wait pass without proving anything.
    ASSERT_NE(m_game, 0u);
    EXPECT_EQ(lobby.ShowWindow(), S_OK);
    // The frame closes by itself, and with it the program, while the lobby still holds on.
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
    auto state = State();
    EXPECT_EQ(state["phase"], "exit");
    EXPECT_EQ(state["startupfailed"], "1");
    EXPECT_EQ(state["me"], "-1");
    lobby.Release();
}

TEST_F(LobbyCallsTest, OnlyTheQuestionsOwnAcceptanceReachesTheLobby) {
    CTestLobby lobby;
    HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    GAMESTR inviter = MakeGameStr("李四");
    ASSERT_EQ(lobby.Game()->Join_Team(&inviter, 77), S_OK);
    HWND question = nullptr;
    ASSERT_TRUE(PumpMessagesFor(10000, [&] {
        // The question is recognised by its empty title, which keeps titled dialogs, such as the
        // notice of a failed connect, out of the result.
        const auto dialogs = UntitledDialogs(m_game);
        question = dialogs.empty() ? nullptr : dialogs.front();
        return question != nullptr;
    }));
    // A second invitation while one is pending is not shown.
    GAMESTR other = MakeGameStr("王五");
    ASSERT_EQ(lobby.Game()->Join_Team(&other, 78), S_OK);
    EXPECT_EQ(UntitledDialogs(m_game).size(), 1u);

    // Somebody else's WM_JOINTEAM_AGREE, with the right id or not, reports nothing.
    PostMessageA(frame, WM_JOINTEAM_AGREE, 77, 0);
    PostMessageA(frame, WM_JOINTEAM_AGREE, 999, 0);
    // That nothing arrives can only be shown by waiting: the condition stays false, so messages
    // are pumped for the full second.
    PumpMessagesFor(1000, [] { return false; });
    EXPECT_TRUE(lobby.Events().empty());

    // The user's OK: AgreeOrNot (room id, 1, join id), once.
    PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(PumpMessagesFor(10000, [&] { return !lobby.Events().empty(); }));
    EXPECT_EQ(lobby.Events()[0].roomno, 301);
    EXPECT_EQ(lobby.Events()[0].isagree, 1);
    EXPECT_EQ(lobby.Events()[0].joinedId, 77);
    // Neither a repeated OK nor another posted message may report the same answer again, so the
    // count must stay at 1.
    PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    PostMessageA(frame, WM_JOINTEAM_AGREE, 77, 0);
    PumpMessagesFor(1000, [] { return false; });
    EXPECT_EQ(lobby.Events().size(), 1u);
    ReleaseAndWaitForTheEnd(lobby);
}

}  // namespace
