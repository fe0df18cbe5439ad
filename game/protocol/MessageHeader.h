// CMessageHeader: the 32-byte header of a table message, converted in place between host and
// network order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Md5Checksum.h"

class CNetPacket;

constexpr size_t kMessageHeaderSize = 32;

// Largest length field (body + trailer) a received frame may carry. Lists keep the length as a
// signed 16-bit value (127 person records of 256 bytes fit), and no other body comes near it.
constexpr uint32_t kMaxFrameLength = 32767;

// Wire layout: 0 id, 2 unused, 4 length (body + 17, or 0 for a header-only frame), 8 sequence
// number, 12 header digest, 28 unused. A header holds host-order values until HostToNet and
// network-order bytes afterwards; a received header holds network order until NetToHost.
struct CMessageHeader {
    uint16_t m_nMsgId = 0;
    uint16_t m_nUnused = 0;  // not read by either side
    uint32_t m_nLength = 0;
    uint32_t m_nSeq = 0;
    uint8_t m_digest[kMd5DigestSize] = {};
    uint8_t m_unused[4] = {};  // not read by either side

    // Sending: id and length to network order, a new sequence number (NextMessageSeq) in
    // network order, and the header digest: MD5 over {id, length, sequence, header tag}.
    void HostToNet();
    // Receiving: id, length and sequence number to host order. The digest is not checked.
    void NetToHost();
    // The keep-alive and other empty-bodied messages: HostToNet, then a session-signed trailer
    // over the empty body.
    void BuildEmptyPacket(CNetPacket& packet);

    // Host-order accessors for a header that has been converted to network order.
    uint32_t GetNetSeq() const;
};

static_assert(sizeof(CMessageHeader) == kMessageHeaderSize, "the header is 32 bytes on the wire");
static_assert(offsetof(CMessageHeader, m_nLength) == 4 && offsetof(CMessageHeader, m_nSeq) == 8 &&
                  offsetof(CMessageHeader, m_digest) == 12 &&
                  offsetof(CMessageHeader, m_unused) == 28,
              "header fields at their wire offsets");
