// Byte cuts of GBK text stop at character boundaries.
#include "GbkText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// "拱猪" is 0xB9 0xB0 0xD6 0xED in GBK; written as bytes so the test means the same in every tree.
const std::string kGongZhu = "\xB9\xB0\xD6\xED";

struct SCutCase {
    std::string text;
    size_t maxBytes;
    size_t expected;
};

TEST(GbkText, PrefixLengthNeverSplitsACharacter) {
    const SCutCase cases[] = {
        {"", 5, 0},
        {"abc", 0, 0},
        {"abc", 2, 2},
        {kGongZhu, 1, 0},  // half of the first character is not taken
        {kGongZhu, 2, 2},
        {kGongZhu, 3, 2},
        {kGongZhu, 4, 4},
        {"a" + kGongZhu, 2, 1},  // the lead byte after "a" stays out
        {"a" + kGongZhu, 3, 3},
        {kGongZhu + "b", 100, 5},
        {"\x81\x40", 1, 0},  // lowest trail byte
        {"\xFE\xFE", 2, 2},
        {"\x81\x7F", 1, 1},          // 0x7F is no trail byte: two one-byte characters
        {"\x81", 1, 1},              // a lead byte at the end stands alone
        {"\x80\x41", 1, 1},          // 0x80 is no lead byte
        {"\xB9\x30\xB9\xB0", 3, 2},  // 0x30 is no trail byte, so 0xB9 0x30 are two characters
    };
    for (const SCutCase& c : cases) {
        EXPECT_EQ(GbkPrefixLength(c.text, c.maxBytes), c.expected)
            << "text of " << c.text.size() << " bytes, limit " << c.maxBytes;
        EXPECT_EQ(GbkTruncate(c.text, c.maxBytes), c.text.substr(0, c.expected));
    }
}

TEST(GbkText, CharLengthReadsLeadAndTrailBytes) {
    EXPECT_EQ(GbkCharLength(""), 0u);
    EXPECT_EQ(GbkCharLength("a"), 1u);
    EXPECT_EQ(GbkCharLength(kGongZhu), 2u);
    EXPECT_EQ(GbkCharLength("\xB9"), 1u);
}

TEST(GbkText, CopyIntoFixedBufferIsTerminatedAndCutAtABoundary) {
    char buffer[4];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(GbkCopy(buffer, sizeof buffer, kGongZhu), 2u);  // 3 bytes of room: one character
    EXPECT_EQ(std::string(buffer), kGongZhu.substr(0, 2));

    EXPECT_EQ(GbkCopy(buffer, sizeof buffer, "ab"), 2u);
    EXPECT_STREQ(buffer, "ab");

    EXPECT_EQ(GbkCopy(buffer, 1, "ab"), 0u);
    EXPECT_STREQ(buffer, "");

    EXPECT_EQ(GbkCopy(buffer, 0, "ab"), 0u);  // no room at all: nothing written
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(GbkCopy(nullptr, 8, "ab"), 0u);
}

}  // namespace
