// Outgoing frames: golden frames of each digest kind (built by hand with the test keys) and the
// outgoing sequence numbers.
#include <gtest/gtest.h>

#include <cstring>

#include "ByteOrder.h"
#include "MessageDigest.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "ProtocolTestSupport.h"

namespace {

// The golden frames below were composed field by field: header {id, 0, length, sequence,
// MD5(id|length|sequence|"TEST"), 0 0 0 0}, body, MD5 trailer as the digest kind gives it, 0.
const char* const kLoginFrame =  // 3001, sequence 1, fixed-signed, body of 16 bytes
    "0bb9000000000021000000017f5ae25dc6f39641b03e78067b99c06100000000"
    "000004d200050002ffff000100020003"
    "cad6d138b1c6cf993bf977666b38627800";
// 49 bytes: a 32-byte header and the 17-byte trailer. The length field counts what follows the
// header, so even an empty body gives 17 (0x11). Sequence 101 appears as 0x65.
const char* const kKeepAliveFrame =  // 3011, sequence 101, session 0xCAFEBABE, empty body
    "0bc300000000001100000065432d6697eb615f30406803de103a65b100000000"
    "c3cf6d404a5aecfabe5375ec13653ec500";
// The length field is 48 + 3 + 17 = 68 (0x44). The zero byte that ends the text counts as body and
// is signed with it.
const char* const kChatFrame =  // 3021, sequence 7, session 0xCAFEBABE, 48-byte head + "hi\0"
    "0bcd00000000004400000007623138fb043f43bc4a826cd14766ad3d00000000"
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
    "202122232425262728292a2b2c2d2e2f686900"
    "7e79e7de1141d73c9818a94229819cfc00";

// Fills the header in host order. The length covers body and trailer but not the header itself: a
// 16-byte body gives 33. The sequence is left alone, because HostToNet takes the next number when
// it converts the fields.
CMessageHeader MakeHeader(uint16_t id, size_t bodyLength) {
    CMessageHeader header;
    header.m_nMsgId = id;
    header.m_nLength = static_cast<uint32_t>(bodyLength + kTrailerSize);
    return header;
}

std::string PacketHex(const CNetPacket& packet) {
    return ToHex(packet.GetData(), packet.GetSize());
}

}  // namespace

using FramingTest = ProtocolTest;

// Stores the body field by field in big-endian order, so 1234 becomes 000004d2 as in the golden
// frame. The state is fresh from SetUp, which is why HostToNet hands out sequence 1. The size is
// 32 + 16 + 17 = 65.
TEST_F(FramingTest, FirstLoginIsFixedSignedWithSequenceOne) {
    uint8_t body[16];
    StoreBE32(body, 1234);
    StoreBE16(body + 4, 5);
    StoreBE16(body + 6, 2);
    StoreBE16(body + 8, 0xFFFF);
    StoreBE16(body + 10, 1);
    StoreBE16(body + 12, 2);
    StoreBE16(body + 14, 3);

    CMessageHeader header = MakeHeader(kMsgLogin, sizeof body);
    header.HostToNet();
    CNetPacket packet;
    packet.BuildFixed(header, body, sizeof body);

    EXPECT_EQ(packet.GetSize(), 65u);
    EXPECT_EQ(PacketHex(packet), kLoginFrame);
    EXPECT_EQ(packet.GetData()[65], 0) << "one zero byte after the frame, not sent";
}

// The fixed-signed digest does not depend on the session value; the session-signed one does.
TEST_F(FramingTest, OnlySessionSignedTrailersDependOnTheSessionValue) {
    const uint8_t body[3] = {1, 2, 3};
    uint8_t fixedBefore[kTrailerSize], fixedAfter[kTrailerSize];
    uint8_t sessionBefore[kTrailerSize], sessionAfter[kTrailerSize];
    const uint8_t seq[4] = {0, 0, 0, 9};
    SignMessageFixed(fixedBefore, sizeof body, body);
    SignMessage(sessionBefore, seq, sizeof body, body);
    // The only input that changes between the two pairs of digests. Body, length and sequence
    // bytes stay the same, so a difference can come only from the session value.
    g_nSessionValue = 77;
    SignMessageFixed(fixedAfter, sizeof body, body);
    SignMessage(sessionAfter, seq, sizeof body, body);
    EXPECT_EQ(ToHex(fixedBefore, kTrailerSize), ToHex(fixedAfter, kTrailerSize));
    EXPECT_NE(ToHex(sessionBefore, kTrailerSize), ToHex(sessionAfter, kTrailerSize));
    // The digest fills bytes 0 to 15; the 17th trailer byte is a plain zero.
    EXPECT_EQ(sessionAfter[16], 0);
}

TEST_F(FramingTest, KeepAliveAfterSessionMessageCarriesBasePlusOne) {
    uint32_t lastRecvSeq = 5;
    // The second value is the base for sending and the third replaces the caller's last received
    // number, here 5 by 40. The base itself is not sent: the next frame carries 101.
    SetSessionInfo({0xCAFEBABEu, 100, 40}, lastRecvSeq);
    EXPECT_EQ(lastRecvSeq, 40u);

    CMessageHeader header = MakeHeader(kMsgKeepAlive, 0);
    CNetPacket packet;
    // No HostToNet call comes first here: BuildEmptyPacket converts the header and takes the
    // sequence number itself.
    header.BuildEmptyPacket(packet);

    EXPECT_EQ(packet.GetSize(), 49u);
    EXPECT_EQ(LoadBE32(packet.GetData() + 4), 17u) << "length field";
    EXPECT_EQ(PacketHex(packet), kKeepAliveFrame);
    EXPECT_EQ(g_nSendSeq, 101u);
}

TEST_F(FramingTest, TwoPartChatIsSignedOverBothPartsAsOneRange) {
    uint8_t head[48];
    for (int i = 0; i < 48; ++i) head[i] = static_cast<uint8_t>(i);
    const uint8_t text[3] = {'h', 'i', 0};
    g_nSessionValue = 0xCAFEBABEu;
    // One below the number in the golden frame, since HostToNet counts up before it uses the
    // value.
    g_nSendSeq = 6;

    CMessageHeader header = MakeHeader(kMsgChatInDesk, sizeof head + sizeof text);
    // Converted once and used for both packets, so both carry sequence 7. A second conversion
    // would take another number, and neither the header digest nor the trailer would match.
    header.HostToNet();
    CNetPacket twoParts;
    twoParts.Build2(header, head, sizeof head, text, sizeof text);
    EXPECT_EQ(PacketHex(twoParts), kChatFrame);

    uint8_t joined[51];
    std::memcpy(joined, head, 48);
    std::memcpy(joined + 48, text, 3);
    CNetPacket onePart;
    onePart.Build(header, joined, sizeof joined);
    EXPECT_EQ(PacketHex(onePart), kChatFrame);
}

TEST_F(FramingTest, SequenceNumbersCountUpFromOneAndWrap) {
    EXPECT_EQ(NextMessageSeq(), 1u);
    EXPECT_EQ(NextMessageSeq(), 2u);
    // The counter is unsigned, so the step after the highest value gives 0 instead of overflowing.
    g_nSendSeq = 0xFFFFFFFFu;
    EXPECT_EQ(NextMessageSeq(), 0u);

    ResetProtocolState();
    for (uint32_t expected = 1; expected <= 3; ++expected) {
        CMessageHeader header = MakeHeader(kMsgPlayCards, 14);
        header.HostToNet();
        EXPECT_EQ(header.GetNetSeq(), expected);
    }
}

TEST_F(FramingTest, ReceivedHeaderConvertsToHostOrder) {
    const std::vector<uint8_t> frame = FromHex(kLoginFrame);
    CMessageHeader header;
    // Copies the raw bytes over the struct, which works only while CMessageHeader has exactly the
    // 32-byte layout of the wire. Until NetToHost has run, the fields hold big-endian values.
    std::memcpy(&header, frame.data(), kMessageHeaderSize);
    header.NetToHost();
    EXPECT_EQ(header.m_nMsgId, kMsgLogin);
    EXPECT_EQ(header.m_nLength, 33u);
    EXPECT_EQ(header.m_nSeq, 1u);
}
