// What each received session message does to the table: person states, start status, session
// values, persons and referees entering and leaving, lists, avatars, refusals and notices.
#include <gtest/gtest.h>

#include <string>

#include "MessageIds.h"
#include "SessionTestSupport.h"
#include "SessionTexts.h"

namespace {

// The caller's tail brings its own closing parenthesis, so nick "Other", user "other" and tail
// ")进入牌桌" give "Other(other)进入牌桌".
std::string Line(const std::string& nick, const std::string& user, const char* tail) {
    return nick + "(" + user + tail;
}

// A message body starts as all zeros and a test sets only the fields it cares about by byte
// offset. Fields left alone therefore reach the handler as zero, which some tests rely on.
Bytes Body(size_t size) { return Bytes(size, 0); }

}  // namespace

// State 2 with flag 0 is reported as start result 2 further down. The same state with a non-zero
// flag must give result 0, so the flag has to be looked at before the state.
TEST_F(SessionTest, PersonStateFailureFlagEndsTheGameWhateverTheState) {
    for (int flag : {1, 2}) {
        m_driver.m_calls.clear();
        EXPECT_TRUE(Offer(kMsgPersonState, PersonStateBody(kMyId, flag, 2)));
        EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnStartResult 0"}));
        EXPECT_TRUE(Session().IsLeaving()) << "the game-ending path stops the watchdogs";
    }
    // No chat line and no closed notice show that the flag cuts off the ordinary handling of the
    // state.
    EXPECT_TRUE(m_driver.m_chat.empty());
    EXPECT_EQ(m_notices.m_nPendingClosed, 0);
}

// Three effects vary independently by state. States 1, 3 and 5 stop the login watchdog, while 4
// and 6 leave it running. States 3 to 6 close the pending notice, and 1, 4 and 6 write the chat
// line. Person 99 is not held, so state 1 still stops the watchdog but there is no name to put in
// a line.
TEST_F(SessionTest, PersonStatesCloseTheNoticeKillTheLoginWatchdogAndSayWhoCame) {
    m_app.Add(7, "other", "Other", kStatusPlaying, 1);
    struct SCase {
        uint32_t id;
        int state;
        bool closesNotice;
        bool killsLogin;
        bool chatLine;
    } cases[] = {
        {7, 1, false, true, true}, {7, 3, true, true, false}, {7, 4, true, false, true},
        {7, 5, true, true, false}, {7, 6, true, false, true}, {99, 1, false, true, false},
    };
    for (const SCase& c : cases) {
        // An earlier case may have killed the timer, so it is armed again each time. Otherwise a
        // later case could pass on the effect of the one before it.
        m_timers.SetTimer(TIMER_LOGIN, kLoginPeriod);
        m_notices.m_nPendingClosed = 0;
        m_driver.m_chat.clear();
        Offer(kMsgPersonState, PersonStateBody(c.id, 0, c.state));
        EXPECT_EQ(m_notices.m_nPendingClosed, c.closesNotice ? 1 : 0) << c.state;
        EXPECT_EQ(!m_timers.IsRunning(TIMER_LOGIN), c.killsLogin) << c.state;
        ASSERT_EQ(m_driver.m_chat.size(), c.chatLine ? 1u : 0u) << c.state;
        if (c.chatLine) {
            EXPECT_EQ(m_driver.m_chat[0].m_sText, Line("Other", "other", ")进入牌桌"));
            EXPECT_EQ(m_driver.m_chat[0].m_nColour, 0u);
            EXPECT_STREQ(m_driver.m_chatStyles[0].m_szFace, "宋体") << "default style";
        }
    }
    EXPECT_TRUE(m_driver.m_counted.empty()) << "only my own state sets the counted-player flag";
    EXPECT_FALSE(m_timers.IsRunning(TIMER_STARTWAIT)) << "another person's wait arms nothing";
}

// A receive timeout after connecting puts the session into reconnecting. My own state 2 is what
// ends that, and it also hands 2 to the driver as the start result. The sound is kept for other
// people coming back.
TEST_F(SessionTest, MyOwnStateDecidesRecoveryAndCountedPlayer) {
    Session().ConnectServer();
    Session().OnTableTimer(TIMER_RECEIVE);
    ASSERT_TRUE(Session().IsReconnecting());
    Offer(kMsgPersonState, PersonStateBody(kMyId, 0, 2));
    EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnStartResult 2"}));
    EXPECT_FALSE(Session().IsReconnecting());
    EXPECT_TRUE(m_driver.m_sounds.empty());
    Offer(kMsgPersonState, PersonStateBody(kMyId, 0, 3));
    Offer(kMsgPersonState, PersonStateBody(kMyId, 0, 1));
    // My states arrived in the order 2, 3, 1, so state 3 alone clears the counted flag and the two
    // others set it.
    EXPECT_EQ(m_driver.m_counted, (std::vector<bool>{true, false, true}));
}

// The counterpart of my own state 2: for somebody else it closes the pending notice and plays a
// sound, but the driver gets no start result.
TEST_F(SessionTest, AnotherPlayerBackOnLinePlaysTheSound) {
    m_app.Add(7, "other", "Other", kStatusPlaying, 1);
    Offer(kMsgPersonState, PersonStateBody(7, 0, 2));
    EXPECT_EQ(m_driver.m_sounds, (std::vector<std::string>{kSoundOnline}));
    EXPECT_EQ(m_notices.m_nPendingClosed, 1);
    EXPECT_TRUE(m_driver.m_calls.empty());
}

// The result sits at offset 2. A value of 1 is passed on to the driver and the session stays; the
// next test leaves it at zero, which is the failed start.
TEST_F(SessionTest, StartStatusResetsTheWatchdogsAndPassesTheResult) {
    m_timers.SetTimer(TIMER_STARTWAIT, kStartWaitPeriod);
    m_timers.SetTimer(TIMER_LOGIN, kLoginPeriod);
    Bytes body = Body(12);
    Put16(body, 2, 1);
    Offer(kMsgStartStatus, body);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_STARTWAIT));
    EXPECT_FALSE(m_timers.IsRunning(TIMER_LOGIN));
    // The start-wait and login watchdogs are finished once the start status is in, and from here
    // the receive watchdog guards the connection.
    EXPECT_EQ(m_timers.PeriodOf(TIMER_RECEIVE), kReceivePeriod);
    EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnStartResult 1"}));
    EXPECT_FALSE(Session().IsLeaving());
}

// Offset 2 stays zero, so every case is a failure. The reason at offset 4 picks the wording: -1
// means the person quit, while 3 and 0 both give the not-connected text. The id at offset 8
// supplies the name, and an id that is not held, such as 99, falls back to a text without one.
TEST_F(SessionTest, FailedStartNamesWhoQuitOrDidNotCome) {
    m_app.Add(7, "other", "Other", kStatusPlaying, 1);
    struct SCase {
        uint32_t id;
        int reason;
        std::string text;
    } cases[] = {
        {7, -1, "Other(other) 退出,结束游戏"},
        {99, -1, kTextQuitDuringStart},
        {7, 3, "Other(other) 没连接上来,结束游戏"},
        {99, 0, kTextNotConnected},
    };
    for (const SCase& c : cases) {
        // Cleared for each case so that the size check below proves exactly one notice per
        // message.
        m_notices.m_notices.clear();
        Bytes body = Body(12);
        Put16(body, 4, c.reason);
        Put32(body, 8, c.id);
        Offer(kMsgStartStatus, body);
        ASSERT_EQ(m_notices.m_notices.size(), 1u);
        EXPECT_EQ(m_notices.m_notices[0].m_sKind, "table");
        EXPECT_EQ(m_notices.m_notices[0].m_sText, c.text);
        EXPECT_TRUE(Session().IsLeaving());
    }
}

TEST_F(SessionTest, LoginRefusedEndsTheGame) {
    Offer(kMsgLoginRefused, Body(6));
    EXPECT_TRUE(Session().IsLeaving());
    EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnLoginRefused"}));
}

// An avatar is made only for someone who is playing and has none yet. B is left out as a watcher,
// and C because of the item put in beforehand.
TEST_F(SessionTest, SessionMessageGivesDefaultAvatarsToPlayersWithoutOne) {
    m_app.Add(7, "a", "A", kStatusPlaying, 1, 7, 0);
    m_app.Add(8, "b", "B", kStatusWatching, 1);
    m_app.Add(9, "c", "C", kStatusPlaying, 3);
    auto existing = std::make_unique<CAvact_Adv_Item>();
    existing->m_nPersonId = 9;
    m_avatars.AddItem(std::move(existing));

    // Offset 8 carries the session value, 16 the base for my send sequence and 24 the last
    // received sequence. Base 500 ends as 501 because the reply sent while handling the message
    // uses up one number.
    Bytes body = Body(28);
    Put32(body, 8, 0x1234);
    Put32(body, 16, 500);
    Put32(body, 24, 60);
    Offer(kMsgSession, body);
    EXPECT_EQ(g_nSessionValue, 0x1234u);
    EXPECT_EQ(g_nSendSeq, 501u) << "the reply 3011 carried base + 1";
    EXPECT_EQ(Session().GetLastRecvSeq(), 60u);

    ASSERT_EQ(m_avatars.m_items.size(), 3u) << "me and A get one; the watcher and C do not";
    // The item made beforehand for person 9 holds index 0, so mine is at 1 and A's at 2.
    const CAvact_Adv_Item& mine = *m_avatars.m_items[1];
    EXPECT_EQ(mine.m_nPersonId, static_cast<int32_t>(kMyId));
    EXPECT_EQ(mine.m_nKind, kAvatarKindImage);
    EXPECT_EQ(mine.m_nSeconds, 60);
    EXPECT_EQ(mine.m_rcCore.right, 3);
    EXPECT_STREQ(mine.m_szImagePath, "C:\\base\\kvshow\\male.gif");
    EXPECT_STREQ(m_avatars.m_items[2]->m_szImagePath, "C:\\base\\kvshow\\female.gif");
    // The seats are given their avatars once for the whole message, not once per item made.
    EXPECT_EQ(m_avatars.m_nAssigned, 1);
    EXPECT_TRUE(m_timers.IsRunning(TIMER_KEEPALIVE));
    EXPECT_TRUE(m_timers.IsRunning(TIMER_RECEIVE));
}

// These messages share the person state layout but not its rules: a flag of 1 does not produce a
// start result here. Only the leave message passes the state on, as the 6 in "OnPersonLeft 8 6".
// The exit answer is accepted without any call to the driver.
TEST_F(SessionTest, PersonStateIdsGoToTheTableDriver) {
    Offer(kMsgPersonOffline, PersonStateBody(7, 0, 0));
    Offer(kMsgPlayerLeave, PersonStateBody(8, 1, 6));
    Offer(kMsgExitRequest, PersonStateBody(9, 1, 1));
    EXPECT_TRUE(Offer(kMsgExitAnswer, Body(16)));
    EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnPersonOffline 7", "OnPersonLeft 8 6",
                                                          "OnExitRequest 9"}));
}

// The watched player is found through the shared seat: Watch sits at seat 1 with Player, so the
// line names Player. Nobody plays at seat 3, so Lone's line has the bare watcher mark.
TEST_F(SessionTest, WatcherLeavingNamesTheWatchedPlayer) {
    m_app.Add(7, "player", "Player", kStatusPlaying, 1);
    m_app.Add(8, "watch", "Watch", kStatusWatching, 1);
    m_app.Add(9, "lone", "Lone", kStatusWatching, 3);
    Bytes body = Body(12);
    Put32(body, 0, 8);
    Offer(kMsgWatcherLeave, body);
    Put32(body, 0, 9);
    Offer(kMsgWatcherLeave, body);
    // An id that is not held must change nothing: no third chat line and no third removal from the
    // pane.
    Put32(body, 0, 12345);
    Offer(kMsgWatcherLeave, body);

    ASSERT_EQ(m_driver.m_chat.size(), 2u);
    EXPECT_EQ(m_driver.m_chat[0].m_sText, "Watch(watch[旁观<Player>])离开了");
    EXPECT_EQ(m_driver.m_chat[0].m_nColour, 0x008000u);
    EXPECT_EQ(m_driver.m_chat[1].m_sText, "Lone(lone[旁观])离开了");
    EXPECT_EQ(m_personList.m_removed, (std::vector<uint32_t>{8, 9}));
    EXPECT_EQ(Session().FindPersonById(8), nullptr);
    // Me and Player remain, so the view was rebuilt without the two watchers.
    EXPECT_EQ(m_app.m_view.size(), 2u);
    EXPECT_FALSE(Session().IsLeaving());
}

// The same message with my own id takes another path: the game closes, nothing is said, and my
// record stays held.
TEST_F(SessionTest, MyOwnLeavingClosesTheGameWithoutAChatLine) {
    Bytes body = Body(12);
    Put32(body, 0, kMyId);
    Offer(kMsgWatcherLeave, body);
    EXPECT_TRUE(Session().IsLeaving());
    EXPECT_EQ(m_driver.m_nCloseGame, 1);
    EXPECT_TRUE(m_driver.m_chat.empty());
    EXPECT_NE(Session().FindPersonById(kMyId), nullptr);
}

// A referee record is 48 bytes, with the id at offset 0 and the name at 4. It carries no place
// here, yet the person ends up at seat 0 of desk 7.
TEST_F(SessionTest, RefereesEnterAndLeave) {
    Bytes referee = Body(48);
    Put32(referee, 0, 50);
    PutText(referee, 4, "judge");
    Offer(kMsgRefereeEnter, referee);
    Offer(kMsgRefereeEnter, referee);  // already held: nothing
    ASSERT_NE(Session().FindPersonById(50), nullptr);
    EXPECT_EQ(Session().FindPersonById(50)->seatno, 0);
    EXPECT_EQ(Session().FindPersonById(50)->deskno, 7);
    EXPECT_EQ(m_personList.m_added, (std::vector<uint32_t>{50}));

    Offer(kMsgRefereeLeave, PersonStateBody(50, 0, 0));
    EXPECT_EQ(Session().FindPersonById(50), nullptr);
    // Two lines for three messages: the repeated entry was silent.
    ASSERT_EQ(m_driver.m_chat.size(), 2u);
    EXPECT_EQ(m_driver.m_chat[0].m_sText, kTextRefereeEntered);
    EXPECT_EQ(m_driver.m_chat[1].m_sText, kTextRefereeLeft);
    EXPECT_EQ(m_driver.m_chat[1].m_nColour, 0x000080u);
}

// Both refusals carry the person's id at offset 4, and the exit refusal is first sent for person
// 77 to show that another person's refusal raises no notice.
TEST_F(SessionTest, RefusalNoticesOnlyForMe) {
    Bytes refused = Body(12);
    Put32(refused, 4, 77);
    Offer(kMsgExitRefused, refused);
    EXPECT_TRUE(m_notices.m_notices.empty());
    Put32(refused, 4, kMyId);
    Offer(kMsgExitRefused, refused);
    ASSERT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextExitRefused);
    EXPECT_EQ(m_notices.m_notices[0].m_nMilliseconds, 4000);

    // Indexed by the reason at offset 16. Reasons 1 to 4 have their own text; 0 and everything
    // tried above 4 share the general failure text.
    const char* texts[] = {kTextActionFailed,   kTextActionNotEntitled, kTextActionNoWealth,
                           kTextActionTooOften, kTextActionOverLimit,   kTextActionFailed,
                           kTextActionFailed,   kTextActionFailed};
    for (int reason = 0; reason <= 7; ++reason) {
        Bytes result = Body(20);
        Put32(result, 4, kMyId);
        Put16(result, 16, reason);
        m_notices.m_notices.clear();
        Offer(kMsgMagicActionResult, result);
        ASSERT_EQ(m_notices.m_notices.size(), 1u);
        EXPECT_EQ(m_notices.m_notices[0].m_sText, texts[reason]) << reason;
        EXPECT_EQ(m_notices.m_notices[0].m_sKind, "timed");
    }
}

// The item id is read from offset 8, the receiver from 20 and the text from 28. A receiver with
// all bits set must come out as kMagicToEverybody.
TEST_F(SessionTest, MagicActionGoesToTheActionCatalogue) {
    Bytes body = Body(228);
    Put32(body, 8, 42);
    Put32(body, 20, 0xFFFFFFFFu);
    Put16(body, 26, 5);
    PutText(body, 28, "hello");
    Offer(kMsgMagicAction, body);
    ASSERT_EQ(m_actions.m_messages.size(), 1u);
    EXPECT_EQ(m_actions.m_messages[0].m_nItemId, 42u);
    EXPECT_EQ(m_actions.m_messages[0].m_nReceiverId, kMagicToEverybody);
    EXPECT_STREQ(m_actions.m_messages[0].m_szText, "hello");
}

// Offset 0 holds the seat and offset 2 the kind of notice. Three kinds are sent for Long's seat
// but only two lines are expected, so not every kind speaks.
TEST_F(SessionTest, PlayTimeNoticesNameTheSeatsPlayer) {
    m_app.Add(7, "long", "Long", kStatusPlaying, 1);
    for (int kind : {1, 2, 3}) {
        Bytes body = Body(8);
        Put16(body, 0, 1);
        Put16(body, 2, kind);
        Offer(kMsgPlayTime, body);
    }
    // Seat 3 has no player, so there is no one to name and no line may be added.
    Bytes empty = Body(8);
    Put16(empty, 0, 3);
    Put16(empty, 2, 1);
    Offer(kMsgPlayTime, empty);
    ASSERT_EQ(m_driver.m_chatText.size(), 2u);
    EXPECT_EQ(m_driver.m_chatText[0], "Long(long)游戏时间累计超过3小时,本局赢分将减半");
    EXPECT_EQ(m_driver.m_chatText[1], "Long(long)游戏时间累计超过5小时,本局赢分为0");
    // These lines go in as plain text, with no marked range (-1, -1) and no chat item attached.
    EXPECT_EQ(m_driver.m_marks[0], (std::pair<int16_t, int16_t>(-1, -1)));
    EXPECT_EQ(m_driver.m_chatItems[0], nullptr);
}

// A list both updates and adds. Person 7 is overwritten, while 8 and 9 become new records, whose
// head icon and seat are brought into range first. With me that makes four in the view.
TEST_F(SessionTest, PersonListUpdatesKnownAndAddsNewPersons) {
    m_app.Add(7, "old", "Old", kStatusPlaying, 1);
    m_timers.SetTimer(TIMER_STARTWAIT, kStartWaitPeriod);
    m_timers.SetTimer(TIMER_LOGIN, kLoginPeriod);
    m_driver.m_nHeadIcons = 10;
    const Bytes body =
        Concat({WirePerson256(7, "old", "Renamed", 3, 4, 1),
                WirePerson256(8, "new", "New", 23, 4, 6), WirePerson256(9, "w", "W", -1, 5, 3)});
    Offer(kMsgPersonListBase, body);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_STARTWAIT));
    EXPECT_FALSE(m_timers.IsRunning(TIMER_LOGIN));
    EXPECT_STREQ(Session().FindPersonById(7)->nickname, "Renamed");
    EXPECT_EQ(Session().FindPersonById(7)->headpicid, 3) << "a known person is overwritten as sent";
    const CPersonRecord* added = Session().FindPersonById(8);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->headpicid, 3) << "23 modulo 10 head icons";
    EXPECT_EQ(added->deskno, 7) << "my desk";
    // Joint seats count on across desks: with the four seats refreshed below, 6 modulo 4 is 2.
    EXPECT_EQ(added->seatno, 2) << "the seat on my desk of joint seat 6";
    ASSERT_NE(Session().FindPersonById(9), nullptr);
    EXPECT_EQ(m_app.m_view.size(), 4u);
    EXPECT_TRUE(m_personList.m_added.empty())
        << "players and watchers of a list are not added to the pane";
    EXPECT_EQ(m_driver.m_seatsUpdated, (std::vector<short>{0, 1, 2, 3}));
}

// With zero icons there is nothing to take the modulo by, and dividing by zero must not happen, so
// the id is kept as sent.
TEST_F(SessionTest, HeadIconIdsStayWhenTheSkinHasNoIcons) {
    m_driver.m_nHeadIcons = 0;
    Offer(kMsgPersonListBase, WirePerson256(8, "new", "New", 23, 4, 1));
    ASSERT_NE(Session().FindPersonById(8), nullptr);
    EXPECT_EQ(Session().FindPersonById(8)->headpicid, 23);
}

// The message id selects the record layout: base plus three family steps means 264-byte records,
// with the nickname at offset 38.
TEST_F(SessionTest, ListFamiliesReadTheirOwnLayout) {
    Bytes wide(264, 0);  // family 3: status at 224, seat at 228
    Put32(wide, 0, 31);
    PutText(wide, 38, "Wide");
    Put16(wide, 224, 4);
    Put16(wide, 228, 1);
    Offer(kMsgPersonListBase + 3 * kMsgFamilyStep, wide);
    const CPersonRecord* person = Session().FindPersonById(31);
    ASSERT_NE(person, nullptr);
    EXPECT_STREQ(person->nickname, "Wide");
    EXPECT_EQ(person->status, 4);
    EXPECT_EQ(person->seatno, 1);

    // A 256-byte record in the 264 family is no record at all.
    Offer(kMsgPersonListBase + 3 * kMsgFamilyStep, WirePerson256(32, "x", "X", 0, 4, 0));
    EXPECT_EQ(Session().FindPersonById(32), nullptr);
}

// Unlike a list, an entering message adds the person to the pane and writes a chat line. Sending
// Watch twice must do both only once. The second family is shown to read the same 256-byte layout.
TEST_F(SessionTest, WatcherEnteringNamesTheWatchedPlayerOnce) {
    m_app.Add(7, "player", "Player", kStatusPlaying, 1);
    Offer(kMsgPersonEnterBase, WirePerson256(8, "watch", "Watch", 0, 5, 1));
    Offer(kMsgPersonEnterBase, WirePerson256(8, "watch", "Watch", 0, 5, 1));
    Offer(kMsgPersonEnterBase + kMsgFamilyStep, WirePerson256(9, "lone", "Lone", 0, 5, 3));
    ASSERT_EQ(m_driver.m_chat.size(), 2u) << "a person already held changes nothing";
    EXPECT_EQ(m_driver.m_chat[0].m_sText, "Watch(watch[旁观<Player>])进入牌桌");
    EXPECT_EQ(m_driver.m_chat[1].m_sText, "Lone(lone[旁观])进入牌桌");
    EXPECT_EQ(m_personList.m_added, (std::vector<uint32_t>{8, 9}));
    EXPECT_EQ(m_app.m_view.size(), 4u);
}

// 96 bytes make two 48-byte referee records. Only the one not yet held goes into the pane; mine
// just takes the new name. The seats are refreshed once for the whole list.
TEST_F(SessionTest, RefereeListAddsNewRefereesToThePane) {
    Bytes referees = Body(96);
    Put32(referees, 0, 50);
    Put32(referees, 48, kMyId);  // a held person is updated in place
    PutText(referees, 52, "me_as_referee");
    Offer(kMsgRefereeList, referees);
    EXPECT_EQ(m_personList.m_added, (std::vector<uint32_t>{50}));
    EXPECT_STREQ(Session().FindPersonById(kMyId)->username, "me_as_referee");
    EXPECT_EQ(m_driver.m_seatsUpdated.size(), 4u);
}

// A name that is refused or not found still gives its player an avatar, the default picture.
// Watchers, and players who already have an item, get nothing new.
TEST_F(SessionTest, AvatarListAcceptsOnlyPlainFileNamesThatExist) {
    struct SCase {
        uint32_t id;
        std::string file;
        int16_t status;
        const char* expected;  // null: no item made
    } cases[] = {
        {11, "a.gif", kStatusPlaying, "C:\\base\\kvshow\\a.gif"},
        {12, "missing.gif", kStatusPlaying, "C:\\base\\kvshow\\male.gif"},
        {13, "..\\..\\evil.gif", kStatusPlaying, "C:\\base\\kvshow\\male.gif"},
        {14, "sub/a.gif", kStatusPlaying, "C:\\base\\kvshow\\male.gif"},
        {15, "C:a.gif", kStatusPlaying, "C:\\base\\kvshow\\male.gif"},
        {16, "", kStatusPlaying, "C:\\base\\kvshow\\male.gif"},
        {17, std::string(71, 'L'), kStatusPlaying, "C:\\base\\kvshow\\male.gif"},  // no such file
        {18, "a.gif", kStatusWatching, nullptr},
        {19, "a.gif", kStatusPlaying, nullptr},                         // has an item already
        {20, "NUL.gif", kStatusPlaying, "C:\\base\\kvshow\\male.gif"},  // a device, even if "found"
    };
    m_avatars.m_files.insert("C:\\base\\kvshow\\a.gif");
    // NUL.gif is entered as existing on purpose: the default picture can then only come from the
    // check of the name, not from a failed look-up.
    m_avatars.m_files.insert("C:\\base\\kvshow\\NUL.gif");
    auto existing = std::make_unique<CAvact_Adv_Item>();
    existing->m_nPersonId = 19;
    m_avatars.AddItem(std::move(existing));
    Bytes list;
    // Each person is added before the list is offered, because a record only counts for somebody
    // already held. Records are 176 bytes with the file name at offset 100, which leaves room for
    // the 71-letter name and its end.
    for (const SCase& c : cases) {
        m_app.Add(c.id, "u", "n", c.status, 1);
        Bytes record(176, 0);
        Put32(record, 0, c.id);
        PutText(record, 100, c.file);
        list = Concat({list, record});
    }
    // The file is a good one, so the missing item for 999 can only be due to the unknown person.
    Bytes unknown(176, 0);
    Put32(unknown, 0, 999);
    PutText(unknown, 100, "a.gif");
    list = Concat({list, unknown});
    Offer(kMsgAvatarListBase + 2 * kMsgFamilyStep, list);

    for (const SCase& c : cases) {
        const CAvact_Adv_Item* item = m_avatars.FindItem(static_cast<int32_t>(c.id));
        if (c.expected == nullptr) {
            // Person 19 still has the item made beforehand, so finding one there is right; for 18
            // there must be none.
            EXPECT_TRUE(item == nullptr || c.id == 19) << c.id;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_STREQ(item->m_szImagePath, c.expected) << c.id;
        EXPECT_EQ(item->m_nKind, kAvatarKindImage);
        EXPECT_EQ(item->m_nSeconds, 60);
    }
    EXPECT_EQ(m_avatars.FindItem(999), nullptr);
    for (const std::string& checked : m_avatars.m_checked)
        EXPECT_EQ(checked.find(".."), std::string::npos)
            << "a refused name never reaches the file system";
    EXPECT_EQ(m_avatars.m_nAssigned, 0) << "the seats get them at the next session message";
    EXPECT_TRUE(Offer(kMsgAvatarBase, Body(176))) << "a single avatar is taken and has no effect";
}
