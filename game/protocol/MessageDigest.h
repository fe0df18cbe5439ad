// The two body-digest kinds of the table protocol: session-signed and fixed-signed trailers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Md5Checksum.h"

// The trailer after every body: 16 digest bytes and a closing 0.
constexpr size_t kTrailerSize = 17;

// MD5 over {body, word1, word2, word3}, each word 4 bytes big-endian. Both digest kinds and the
// receive-side check are this with different words.
void BodyDigest(const uint8_t* body, size_t length, uint32_t word1, uint32_t word2, uint32_t word3,
                uint8_t out[kMd5DigestSize]);

// Session-signed trailer: MD5 over {body, sequence, shared constant, g_nSessionValue}.
// sequence is the 4 bytes exactly as they stand in the already converted (network-order) header.
void SignMessage(uint8_t out[kTrailerSize], const uint8_t sequence[4], size_t length,
                 const uint8_t* data);

// Fixed-signed trailer: MD5 over {body, opening constant, shared constant, closing constant};
// depends on no session state, for the messages that may go out before the first 3010.
void SignMessageFixed(uint8_t out[kTrailerSize], size_t length, const uint8_t* data);
