// Frame assembly: every sender's last step before the socket control.
#include "NetPacket.h"

#include <cstring>

#include "ByteOrder.h"
#include "MessageDigest.h"
#include "TarvekAssert.h"

// Lays out one frame in m_buffer: header, body from up to two parts, then the trailer. The Build
// functions differ only in the parts and the digest kind they pass. The header must already be in
// network order, with its length set to body plus trailer, because it is copied as it stands.
void CNetPacket::Assemble(const CMessageHeader& header, const uint8_t* part1, size_t length1,
                          const uint8_t* part2, size_t length2, EDigestKind kind) {
    const size_t bodyLength = length1 + length2;
    TARVEK_ASSERT(SwapNetHost32(header.m_nLength) == bodyLength + kTrailerSize &&
                  "the header's length field covers body and trailer");

    // Also clears what an earlier build left. A 10-byte body gives 32 + 10 + 17 + 1 = 60 bytes,
    // the last one a zero after the trailer.
    m_buffer.assign(kMessageHeaderSize + bodyLength + kTrailerSize + 1, 0);
    uint8_t* out = m_buffer.data();
    std::memcpy(out, &header, kMessageHeaderSize);
    uint8_t* body = out + kMessageHeaderSize;
    // The length tests keep the null pointers of absent parts away from memcpy.
    if (length1 > 0) std::memcpy(body, part1, length1);
    if (length2 > 0) std::memcpy(body + length1, part2, length2);

    uint8_t* trailer = body + bodyLength;
    // Signing comes after both copies, since it reads the joined body and the sequence bytes from
    // the buffer.
    if (kind == EDigestKind::kSession)
        SignMessage(trailer, out + offsetof(CMessageHeader, m_nSeq), bodyLength, body);
    else
        SignMessageFixed(trailer, bodyLength, body);
}

void CNetPacket::BuildEmpty(const CMessageHeader& header) {
    Assemble(header, nullptr, 0, nullptr, 0, EDigestKind::kSession);
}

void CNetPacket::Build(const CMessageHeader& header, const uint8_t* body, size_t bodyLength) {
    Assemble(header, body, bodyLength, nullptr, 0, EDigestKind::kSession);
}

void CNetPacket::BuildFixed(const CMessageHeader& header, const uint8_t* body, size_t bodyLength) {
    Assemble(header, body, bodyLength, nullptr, 0, EDigestKind::kFixed);
}

void CNetPacket::Build2(const CMessageHeader& header, const uint8_t* part1, size_t length1,
                        const uint8_t* part2, size_t length2) {
    Assemble(header, part1, length1, part2, length2, EDigestKind::kSession);
}

void CNetPacket::Build2Fixed(const CMessageHeader& header, const uint8_t* part1, size_t length1,
                             const uint8_t* part2, size_t length2) {
    Assemble(header, part1, length1, part2, length2, EDigestKind::kFixed);
}
