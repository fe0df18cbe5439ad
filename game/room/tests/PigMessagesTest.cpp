// The pig game's table records against hand-built bodies: the three sent ones byte for byte with
// their session trailer, every received one both good and bad (short, counts past their fields,
// hand strings without an end, a highest-play index out of range).
#include <gtest/gtest.h>

#include <cstring>

#include "MessageDigest.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "PigHandMessages.h"
#include "PigRecoverMessages.h"
#include "SessionTestSupport.h"

namespace {

// Tests that turn records into frames and bodies back into records, with integrity keys and
// protocol state set up afresh before each test. Sending goes through Build, which has the record
// write a frame, and then CheckedBody, which checks the header and signature and hands back the
// bare body. Receiving starts from a body written at literal offsets and passed to NetToHost, so a
// field that moves in a record shows up as a wrong value.
class PigMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The keys must be in place before a test builds or checks a frame, because CheckedBody
        // signs the body again and expects the same trailer.
        InstallIntegrityKeys(SessionTestKeys());
        ResetProtocolState();
    }
};

// Copies the bytes out, so the result outlives the packet, which is a local in Build.
Bytes Sent(const CNetPacket& packet) {
    return Bytes(packet.GetData(), packet.GetData() + packet.GetSize());
}

// Checks the frame around a sent body: id, length field, session trailer; returns the body.
Bytes CheckedBody(const Bytes& frame, uint16_t id) {
    EXPECT_GE(frame.size(), kMessageHeaderSize + kTrailerSize);
    const Bytes body(frame.begin() + kMessageHeaderSize, frame.end() - kTrailerSize);
    EXPECT_EQ(LoadBE16(frame.data()), id);
    // The length field counts the body and the trailer but not the header.
    EXPECT_EQ(LoadBE32(frame.data() + 4), body.size() + kTrailerSize);
    uint8_t trailer[kTrailerSize];
    // The signature takes in header bytes from offset 8 as well as the body, so it is worked out
    // again from the frame itself and not from the body alone.
    SignMessage(trailer, frame.data() + 8, body.size(), body.data());
    EXPECT_EQ(Bytes(frame.end() - kTrailerSize, frame.end()),
              Bytes(trailer, trailer + kTrailerSize));
    return body;
}

// HostToNet fills the packet with the whole frame, header and trailer included. Callers that want
// the record's own bytes pass the result through CheckedBody.
template <class Record>
Bytes Build(const Record& record) {
    CMessageHeader header;
    CNetPacket packet;
    record.HostToNet(packet, header);
    return Sent(packet);
}

// 647 with every field set apart: the four records of each kind filled by seat.
Bytes RecoverPlayBody() {
    // The fields fill the 400 bytes without a gap: two numbers, four 10-byte exposure records from
    // 4, four table numbers from 44, hand strings of 54 bytes at 52 and 106, four colour marks at
    // 160, four 14-byte plays from 168 and four 44-byte score records from 224.
    Bytes body(CRecoverPlayMessage::kSize, 0);
    Put16(body, 0, 3);
    Put16(body, 2, 7);
    for (int i = 0; i < 4; ++i) {
        // A seat of -1 marks an empty record. Record 2 still gets an exposure value below, so the
        // seat alone has to decide.
        Put16(body, 4 + 10 * i, i == 2 ? -1 : i);
        // Sets exposure i of record i, a diagonal that a wrong record stride or field offset would
        // miss. For i = 3 it writes at 42, the last two bytes before the leader at 44.
        Put16(body, 6 + 10 * i + 2 * i, 1);
    }
    Put16(body, 44, 1);
    Put16(body, 46, 2);
    Put16(body, 48, 3);
    Put16(body, 50, 1);
    // Five codes and then the zero already in the body, which ends the hand string and gives a
    // count of 5.
    const uint8_t dealt[] = {6, 51, 41, 44, 9};
    std::memcpy(body.data() + 52, dealt, sizeof dealt);
    body[106] = 9;
    Put16(body, 160 + 2 * 2, 1);
    for (int i = 0; i < 4; ++i) {
        const size_t at = 168 + 14 * i;
        Put16(body, at, i == 0 ? -1 : i);
        Put16(body, at + 2, 1);
        body[at + 4] = static_cast<uint8_t>(20 + i);
        Put16(body, at + 8, 2);
        // The next seat is one up from the play's own, and -1 on play 3, so a signed read of this
        // field is tested too.
        Put16(body, at + 10, i == 3 ? -1 : (i + 1) % 4);
        Put16(body, at + 12, 9);
    }
    for (int i = 0; i < 4; ++i) {
        const size_t at = 224 + 44 * i;
        Put16(body, at, i == 1 ? 1 : -1);
        Put16(body, at + 2, i == 1 ? 2 : 0);
    }
    // The codes of score record 1, at 224 + 44 + 4 = 272, after its seat and count.
    body[224 + 44 + 4] = 51;
    body[224 + 44 + 5] = 6;
    return body;
}

}  // namespace

TEST_F(PigMessagesTest, SentRecordsAreTheirBytesOnTheWire) {
    CSeatCommandMessage ready;
    ready.m_nSeat = 6;
    ready.m_nCommand = CSeatCommandMessage::kCommandReady;
    const Bytes seatFrame = Build(ready);
    EXPECT_EQ(seatFrame.size(), 53u);
    // Numbers go out as 16-bit big-endian, so the ready command is the bytes 0, 14. The frame is
    // 53 bytes for a body of 4, which leaves 49 for header and trailer; the 59 and 63 below follow
    // from bodies of 10 and 14.
    EXPECT_EQ(CheckedBody(seatFrame, kMsgSeatCommand), (Bytes{0, 6, 0, 14}));

    CExposeMessage expose;
    expose.m_nSeat = 2;
    expose.m_nExpose[1] = 1;
    expose.m_nExpose[3] = -2;
    const Bytes exposeFrame = Build(expose);
    EXPECT_EQ(exposeFrame.size(), 59u);
    // The -2 goes out in two's complement as FF FE.
    EXPECT_EQ(CheckedBody(exposeFrame, kMsgExpose), (Bytes{0, 2, 0, 0, 0, 1, 0, 0, 0xFF, 0xFE}));

    CPlayCardsMessage play;
    play.m_nSeat = 1;
    play.m_nCount = 1;
    play.m_codes[0] = 51;
    play.m_nMaxSeat = 3;
    play.m_nNextSeat = -1;
    play.m_nLeft = 13;
    const Bytes playFrame = Build(play);
    EXPECT_EQ(playFrame.size(), 63u);
    EXPECT_EQ(CheckedBody(playFrame, kMsgPlayCards),
              (Bytes{0, 1, 0, 1, 51, 0, 0, 0, 0, 3, 0xFF, 0xFF, 0, 13}));
}

TEST_F(PigMessagesTest, ASentPlayCarriesAtMostThreeCodesAndZerosAfterThem) {
    struct Case {
        int16_t count;
        Bytes codeField;
    };
    // The code field is four bytes wide, but a count of 4 still sends three codes and a zero.
    // Counts of 0 and -1 send no code, even though m_codes is filled.
    const Case cases[] = {{1, {6, 0, 0, 0}}, {2, {6, 7, 0, 0}}, {3, {6, 7, 8, 0}},
                          {4, {6, 7, 8, 0}}, {0, {0, 0, 0, 0}}, {-1, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        CPlayCardsMessage play;
        play.m_nSeat = 0;
        play.m_nCount = c.count;
        const uint8_t codes[] = {6, 7, 8, 9};
        std::memcpy(play.m_codes, codes, sizeof codes);
        const Bytes body = CheckedBody(Build(play), kMsgPlayCards);
        EXPECT_EQ(Bytes(body.begin() + 4, body.begin() + 8), c.codeField);
    }
}

TEST_F(PigMessagesTest, SentRecordsReadBackAsTheyWere) {
    CPlayCardsMessage play;
    play.m_nSeat = 3;
    play.m_nCount = 1;
    play.m_codes[0] = 44;
    play.m_nMaxSeat = 0;
    play.m_nNextSeat = 0;
    play.m_nLeft = 5;
    const Bytes body = CheckedBody(Build(play), kMsgPlayCards);
    CPlayCardsMessage back;
    ASSERT_TRUE(back.NetToHost(body.data(), body.size()));
    // Compares whole records, so the codes after the count must match as well. That holds for a
    // count of 1; a fourth code would be lost on the way out.
    EXPECT_EQ(std::memcmp(&back, &play, sizeof back), 0);
}

TEST_F(PigMessagesTest, HandMessagesRead) {
    CHandStartMessage start;
    const Bytes startBody{0xFF, 0xFF, 0, 9, 0, 0};
    ASSERT_TRUE(start.NetToHost(startBody.data(), startBody.size()));
    EXPECT_EQ(start.m_nUnused, -1);
    EXPECT_EQ(start.m_nHandNo, 9);
    EXPECT_EQ(start.m_nOk, 0);

    CSeatCommandMessage alarm;
    const Bytes alarmBody{0, 3, 0, 99};
    ASSERT_TRUE(alarm.NetToHost(alarmBody.data(), alarmBody.size()));
    EXPECT_EQ(alarm.m_nSeat, 3);
    EXPECT_EQ(alarm.m_nCommand, CSeatCommandMessage::kCommandVersionAlarm);

    CStartPlayMessage startPlay;
    // The record needs two bytes. The two 0x55 bytes after them must be accepted and ignored,
    // since a longer body is not an error.
    const Bytes fourCopied{0, 2, 0x55, 0x55};
    ASSERT_TRUE(startPlay.NetToHost(fourCopied.data(), fourCopied.size()));
    EXPECT_EQ(startPlay.m_nSeat, 2);

    Bytes scoreBody(CHandScoreMessage::kSize, 0);
    for (int row = 0; row < 6; ++row)
        for (int seat = 0; seat < 4; ++seat)
            Put32(scoreBody, 16 * row + 4 * seat, static_cast<uint32_t>(-(row * 10 + seat)));
    CHandScoreMessage score;
    ASSERT_TRUE(score.NetToHost(scoreBody.data(), scoreBody.size()));
    EXPECT_EQ(score.Get(CHandScoreMessage::kRowPig, 0), 0);
    EXPECT_EQ(score.Get(CHandScoreMessage::kRowHand, 3), -13);
    EXPECT_EQ(score.Get(CHandScoreMessage::kRowDraws, 2), -52);
}

TEST_F(PigMessagesTest, CountsFromTheServerAreBoundedByTheirFields) {
    struct Case {
        int16_t wire;
        int16_t deal, play, score;
    };
    // An oversized or negative count does not refuse the message; it is brought into 0 up to the
    // width of the code field, which is 54 for a deal, 4 for a play and 40 for score cards. So 54
    // passes whole in a deal but becomes 4 and 40 in the others, and 55 is the first value cut in
    // a deal.
    const Case cases[] = {{13, 13, 4, 13}, {54, 54, 4, 40},   {55, 54, 4, 40}, {32767, 54, 4, 40},
                          {-1, 0, 0, 0},   {-32768, 0, 0, 0}, {1, 1, 1, 1},    {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        Bytes deal(CDealMessage::kSize, 0x2A);
        Put16(deal, 2, c.wire);
        CDealMessage dealt;
        ASSERT_TRUE(dealt.NetToHost(deal.data(), deal.size()));
        EXPECT_EQ(dealt.m_nCount, c.deal);

        Bytes playBody(CPlayCardsMessage::kSize, 0);
        Put16(playBody, 2, c.wire);
        CPlayCardsMessage play;
        ASSERT_TRUE(play.NetToHost(playBody.data(), playBody.size()));
        EXPECT_EQ(play.m_nCount, c.play);

        Bytes scoreBody(CScoreCardsMessage::kSize, 0);
        Put16(scoreBody, 2, c.wire);
        CScoreCardsMessage taken;
        ASSERT_TRUE(taken.NetToHost(scoreBody.data(), scoreBody.size()));
        EXPECT_EQ(taken.m_nCount, c.score);
    }
}

TEST_F(PigMessagesTest, ShortBodiesAreRefusedAndLeaveTheRecordAsItWas) {
    const Bytes big(CRecoverPlayMessage::kSize, 1);
    // Takes the record by value and compares its bytes after two refusals, one byte short and a
    // null pointer with a good size. The last check accepts exactly that size, which shows the
    // missing byte was the reason for the refusal.
    auto refuses = [&](auto record, size_t size) {
        const auto before = record;
        EXPECT_FALSE(record.NetToHost(big.data(), size - 1));
        EXPECT_FALSE(record.NetToHost(nullptr, size));
        EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
        EXPECT_TRUE(record.NetToHost(big.data(), size));
    };
    refuses(CHandStartMessage(), 6);
    refuses(CSeatCommandMessage(), 4);
    refuses(CDealMessage(), 58);
    refuses(CExposeMessage(), 10);
    refuses(CStartPlayMessage(), 2);
    refuses(CPlayCardsMessage(), 14);
    refuses(CScoreCardsMessage(), 44);
    refuses(CHandScoreMessage(), 96);
    refuses(CRecoverTableMessage(), 76);
    refuses(CRecoverHandMessage(), 96);
    refuses(CRecoverPlayMessage(), 400);
}

TEST_F(PigMessagesTest, RecoverTableReadsMarksAndRows) {
    Bytes body(CRecoverTableMessage::kSize, 0);
    Put16(body, 0, 4);
    const int16_t marks[] = {1, 0, -1, 1};
    for (int s = 0; s < 4; ++s) Put16(body, 2 + 2 * s, marks[s]);
    body[10] = 0xAB;
    // Row 3, seat 2 lies at 12 + 48 + 8 = 68, and FFFFFF00 read as signed is -256.
    Put32(body, 12 + 16 * 3 + 4 * 2, 0xFFFFFF00u);
    CRecoverTableMessage table;
    ASSERT_TRUE(table.NetToHost(body.data(), body.size()));
    EXPECT_EQ(table.m_nHandNo, 4);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(table.m_nStartMarks[s], marks[s]);
    EXPECT_EQ(table.m_unread[0], 0xAB);
    EXPECT_EQ(table.m_nRows[3][2], -256);
}

TEST_F(PigMessagesTest, RecoverHandReadsItsHandStringAndExposureRecords) {
    struct Case {
        const char* name;
        Bytes hand;
        int16_t count;
    };
    // The hand has no count on the wire: a zero byte ends it, or the end of its 54-byte field
    // does. Thirteen codes followed by zeros give 13, a zero at once gives 0, and 54 codes fill
    // the field.
    const Case cases[] = {
        {"thirteen cards", Bytes{6, 51, 41, 44, 9, 10, 11, 12, 13, 14, 15, 16, 17}, 13},
        {"empty", Bytes{}, 0},
        {"no end within 54 bytes", Bytes(54, 20), 54}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes body(CRecoverHandMessage::kSize, 0);
        Put16(body, 0, 2);
        std::copy(c.hand.begin(), c.hand.end(), body.begin() + 2);
        for (int i = 0; i < 4; ++i) Put16(body, 56 + 10 * i, i == 1 ? -1 : i);
        // The last exposure of the last record, at 56 + 30 + 2 + 6 = 94, which is the final two
        // bytes of the 96-byte body.
        Put16(body, 56 + 10 * 3 + 2 + 2 * 3, 1);
        CRecoverHandMessage hand;
        ASSERT_TRUE(hand.NetToHost(body.data(), body.size()));
        EXPECT_EQ(hand.m_nHandNo, 2);
        EXPECT_EQ(hand.m_hand.m_nCount, c.count);
        EXPECT_EQ(Bytes(hand.m_hand.m_codes, hand.m_hand.m_codes + c.count), c.hand);
        EXPECT_TRUE(hand.m_expose[1].IsEmptyRecord());
        EXPECT_FALSE(hand.m_expose[0].IsEmptyRecord());
        EXPECT_EQ(hand.m_expose[3].m_nSeat, 3);
        EXPECT_EQ(hand.m_expose[3].m_nExpose[3], 1);
    }
}

TEST_F(PigMessagesTest, RecoverPlayReadsEveryFieldAtItsOffset) {
    const Bytes body = RecoverPlayBody();
    CRecoverPlayMessage play;
    ASSERT_TRUE(play.NetToHost(body.data(), body.size()));
    EXPECT_EQ(play.m_nHandNo, 3);
    EXPECT_EQ(play.m_nTrickNo, 7);
    EXPECT_TRUE(play.m_expose[2].IsEmptyRecord());
    EXPECT_EQ(play.m_expose[3].m_nExpose[3], 1);
    EXPECT_EQ(play.m_expose[1].m_nExpose[1], 1);
    EXPECT_EQ(play.m_nLeader, 1);
    EXPECT_EQ(play.GetHighestPlay(), 2);
    EXPECT_EQ(play.m_nTurn, 3);
    EXPECT_TRUE(play.HasLedColour());
    EXPECT_EQ(play.m_dealt.m_nCount, 5);
    EXPECT_EQ(play.m_dealt.m_codes[1], 51);
    EXPECT_EQ(play.m_played.m_nCount, 1);
    EXPECT_EQ(play.m_played.m_codes[0], 9);
    EXPECT_EQ(play.m_nColourDone[0], 0);
    EXPECT_EQ(play.m_nColourDone[2], 1);
    // Play 0 has seat -1 but a count and a code like the others, so its emptiness comes from the
    // seat.
    EXPECT_TRUE(play.m_plays[0].IsEmptyRecord());
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(play.m_plays[i].m_nSeat, i);
        EXPECT_EQ(play.m_plays[i].m_nCount, 1);
        EXPECT_EQ(play.m_plays[i].m_codes[0], 20 + i);
        EXPECT_EQ(play.m_plays[i].m_nMaxSeat, 2);
        EXPECT_EQ(play.m_plays[i].m_nLeft, 9);
    }
    EXPECT_EQ(play.m_plays[3].m_nNextSeat, -1);
    EXPECT_EQ(play.m_scores[1].m_nSeat, 1);
    EXPECT_EQ(play.m_scores[1].m_nCount, 2);
    EXPECT_EQ(play.m_scores[1].m_codes[0], 51);
    EXPECT_EQ(play.m_scores[1].m_codes[1], 6);
    EXPECT_TRUE(play.m_scores[0].IsEmptyRecord());
    EXPECT_TRUE(play.m_scores[3].IsEmptyRecord());
}

TEST_F(PigMessagesTest, RecoverPlayBadFieldsStayWithinTheBody) {
    struct Case {
        const char* name;
        int16_t highest;
        int expected;
    };
    // GetHighestPlay gives an index from 0 to 3 or -1 for no play, so callers need to test for -1
    // before they index m_plays. The body is still accepted when the field is out of range.
    const Case cases[] = {{"none", -1, -1}, {"first", 0, 0},     {"last", 3, 3},
                          {"four", 4, -1},  {"huge", 32767, -1}, {"negative", -2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes body = RecoverPlayBody();
        Put16(body, 46, c.highest);
        CRecoverPlayMessage play;
        ASSERT_TRUE(play.NetToHost(body.data(), body.size()));
        EXPECT_EQ(play.GetHighestPlay(), c.expected);
    }
    // Hand strings with no zero end at their field; counts past the embedded fields are bounded.
    Bytes body = RecoverPlayBody();
    // Fills both hand strings, bytes 52 to 159, with no zero between them. A scan that ran past
    // the dealt field would count 108 cards instead of 54.
    std::fill(body.begin() + 52, body.begin() + 160, uint8_t{33});
    for (int i = 0; i < 4; ++i) Put16(body, 168 + 14 * i + 2, 500);
    for (int i = 0; i < 4; ++i) Put16(body, 224 + 44 * i + 2, -7);
    // Replaces the -7 just written for record 3 with one more than the 40 codes it can hold.
    // Records 0 and 3 are empty by their seat, yet their counts are bounded all the same.
    Put16(body, 224 + 44 * 3 + 2, 41);
    CRecoverPlayMessage play;
    ASSERT_TRUE(play.NetToHost(body.data(), body.size()));
    EXPECT_EQ(play.m_dealt.m_nCount, 54);
    EXPECT_EQ(play.m_played.m_nCount, 54);
    EXPECT_EQ(play.m_played.m_codes[53], 33);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(play.m_plays[i].m_nCount, 4);
    EXPECT_EQ(play.m_scores[0].m_nCount, 0);
    EXPECT_EQ(play.m_scores[3].m_nCount, 40);
}
