// The session engine over a fake socket and a fake clock: login, keep-alive, the watchdogs and
// their attempt count, reconnection, and the receive loop's checks and fault paths.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "SessionTestSupport.h"
#include "SessionTexts.h"

namespace {

// Feeds server frames to the session engine and judges it by what the fakes recorded: socket
// calls, requested reads, sent frames, armed timers and notices. Receive brings frames in through
// the socket, Advance lets time pass so that due timers fire, and OnTableTimer fires one timer
// directly. A function placed in m_nestedLoop runs while a notice is open, which lets a test act
// or look around while a handler has not yet returned. The engine expects rising sequence numbers,
// so server frames are numbered upwards unless a failure is wanted.
uint16_t IdOf(const Bytes& frame) { return LoadBE16(frame.data()); }
uint32_t LengthOf(const Bytes& frame) { return LoadBE32(frame.data() + 4); }
uint32_t SeqOf(const Bytes& frame) { return LoadBE32(frame.data() + 8); }

// A session message's body: the session value at offset 8, the base for the client's next numbers
// at 16 and the last received number at 24. The other bytes stay zero.
Bytes SessionBody(uint32_t value, uint32_t sendBase, uint32_t lastRecv) {
    Bytes body(28, 0);
    Put32(body, 8, value);
    Put32(body, 16, sendBase);
    Put32(body, 24, lastRecv);
    return body;
}

// Expected session-signed trailer of a frame the client sent.
Bytes SessionTrailer(const Bytes& frame) {
    // The length field includes the trailer: a login says 33, which leaves a body of 16.
    const size_t bodyLength = LengthOf(frame) - kTrailerSize;
    uint8_t out[kTrailerSize];
    // The signature takes in the frame's own sequence number at offset 8, so two frames with equal
    // bodies need different trailers.
    SignMessage(out, frame.data() + 8, bodyLength, frame.data() + kMessageHeaderSize);
    return Bytes(out, out + kTrailerSize);
}

Bytes TrailerOf(const Bytes& frame) { return Bytes(frame.end() - kTrailerSize, frame.end()); }

}  // namespace

TEST_F(SessionTest, LoginIsTheFirstMessageAndThe32ByteHeaderTheFirstRead) {
    Session().ConnectServer();
    // Even a first connect begins by closing the socket. Reconnections therefore show two Close
    // calls further down, one for the failure and one for the connect.
    EXPECT_EQ(m_socket.m_calls, (std::vector<std::string>{"Close", "Connect 127.0.0.1:4321"}));
    EXPECT_TRUE(m_timers.IsRunning(TIMER_RECEIVE))
        << "the receive watchdog runs from the connect on";
    // The login has to wait until the connection is up.
    EXPECT_TRUE(m_socket.m_sent.empty());

    m_socket.CompleteConnect(Session());
    ASSERT_EQ(m_socket.m_sent.size(), 1u);
    const Bytes& login = m_socket.m_sent[0];
    EXPECT_EQ(login.size(), 65u);
    EXPECT_EQ(IdOf(login), kMsgLogin);
    // 16 body bytes and 17 trailer bytes; the 32 header bytes make it 65 on the wire.
    EXPECT_EQ(LengthOf(login), 33u);
    EXPECT_EQ(SeqOf(login), 1u);
    // Body: id 1000, desk 7, seat 2, watch -1, service 11, game 12, sub 13.
    EXPECT_EQ(Bytes(login.begin() + 32, login.begin() + 48),
              (Bytes{0, 0, 0x03, 0xE8, 0, 7, 0, 2, 0xFF, 0xFF, 0, 11, 0, 12, 0, 13}));
    uint8_t fixed[kTrailerSize];
    SignMessageFixed(fixed, 16, login.data() + 32);
    EXPECT_EQ(TrailerOf(login), Bytes(fixed, fixed + kTrailerSize)) << "the login is fixed-signed";

    // The engine asks for exactly one header, because the size of the body is known only once the
    // header has been read.
    EXPECT_EQ(m_socket.m_reads, (std::vector<long>{32}));
    EXPECT_EQ(m_socket.m_calls.back(), "SetOption 60000");
    EXPECT_EQ(m_timers.PeriodOf(TIMER_LOGIN), 57606648u);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_KEEPALIVE))
        << "keep-alive starts with the session message";
}

TEST_F(SessionTest, ProxySettingsSelectTheSocketCall) {
    struct SCase {
        int16_t kind;
        bool password;
        const char* call;
    } cases[] = {
        {0, false, "SetProxy 1 proxy:8080"},
        {0, true, "SetProxy 1 proxy:8080"},
        {1, false, "SetProxyAuth 2 proxy:8080  "},
        {1, true, "SetProxyAuth 3 proxy:8080 user secret"},
        {2, false, "SetProxy 4 proxy:8080"},
        {2, true, "SetProxyAuth 4 proxy:8080 user secret"},
    };
    // Kind 0 ignores the password flag. Kind 1 changes the socket's type from 2 to 3 with it. Kind
    // 2 stays at type 4 but then needs the call that takes a user and password.
    for (const SCase& c : cases) {
        CServerAddress address = m_address;
        address.m_bUseProxy = 1;
        address.m_sProxyHost = "proxy";
        address.m_nProxyPort = 8080;
        // User and password are filled in for every case, so the empty ones in kind 1 without a
        // password show that the flag decides, not the fields.
        address.m_nProxyKind = c.kind;
        address.m_bProxyNeedsPassword = c.password;
        address.m_sProxyUser = "user";
        address.m_sProxyPassword.Assign("secret");
        m_socket.m_calls.clear();
        Session().ConnectGameServer(address);
        EXPECT_EQ(m_socket.m_calls,
                  (std::vector<std::string>{"Close", c.call, "Connect 127.0.0.1:4321"}))
            << "kind " << c.kind << " password " << c.password;
    }
    // Checked after all six connects: the password must not reach the debug output in any of them.
    for (const std::string& line : m_notices.m_debug)
        EXPECT_EQ(line.find("secret"), std::string::npos);
}

TEST_F(SessionTest, ReviewModeNeverConnects) {
    m_settings.m_bReviewMode = true;
    // The driver is built after the flag is set and shares the fixture's peers, so a connect by it
    // would show in the fake socket.
    COrvSessionDriver review(m_peers, m_settings, m_address);
    review.ConnectServer();
    EXPECT_TRUE(m_socket.m_calls.empty());
}

TEST_F(SessionTest, SessionMessageRealignsSequencesAndStartsKeepAlive) {
    Login();
    // The frame itself has number 5, but the numbers in its body win: the last received becomes 40
    // and the next sent 101.
    Receive(ServerFrame(kMsgSession, 5, SessionBody(0xCAFEBABE, 100, 40)));
    EXPECT_EQ(g_nSessionValue, 0xCAFEBABEu);
    // From here on a server frame must carry more than 40, which is why the next one below has 41.
    EXPECT_EQ(Session().GetLastRecvSeq(), 40u);
    ASSERT_EQ(m_socket.m_sent.size(), 2u);
    const Bytes& reply = m_socket.m_sent[1];
    // A keep-alive has no body, just 32 header bytes and the 17 of the trailer.
    EXPECT_EQ(reply.size(), 49u);
    EXPECT_EQ(IdOf(reply), kMsgKeepAlive);
    EXPECT_EQ(LengthOf(reply), 17u);
    EXPECT_EQ(SeqOf(reply), 101u);
    EXPECT_EQ(TrailerOf(reply), SessionTrailer(reply));
    EXPECT_TRUE(m_timers.IsRunning(TIMER_KEEPALIVE));
    // The engine must ask for the next header after every message, or it would hear nothing more.
    EXPECT_EQ(m_socket.m_nPendingRead, 32);

    // 30 s without anything sent: a keep-alive, and then every 30 s.
    Advance(30000);
    ASSERT_EQ(m_socket.m_sent.size(), 3u);
    EXPECT_EQ(SeqOf(m_socket.m_sent[2]), 102u);
    Receive(EmptyServerFrame(kMsgKeepAlive, 41));  // renews the receive watchdog
    Advance(30000);
    // The timer repeats by itself: 30 s after the first keep-alive there is a second one, with
    // nothing else sent in between.
    EXPECT_EQ(m_socket.m_sent.size(), 4u);
}

TEST_F(SessionTest, NoKeepAliveWhileOtherMessagesGoOut) {
    Login();
    Receive(ServerFrame(kMsgSession, 5, SessionBody(1, 100, 40)));
    const size_t sent = m_socket.m_sent.size();
    // Six rounds of 20 s make two minutes, long enough for four keep-alives if the restart did not
    // push the 30 s deadline back each time.
    for (int i = 0; i < 6; ++i) {
        m_timers.Advance(Session(), 20000);
        Session().RestartKeepAlive();  // a play goes out every 20 s
        // Server traffic keeps the 45 s receive watchdog quiet, which would otherwise reconnect in
        // the third round.
        Receive(EmptyServerFrame(kMsgKeepAlive, 50 + i));
    }
    EXPECT_EQ(m_socket.m_sent.size(), sent);
}

TEST_F(SessionTest, HeaderOnlyFrameKeepsTheHeaderStep) {
    Login();
    Receive(EmptyServerFrame(kMsgKeepAlive, 3));
    EXPECT_TRUE(Session().IsHeaderPhase());
    // Two header reads follow each other with no body read between them, since a frame of length 0
    // is complete with its header.
    EXPECT_EQ(m_socket.m_reads, (std::vector<long>{32, 32}));
    EXPECT_EQ(Session().GetLastRecvSeq(), 3u);
}

TEST_F(SessionTest, SilentServerEndsTheGameAtTheFourthReceiveWatchdog) {
    Login();
    Receive(ServerFrame(kMsgSession, 5, SessionBody(1, 100, 40)));
    ASSERT_TRUE(m_timers.IsRunning(TIMER_KEEPALIVE));
    // The connect made by the login is taken out, so the number of connects equals the number of
    // attempts.
    m_socket.m_nConnects = 0;

    for (int attempt = 1; attempt <= 3; ++attempt) {
        // No connect completes in this loop, so nothing resets the count and it climbs 1, 2, 3.
        Advance(45000);
        EXPECT_EQ(Session().GetReconnectCount(), attempt);
        EXPECT_EQ(m_socket.m_nConnects, attempt);
        EXPECT_TRUE(Session().IsReconnecting());
        // Keep-alives stop with the lost connection; the next session message starts them again.
        EXPECT_FALSE(m_timers.IsRunning(TIMER_KEEPALIVE));
        EXPECT_TRUE(m_notices.m_notices.empty()) << "attempts 1-3 show nothing";
    }
    m_socket.m_calls.clear();
    Advance(45000);
    EXPECT_EQ(m_socket.m_nConnects, 3) << "no fourth connect";
    // Giving up sets the count back to 0, so a caller has to look at IsLeaving, not at the count,
    // to know that the game has ended.
    EXPECT_EQ(Session().GetReconnectCount(), 0);
    EXPECT_TRUE(Session().IsLeaving());
    EXPECT_FALSE(m_timers.IsRunning(TIMER_RECEIVE));
    EXPECT_EQ(m_socket.m_calls, (std::vector<std::string>{"Close"}))
        << "the last attempt closes the socket";
    ASSERT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(m_notices.m_notices[0].m_sKind, "table");
    EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextCannotConnect);
    EXPECT_TRUE(m_notices.m_notices[0].m_bCloseMain);

    // Leaving: nothing more is served.
    Advance(kLoginPeriod);
    EXPECT_EQ(m_socket.m_nConnects, 3);
    // The leaving engine kills a timer when it expires, so after a whole login period none is
    // left.
    EXPECT_TRUE(m_timers.m_timers.empty());
}

TEST_F(SessionTest, FailedFirstConnectIsRetriedByTheReceiveWatchdog) {
    Session().ConnectServer();
    // An argument of 0 reports that the connect failed.
    Session().OnSockConnect(0);
    ASSERT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(m_notices.m_notices[0].m_sKind, "timed");
    EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextConnectFailed);
    EXPECT_EQ(m_notices.m_notices[0].m_nMilliseconds, 2000);
    EXPECT_EQ(m_socket.m_nConnects, 1) << "the failed connect itself starts nothing";

    Advance(45000);
    // The retry comes from the watchdog that was armed at the first connect, which is why a
    // failure may not stop it.
    EXPECT_EQ(m_socket.m_nConnects, 2);
    m_socket.CompleteConnect(Session());
    EXPECT_EQ(Session().GetReconnectCount(), 0) << "a successful connect resets the count";
    // The login goes out now for the first time, because the failed connect never reached that
    // step.
    EXPECT_EQ(m_socket.m_sent.size(), 1u);
}

TEST_F(SessionTest, SuccessfulConnectBetweenExpiriesResetsTheCount) {
    Login();
    // Six expiries happen in all, twice what the limit allows, but no more than two come between
    // successful connects.
    for (int round = 0; round < 3; ++round) {
        Advance(45000);
        Advance(45000);
        EXPECT_EQ(Session().GetReconnectCount(), 2);
        m_socket.CompleteConnect(Session());
    }
    EXPECT_FALSE(Session().IsLeaving());
    EXPECT_TRUE(m_notices.m_notices.empty());
}

TEST_F(SessionTest, StartWaitCountsTowardsTheSameLimitAndIsArmedAgain) {
    Login();
    // A state of 4 for my own id arms the start wait.
    Offer(kMsgPersonState, PersonStateBody(kMyId, 0, 4));
    ASSERT_EQ(m_timers.PeriodOf(TIMER_STARTWAIT), 45000u);
    // The timers are fired by hand, so the clock stands still and no other watchdog can add to the
    // count.
    Session().OnTableTimer(TIMER_STARTWAIT);
    EXPECT_EQ(Session().GetReconnectCount(), 1);
    EXPECT_TRUE(m_timers.IsRunning(TIMER_STARTWAIT));
    Session().OnTableTimer(TIMER_RECEIVE);
    Session().OnTableTimer(TIMER_LOGIN);
    // Start wait, receive and login watchdogs share one counter: 1 + 1 + 1 = 3, and the next
    // expiry of any of them ends the game.
    EXPECT_EQ(Session().GetReconnectCount(), 3);
    EXPECT_EQ(m_timers.PeriodOf(TIMER_LOGIN), 57606648u) << "the login watchdog is armed again";
    Session().OnTableTimer(TIMER_STARTWAIT);
    EXPECT_TRUE(Session().IsLeaving());
    EXPECT_FALSE(m_timers.IsRunning(TIMER_STARTWAIT)) << "the expired timer is killed";
    EXPECT_EQ(m_socket.m_nConnects, 4) << "the first connect and three attempts";
}

TEST_F(SessionTest, RepeatedSequenceNumberDropsTheFrameAndReconnects) {
    Login();
    Receive(EmptyServerFrame(kMsgKeepAlive, 9));
    // The body says 9, so the last number goes back to 9 although this frame is number 10.
    Receive(ServerFrame(kMsgSession, 10, SessionBody(1, 100, 9)));
    ASSERT_EQ(Session().GetLastRecvSeq(), 9u) << "the session message set the last number";
    m_socket.m_reads.clear();
    m_socket.m_calls.clear();
    const size_t sentBefore = m_socket.m_sent.size();

    // 9 is not greater than the last number 9. The check is made on the header, before the body is
    // asked for.
    Receive(ServerFrame(kMsgPersonOffline, 9, PersonStateBody(5, 0, 0)));
    EXPECT_EQ(m_socket.m_calls,
              (std::vector<std::string>{"Close", "Close", "Connect 127.0.0.1:4321"}));
    EXPECT_TRUE(m_socket.m_reads.empty()) << "the dropped frame's body is never requested";
    EXPECT_TRUE(m_driver.m_calls.empty()) << "nothing dispatched";
    EXPECT_EQ(m_socket.m_sent.size(), sentBefore);
    // The old session is over, so nothing may be sent until the new connection has its own.
    EXPECT_FALSE(m_timers.IsRunning(TIMER_KEEPALIVE));
    EXPECT_EQ(Session().GetReconnectCount(), 1);
    EXPECT_TRUE(Session().IsHeaderPhase());
    ASSERT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextReconnecting);
    EXPECT_EQ(m_notices.m_notices[0].m_look, ENoticeLook::kTableColours);
    EXPECT_FALSE(m_notices.m_notices[0].m_bCloseMain) << "reconnecting does not close the game";
    EXPECT_EQ(m_driver.m_nCloseGame, 0);
}

TEST_F(SessionTest, FourthSequenceFailureEndsTheGame) {
    Login();
    Receive(EmptyServerFrame(kMsgKeepAlive, 9));
    const Bytes stale = EmptyServerFrame(kMsgKeepAlive, 9);
    for (int failure = 1; failure <= 3; ++failure) {
        // The stale header is handed straight to the engine because no connection is up. None
        // completes in between either, so the failures add up.
        Session().OnReceiveData(stale.data(), stale.size());
        EXPECT_EQ(Session().GetReconnectCount(), failure);
        EXPECT_EQ(m_notices.m_notices.back().m_sText, kTextReconnecting);
        EXPECT_FALSE(Session().IsLeaving());
    }
    Session().OnReceiveData(stale.data(), stale.size());
    ASSERT_TRUE(Session().IsLeaving());
    EXPECT_EQ(Session().GetReconnectCount(), 0);
    EXPECT_EQ(m_socket.m_nConnects, 4) << "the first connect and three reconnections";
    const SNotice& last = m_notices.m_notices.back();
    // The receive watchdog announces the same end with a notice of kind "table"; a sequence
    // failure uses a modal one.
    EXPECT_EQ(last.m_sKind, "modal");
    EXPECT_EQ(last.m_sText, kTextCannotConnect);
    EXPECT_TRUE(last.m_bCloseMain) << "the game-ending notice closes the game";
    EXPECT_EQ(m_driver.m_nCloseGame, 1);
}

TEST_F(SessionTest, WrapAroundOfTheSequenceIsAFailure) {
    Login();
    Receive(EmptyServerFrame(kMsgKeepAlive, 0xFFFFFFFFu));
    // Numbers are compared as plain unsigned values: 1 is below 0xFFFFFFFF, so a server that wraps
    // around counts as repeating itself.
    Receive(EmptyServerFrame(kMsgKeepAlive, 1));
    EXPECT_EQ(Session().GetReconnectCount(), 1);
}

TEST_F(SessionTest, RejectedDigestReconnectsWithoutCounting) {
    Login();
    Bytes frame = ServerFrame(kMsgPlayerLeave, 4, PersonStateBody(5, 0, 1));
    // The trailer is a 16-byte digest and one more byte, so the second byte from the end is the
    // last one that is compared. Flipping one bit is enough.
    frame[frame.size() - 2] ^= 1;  // last digest byte
    m_socket.m_calls.clear();
    // Runs while the notice is open. The engine must already be back at the header step by then,
    // because other events can reach it from the nested loop.
    m_notices.m_nestedLoop = [this] {
        EXPECT_TRUE(Session().IsHeaderPhase()) << "header step before the dialog opens";
        EXPECT_EQ(m_socket.m_calls, std::vector<std::string>{})
            << "the socket closes after the dialog";
    };
    Receive(frame);
    EXPECT_TRUE(m_driver.m_calls.empty());
    EXPECT_EQ(m_socket.m_calls,
              (std::vector<std::string>{"Close", "Close", "Connect 127.0.0.1:4321"}));
    // Unlike a stale sequence number, a bad digest leaves the limit of three attempts untouched.
    EXPECT_EQ(Session().GetReconnectCount(), 0) << "a digest failure is not an attempt";
    ASSERT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextReconnecting);
    EXPECT_EQ(m_notices.m_notices[0].m_look, ENoticeLook::kPlain);
    EXPECT_FALSE(m_notices.m_notices[0].m_bCloseMain);
}

TEST_F(SessionTest, SeventeenthTrailerByteIsNotExamined) {
    Login();
    Bytes frame = ServerFrame(kMsgPlayerLeave, 4, PersonStateBody(5, 0, 1));
    frame.back() = 0x5A;
    Receive(frame);
    // The message is still dispatched, so the byte after the digest has no say in the check.
    EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnPersonLeft 5 1"}));
}

TEST_F(SessionTest, UnreadableLengthsAreFramingFailuresAndNeverRead) {
    // 5 and 16 are too small for the 17-byte trailer, and 40000 does not fit a signed 16-bit
    // length.
    for (uint32_t length : {5u, 16u, 40000u}) {
        // Every round ends in a reconnection, so the next one has to log in again to have a live
        // connection.
        Login();
        Bytes header = EmptyServerFrame(kMsgPersonState, 0);
        StoreBE32(header.data() + 4, length);
        m_socket.m_reads.clear();
        m_notices.m_notices.clear();
        Receive(header);
        // Not even a header read is asked for, as the old connection has been given up and the new
        // one is not up yet.
        EXPECT_TRUE(m_socket.m_reads.empty()) << length;
        ASSERT_EQ(m_notices.m_notices.size(), 1u) << length;
        EXPECT_EQ(m_notices.m_notices[0].m_sText, kTextReconnecting);
        EXPECT_TRUE(Session().IsHeaderPhase());
    }
}

TEST_F(SessionTest, UnknownAndSkippedMessagesReturnToTheHeaderWithARead) {
    Login();
    Session().SetRecovering(true);
    Receive(
        Concat({ServerFrame(4999, 1, Bytes(7, 1)),           // unknown
                ServerFrame(kMsgHandStart, 2, Bytes(6, 0)),  // skipped while recovering
                ServerFrame(kMsgSeatCommand, 3, Bytes(4, 0)),
                ServerFrame(kMsgStartStatus, 4, Bytes(12, 0)),  // left unhandled while recovering
                ServerFrame(kMsgRecoverTable, 5, Bytes(76, 0))}));
    // While recovering, the seat command and the table itself still reach the game; the unknown,
    // hand-start and start-status messages do not.
    EXPECT_EQ(m_driver.m_gameMessages, (std::vector<uint16_t>{kMsgSeatCommand, kMsgRecoverTable}));
    EXPECT_TRUE(m_notices.m_notices.empty()) << "no start-status message while recovering";
    // Messages that are passed over count in the sequence too; otherwise their numbers could be
    // used a second time.
    EXPECT_EQ(Session().GetLastRecvSeq(), 5u);
    EXPECT_EQ(m_socket.m_nPendingRead, 32);
}

TEST_F(SessionTest, GameMessagesGoOutAtTheirFixedSizeAndShortOnesAreDropped) {
    Login();
    Offer(kMsgPersonState, PersonStateBody(kMyId, 0, 6));
    // Makes sure that the timer is running first, so that finding it stopped below means
    // something.
    ASSERT_TRUE(m_timers.IsRunning(TIMER_STARTWAIT));
    // The game sees bodies of one fixed size per id: a longer one is cut to it and a shorter one
    // is not passed on, so its handlers can rely on the size.
    Receive(Concat({ServerFrame(kMsgPlayCards, 1, Bytes(20, 3)),   // longer than 14: cut to 14
                    ServerFrame(kMsgScoreCards, 2, Bytes(43, 0)),  // one byte short: dropped
                    ServerFrame(kMsgRecoverPlay, 3, Bytes(400, 0))}));
    EXPECT_EQ(m_driver.m_gameMessages, (std::vector<uint16_t>{kMsgPlayCards, kMsgRecoverPlay}));
    EXPECT_EQ(m_driver.m_gameBodies[0].size(), 14u);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_STARTWAIT)) << "a recovery message ends the start wait";
    EXPECT_EQ(m_socket.m_nPendingRead, 32);
}

// The start of play carries only the leader's seat: a 2-byte body is whole, a 4-byte one is
// cut to 2, a 1-byte one is dropped.
TEST_F(SessionTest, StartOfPlayIsTakenFromItsTwoBytes) {
    Login();
    Receive(Concat({ServerFrame(kMsgStartPlay, 1, Bytes(2, 1)),
                    ServerFrame(kMsgStartPlay, 2, Bytes(4, 2)),
                    ServerFrame(kMsgStartPlay, 3, Bytes(1, 3))}));
    ASSERT_EQ(m_driver.m_gameMessages, (std::vector<uint16_t>{kMsgStartPlay, kMsgStartPlay}));
    EXPECT_EQ(m_driver.m_gameBodies[0], Bytes(2, 1));
    // The body of four twos arrives as two. The third message, a single byte, is dropped, yet its
    // number 3 is recorded below.
    EXPECT_EQ(m_driver.m_gameBodies[1], Bytes(2, 2));
    EXPECT_EQ(Session().GetLastRecvSeq(), 3u);
    EXPECT_EQ(m_socket.m_nPendingRead, 32);
}

TEST_F(SessionTest, ChatBodiesGoToTheChatPaneBeforeTheGame) {
    Login();
    Receive(Concat({ServerFrame(kMsgChatOnStart, 1, Bytes(50, 0)),
                    ServerFrame(kMsgSystemChat, 2, Bytes(50, 0)),
                    ServerFrame(kMsgChatInDesk, 3, Bytes(50, 0))}));
    EXPECT_EQ(m_chat.m_ids,
              (std::vector<uint16_t>{kMsgChatOnStart, kMsgSystemChat, kMsgChatInDesk}));
    // Chat is taken by the pane and goes no further, so the game's handlers see none of the three
    // ids.
    EXPECT_TRUE(m_driver.m_gameMessages.empty());
}

TEST_F(SessionTest, ShortSessionBodiesAreDroppedAndTheLoopGoesOn) {
    Login();
    const uint16_t ids[] = {kMsgPersonState,
                            kMsgStartStatus,
                            kMsgLoginRefused,
                            kMsgSession,
                            kMsgPersonOffline,
                            kMsgPlayerLeave,
                            kMsgWatcherLeave,
                            kMsgExitRequest,
                            kMsgExitAnswer,
                            kMsgExitRefused,
                            kMsgMagicAction,
                            kMsgMagicActionResult,
                            kMsgPlayTime,
                            kMsgRefereeEnter,
                            kMsgRefereeLeave,
                            3107,
                            3257,
                            3111};
    uint32_t seq = 1;
    // Five bytes are one short even of a login refusal. The 0xFF filler would give odd ids and
    // states if a handler read the body all the same.
    for (uint16_t id : ids) Receive(ServerFrame(id, seq++, Bytes(5, 0xFF)));
    EXPECT_TRUE(m_driver.m_calls.empty());
    EXPECT_TRUE(m_driver.m_chat.empty());
    EXPECT_TRUE(m_actions.m_messages.empty());
    EXPECT_FALSE(Session().IsLeaving());
    // 18 ids give numbers 1 to 18. The short session message in the middle must not touch the last
    // number, which a whole one would overwrite.
    EXPECT_EQ(Session().GetLastRecvSeq(), seq - 1) << "every frame was read";
    EXPECT_EQ(m_socket.m_nPendingRead, 32);
}

TEST_F(SessionTest, LeavingKillsTimersButTheCloseTimerStillCloses) {
    Login();
    Session().CloseAfterFailedStart();
    EXPECT_TRUE(Session().IsLeaving());
    // Starting the keep-alive again must not bring the leaving session back to life: no timer may
    // be left at the end.
    Session().RestartKeepAlive();
    const int connects = m_socket.m_nConnects;
    // The close timer runs for 3 s and is the one timer still served while leaving, since it ends
    // the game.
    Advance(3000);
    EXPECT_EQ(m_driver.m_nCloseGame, 1);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_CLOSE));
    Advance(kLoginPeriod);
    EXPECT_EQ(m_socket.m_nConnects, connects);
    EXPECT_TRUE(m_timers.m_timers.empty()) << "every other timer was killed at its expiry";
}

TEST_F(SessionTest, ExitRequestTimerAllowsTheNextRequest) {
    Login();
    Session().ArmExitRequestTimer();
    // Arming the timer blocks further exit requests until it expires after 45 s.
    EXPECT_FALSE(Session().IsExitRequestAllowed());
    Advance(45000);
    EXPECT_TRUE(Session().IsExitRequestAllowed());
    EXPECT_FALSE(m_timers.IsRunning(TIMER_EXITREQUEST));
}

TEST_F(SessionTest, ReviewStepTimerRunsUntilTheLastPlay) {
    m_settings.m_bReviewMode = true;
    COrvSessionDriver review(m_peers, m_settings, m_address);
    m_timers.SetTimer(TIMER_REVIEWSTEP, 1000);
    m_timers.SetTimer(TIMER_KEEPALIVE, 1000);
    // The clock is moved with the review driver as the receiver, so the expiries do not go to the
    // fixture's own session.
    m_timers.Advance(review, 1000);
    EXPECT_TRUE(m_timers.IsRunning(TIMER_REVIEWSTEP));
    // A review has no connection to keep alive, so this timer is killed at its first expiry, while
    // the step timer lasts until its second.
    EXPECT_FALSE(m_timers.IsRunning(TIMER_KEEPALIVE));
    m_timers.Advance(review, 1000);
    EXPECT_FALSE(m_timers.IsRunning(TIMER_REVIEWSTEP));
    // An id that the engine does not know is reported back as not handled.
    EXPECT_FALSE(review.OnTimer(999));
}

TEST_F(SessionTest, DataDuringAModalNoticeIsReadAfterIt) {
    // A modal notice runs a nested loop; bytes that arrive then wait for the next read.
    Login();
    Receive(EmptyServerFrame(kMsgKeepAlive, 1));
    m_notices.m_nestedLoop = [this] {
        EXPECT_EQ(m_socket.m_nPendingRead, 0) << "no read is pending while a handler runs";
        // The bytes arrive while the handler is still busy with its notice. They have to stay in
        // the socket, not be handled inside it.
        m_socket.Push(EmptyServerFrame(kMsgKeepAlive, 4));
    };
    Bytes refused(12, 0);
    // The refusal carries the person id at offset 4; with my own id the handler shows the notice
    // this test needs.
    Put32(refused, 4, kMyId);
    Receive(ServerFrame(kMsgExitRefused, 3, refused));
    EXPECT_EQ(m_notices.m_notices.size(), 1u);
    EXPECT_EQ(Session().GetLastRecvSeq(), 4u)
        << "the header that came meanwhile is read afterwards";
}

TEST_F(SessionTest, ReconnectionDuringAHandlerLeavesTheNewConnectionItsOwnFirstRead) {
    Login();
    // The receive watchdog expires while the handler's notice is open, so the connection is
    // replaced under the running receive loop.
    m_notices.m_nestedLoop = [this] { Session().OnTableTimer(TIMER_RECEIVE); };
    Bytes refused(12, 0);
    Put32(refused, 4, kMyId);
    Receive(ServerFrame(kMsgExitRefused, 3, refused));
    EXPECT_EQ(Session().GetReconnectCount(), 1);
    // When the handler returns, the loop must notice the change and not ask for a header; the
    // login step does that once the connect completes.
    EXPECT_EQ(m_socket.m_nPendingRead, 0) << "no read for a connection that is not up yet";
    m_socket.CompleteConnect(Session());
    EXPECT_EQ(m_socket.m_nPendingRead, 32);
}

TEST_F(SessionTest, AWholeStartThroughTheReceiveLoop) {
    Login();
    Bytes avatar(176, 0);
    Put32(avatar, 0, 8);
    // An avatar record of 176 bytes has the person id at its start and the file name at offset
    // 100.
    PutText(avatar, 100, "eight.gif");
    // The file has to exist in the picture folder, and the item's path below is that folder and
    // the name from the wire joined.
    m_avatars.m_files.insert("C:\\base\\kvshow\\eight.gif");
    Bytes start(12, 0);
    Put16(start, 2, 1);
    // The five frames arrive as one block, so the loop has to find each border from the header
    // lengths. The session message sets the last number to 4, its own, and the start status with 5
    // is therefore accepted.
    Receive(Concat({ServerFrame(kMsgPersonState, 1, PersonStateBody(kMyId, 0, 1)),
                    ServerFrame(kMsgPersonListBase, 2,
                                Concat({WirePerson256(kMyId, "me_user", "me_nick", 0, 4, 2),
                                        WirePerson256(8, "eight", "Eight", 0, 4, 3)})),
                    ServerFrame(kMsgAvatarListBase, 3, avatar),
                    ServerFrame(kMsgSession, 4, SessionBody(77, 200, 4)),
                    ServerFrame(kMsgStartStatus, 5, start)}));
    EXPECT_EQ(m_driver.m_counted, (std::vector<bool>{true}));
    EXPECT_FALSE(m_timers.IsRunning(TIMER_LOGIN));
    ASSERT_NE(Session().FindPersonById(8), nullptr);
    ASSERT_NE(m_avatars.FindItem(8), nullptr);
    EXPECT_STREQ(m_avatars.FindItem(8)->m_szImagePath, "C:\\base\\kvshow\\eight.gif");
    EXPECT_NE(m_avatars.FindItem(static_cast<int32_t>(kMyId)), nullptr)
        << "my default avatar from 3010";
    EXPECT_EQ(m_avatars.m_nAssigned, 1);
    EXPECT_EQ(m_driver.m_calls, (std::vector<std::string>{"OnStartResult 1"}));
    ASSERT_EQ(m_socket.m_sent.size(), 2u) << "login and the reply to 3010";
    // The session body gave 200 as the base, and the reply takes the next number.
    EXPECT_EQ(SeqOf(m_socket.m_sent[1]), 201u);
    EXPECT_EQ(m_socket.m_nPendingRead, 32);
    EXPECT_TRUE(m_notices.m_notices.empty());
    EXPECT_TRUE(m_notices.m_debug.empty());
}

namespace {

// A connection notice whose nested loop lets four watchdog periods pass: every timer that is
// armed fires inside it, as often as the fake clock allows.
class ConnectionNoticeTest : public SessionTest {
protected:
    // Prepares the nested loop; the clock moves only when a notice opens. The test must store
    // m_nConnectsBefore before that, because the difference is taken inside the loop.
    void LetTheClockRunInsideTheNotice() {
        m_notices.m_nestedLoop = [this] {
            const size_t fired = m_timers.m_fired.size();
            // Four periods are one more than the three attempts allowed, so an engine that served
            // the expiries here would give up the game.
            Advance(4 * kReceivePeriod);
            m_nFiredInside = m_timers.m_fired.size() - fired;
            m_nConnectsInside = m_socket.m_nConnects - m_nConnectsBefore;
        };
    }
    void ExpectNothingStartedUnderTheNotice() {
        // Without this the other checks would prove nothing, as they also hold when no timer
        // fires.
        EXPECT_GE(m_nFiredInside, 4u) << "the watchdogs did fire inside the notice";
        EXPECT_EQ(m_nConnectsInside, 0) << "no connection was started under the notice";
        EXPECT_FALSE(Session().IsLeaving()) << "the game was not given up under the notice";
        EXPECT_EQ(m_driver.m_nCloseGame, 0);
        for (const SNotice& notice : m_notices.m_notices)
            EXPECT_NE(notice.m_sText, kTextCannotConnect);
    }

    int m_nConnectsBefore = 0;
    // Starts at -1, so the comparison with 0 fails if the notice never opened and the loop did not
    // run.
    int m_nConnectsInside = -1;
    size_t m_nFiredInside = 0;
};

}  // namespace

TEST_F(ConnectionNoticeTest, WatchdogsFiringInsideTheDigestFailureNoticeWaitForIt) {
    Login();
    // The last number becomes 4 and the next frame has 5, so that frame gets past the sequence
    // check and fails on its digest alone.
    Receive(ServerFrame(kMsgSession, 5, SessionBody(1, 100, 4)));  // keep-alive armed too
    Bytes frame = ServerFrame(kMsgPlayerLeave, 5, PersonStateBody(5, 0, 1));
    frame[frame.size() - 2] ^= 1;
    m_nConnectsBefore = m_socket.m_nConnects;
    m_socket.m_calls.clear();
    LetTheClockRunInsideTheNotice();
    Receive(frame);
    ExpectNothingStartedUnderTheNotice();
    EXPECT_EQ(m_socket.m_calls,
              (std::vector<std::string>{"Close", "Close", "Connect 127.0.0.1:4321"}))
        << "one reconnection, after the notice, and it is kept";
    EXPECT_EQ(Session().GetReconnectCount(), 0);
    // Four periods have passed inside the notice. The due time must be counted from the present,
    // or the watchdog would strike the new connection early.
    EXPECT_EQ(m_timers.m_timers.at(TIMER_RECEIVE).m_nDue, m_timers.m_nNow + kReceivePeriod)
        << "the new connection's watchdog starts afresh";
    m_socket.CompleteConnect(Session());
    EXPECT_EQ(m_socket.m_nPendingRead, 32) << "the new connection reads its first header";
}

TEST_F(ConnectionNoticeTest, WatchdogsFiringInsideTheSequenceFailureNoticeWaitForIt) {
    Login();
    Receive(EmptyServerFrame(kMsgKeepAlive, 9));
    const Bytes stale = EmptyServerFrame(kMsgKeepAlive, 9);
    m_nConnectsBefore = m_socket.m_nConnects;
    LetTheClockRunInsideTheNotice();
    Session().OnReceiveData(stale.data(), stale.size());
    ExpectNothingStartedUnderTheNotice();
    // The expiries inside the notice add nothing; had they counted, the limit would have been
    // passed.
    EXPECT_EQ(Session().GetReconnectCount(), 1) << "only the failure itself counts";
    // One connect follows the notice, the one that the sequence failure itself asked for.
    EXPECT_EQ(m_socket.m_nConnects, m_nConnectsBefore + 1);
    EXPECT_TRUE(m_socket.m_calls.back() == "Connect 127.0.0.1:4321") << "the reconnection stays";
}

TEST_F(ConnectionNoticeTest, WatchdogsFiringInsideTheConnectFailedNoticeWaitForIt) {
    Session().ConnectServer();
    m_nConnectsBefore = m_socket.m_nConnects;
    LetTheClockRunInsideTheNotice();
    Session().OnSockConnect(0);
    // This notice opens with no connection up, yet a retry still has to wait until it is closed.
    ExpectNothingStartedUnderTheNotice();
    EXPECT_EQ(Session().GetReconnectCount(), 0);
    ASSERT_TRUE(m_timers.IsRunning(TIMER_RECEIVE)) << "the watchdog stays armed";
    // One more period after the notice is an ordinary expiry again, and it counts as the first
    // attempt.
    Advance(kReceivePeriod);
    EXPECT_EQ(m_socket.m_nConnects, m_nConnectsBefore + 1) << "and retries after the notice";
    EXPECT_EQ(Session().GetReconnectCount(), 1);
}

TEST_F(ConnectionNoticeTest, OtherNoticesStillLetTheWatchdogsServe) {
    // A handler's notice is not about the connection: a reconnection under it goes ahead (the
    // receive loop then leaves the new connection its own first read).
    Login();
    m_nConnectsBefore = m_socket.m_nConnects;
    LetTheClockRunInsideTheNotice();
    Bytes refused(12, 0);
    Put32(refused, 4, kMyId);
    Receive(ServerFrame(kMsgExitRefused, 3, refused));
    // The same four periods that start nothing under a connection notice do lead to a connect
    // under this one.
    EXPECT_GT(m_nConnectsInside, 0);
}
