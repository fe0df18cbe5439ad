// The three modes of the session fuzz target's input, and the server's signing of the signed one.
#include "SessionFuzzInput.h"

#include "ByteOrder.h"
#include "ChatMessageHeader.h"
#include "FuzzKeys.h"
#include "IntegrityKeys.h"
#include "Md5Checksum.h"
#include "MessageDigest.h"
#include "MessageHeader.h"
#include "OrvChatMessage_InDesk.h"
#include "OrvSessionDriver.h"
#include "ProtocolState.h"
#include "SessionIds.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

const unsigned kTimers[] = {TIMER_KEEPALIVE, TIMER_STARTWAIT, TIMER_LOGIN,
                            TIMER_RECEIVE,   TIMER_CLOSE,     TIMER_EXITREQUEST};

// One data event of exactly the bytes given (the caller's own copy, so that a read past them is
// seen).
void Deliver(COrvSessionDriver& session, CSessionFuzzWorld& world, const Bytes& bytes) {
    world.m_nPendingRead = 0;
    session.OnReceiveData(bytes.data(), bytes.size());
}

// A timer expiry; a reconnection it starts completes at once.
void Expire(COrvSessionDriver& session, CSessionFuzzWorld& world, unsigned timer) {
    session.OnTableTimer(timer);
    if (world.m_nPendingRead == 0) session.OnSockConnect(1);
}

void RunDirect(COrvSessionDriver& session, CSessionFuzzWorld& world, const uint8_t* data,
               size_t size) {
    if (size < 2) return;
    const uint16_t id = LoadBE16(data);
    const Bytes body(data + 2, data + size);
    session.OnReceiveMessage(id, static_cast<uint32_t>(body.size() + kTrailerSize), body.data(),
                             body.size());
    COrvChatMessage_InDesk chat;
    if (chat.Parse(body.data(), body.size())) {
        CChatTextStyle style;
        chat.m_head.CopyTo(style);
        world.Use(chat.GetText().c_str());
    }
}

void RunStream(COrvSessionDriver& session, CSessionFuzzWorld& world, const uint8_t* data,
               size_t size) {
    session.ConnectServer();
    session.OnSockConnect(1);
    size_t at = 0;
    for (int guard = 0; guard < 4096 && at < size && world.m_nPendingRead > 0; ++guard) {
        const size_t take = std::min(static_cast<size_t>(world.m_nPendingRead), size - at);
        Deliver(session, world, Bytes(data + at, data + at + take));
        at += take;
        if (at < size && (data[at] & 0xF0) == 0xF0) Expire(session, world, kTimers[data[at++] % 6]);
    }
}

// A frame of the signed mode as the input describes it.
struct SSignedFrame {
    uint8_t m_nOp = 0;
    uint16_t m_nId = 0;
    const uint8_t* m_pBody = nullptr;
    size_t m_nBodySize = 0;

    bool IsHeaderOnly() const { return (m_nOp & 0x08) != 0; }
    bool IsDigestSpoiled() const { return (m_nOp & 0x04) != 0; }
    unsigned TimerAfter() const { return (m_nOp >> 4) & 7; }
};

// Reads the next frame from data[at..size); false when no whole op and id are left.
bool ReadSignedFrame(const uint8_t* data, size_t size, size_t& at, SSignedFrame& frame) {
    if (size - at < 3) return false;
    frame.m_nOp = data[at];
    frame.m_nId = LoadBE16(data + at + 1);
    at += 3;
    frame.m_pBody = nullptr;
    frame.m_nBodySize = 0;
    if (frame.IsHeaderOnly()) return true;
    if (size - at < 2) return false;
    const size_t wanted = LoadBE16(data + at);
    at += 2;
    frame.m_pBody = data + at;
    frame.m_nBodySize = std::min({wanted, size - at, size_t{kMaxFrameLength - kTrailerSize}});
    at += frame.m_nBodySize;
    return true;
}

uint32_t SequenceNumber(uint8_t op, uint32_t lastRecvSeq) {
    switch (op & 3) {
        case 0:
            return lastRecvSeq + 1;
        case 1:
            return 0;
        case 2:
            return lastRecvSeq;
        default:
            return lastRecvSeq + 1000;
    }
}

// The header as the server sends it: id, length, sequence number and the header digest over
// them and the header tag.
Bytes ServerHeader(uint16_t id, uint32_t length, uint32_t seq) {
    Bytes header(kMessageHeaderSize, 0);
    StoreBE16(header.data(), id);
    StoreBE32(header.data() + 4, length);
    StoreBE32(header.data() + 8, seq);
    uint8_t block[14];
    std::memcpy(block, header.data(), 2);
    std::memcpy(block + 2, header.data() + 4, 8);
    std::memcpy(block + 10, GetIntegrityKeys().m_headerTag.data(), 4);
    CalcMD5(block, sizeof block, header.data() + 12);
    return header;
}

void RunSigned(COrvSessionDriver& session, CSessionFuzzWorld& world, const uint8_t* data,
               size_t size) {
    session.ConnectServer();
    session.OnSockConnect(1);
    SSignedFrame frame;
    for (size_t at = 0; ReadSignedFrame(data, size, at, frame);) {
        // A connection that the last frame or timer closed is opened again.
        if (world.m_nPendingRead == 0) session.OnSockConnect(1);
        if (world.m_nPendingRead != static_cast<long>(kMessageHeaderSize)) return;
        const uint32_t length =
            frame.IsHeaderOnly() ? 0 : static_cast<uint32_t>(frame.m_nBodySize + kTrailerSize);
        Deliver(session, world,
                ServerHeader(frame.m_nId, length,
                             SequenceNumber(frame.m_nOp, session.GetLastRecvSeq())));
        if (length != 0 && world.m_nPendingRead == static_cast<long>(length)) {
            // Signed with the number the session checks against (the last it accepted, which
            // the header just set) and the session value of the last 3010, as the server does.
            Bytes body(frame.m_pBody, frame.m_pBody + frame.m_nBodySize);
            body.resize(length);
            BodyDigest(body.data(), frame.m_nBodySize, session.GetLastRecvSeq(),
                       GetIntegrityKeys().m_nSharedConstant, g_nSessionValue,
                       body.data() + frame.m_nBodySize);
            if (frame.IsDigestSpoiled()) body[frame.m_nBodySize] ^= 1;
            Deliver(session, world, body);
        }
        const unsigned timer = frame.TimerAfter();
        if (timer >= 1 && timer <= 6) Expire(session, world, kTimers[timer - 1]);
    }
}

}  // namespace

CSessionFuzzCounts RunSessionFuzzInput(const uint8_t* data, size_t size) {
    if (size < 1) return CSessionFuzzCounts();
    InstallFuzzKeys();
    CSessionFuzzWorld world(data[0] >> 4);
    CServerAddress address;
    address.m_sHost = "127.0.0.1";
    COrvSessionDriver session(world.GetPeers(), CSessionSettings(), address);

    const uint8_t mode = data[0] & 3;
    if ((mode & 1) == 0)
        RunDirect(session, world, data + 1, size - 1);
    else if (mode == 1)
        RunStream(session, world, data + 1, size - 1);
    else
        RunSigned(session, world, data + 1, size - 1);
    return world.GetCounts();
}
