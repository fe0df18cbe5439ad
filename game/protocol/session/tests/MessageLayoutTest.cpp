// Every session record's wire layout against hand-built bytes, both ways, with the digest kind of
// each outgoing id, and the bounds on short bodies and unterminated texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "ExitAnswerMessage.h"
#include "ExitRefusedMessage.h"
#include "ListMessage.h"
#include "LoginMessage.h"
#include "LoginRefusedMessage.h"
#include "MagicActionMessage.h"
#include "MagicActionResultMessage.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "OrvChatMessage_InDesk.h"
#include "PersonStateMessage.h"
#include "PlayTimeMessage.h"
#include "SessionMessage.h"
#include "SessionTestSupport.h"
#include "SessionWire.h"
#include "StartStatusMessage.h"
#include "WatcherLeaveMessage.h"

namespace {

// Builds each record with known field values, lets it write itself into a packet, and compares the
// bytes of the frame with a hand-written body. A frame is a 32-byte header, the body and a trailer
// of kTrailerSize bytes; the helpers below cut it at those points and compute the trailer that
// should be there. In the other direction NetToHost is given a bare body, without header or
// trailer. Keys and protocol state live outside the fixture, so they are set up again before each
// test.
class MessageLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallIntegrityKeys(SessionTestKeys());
        ResetProtocolState();
    }
};

// Returns a copy, so a frame stays valid when the same packet is filled again, as the
// watcher-leave test does.
Bytes Sent(const CNetPacket& packet) {
    return Bytes(packet.GetData(), packet.GetData() + packet.GetSize());
}
// The frame must hold at least the 32 header bytes and a trailer; with less, the two iterators
// would cross.
Bytes BodyOf(const Bytes& frame) { return Bytes(frame.begin() + 32, frame.end() - kTrailerSize); }
Bytes TrailerOf(const Bytes& frame) { return Bytes(frame.end() - kTrailerSize, frame.end()); }

// The fixed kind is computed from the body alone, so no header is needed here.
Bytes FixedTrailer(const Bytes& body) {
    uint8_t out[kTrailerSize];
    SignMessageFixed(out, body.size(), body.data());
    return Bytes(out, out + kTrailerSize);
}

// The session kind also takes the header bytes from offset 8 on, where the sequence number lies,
// so the whole frame is passed in.
Bytes SessionTrailer(const Bytes& frame) {
    const Bytes body = BodyOf(frame);
    uint8_t out[kTrailerSize];
    SignMessage(out, frame.data() + 8, body.size(), body.data());
    return Bytes(out, out + kTrailerSize);
}

}  // namespace

TEST_F(MessageLayoutTest, LoginBytes) {
    CLoginMessage login;
    login.m_nPersonId = 0x01020304;
    login.m_nDeskNo = -1;
    login.m_nSeatNo = 5;
    login.m_nWatchNo = 6;
    login.m_nServiceType = 7;
    login.m_nGameType = 8;
    login.m_nSubType = 9;
    CMessageHeader header;
    CNetPacket packet;
    login.HostToNet(packet, header);
    const Bytes frame = Sent(packet);
    // 32 header bytes, 16 of body (one 32-bit and six 16-bit fields) and 17 of trailer.
    ASSERT_EQ(frame.size(), 65u);
    // Numbers go out high byte first, without gaps: 0x01020304 becomes 1, 2, 3, 4, and the desk -1
    // becomes 0xFF, 0xFF.
    const Bytes body{1, 2, 3, 4, 0xFF, 0xFF, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9};
    EXPECT_EQ(BodyOf(frame), body);
    EXPECT_EQ(TrailerOf(frame), FixedTrailer(body));

    CLoginMessage back;
    ASSERT_TRUE(back.NetToHost(body.data(), body.size()));
    EXPECT_EQ(back.m_nPersonId, 0x01020304u);
    EXPECT_EQ(back.m_nDeskNo, -1);
    EXPECT_EQ(back.m_nSubType, 9);
}

TEST_F(MessageLayoutTest, PersonStateDigestKindFollowsTheId) {
    CPersonStateMessage message;
    message.m_nPersonId = 77;
    message.m_nSeat = 3;
    message.m_nState = 1;
    const Bytes body{0, 0, 0, 77, 0, 3, 0, 1};
    // This record serves several ids, so the caller puts the id in the header first; watcher leave
    // and exit answer below set their own.
    for (uint16_t id : {kMsgQuitBeforeStart, kMsgPlayerLeave, kMsgExitRequest}) {
        CMessageHeader header;
        header.m_nMsgId = id;
        CNetPacket packet;
        message.HostToNet(packet, header);
        const Bytes frame = Sent(packet);
        EXPECT_EQ(LoadBE16(frame.data()), id);
        // The length field counts body and trailer but not the header: 8 + 17 = 25.
        EXPECT_EQ(LoadBE32(frame.data() + 4), 25u);
        EXPECT_EQ(BodyOf(frame), body);
        EXPECT_EQ(TrailerOf(frame),
                  id == kMsgQuitBeforeStart ? FixedTrailer(body) : SessionTrailer(frame))
            << id;
    }
    EXPECT_TRUE(IsFixedSigned(kMsgChatOnStart));
    EXPECT_FALSE(IsFixedSigned(kMsgChatInDesk));
}

TEST_F(MessageLayoutTest, WatcherLeaveAndExitAnswerBytes) {
    CWatcherLeaveMessage leave;
    leave.m_nPersonId = 0xA0B0C0D0;
    leave.m_nSeat = 6;
    leave.m_nWatchNo = 2;
    CMessageHeader header;
    CNetPacket packet;
    leave.HostToNet(packet, header);
    Bytes frame = Sent(packet);
    EXPECT_EQ(LoadBE16(frame.data()), kMsgWatcherLeave);
    // The fields fill 8 bytes, and the record ends with 4 more that go out as zero.
    EXPECT_EQ(BodyOf(frame), (Bytes{0xA0, 0xB0, 0xC0, 0xD0, 0, 6, 0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(TrailerOf(frame), SessionTrailer(frame));

    CExitAnswerMessage answer;
    answer.m_nAnswerId = 1;
    answer.m_nAnswerSeat = 2;
    answer.m_nRequestId = 3;
    answer.m_nRequestSeat = 4;
    answer.m_nRefuse = 1;
    CMessageHeader answerHeader;
    // The packet still holds the watcher-leave frame; writing the answer must replace it and not
    // append to it.
    answer.HostToNet(packet, answerHeader);
    frame = Sent(packet);
    EXPECT_EQ(LoadBE16(frame.data()), kMsgExitAnswer);
    // Two zero bytes follow the first seat, so that the second id starts at offset 8. The second
    // seat is followed directly by the refusal flag at offset 14.
    const Bytes answerBody{0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 3, 0, 4, 0, 1};
    EXPECT_EQ(BodyOf(frame), answerBody);
    CExitAnswerMessage back;
    ASSERT_TRUE(back.NetToHost(answerBody.data(), answerBody.size()));
    EXPECT_EQ(back.m_nRequestId, 3u);
    EXPECT_EQ(back.m_nRefuse, 1);
}

TEST_F(MessageLayoutTest, MagicActionBytesAndBoundedWords) {
    CMagicActionMessage action;
    action.m_nSeat = 1;
    action.m_nTypeIndex = 2;
    action.m_nItemId = 3;
    action.m_bToAll = 1;
    action.m_nSenderId = 4;
    action.m_nReceiverId = kMagicToEverybody;
    action.m_nKind = 5;
    action.SetText(std::string(300, 'w').c_str());
    // SetText stores the length it kept, not the 300 it was given.
    EXPECT_EQ(action.m_nTextLength, 199);
    CMessageHeader header;
    CNetPacket packet;
    action.HostToNet(packet, header);
    const Bytes body = BodyOf(Sent(packet));
    // 28 bytes of fixed fields and a text field of 200 that is sent whole, however short the text
    // is.
    ASSERT_EQ(body.size(), 228u);
    // The kMagicToEverybody receiver appears at offset 20 as four 0xFF bytes. The text length is
    // the last of these fields, at offset 26.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 28),
              (Bytes{0, 1, 0, 0, 0, 0, 0,    2,    0,    0,    0, 3, 0, 1,
                     0, 0, 0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0, 5, 0, 199}));
    EXPECT_EQ(body[28 + 198], 'w');
    EXPECT_EQ(body[28 + 199], 0) << "the text ends within its 200 bytes";

    CMagicActionMessage quiet;
    quiet.SetText(nullptr);
    quiet.HostToNet(packet, header);
    const Bytes quietBody = BodyOf(Sent(packet));
    // From offset 26 there are 2 length bytes and 200 text bytes, 202 in all, so leftovers of an
    // earlier text would show here.
    EXPECT_EQ(Bytes(quietBody.begin() + 26, quietBody.end()), Bytes(202, 0))
        << "no words: length 0, text zero";
}

TEST_F(MessageLayoutTest, ReceivedMagicActionTextIsBoundedAndItsLengthTrue) {
    Bytes body(228, 0);
    // The length on the wire claims 5000. The record must not believe it, but measure the text it
    // has stored.
    Put16(body, 26, 5000);
    std::memset(body.data() + 28, 'x', 200);  // no terminator
    CMagicActionMessage action;
    ASSERT_TRUE(action.NetToHost(body.data(), body.size()));
    // Of 200 bytes without a zero, 199 are kept and the last place takes the terminator.
    EXPECT_EQ(std::strlen(action.m_szText), 199u);
    EXPECT_EQ(action.m_nTextLength, 199);

    // A negative length is ignored in the same way: the text ends at its own zero after "hi",
    // although x's still follow it in the body.
    Put16(body, 26, -3);
    PutText(body, 28, std::string("hi\0", 3));
    ASSERT_TRUE(action.NetToHost(body.data(), body.size()));
    EXPECT_STREQ(action.m_szText, "hi");
    EXPECT_EQ(action.m_nTextLength, 2);
}

TEST_F(MessageLayoutTest, IncomingRecordsReadEveryFieldAtItsOffset) {
    Bytes start(12, 0);
    Put16(start, 2, 1);
    Put16(start, 4, -1);
    Put32(start, 8, 0x0A0B0C0D);
    CStartStatusMessage status;
    ASSERT_TRUE(status.NetToHost(start.data(), start.size()));
    EXPECT_EQ(status.m_nResult, 1);
    EXPECT_EQ(status.m_nReason, -1);
    EXPECT_EQ(status.m_nPersonId, 0x0A0B0C0Du);

    // The filler is 0xEE and not 0, so a read at a wrong offset gives a striking value that cannot
    // pass for an empty field.
    Bytes session(28, 0xEE);
    Put32(session, 8, 11);
    Put32(session, 16, 22);
    Put32(session, 24, 33);
    CSessionMessage values;
    ASSERT_TRUE(values.NetToHost(session.data(), session.size()));
    EXPECT_EQ(values.m_nSessionValue, 11u);
    EXPECT_EQ(values.m_nSendSeqBase, 22u);
    EXPECT_EQ(values.m_nLastRecvSeq, 33u);

    Bytes refused(12, 0);
    Put32(refused, 4, 99);
    CExitRefusedMessage exitRefused;
    ASSERT_TRUE(exitRefused.NetToHost(refused.data(), refused.size()));
    EXPECT_EQ(exitRefused.m_nPersonId, 99u);

    Bytes result(20, 0);
    Put32(result, 4, 98);
    Put16(result, 16, 3);
    CMagicActionResultMessage actionResult;
    ASSERT_TRUE(actionResult.NetToHost(result.data(), result.size()));
    EXPECT_EQ(actionResult.m_nPersonId, 98u);
    EXPECT_EQ(actionResult.m_nReason, 3);

    Bytes time(8, 0);
    Put16(time, 0, 2);
    Put16(time, 2, 1);
    CPlayTimeMessage playTime;
    ASSERT_TRUE(playTime.NetToHost(time.data(), time.size()));
    EXPECT_EQ(playTime.m_nSeat, 2);
    EXPECT_EQ(playTime.m_nKind, 1);

    // The refusal has no padding at the end: the code is the 16-bit number at offset 4, here 2.
    const Bytes sixBytes{0, 0, 0, 1, 0, 2};
    CLoginRefusedMessage loginRefused;
    EXPECT_TRUE(loginRefused.NetToHost(sixBytes.data(), sixBytes.size()))
        << "6 bytes are a whole refusal";
    EXPECT_EQ(loginRefused.m_nCode, 2);
}

TEST_F(MessageLayoutTest, EveryRecordRejectsABodyShorterThanItsLayout) {
    // One buffer larger than the biggest layout, 228 bytes, feeds every case.
    const Bytes big(400, 0x55);
    struct SCase {
        const char* name;
        size_t size;
        std::function<bool(const uint8_t*, size_t)> read;
    } cases[] = {
        {"login", 16, [](const uint8_t* d, size_t n) { return CLoginMessage().NetToHost(d, n); }},
        {"person state", 8,
         [](const uint8_t* d, size_t n) { return CPersonStateMessage().NetToHost(d, n); }},
        {"start status", 12,
         [](const uint8_t* d, size_t n) { return CStartStatusMessage().NetToHost(d, n); }},
        {"login refused", 6,
         [](const uint8_t* d, size_t n) { return CLoginRefusedMessage().NetToHost(d, n); }},
        {"session", 28,
         [](const uint8_t* d, size_t n) { return CSessionMessage().NetToHost(d, n); }},
        {"watcher leave", 12,
         [](const uint8_t* d, size_t n) { return CWatcherLeaveMessage().NetToHost(d, n); }},
        {"exit answer", 16,
         [](const uint8_t* d, size_t n) { return CExitAnswerMessage().NetToHost(d, n); }},
        {"exit refused", 12,
         [](const uint8_t* d, size_t n) { return CExitRefusedMessage().NetToHost(d, n); }},
        {"magic action", 228,
         [](const uint8_t* d, size_t n) { return CMagicActionMessage().NetToHost(d, n); }},
        {"action result", 20,
         [](const uint8_t* d, size_t n) { return CMagicActionResultMessage().NetToHost(d, n); }},
        {"play time", 8,
         [](const uint8_t* d, size_t n) { return CPlayTimeMessage().NetToHost(d, n); }},
        {"chat head", 48,
         [](const uint8_t* d, size_t n) { return CChatMessageHeader().NetToHost(d, n); }},
    };
    for (const SCase& c : cases) {
        // Copies of exactly the given size, so that ASan sees any read past the end.
        Bytes whole(big.begin(), big.begin() + c.size);
        Bytes shorter(big.begin(), big.begin() + c.size - 1);
        // Both copies hold the same bytes, so the size alone decides: for the login 16 is accepted
        // and 15 is not.
        EXPECT_TRUE(c.read(whole.data(), whole.size())) << c.name;
        EXPECT_FALSE(c.read(shorter.data(), shorter.size())) << c.name;
        // With no body at all the size test has to come before the first read, because the pointer
        // is null.
        EXPECT_FALSE(c.read(nullptr, 0)) << c.name;
    }
}

TEST_F(MessageLayoutTest, ListCountComesFromTheLengthAndNeverTheTrailer) {
    // 785 bytes are really there in every case; the size passed along says how many of them count
    // as delivered.
    const Bytes body(256 * 3 + 17, 0);
    struct SCase {
        uint32_t length;
        size_t bodySize;
        size_t expected;
    } cases[] = {
        {17 + 255, 255, 0},  // one record would need 273
        {256 * 3 + 17, 768, 3},
        {256 * 3 + 17 + 16, 784, 3},  // a partial record is not one
        {256 * 3 + 17, 600, 2},       // never beyond the delivered body
        {16, 0, 0},
        {40000, 785, 0},  // does not fit the signed 16-bit length
    };
    for (const SCase& c : cases) {
        CListMessage list;
        list.NetToHost(c.length, body.data(), c.bodySize);
        // The count is the smaller of (length - 17) / 256 and delivered bytes / 256, rounded down.
        // A length of 785 with 600 bytes delivered gives min(3, 2) = 2. A length of 16 is below
        // the trailer size, where an unsigned subtraction would wrap to a huge count, so it must
        // give 0.
        EXPECT_EQ(list.GetCount(256), c.expected) << c.length << " " << c.bodySize;
    }
}

TEST_F(MessageLayoutTest, ChatHeadBytesAndStyleCopies) {
    COrvChatMessage_InDesk chat;
    chat.m_head.Init();
    EXPECT_STREQ(chat.m_head.m_szFace, "宋体");
    EXPECT_EQ(chat.m_head.m_nSize, 9);
    chat.m_head.m_nPersonId = 0x11;
    chat.m_head.m_nSeat = 2;
    chat.m_head.m_nWatchNo = -1;
    chat.m_head.m_nColour = 0x00FF00;
    chat.m_head.m_nStyle[4] = 7;
    chat.SetText("hi");
    CMessageHeader header;
    header.m_nMsgId = kMsgChatInDesk;
    CNetPacket packet;
    chat.Build(packet, header);
    const Bytes frame = Sent(packet);
    const Bytes body = BodyOf(frame);
    // A head of 48 bytes, the two letters and their terminating zero.
    ASSERT_EQ(body.size(), 51u);
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 8), (Bytes{0, 0, 0, 0x11, 0, 2, 0xFF, 0xFF}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 8)), "宋体");
    // The face name has the 20 bytes from 8 to 27. The colour 0x00FF00 follows as four bytes, then
    // the size 9 as two.
    EXPECT_EQ(Bytes(body.begin() + 28, body.begin() + 34), (Bytes{0, 0, 0xFF, 0, 0, 9}));
    // The fifth style value lies at offset 42 and the text length at 44. That length is 2: the
    // terminating zero is sent but not counted.
    EXPECT_EQ(Bytes(body.begin() + 42, body.end()), (Bytes{0, 7, 0, 2, 0, 0, 'h', 'i', 0}));
    EXPECT_EQ(TrailerOf(frame), SessionTrailer(frame));

    CChatTextStyle style;
    chat.m_head.CopyTo(style);
    EXPECT_EQ(style.m_nPersonId, 0x11u);
    // The seat was 2 in the head, but the style does not take it over; the person id, colour, face
    // and style values do travel.
    EXPECT_EQ(style.m_nSeat, 0);
    EXPECT_EQ(style.m_nColour, 0x00FF00u);
    // This head has not been through Init, so the face found in it below must have come from the
    // style.
    CChatMessageHeader other;
    other.CopyFrom(style);
    EXPECT_EQ(other.m_nStyle[4], 7);
    EXPECT_STREQ(other.m_szFace, "宋体");
}

TEST_F(MessageLayoutTest, ChatTextOf500BytesGoesOutAs399AndAZero) {
    COrvChatMessage_InDesk_OnStart chat;
    chat.m_head.Init();
    chat.SetText(std::string(500, 'a'));
    // GetLength covers the head and the terminating zero, 48 + 399 + 1 = 448, while the length
    // field on the wire holds 399.
    EXPECT_EQ(chat.GetLength(), 48u + 400u);
    CMessageHeader header;
    header.m_nMsgId = kMsgChatOnStart;
    CNetPacket packet;
    chat.Build(packet, header);
    const Bytes body = BodyOf(Sent(packet));
    EXPECT_EQ(LoadBE16(body.data() + 44), 399);
    // The last letter is byte 446 of the body and the zero is byte 447, its last one.
    EXPECT_EQ(body[48 + 398], 'a');
    EXPECT_EQ(body[48 + 399], 0);
    EXPECT_EQ(TrailerOf(Sent(packet)), FixedTrailer(body)) << "3009 is fixed-signed";
}

TEST_F(MessageLayoutTest, ReceivedChatTextStaysWithinTheBody) {
    Bytes body(48 + 10, 'z');  // unterminated text, unterminated face
    COrvChatMessage_InDesk chat;
    // The length field reads "zz", which is 31354; the parser goes by the body size and gets 58 -
    // 48 - 1 = 9 characters.
    ASSERT_TRUE(chat.Parse(body.data(), body.size()));
    EXPECT_EQ(chat.GetText(), std::string(9, 'z')) << "the last byte counts as the terminator";
    // The face field has 20 bytes without a zero, so 19 of them are kept.
    EXPECT_EQ(std::strlen(chat.m_head.m_szFace), 19u);

    Bytes huge(48 + 1000, 'q');
    ASSERT_TRUE(chat.Parse(huge.data(), huge.size()));
    // A received text has the same limit as a sent one, even when the body carries 1000 bytes of
    // it.
    EXPECT_EQ(chat.GetText().size(), 399u);

    Bytes tooShort(48, 0);
    // 48 bytes are enough for the head by itself, but a chat message needs at least one text byte
    // after it.
    EXPECT_FALSE(chat.Parse(tooShort.data(), tooShort.size()));
}
