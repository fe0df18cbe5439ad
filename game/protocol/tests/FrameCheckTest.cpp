// Receiving: header length rule, sequence rule, digest exemptions and the body digest check.
#include <gtest/gtest.h>

#include "ByteOrder.h"
#include "FrameCheck.h"
#include "MessageDigest.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "ProtocolTestSupport.h"

namespace {
// A 622 body of 14 bytes and its trailer as the server signs it: last sequence 41, session
// value 0xCAFEBABE, test keys.
const char* const kPlayBodyAndTrailer =
    "0001000306332c00000200030001"
    "8de6e7448e66d494c4c9bc704d2c485700";
}  // namespace

using FrameCheckTest = ProtocolTest;

TEST_F(FrameCheckTest, SequenceRule) {
    const struct {
        uint32_t last, seq;
        bool accepted;
        uint32_t lastAfter;
    } cases[] = {
        {0, 1, true, 1},                       // first frame
        {5, 6, true, 6},                       // next
        {5, 9, true, 9},                       // gaps are accepted
        {5, 5, false, 5},                      // a repeat is a failure, not a duplicate to skip
        {5, 4, false, 5},                      // older
        {5, 0, true, 5},                       // 0 is neither checked nor stored
        {0xFFFFFFFFu, 1, false, 0xFFFFFFFFu},  // no wrap-around
        {0x7FFFFFFFu, 0x80000000u, true, 0x80000000u},  // unsigned comparison
    };
    for (const auto& c : cases) {
        uint32_t last = c.last;
        EXPECT_EQ(CheckMessageSeq(last, c.seq), c.accepted) << c.last << " then " << c.seq;
        EXPECT_EQ(last, c.lastAfter);
    }
}

TEST_F(FrameCheckTest, HeaderLengthRule) {
    const struct {
        uint32_t length;
        EHeaderResult result;
    } cases[] = {
        {0, EHeaderResult::kOk},  // header-only frame
        {1, EHeaderResult::kBadLength},
        {16, EHeaderResult::kBadLength},
        {17, EHeaderResult::kOk},  // empty body
        {kMaxFrameLength, EHeaderResult::kOk},
        {kMaxFrameLength + 1, EHeaderResult::kBadLength},
        {0xFFFFFFFFu, EHeaderResult::kBadLength},
    };
    for (const auto& c : cases) {
        uint8_t bytes[kMessageHeaderSize] = {};
        StoreBE16(bytes, kMsgPlayCards);
        StoreBE32(bytes + 4, c.length);
        StoreBE32(bytes + 8, 12);
        CMessageHeader header;
        EXPECT_EQ(ReadMessageHeader(bytes, sizeof bytes, header), c.result) << c.length;
        EXPECT_EQ(header.m_nLength, c.length);
        EXPECT_EQ(header.m_nSeq, 12u);
    }
    uint8_t shortHeader[31] = {};
    CMessageHeader header;
    EXPECT_EQ(ReadMessageHeader(shortHeader, sizeof shortHeader, header), EHeaderResult::kTooShort);
}

TEST_F(FrameCheckTest, ExactlyTheFortyNineExemptIds) {
    int count = 0;
    for (int id = 0; id <= 0xFFFF; ++id) count += IsDigestExempt(static_cast<uint16_t>(id)) ? 1 : 0;
    EXPECT_EQ(count, 49);
    for (uint16_t id : {3002, 3003, 3004, 3009, 3010, 3011, 3016, 3027, 3033, 3806, 3817, 3819,
                        3821, 3106, 3507, 3110, 3511, 3256, 3257})
        EXPECT_TRUE(IsDigestExempt(id)) << id;
    for (uint16_t id : {3001, 3021, 3026, 3031, 3032, 3040, 3041, 3045, 622, 3556, 3108, 3136})
        EXPECT_FALSE(IsDigestExempt(id)) << id;
}

TEST_F(FrameCheckTest, BodyDigestAcceptsTheServersSignature) {
    g_nSessionValue = 0xCAFEBABEu;
    std::vector<uint8_t> data = FromHex(kPlayBodyAndTrailer);
    const uint32_t length = static_cast<uint32_t>(data.size());
    EXPECT_EQ(VerifyMessageDigest(kMsgPlayCards, length, data.data(), data.size(), 41), 1);
    EXPECT_EQ(VerifyMessageDigest(kMsgPlayCards, length, data.data(), data.size(), 42), 0)
        << "the check uses the last accepted sequence number";

    // Any of the first 16 trailer bytes changed: rejected; the 17th alone: accepted.
    for (size_t i = 14; i < 30; ++i) {
        std::vector<uint8_t> changed = data;
        changed[i] ^= 0x01;
        EXPECT_EQ(VerifyMessageDigest(kMsgPlayCards, length, changed.data(), changed.size(), 41), 0)
            << i;
    }
    data[30] = 0x5A;
    EXPECT_EQ(VerifyMessageDigest(kMsgPlayCards, length, data.data(), data.size(), 41), 1);
}

TEST_F(FrameCheckTest, ExemptIdsPassButShortDataNeverDoes) {
    std::vector<uint8_t> data(17 + 8, 0xEE);
    EXPECT_EQ(VerifyMessageDigest(kMsgPersonState, 25, data.data(), data.size(), 0), 1);
    EXPECT_EQ(VerifyMessageDigest(kMsgExitRequest, 25, data.data(), data.size(), 0), 0);
    // Delivered fewer bytes than the length field says, or a length without room for the
    // trailer: rejected whatever the id, nothing read past the data.
    EXPECT_EQ(VerifyMessageDigest(kMsgPersonState, 26, data.data(), data.size(), 0), 0);
    EXPECT_EQ(VerifyMessageDigest(kMsgPersonState, 16, data.data(), data.size(), 0), 0);
    EXPECT_EQ(VerifyMessageDigest(kMsgPersonState, 25, nullptr, 0, 0), 0);
}

// A frame the server sends with sequence 0 leaves the last number alone, and its body is checked
// against the previous last number.
TEST_F(FrameCheckTest, SequenceZeroFrameIsCheckedAgainstThePreviousNumber) {
    g_nSessionValue = 0xCAFEBABEu;
    std::vector<uint8_t> data = FromHex(kPlayBodyAndTrailer);
    uint32_t last = 41;
    ASSERT_TRUE(CheckMessageSeq(last, 0));
    EXPECT_EQ(last, 41u);
    EXPECT_EQ(VerifyMessageDigest(kMsgPlayCards, static_cast<uint32_t>(data.size()), data.data(),
                                  data.size(), last),
              1);
}

// The same keys on both ends: what one side signs with its outgoing number the other accepts
// once its sequence rule has taken that number.
TEST_F(FrameCheckTest, OwnSessionSignedFrameReadsBackThroughTheReceiveChecks) {
    g_nSessionValue = 0x01020304u;
    g_nSendSeq = 900;
    const uint8_t body[14] = {0, 2, 0, 1, 6, 0, 0, 0, 0, 3, 0xFF, 0xFF, 0, 12};
    CMessageHeader out;
    out.m_nMsgId = kMsgPlayCards;
    out.m_nLength = sizeof body + kTrailerSize;
    out.HostToNet();
    CNetPacket packet;
    packet.Build(out, body, sizeof body);

    CMessageHeader in;
    ASSERT_EQ(ReadMessageHeader(packet.GetData(), packet.GetSize(), in), EHeaderResult::kOk);
    uint32_t last = 899;
    ASSERT_TRUE(CheckMessageSeq(last, in.m_nSeq));
    EXPECT_EQ(VerifyMessageDigest(in.m_nMsgId, in.m_nLength, packet.GetData() + kMessageHeaderSize,
                                  packet.GetSize() - kMessageHeaderSize, last),
              1);
}
