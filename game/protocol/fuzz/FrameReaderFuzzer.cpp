// Fuzz target: a byte stream as the socket control delivers it, read frame by frame through the
// header step, the sequence rule, the body digest and the decoding of the records it carries.
#include <cstddef>
#include <cstdint>

#include "AvatarRecord.h"
#include "ByteOrder.h"
#include "FrameCheck.h"
#include "FuzzKeys.h"
#include "MessageDigest.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "PersonRecord.h"
#include "ProtocolState.h"
#include "RefereeRecord.h"

namespace {

template <typename Wire>
void DecodePersons(const uint8_t* body, size_t size, void (CPersonRecord::*assign)(const Wire&)) {
    for (size_t at = 0; at + Wire::kSize <= size; at += Wire::kSize) {
        Wire wire;
        if (wire.NetToHost(body + at, size - at)) {
            CPersonRecord record;
            (record.*assign)(wire);
        }
    }
}

void Dispatch(uint16_t id, const uint8_t* body, size_t size) {
    int k = MessageFamilyIndex(id, kMsgPersonListBase);
    if (k < 0) k = MessageFamilyIndex(id, kMsgPersonEnterBase);
    switch (k) {
        case 3:
            DecodePersons(body, size, &CPersonRecord::AssignNet264);
            return;
        case 4:
            DecodePersons(body, size, &CPersonRecord::AssignNet228A);
            return;
        case 5:
            DecodePersons(body, size, &CPersonRecord::AssignNet236);
            return;
        case 6:
            DecodePersons(body, size, &CPersonRecord::AssignNet228B);
            return;
        case -1:
            break;
        default:
            DecodePersons(body, size, &CPersonRecord::AssignNet256);
            return;
    }
    if (id == kMsgRefereeList || id == kMsgRefereeEnter) {
        for (size_t at = 0; at + CRefereeRecord::kSize <= size; at += CRefereeRecord::kSize) {
            CRefereeRecord referee;
            CPersonRecord record;
            if (referee.NetToHost(body + at, size - at)) record.AssignReferee(referee);
        }
    } else if (MessageFamilyIndex(id, kMsgAvatarListBase) >= 0 ||
               MessageFamilyIndex(id, kMsgAvatarBase) >= 0) {
        CAvatarRecord avatar;
        avatar.Reset();
        avatar.NetToHost(body, size);
    } else if (id == kMsgSession && size >= 28) {
        uint32_t last = 0;
        SetSessionInfo({LoadBE32(body + 8), LoadBE32(body + 16), LoadBE32(body + 24)}, last);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InstallFuzzKeys();
    ResetProtocolState();
    uint32_t lastRecvSeq = 0;

    size_t at = 0;
    while (size - at >= kMessageHeaderSize) {
        CMessageHeader header;
        if (ReadMessageHeader(data + at, size - at, header) != EHeaderResult::kOk)
            break;  // a framing failure: the connection would be closed
        at += kMessageHeaderSize;
        if (!CheckMessageSeq(lastRecvSeq, header.m_nSeq))
            break;  // a sequence failure: the connection would be closed
        if (header.m_nLength == 0) continue;
        // The socket delivers at most what is left; VerifyMessageDigest sees the real count.
        size_t delivered = size - at < header.m_nLength ? size - at : header.m_nLength;
        if (VerifyMessageDigest(header.m_nMsgId, header.m_nLength, data + at, delivered,
                                lastRecvSeq) == 1)
            Dispatch(header.m_nMsgId, data + at, header.m_nLength - kTrailerSize);
        at += delivered;

        // The sending side over the same bytes: a frame we build must pass our own checks.
        size_t bodyLength = delivered > 600 ? 600 : delivered;
        CMessageHeader out;
        out.m_nMsgId = header.m_nMsgId;
        out.m_nLength = static_cast<uint32_t>(bodyLength + kTrailerSize);
        out.HostToNet();
        CNetPacket packet;
        packet.Build2(out, data + at - delivered, bodyLength / 2,
                      data + at - delivered + bodyLength / 2, bodyLength - bodyLength / 2);
        CMessageHeader back;
        if (ReadMessageHeader(packet.GetData(), packet.GetSize(), back) != EHeaderResult::kOk ||
            VerifyMessageDigest(back.m_nMsgId, back.m_nLength,
                                packet.GetData() + kMessageHeaderSize,
                                packet.GetSize() - kMessageHeaderSize, back.m_nSeq) != 1)
            __builtin_trap();
    }
    return 0;
}
