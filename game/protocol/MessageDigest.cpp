// Body digests: the trailer of every outgoing frame, and the value an incoming one is checked
// against.
#include "MessageDigest.h"

#include "ByteOrder.h"
#include "IntegrityKeys.h"
#include "ProtocolState.h"

// Hashes a body followed by three words, and builds the two trailer kinds from that. They differ
// only in the words: one uses the frame's sequence number and the session value, the other uses
// installed constants alone.
void BodyDigest(const uint8_t* body, size_t length, uint32_t word1, uint32_t word2, uint32_t word3,
                uint8_t out[kMd5DigestSize]) {
    uint8_t words[12];
    StoreBE32(words, word1);
    StoreBE32(words + 4, word2);
    StoreBE32(words + 8, word3);
    CMD5Checksum md5;
    md5.Update(body, length);
    md5.Update(words, sizeof words);
    md5.Final(out);
}

void SignMessage(uint8_t out[kTrailerSize], const uint8_t sequence[4], size_t length,
                 const uint8_t* data) {
    // The sequence is read big-endian and stored big-endian again, so the digest covers the same
    // four bytes the header carries.
    BodyDigest(data, length, LoadBE32(sequence), GetIntegrityKeys().m_nSharedConstant,
               g_nSessionValue, out);
    out[kMd5DigestSize] = 0;
}

void SignMessageFixed(uint8_t out[kTrailerSize], size_t length, const uint8_t* data) {
    const CIntegrityKeys& keys = GetIntegrityKeys();
    BodyDigest(data, length, keys.m_nOpeningConstant, keys.m_nSharedConstant,
               keys.m_nClosingConstant, out);
    out[kMd5DigestSize] = 0;
}
