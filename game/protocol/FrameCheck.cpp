// Receive-side frame checks, in the order the receive loop applies them.
#include "FrameCheck.h"

#include <cstring>

#include "IntegrityKeys.h"
#include "MessageDigest.h"
#include "MessageIds.h"
#include "ProtocolState.h"

EHeaderResult ReadMessageHeader(const uint8_t* data, size_t size, CMessageHeader& header) {
    if (data == nullptr || size < kMessageHeaderSize) return EHeaderResult::kTooShort;
    std::memcpy(&header, data, kMessageHeaderSize);
    header.NetToHost();
    // Rule: a length field of 1 to 16 cannot hold the 17-byte trailer, and one above
    // kMaxFrameLength is no message of this protocol; neither is read further.
    if (header.m_nLength != 0 &&
        (header.m_nLength < kTrailerSize || header.m_nLength > kMaxFrameLength))
        return EHeaderResult::kBadLength;
    return EHeaderResult::kOk;
}

bool CheckMessageSeq(uint32_t& lastRecvSeq, uint32_t seq) {
    if (seq == 0) return true;
    if (seq > lastRecvSeq) {
        lastRecvSeq = seq;
        return true;
    }
    return false;
}

bool IsDigestExempt(uint16_t id) {
    switch (id) {
        case kMsgPersonState:
        case kMsgStartStatus:
        case kMsgLoginRefused:
        case kMsgChatOnStart:
        case kMsgSession:
        case kMsgKeepAlive:
        case kMsgPersonOffline:
        case kMsgWatcherLeave:
        case kMsgExitRefused:
        case kMsgRefereeList:
        case kMsgRefereeEnter:
        case kMsgSystemChat:
        case kMsgRefereeLeave:
            return true;
        default:
            return MessageFamilyIndex(id, kMsgPersonListBase) >= 0 ||
                   MessageFamilyIndex(id, kMsgPersonEnterBase) >= 0 ||
                   MessageFamilyIndex(id, kMsgAvatarListBase) >= 0 ||
                   MessageFamilyIndex(id, kMsgAvatarBase) >= 0;
    }
}

int VerifyMessageDigest(uint16_t id, uint32_t length, const uint8_t* data, size_t dataSize,
                        uint32_t lastRecvSeq) {
    // Rule: a length that cannot hold the trailer, or data shorter than the length field, is
    // rejected whatever the id: nothing past the delivered bytes is read.
    if (length < kTrailerSize || length > kMaxFrameLength || data == nullptr || dataSize < length)
        return 0;
    if (IsDigestExempt(id)) return 1;

    const size_t bodyLength = length - kTrailerSize;
    uint8_t expected[kMd5DigestSize];
    BodyDigest(data, bodyLength, lastRecvSeq, GetIntegrityKeys().m_nSharedConstant, g_nSessionValue,
               expected);
    return std::memcmp(expected, data + bodyLength, kMd5DigestSize) == 0 ? 1 : 0;
}
