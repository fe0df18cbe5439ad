// MD5 as published in RFC 1321, written for speed: unrolled rounds over whole 64-byte blocks.
#include "Md5Checksum.h"

#include <cstring>

namespace {

// Computes a 16-byte digest of bytes that may arrive in pieces. Update counts the bytes, completes
// a partly filled block first, runs whole blocks straight from the caller's memory and keeps the
// rest, at most 63 bytes, in m_buffer. Transform mixes blocks into the four state words, which
// carry the result from block to block. Final adds the padding and the bit count, runs the last
// one or two blocks and writes the state out, so it must follow the last Update.
inline uint32_t LoadLE32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void StoreLE32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// n must be 1 to 31, since a shift by 32 is undefined; the rounds use 4 to 23.
inline uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The four auxiliary functions in the forms that compile to the fewest operations.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); }
// Each bit of z selects: 1 takes the bit of x, 0 the bit of y.
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return y ^ (z & (x ^ y)); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

// Changes only a. The calls pass the four variables in rotated roles, so four steps in a row renew
// each of them once.
template <uint32_t (*Fn)(uint32_t, uint32_t, uint32_t)>
inline void Step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, uint32_t t, int s) {
    a = b + Rotl(a + Fn(b, c, d) + x + t, s);
}

}  // namespace

CMD5Checksum::CMD5Checksum()
    : m_state{0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u}, m_nByteCount(0), m_buffer{} {}

void CMD5Checksum::Transform(const uint8_t* blocks, size_t blockCount) {
    uint32_t a0 = m_state[0], b0 = m_state[1], c0 = m_state[2], d0 = m_state[3];
    for (; blockCount > 0; --blockCount, blocks += 64) {
        uint32_t x[16];
        // Loading byte by byte gives the same words on any host byte order and lets blocks point
        // to unaligned memory.
        for (int i = 0; i < 16; ++i) x[i] = LoadLE32(blocks + 4 * i);
        uint32_t a = a0, b = b0, c = c0, d = d0;

        // Round one takes the words in order, 0 to 15.
        Step<F>(a, b, c, d, x[0], 0xd76aa478, 7);
        Step<F>(d, a, b, c, x[1], 0xe8c7b756, 12);
        Step<F>(c, d, a, b, x[2], 0x242070db, 17);
        Step<F>(b, c, d, a, x[3], 0xc1bdceee, 22);
        Step<F>(a, b, c, d, x[4], 0xf57c0faf, 7);
        Step<F>(d, a, b, c, x[5], 0x4787c62a, 12);
        Step<F>(c, d, a, b, x[6], 0xa8304613, 17);
        Step<F>(b, c, d, a, x[7], 0xfd469501, 22);
        Step<F>(a, b, c, d, x[8], 0x698098d8, 7);
        Step<F>(d, a, b, c, x[9], 0x8b44f7af, 12);
        Step<F>(c, d, a, b, x[10], 0xffff5bb1, 17);
        Step<F>(b, c, d, a, x[11], 0x895cd7be, 22);
        Step<F>(a, b, c, d, x[12], 0x6b901122, 7);
        Step<F>(d, a, b, c, x[13], 0xfd987193, 12);
        Step<F>(c, d, a, b, x[14], 0xa679438e, 17);
        Step<F>(b, c, d, a, x[15], 0x49b40821, 22);

        // Round two moves on by 5 words modulo 16, starting at 1: 1, 6, 11, 0.
        Step<G>(a, b, c, d, x[1], 0xf61e2562, 5);
        Step<G>(d, a, b, c, x[6], 0xc040b340, 9);
        Step<G>(c, d, a, b, x[11], 0x265e5a51, 14);
        Step<G>(b, c, d, a, x[0], 0xe9b6c7aa, 20);
        Step<G>(a, b, c, d, x[5], 0xd62f105d, 5);
        Step<G>(d, a, b, c, x[10], 0x02441453, 9);
        Step<G>(c, d, a, b, x[15], 0xd8a1e681, 14);
        Step<G>(b, c, d, a, x[4], 0xe7d3fbc8, 20);
        Step<G>(a, b, c, d, x[9], 0x21e1cde6, 5);
        Step<G>(d, a, b, c, x[14], 0xc33707d6, 9);
        Step<G>(c, d, a, b, x[3], 0xf4d50d87, 14);
        Step<G>(b, c, d, a, x[8], 0x455a14ed, 20);
        Step<G>(a, b, c, d, x[13], 0xa9e3e905, 5);
        Step<G>(d, a, b, c, x[2], 0xfcefa3f8, 9);
        Step<G>(c, d, a, b, x[7], 0x676f02d9, 14);
        Step<G>(b, c, d, a, x[12], 0x8d2a4c8a, 20);

        // Round three moves on by 3, starting at 5: 5, 8, 11, 14.
        Step<H>(a, b, c, d, x[5], 0xfffa3942, 4);
        Step<H>(d, a, b, c, x[8], 0x8771f681, 11);
        Step<H>(c, d, a, b, x[11], 0x6d9d6122, 16);
        Step<H>(b, c, d, a, x[14], 0xfde5380c, 23);
        Step<H>(a, b, c, d, x[1], 0xa4beea44, 4);
        Step<H>(d, a, b, c, x[4], 0x4bdecfa9, 11);
        Step<H>(c, d, a, b, x[7], 0xf6bb4b60, 16);
        Step<H>(b, c, d, a, x[10], 0xbebfbc70, 23);
        Step<H>(a, b, c, d, x[13], 0x289b7ec6, 4);
        Step<H>(d, a, b, c, x[0], 0xeaa127fa, 11);
        Step<H>(c, d, a, b, x[3], 0xd4ef3085, 16);
        Step<H>(b, c, d, a, x[6], 0x04881d05, 23);
        Step<H>(a, b, c, d, x[9], 0xd9d4d039, 4);
        Step<H>(d, a, b, c, x[12], 0xe6db99e5, 11);
        Step<H>(c, d, a, b, x[15], 0x1fa27cf8, 16);
        Step<H>(b, c, d, a, x[2], 0xc4ac5665, 23);

        // Round four moves on by 7, starting at 0: 0, 7, 14, 5.
        Step<I>(a, b, c, d, x[0], 0xf4292244, 6);
        Step<I>(d, a, b, c, x[7], 0x432aff97, 10);
        Step<I>(c, d, a, b, x[14], 0xab9423a7, 15);
        Step<I>(b, c, d, a, x[5], 0xfc93a039, 21);
        Step<I>(a, b, c, d, x[12], 0x655b59c3, 6);
        Step<I>(d, a, b, c, x[3], 0x8f0ccc92, 10);
        Step<I>(c, d, a, b, x[10], 0xffeff47d, 15);
        Step<I>(b, c, d, a, x[1], 0x85845dd1, 21);
        Step<I>(a, b, c, d, x[8], 0x6fa87e4f, 6);
        Step<I>(d, a, b, c, x[15], 0xfe2ce6e0, 10);
        Step<I>(c, d, a, b, x[6], 0xa3014314, 15);
        Step<I>(b, c, d, a, x[13], 0x4e0811a1, 21);
        Step<I>(a, b, c, d, x[4], 0xf7537e82, 6);
        Step<I>(d, a, b, c, x[11], 0xbd3af235, 10);
        Step<I>(c, d, a, b, x[2], 0x2ad7d2bb, 15);
        Step<I>(b, c, d, a, x[9], 0xeb86d391, 21);

        // The block's result is added to the values it started from, and the sums are the start of
        // the next block.
        a0 += a;
        b0 += b;
        c0 += c;
        d0 += d;
    }
    m_state[0] = a0;
    m_state[1] = b0;
    m_state[2] = c0;
    m_state[3] = d0;
}

void CMD5Checksum::Update(const void* data, size_t length) {
    // An empty range may come with a null pointer, which must not reach memcpy.
    if (length == 0) return;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    // Taken before the count grows: it is the number of bytes already waiting in m_buffer.
    size_t used = static_cast<size_t>(m_nByteCount % 64);
    m_nByteCount += length;

    if (used > 0) {
        size_t take = 64 - used;
        // Too short to fill the block, so the bytes just wait. With 60 bytes waiting and 10 new
        // ones, take is 4: the block is completed and run, and 6 bytes remain.
        if (length < take) {
            std::memcpy(m_buffer + used, in, length);
            return;
        }
        std::memcpy(m_buffer + used, in, take);
        Transform(m_buffer, 1);
        in += take;
        length -= take;
    }
    size_t whole = length / 64;
    if (whole > 0) {
        Transform(in, whole);
        in += whole * 64;
        length -= whole * 64;
    }
    // m_buffer holds nothing pending at this point, so the rest goes to its start.
    if (length > 0) std::memcpy(m_buffer, in, length);
}

void CMD5Checksum::Final(uint8_t out[kMd5DigestSize]) {
    // Fixed before padding, because the count covers the message bytes alone.
    uint64_t bitCount = m_nByteCount * 8;
    size_t used = static_cast<size_t>(m_nByteCount % 64);

    // Padding: one 0x80 byte, zeros up to 56 bytes into a block, then the 64-bit bit count.
    m_buffer[used++] = 0x80;
    // The last 8 bytes of a block belong to the bit count. A 55-byte message has used at 56 here
    // and fits in one block; with 56 bytes used is 57, so this block is zero-filled and run, and
    // the count goes into a second one.
    if (used > 56) {
        std::memset(m_buffer + used, 0, 64 - used);
        Transform(m_buffer, 1);
        used = 0;
    }
    std::memset(m_buffer + used, 0, 56 - used);
    StoreLE32(m_buffer + 56, static_cast<uint32_t>(bitCount));
    StoreLE32(m_buffer + 60, static_cast<uint32_t>(bitCount >> 32));
    Transform(m_buffer, 1);

    for (int i = 0; i < 4; ++i) StoreLE32(out + 4 * i, m_state[i]);
}

int CalcMD5(const void* data, size_t length, uint8_t out[kMd5DigestSize]) {
    CMD5Checksum md5;
    md5.Update(data, length);
    md5.Final(out);
    return 1;
}
