// MD5 against the RFC 1321 test suite, and incremental updates against one-shot digests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Md5Checksum.h"
#include "ProtocolTestSupport.h"

// Checks the MD5 code in three ways: published digests through the one-shot CalcMD5, the same
// input fed to CMD5Checksum in pieces, and a long input of a million bytes. Incremental use is a
// run of Update calls closed by one Final, which writes the 16 bytes. Digests are compared as hex
// text, so a failure shows readable values.
TEST(Md5Test, MatchesTheRfc1321TestSuite) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        uint8_t out[kMd5DigestSize];
        EXPECT_EQ(CalcMD5(c.input, std::string(c.input).size(), out), 1);
        EXPECT_EQ(ToHex(out, sizeof out), c.digest) << '"' << c.input << '"';
    }
}

// Lengths around the padding boundaries (55, 56, 63, 64 bytes) and pieces that straddle blocks.
TEST(Md5Test, AnySplitOfTheInputGivesTheOneShotDigest) {
    std::vector<uint8_t> data(300);
    // The bytes repeat only after 256 steps, so within a 64-byte block no two are equal and
    // misplaced bytes change the digest.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
    // With 55 bytes the 0x80 mark and the 8-byte length just fill one block (55 + 1 + 8 = 64); 56
    // bytes need a second one. Length 0 runs Final without any Update.
    for (size_t length : {0, 1, 55, 56, 57, 63, 64, 65, 127, 128, 129, 300}) {
        uint8_t whole[kMd5DigestSize];
        CalcMD5(data.data(), length, whole);
        for (size_t piece : {1, 3, 17, 64, 100}) {
            CMD5Checksum md5;
            for (size_t at = 0; at < length; at += piece)
                md5.Update(data.data() + at, std::min(piece, length - at));
            uint8_t split[kMd5DigestSize];
            md5.Final(split);
            EXPECT_EQ(ToHex(split, 16), ToHex(whole, 16))
                << "length " << length << " piece " << piece;
        }
    }
}

TEST(Md5Test, MillionRepetitionsOfA) {
    CMD5Checksum md5;
    std::string chunk(1000, 'a');
    // 1000 is 15 * 64 + 40, so most updates start inside a partly filled block.
    for (int i = 0; i < 1000; ++i) md5.Update(chunk.data(), chunk.size());
    uint8_t out[kMd5DigestSize];
    md5.Final(out);
    EXPECT_EQ(ToHex(out, 16), "7707d6ae4e027c70eea2a935c2296f21");
}
