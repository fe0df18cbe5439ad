// The table's leaving operations against the session fakes: the bytes of what they send, exit
// requests and their answers, the leaving of others, off-line lines, the refused login, the
// double table's wait.
#include "JointSeats.h"
#include "LeaveTexts.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "PairDeskWait.h"
#include "SessionTestSupport.h"
#include "SessionTexts.h"
#include "TableLeave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The table driver's side of the leaving operations: the counted-player and deal flags, and the
// exit question as the table window would hold it.
class CFakeLeaveHost : public ITableLeaveHost {
public:
    bool IsCountedPlayer() override { return m_bPlayer; }
    bool IsDealing() override { return m_bDealing; }
    // Both the requester's id and the whole question are kept: the ids give the order of events,
    // the copies let a test read text, time-out and kind afterwards.
    void OpenExitQuestion(const CExitQuestion& question) override {
        m_events.push_back("open " + std::to_string(question.m_nRequesterId));
        m_questions.push_back(question);
        m_bOpen = true;
    }
    void CloseExitQuestion() override {
        // A close is logged only when a question was open. The event list therefore shows real
        // replacements, and a precautionary close on an idle host leaves no trace.
        if (m_bOpen) m_events.push_back("close");
        m_bOpen = false;
    }

    bool m_bPlayer = true;
    bool m_bDealing = false;
    bool m_bOpen = false;
    std::vector<std::string> m_events;
    std::vector<CExitQuestion> m_questions;
};

// The persons' fixture: me (1000, seat 2, desk 7), two players, a watcher.
class TableLeaveTest : public SessionTest {
protected:
    static constexpr uint32_t kPlayerId = 7, kWatcherId = 8;

    // The base fixture has already built the session when its pointer is taken here. Watch number
    // 3 shows up in the bytes of a watcher's leave message, and both timers run from the start so
    // that a test can see them restarted or stopped.
    TableLeaveTest() : m_leave(m_host, m_session.get()) {
        m_driver.m_pMe->watchno = 3;
        m_app.Add(kPlayerId, "pl_user", "pl_nick", kStatusPlaying, 1);
        m_app.Add(kWatcherId, "wa_user", "wa_nick", kStatusWatching, 1);
        Session().SetTimer(TIMER_KEEPALIVE, kKeepAlivePeriod);
        Session().SetTimer(TIMER_RECEIVE, kReceivePeriod);
    }

    // The one frame sent since the last call (fails the test when there is not exactly one).
    Bytes TakeSent() {
        // Clearing the list after each call is what makes the next call count only newer frames. A
        // test that sends without taking the frame will fail at its next TakeSent.
        EXPECT_EQ(m_socket.m_sent.size(), 1u);
        Bytes frame = m_socket.m_sent.empty() ? Bytes() : m_socket.m_sent.back();
        m_socket.m_sent.clear();
        return frame;
    }
    // The body is what lies between header and trailer. These take 49 bytes together, so a 57-byte
    // frame has an 8-byte body.
    static Bytes BodyOf(const Bytes& frame) {
        return Bytes(frame.begin() + kMessageHeaderSize, frame.end() - kTrailerSize);
    }
    // The digest is computed again from the body alone and compared with the frame's last
    // kTrailerSize bytes.
    static bool HasFixedDigest(const Bytes& frame) {
        const Bytes body = BodyOf(frame);
        uint8_t out[kTrailerSize];
        SignMessageFixed(out, body.size(), body.data());
        return std::equal(out, out + kTrailerSize, frame.end() - kTrailerSize);
    }
    // Unlike the fixed digest, this one also depends on the header bytes from offset 8 on, so they
    // have to be read from the very frame being checked.
    static bool HasSessionDigest(const Bytes& frame) {
        const Bytes body = BodyOf(frame);
        uint8_t out[kTrailerSize];
        SignMessage(out, frame.data() + 8, body.size(), body.data());
        return std::equal(out, out + kTrailerSize, frame.end() - kTrailerSize);
    }
    // How many frames of that id went out (the keep-alive runs beside them).
    size_t SentCount(uint16_t id) const {
        return std::count_if(m_socket.m_sent.begin(), m_socket.m_sent.end(),
                             [id](const Bytes& frame) { return LoadBE16(frame.data()) == id; });
    }
    // The due time tells a restarted timer from one left running, which IsRunning cannot do. The
    // keep-alive must be set before this is called.
    uint64_t KeepAliveDue() const { return m_timers.m_timers.at(TIMER_KEEPALIVE).m_nDue; }
    // Moves the clock on without firing anything into the session.
    void Later(uint64_t ms) { m_timers.m_nNow += ms; }

    // The host stands before m_leave because members are built in this order and m_leave is given
    // the host. Tests later change it in place, and m_leave sees the new values.
    CFakeLeaveHost m_host;
    CTableLeave m_leave;
};

}  // namespace

TEST_F(TableLeaveTest, SentMessagesCarryTheirBytesDigestKindAndKeepAliveRestart) {
    struct Case {
        const char* name;
        bool player;
        // Lambdas without captures convert to this plain function pointer, so each row can name
        // its own call.
        void (*send)(CTableLeave&);
        uint16_t id;
        size_t wireSize;
        Bytes body;
        bool fixedDigest;
        bool restartsKeepAlive;
    };
    // Numbers go out with the high byte first. A body starts with my id, 1000 as 0, 0, 0x03, 0xE8,
    // then my seat 2 as 0, 2. In a player's leave the last two bytes are 1 when forced and 0
    // between hands; in an answer they are 1 for a refusal, and the requester's id 7 stands at
    // offset 8.
    const Case cases[] = {
        {"quit before start",
         true,
         [](CTableLeave& l) { l.QuitBeforeStart(); },
         kMsgQuitBeforeStart,
         57,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 0},
         true,
         false},
        {"forced leave",
         true,
         [](CTableLeave& l) { l.Leave(true); },
         kMsgPlayerLeave,
         57,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 1},
         false,
         true},
        {"leave between hands",
         true,
         [](CTableLeave& l) { l.Leave(false); },
         kMsgPlayerLeave,
         57,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 0},
         false,
         true},
        {"watcher leaves",
         false,
         [](CTableLeave& l) { l.Leave(true); },
         kMsgWatcherLeave,
         61,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 3, 0, 0, 0, 0},
         false,
         true},
        {"exit request",
         true,
         [](CTableLeave& l) { l.SendExitRequest(); },
         kMsgExitRequest,
         57,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 1},
         false,
         true},
        {"a watcher's request leaves",
         false,
         [](CTableLeave& l) { l.SendExitRequest(); },
         kMsgWatcherLeave,
         61,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 3, 0, 0, 0, 0},
         false,
         true},
        {"answer agrees",
         true,
         [](CTableLeave& l) { l.AnswerExitRequest(kPlayerId, false); },
         kMsgExitAnswer,
         65,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 0, 0, 0, 0, 7, 0, 1, 0, 0},
         false,
         true},
        {"answer refuses",
         true,
         [](CTableLeave& l) { l.AnswerExitRequest(kPlayerId, true); },
         kMsgExitAnswer,
         65,
         {0, 0, 0x03, 0xE8, 0, 2, 0, 0, 0, 0, 0, 7, 0, 1, 0, 1},
         false,
         true},
    };
    for (const Case& c : cases) {
        m_host.m_bPlayer = c.player;
        // A new hand clears the count of exit requests, so no row depends on what the rows before
        // it sent.
        m_leave.OnHandStart();
        Session().SetTimer(TIMER_KEEPALIVE, kKeepAlivePeriod);
        const uint64_t due = KeepAliveDue();
        // The clock has to move between arming and sending. Without this second, a restarted
        // keep-alive would have the same due time as an untouched one and the check below could
        // not tell them apart.
        Later(1000);
        c.send(m_leave);
        const Bytes frame = TakeSent();
        ASSERT_EQ(frame.size(), c.wireSize) << c.name;
        EXPECT_EQ(LoadBE16(frame.data()), c.id) << c.name;
        // The length field at offset 4 counts body and trailer but not the header: an 8-byte body
        // gives 8 + kTrailerSize.
        EXPECT_EQ(LoadBE32(frame.data() + 4), c.body.size() + kTrailerSize) << c.name;
        EXPECT_EQ(BodyOf(frame), c.body) << c.name;
        EXPECT_EQ(HasFixedDigest(frame), c.fixedDigest) << c.name;
        // Both digests are checked in each row, so a message signed the wrong way fails twice.
        // Only the quit before the start uses the fixed one.
        EXPECT_EQ(HasSessionDigest(frame), !c.fixedDigest) << c.name;
        EXPECT_EQ(KeepAliveDue(), c.restartsKeepAlive ? m_timers.m_nNow + kKeepAlivePeriod : due)
            << c.name;
        EXPECT_TRUE(m_socket.m_calls.empty()) << c.name << ": the connection stays";
    }
}

TEST_F(TableLeaveTest, NothingIsSentWithoutCauseOrWithoutARecordOfMyOwn) {
    m_host.m_bPlayer = false;
    m_leave.QuitBeforeStart();  // a watcher has nothing to tell before the start
    EXPECT_TRUE(m_socket.m_sent.empty());

    m_host.m_bPlayer = true;
    // Without my own record there is no id or seat to put in a message, so each of the four calls
    // below must give up before sending.
    m_driver.m_pMe = nullptr;
    m_leave.QuitBeforeStart();
    m_leave.Leave(true);
    m_leave.SendExitRequest();
    EXPECT_FALSE(m_leave.AnswerExitRequest(kPlayerId, false));
    EXPECT_TRUE(m_socket.m_sent.empty());
    // Four lines for four calls also shows that the watcher's quit above was dropped silently: it
    // is a normal case, not a refusal to explain.
    EXPECT_EQ(m_notices.m_debug.size(), 4u) << "each refusal says why in the debugger output";

    // With no session the operations do nothing, and asking for permission still says yes, because
    // neither a running timer nor a used-up count stands against it.
    CTableLeave detached(m_host, nullptr);
    detached.Leave(false);
    detached.OnPersonLeft(kPlayerId, 1);
    detached.OnLoginRefused();
    EXPECT_TRUE(detached.CanRequestExit());
    EXPECT_TRUE(m_socket.m_sent.empty());
    EXPECT_TRUE(m_notices.m_notices.empty());
}

// Two separate gates apply: a timer in the session spaces the requests, and a count in m_leave
// limits them to two a hand. CanRequestExit needs both open.
TEST_F(TableLeaveTest, APlayerAsksTwicePerHandAtLeastTheTimerApart) {
    EXPECT_TRUE(m_leave.CanRequestExit());
    m_leave.SendExitRequest();
    EXPECT_EQ(SentCount(kMsgExitRequest), 1u);
    EXPECT_EQ(m_timers.PeriodOf(TIMER_EXITREQUEST), kExitRequestPeriod);
    EXPECT_FALSE(m_leave.CanRequestExit()) << "not before the timer has run out";

    // Advance fires the timers that fall due, unlike Later, so the expiry reaches the session and
    // opens the gate again.
    Advance(kExitRequestPeriod);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_EXITREQUEST));
    EXPECT_TRUE(m_leave.CanRequestExit());
    m_leave.SendExitRequest();
    EXPECT_EQ(SentCount(kMsgExitRequest), 2u);
    Advance(kExitRequestPeriod);
    // The session's gate is open again here, so the refusal on the next line can come only from
    // the count.
    EXPECT_TRUE(Session().IsExitRequestAllowed());
    EXPECT_FALSE(m_leave.CanRequestExit()) << "two in this hand, even after the expiry";

    m_socket.m_sent.clear();
    for (int press = 0; press < 5; ++press) m_leave.SendExitRequest();
    EXPECT_EQ(SentCount(kMsgExitRequest), 0u) << "a third request sends nothing";
    EXPECT_FALSE(m_timers.IsRunning(TIMER_EXITREQUEST));
    // The count stops at 3. Two requests were sent, the first refused press takes it from 2 to 3,
    // and the four presses after that leave it there.
    EXPECT_EQ(m_leave.GetExitRequestCount(), 3);

    // The start of a hand is what gives a player the two requests back; the expiry of the timer
    // alone does not.
    m_leave.OnHandStart();
    EXPECT_TRUE(m_leave.CanRequestExit());
    m_leave.SendExitRequest();
    EXPECT_EQ(LoadBE16(TakeSent().data()), kMsgExitRequest);
}

// For a watcher the request turns into a leave message before the count and the timer are touched.
// That is why a third press still sends, where a player's third would not.
TEST_F(TableLeaveTest, AWatchersRequestLeavesAndArmsNothing) {
    m_host.m_bPlayer = false;
    m_leave.SendExitRequest();
    m_leave.SendExitRequest();
    m_leave.SendExitRequest();
    ASSERT_EQ(m_socket.m_sent.size(), 3u) << "each press leaves again: no counting";
    for (const Bytes& frame : m_socket.m_sent) EXPECT_EQ(LoadBE16(frame.data()), kMsgWatcherLeave);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_EXITREQUEST));
    EXPECT_EQ(m_leave.GetExitRequestCount(), 0);
}

TEST_F(TableLeaveTest, ExitRequestsOfOthersOpenOneQuestionAtATime) {
    struct Case {
        const char* name;
        bool player;
        uint32_t id;
        bool opens;
    };
    const Case cases[] = {
        {"my own echo as a player", true, kMyId, false},
        {"my own as a watcher", false, kMyId, true},
        {"another player", true, kPlayerId, true},
        {"a watcher's", true, kWatcherId, true},
        {"an unknown id", true, 4242, false},
    };
    for (const Case& c : cases) {
        // The assignment replaces the contents and not the object, so m_leave goes on using this
        // same host, now with empty lists and no open question.
        m_host = CFakeLeaveHost();
        m_host.m_bPlayer = c.player;
        m_leave.OnExitRequest(c.id);
        ASSERT_EQ(m_host.m_questions.size(), c.opens ? 1u : 0u) << c.name;
        if (!c.opens) continue;
        const CExitQuestion& question = m_host.m_questions[0];
        EXPECT_EQ(question.m_nRequesterId, c.id) << c.name;
        EXPECT_FALSE(question.m_bNoticeOnly) << c.name;
        EXPECT_EQ(question.m_nTimeOutMs, kExitQuestionMs) << c.name;
    }
    EXPECT_TRUE(m_socket.m_sent.empty()) << "a question answers only when the user does";

    m_host = CFakeLeaveHost();
    m_leave.OnExitRequest(kPlayerId);
    m_leave.OnExitRequest(kWatcherId);
    m_leave.OnExitRequest(4242);  // replaces the open one with nothing
    // Each request first closes what is open. The second gives "close" and then "open 8"; the
    // unknown id gives only the last "close". Nothing is logged before "open 7" because nothing
    // was open yet.
    EXPECT_EQ(m_host.m_events, (std::vector<std::string>{"open 7", "close", "open 8", "close"}));
    EXPECT_EQ(m_host.m_questions[0].m_sText, "pl_nick(pl_user)要退出,你同意吗?");
}

TEST_F(TableLeaveTest, TheRefusalNoticeNamesWhoRefusedAndInformsOnly) {
    // The second argument turns the same display into a notice: no answer is expected, the text
    // changes, and it has its own time-out.
    m_leave.ShowExitRequest(kPlayerId, true);
    ASSERT_EQ(m_host.m_questions.size(), 1u);
    EXPECT_TRUE(m_host.m_questions[0].m_bNoticeOnly);
    EXPECT_EQ(m_host.m_questions[0].m_nTimeOutMs, kExitRefusedNoticeMs);
    EXPECT_EQ(m_host.m_questions[0].m_sText, "pl_nick(pl_user)不同意退出");
}

TEST_F(TableLeaveTest, AnAnswerGoesOnlyToARequesterStillAtTheTable) {
    // The requester may leave while the question is still open. The answer looks the person up
    // again, finds nobody and sends nothing.
    m_app.RemovePersonRecord(Session().FindPersonById(kPlayerId));
    EXPECT_FALSE(m_leave.AnswerExitRequest(kPlayerId, false));
    EXPECT_TRUE(m_socket.m_sent.empty());
    // The result says whether an answer went out, not whether it agreed, so a refusal returns true
    // as well.
    EXPECT_TRUE(m_leave.AnswerExitRequest(kWatcherId, true));
    EXPECT_EQ(LoadBE32(BodyOf(TakeSent()).data() + 8), kWatcherId);
}

// Every 3026: who the id names decides between ending the table and a line in the chat.
TEST_F(TableLeaveTest, PersonLeftByWhoLeftAndWhy) {
    struct Case {
        const char* name;
        uint32_t id;
        short reason;
        bool iAmWatcher;
        std::string text;  // the table message; empty: none
        // Both the receive and the keep-alive timer stop, but only when the id belongs to a player
        // held at the table. With id 0 or an unknown id the game ends while both keep running.
        bool killsWatchdogs;
        std::string chat;  // the green line; empty: none
        bool closesGame;
    };
    const std::string other = "其他原因，游戏结束";
    // Id 0 names no one, so only reasons 8 to 11 have a text there. Reason 6 gives the general
    // text with id 0 but its own with a player's id. Reasons outside the list, such as -1, 7, 12
    // and 99, fall back to the general text. The table messages put the user name first, the chat
    // line the nickname.
    const Case cases[] = {
        {"unknown id", 4242, 1, false, "用户强退，游戏结束,玩家id=4242", false, "", false},
        {"id 0, reason 8", 0, 8, false, "打完了所有比赛局数，游戏结束", false, "", false},
        {"id 0, reason 9", 0, 9, false, "裁判员结束该桌游戏，游戏结束", false, "", false},
        {"id 0, reason 10", 0, 10, false, "不在比赛时间，游戏结束", false, "", false},
        {"id 0, reason 11", 0, 11, false, "打完了该轮比赛局数，游戏结束", false, "", false},
        {"id 0, reason 1", 0, 1, false, other, false, "", false},
        {"id 0, reason 6", 0, 6, false, other, false, "", false},
        {"id 0, reason 12", 0, 12, false, other, false, "", false},
        {"id 0, reason -1", 0, -1, false, other, false, "", false},
        {"player, reason 0", kPlayerId, 0, false, "pl_user(pl_nick)正常退出游戏", true, "", false},
        {"player, reason 1", kPlayerId, 1, false, "pl_user(pl_nick)强行退出游戏", true, "", false},
        {"player, reason 2", kPlayerId, 2, false, "pl_user(pl_nick)断线，游戏结束", true, "",
         false},
        {"player, reason 3", kPlayerId, 3, false, "经大家许可，pl_user(pl_nick)退出游戏", true, "",
         false},
        {"player, reason 4", kPlayerId, 4, false, "pl_user(pl_nick)金币值太低,游戏结束", true, "",
         false},
        {"player, reason 5", kPlayerId, 5, false, "pl_user(pl_nick)关数低于该桌子的关数", true, "",
         false},
        {"player, reason 6", kPlayerId, 6, false, "澄星管理员结束游戏", true, "", false},
        {"player, reason 7", kPlayerId, 7, false, other, true, "", false},
        {"player, reason 8", kPlayerId, 8, false, "打完了所有比赛局数，游戏结束", true, "", false},
        {"player, reason 9", kPlayerId, 9, false, "裁判员结束该桌游戏，游戏结束", true, "", false},
        {"player, reason 10", kPlayerId, 10, false, "不在比赛时间，游戏结束", true, "", false},
        {"player, reason 11", kPlayerId, 11, false, "打完了该轮比赛局数，游戏结束", true, "",
         false},
        {"player, reason 99", kPlayerId, 99, false, other, true, "", false},
        {"me as a player", kMyId, 1, false, "me_user(me_nick)强行退出游戏", true, "", false},
        {"a watcher", kWatcherId, 0, false, "", false, "wa_nick(wa_user)离开了", false},
        {"me as a watcher", kMyId, 0, true, "", false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table each row: the session, the persons and the fakes as at the start.
        m_notices = CFakeNotices();
        m_socket = CFakeSocket();
        m_driver.m_chat.clear();
        m_driver.m_nCloseGame = 0;
        m_personList = CFakePersonList();
        // A session that has begun leaving would carry that state into the next row, so each row
        // gets a new one. This destroys the old session, so m_leave must be given the new pointer
        // before it is used again.
        m_session = std::make_unique<COrvSessionDriver>(m_peers, m_settings, m_address);
        m_leave.SetSession(m_session.get());
        // The row in which the watcher leaves removes the record from the application, which is
        // not rebuilt, so the next row has to add it back.
        if (Session().FindPersonById(kWatcherId) == nullptr)
            m_app.Add(kWatcherId, "wa_user", "wa_nick", kStatusWatching, 1);
        m_driver.m_pMe->status = c.iAmWatcher ? kStatusWatching : kStatusPlaying;
        Session().SetTimer(TIMER_KEEPALIVE, kKeepAlivePeriod);
        Session().SetTimer(TIMER_RECEIVE, kReceivePeriod);
        const size_t persons = m_app.GetPersons().size();

        m_leave.OnPersonLeft(c.id, c.reason);

        // A table message and the end of the game go together, so the text alone decides which
        // checks apply. My own leave as a watcher is the one row that closes the game without a
        // message.
        const bool ends = !c.text.empty();
        ASSERT_EQ(m_notices.m_notices.size(), ends ? 1u : 0u);
        if (ends) {
            EXPECT_EQ(m_notices.m_notices[0].m_sKind, "table") << "its OK closes the main window";
            EXPECT_EQ(m_notices.m_notices[0].m_sText, c.text);
            EXPECT_EQ(m_socket.m_calls, (std::vector<std::string>{"Close"}));
        } else {
            EXPECT_TRUE(m_socket.m_calls.empty()) << "the connection stays";
        }
        EXPECT_EQ(Session().IsLeaving(), ends || c.closesGame);
        // Comparing against the flag tests both directions: the timers must stop where the row
        // says so and must still be running where it does not.
        EXPECT_EQ(!m_timers.IsRunning(TIMER_RECEIVE), c.killsWatchdogs);
        EXPECT_EQ(!m_timers.IsRunning(TIMER_KEEPALIVE), c.killsWatchdogs);
        EXPECT_EQ(m_driver.m_nCloseGame, c.closesGame ? 1 : 0);
        if (c.chat.empty()) {
            EXPECT_TRUE(m_driver.m_chat.empty());
            EXPECT_TRUE(m_personList.m_removed.empty());
            EXPECT_EQ(m_app.GetPersons().size(), persons) << "the records stay with the table";
        } else {
            ASSERT_EQ(m_driver.m_chat.size(), 1u);
            EXPECT_EQ(m_driver.m_chat[0].m_sText, c.chat);
            EXPECT_EQ(m_driver.m_chat[0].m_nColour, kChatColourPersonLeft);
            // A departing watcher has to go from the pane and from the stored records, while a
            // player's record stays because the game ends with the table as it was.
            EXPECT_EQ(m_personList.m_removed, (std::vector<uint32_t>{c.id}));
            EXPECT_EQ(Session().FindPersonById(c.id), nullptr);
            EXPECT_EQ(m_app.GetPersons().size(), persons - 1);
        }
        // Someone's leaving is only taken in: no row sends anything in reply, not even when the
        // connection is closed.
        EXPECT_TRUE(m_socket.m_sent.empty());
    }
}

TEST_F(TableLeaveTest, AWatchersRecordLeavesThePaneBeforeItIsDestroyed) {
    // The pane reads the record while removing it: the line is made and the record freed after.
    struct COrderList : IOrvPersonList {
        void AddPerson(CPersonRecord*) override {}
        void RemovePerson(CPersonRecord* person) override {
            m_steps.push_back(std::string("pane ") + person->nickname);
            // The look-up happens inside the callback. Had the record been taken out of the
            // application first, it would find nothing and the flag would stay false.
            m_bHeldWhileRemoved = m_app->FindPersonById(person->id) == person;
        }
        CFakeApp* m_app = nullptr;
        std::vector<std::string> m_steps;
        bool m_bHeldWhileRemoved = false;
    } list;
    list.m_app = &m_app;
    m_peers.m_pPersonList = &list;
    // The session is built from m_peers, so the pane is put there first and the session made anew
    // afterwards.
    m_session = std::make_unique<COrvSessionDriver>(m_peers, m_settings, m_address);
    m_leave.SetSession(m_session.get());
    m_leave.OnPersonLeft(kWatcherId, 0);
    EXPECT_EQ(list.m_steps, (std::vector<std::string>{"pane wa_nick"}));
    EXPECT_TRUE(list.m_bHeldWhileRemoved);
    ASSERT_EQ(m_driver.m_chat.size(), 1u);
    EXPECT_EQ(Session().FindPersonById(kWatcherId), nullptr);
}

TEST_F(TableLeaveTest, OffLinePlayersGetARedLineAndTheSoundOutsideADeal) {
    struct Case {
        const char* name;
        uint32_t id;
        bool dealing;
        bool shown;
    };
    const Case cases[] = {
        {"a player", kPlayerId, false, true},
        {"a watcher", kWatcherId, false, true},
        {"during the deal", kPlayerId, true, false},
        {"an unknown id", 4242, false, false},
    };
    for (const Case& c : cases) {
        m_driver.m_chat.clear();
        m_driver.m_sounds.clear();
        // The deal alone silences the message: the same player who gets a line in the first row
        // gets neither line nor sound in the third.
        m_host.m_bDealing = c.dealing;
        m_leave.OnPersonOffline(c.id);
        ASSERT_EQ(m_driver.m_chat.size(), c.shown ? 1u : 0u) << c.name;
        EXPECT_EQ(m_driver.m_sounds.size(), c.shown ? 1u : 0u) << c.name;
        if (!c.shown) continue;
        EXPECT_EQ(m_driver.m_sounds[0], kSoundOffline);
        EXPECT_EQ(m_driver.m_chat[0].m_nColour, kChatColourPersonOffline);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with the person's names. The rest is searched for separately, which
        // leaves any text between them open.
        EXPECT_EQ(m_driver.m_chat[0].m_sText.rfind(
                      c.id == kPlayerId ? "pl_nick(pl_user)" : "wa_nick(wa_user)", 0),
                  0u)
            << c.name;
        EXPECT_EQ(m_driver.m_chat[0].m_sText.find("已经断线，请等待重连") != std::string::npos,
                  true);
    }
    // Unlike a player's leaving, a lost line does not end the game, since the player may still
    // reconnect.
    EXPECT_FALSE(Session().IsLeaving());
}

TEST_F(TableLeaveTest, ARefusedLoginLeavesAndShowsTheTableMessage) {
    // A refused login ends in the same kind of message as a game that is over, and the session is
    // marked as leaving.
    m_leave.OnLoginRefused();
    EXPECT_TRUE(Session().IsLeaving());
    ASSERT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(m_notices.m_notices[0].m_sKind, "table");
    EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextCannotConnect);
}

TEST(DoubleTableSeats, PairDesksAndTheJointSeatsOfTheExample) {
    CJointSeats seats;
    seats.m_nSeatNum = 4;
    seats.m_bDoubleTable = true;
    EXPECT_EQ(seats.GetJointSeatNo(5, 2), 6);
    EXPECT_EQ(seats.GetRealDeskNo(5, 2), 2);
    EXPECT_EQ(seats.GetDeskSeatNo(5, 6), 2);
    EXPECT_EQ(seats.GetJointSeatNo(4, 2), 2);
    // The first desk of a pair is the even one and the second follows it: desks 4 and 5 both give
    // 4 and 5. Asking from either side must give the same pair, and desk 0 counts as even.
    const struct {
        short desk, first, second;
    } pairs[] = {{0, 0, 1}, {1, 0, 1}, {4, 4, 5}, {5, 4, 5}, {10, 10, 11}};
    for (const auto& p : pairs) {
        EXPECT_EQ(GetPairFirstDesk(p.desk), p.first) << p.desk;
        EXPECT_EQ(GetPairSecondDesk(p.desk), p.second) << p.desk;
    }
}

namespace {

// All three calls write to one list, so a test can check their order as well as their number, for
// instance that the state comes before the waiting notice.
class CFakePairHost : public IPairDeskHost {
public:
    void ShowPlayState(int state) override { m_events.push_back("state " + std::to_string(state)); }
    void ShowWaitingNotice(const char* text, int milliseconds) override {
        m_events.push_back(std::string("wait ") + text + " " + std::to_string(milliseconds));
    }
    void StartTableDeal() override { m_events.push_back("deal"); }
    std::vector<std::string> m_events;
};

}  // namespace

TEST(PairDeskWait, EachDeskShowsItsStateAndOnlyTheWaitingDeskTheNotice) {
    const std::string wait = std::string("wait ") + kTextWaitOtherTables + " 90000";
    struct Case {
        int flag;
        short desk;
        std::vector<std::string> events;
    };
    // Flag 0 gives desk 4 state 0 and makes desk 5 wait; flag 1 swaps them. With flag 2 or -1 the
    // even desk gets state 1 without a notice, so the notice needs exactly 0 or 1. A negative desk
    // shows nothing at all.
    const Case cases[] = {
        {0, 4, {"state 0"}},       {0, 5, {"state 1", wait}},
        {1, 4, {"state 1", wait}}, {1, 5, {"state 0"}},
        {2, 4, {"state 1"}},       {2, 5, {"state 0"}},
        {-1, 4, {"state 1"}},      {0, -1, {}},
    };
    for (const Case& c : cases) {
        CFakePairHost host;
        CPairDeskWait pair(host);
        pair.WaitOtherTables(c.flag, c.desk);
        EXPECT_EQ(host.m_events, c.events) << "flag " << c.flag << " desk " << c.desk;
    }
}

TEST(PairDeskWait, StartDealSetsTheDealFlagOnlyForFlagZero) {
    CFakePairHost host;
    CPairDeskWait pair(host);
    EXPECT_FALSE(pair.IsDealing());
    pair.StartDeal(0);
    EXPECT_TRUE(pair.IsDealing());
    // A flag other than zero does more than skip the deal: it clears the dealing state that the
    // call before it had set.
    pair.StartDeal(1);
    EXPECT_FALSE(pair.IsDealing());
    pair.StartDeal(-3);
    EXPECT_FALSE(pair.IsDealing());
    // Three calls leave a single "deal", so the host is told to deal only by the call with flag 0.
    EXPECT_EQ(host.m_events, (std::vector<std::string>{"deal"}));
}
