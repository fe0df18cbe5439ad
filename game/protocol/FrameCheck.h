// Receive-side checks of a table frame: header length, sequence rule and body digest.
#pragma once

#include <cstddef>
#include <cstdint>

#include "MessageHeader.h"

enum class EHeaderResult {
    kOk,         // header converted; length 0 (complete frame) or 17..kMaxFrameLength
    kTooShort,   // fewer than 32 bytes delivered
    kBadLength,  // length 1..16 (shorter than the trailer) or above kMaxFrameLength
};

// The header step: copies the 32 bytes, converts them (CMessageHeader::NetToHost) and checks the
// length field. A kBadLength frame cannot be read further: the receive loop treats it as a framing
// failure (close and reconnect, as for a rejected digest) and never requests its body.
EHeaderResult ReadMessageHeader(const uint8_t* data, size_t size, CMessageHeader& header);

// The sequence rule: 0 is neither checked nor stored; a number greater than lastRecvSeq (unsigned)
// becomes the new lastRecvSeq; equal or smaller is a failure (returns false; no wrap-around).
bool CheckMessageSeq(uint32_t& lastRecvSeq, uint32_t seq);

// Ids whose bodies pass without a digest check (the server does not sign them).
bool IsDigestExempt(uint16_t id);

// The body step: 1 when the body of a received frame is accepted, 0 when not. data holds the
// length bytes after the header (body and trailer); dataSize is what was actually delivered.
// Exempt ids pass; every other id is recomputed as MD5 over {body, lastRecvSeq, shared constant,
// g_nSessionValue} and compared with the first 16 trailer bytes (the 17th is not examined).
// The sequence number that enters the check is lastRecvSeq, not the frame's own number.
int VerifyMessageDigest(uint16_t id, uint32_t length, const uint8_t* data, size_t dataSize,
                        uint32_t lastRecvSeq);
