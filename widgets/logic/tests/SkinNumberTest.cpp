// The skin strings' decimal reader and the list icon count.
#include "SkinIds.h"
#include "SkinNumber.h"

#include <gtest/gtest.h>

#include <set>

// Checks how numbers held as text in a skin are read, and which values are accepted. Reading takes
// one optional sign and the digits after it, stops at the first other character and gives 0 if
// there was no digit; leading spaces are not skipped. Results beyond the 32-bit range stop at its
// ends, so 2147483648 becomes 2147483647.
TEST(SkinNumber, LeadingDecimalNumber) {
    const struct {
        const char* text;
        long value;
    } cases[] = {{"24", 24},
                 {"-3", -3},
                 {"+7", 7},
                 {"0", 0},
                 {"", 0},
                 {"abc", 0},
                 {" 12", 0},
                 {"12px", 12},
                 {"-", 0},
                 {"--5", 0},
                 {"16777215", 16777215},
                 {"2147483647", 2147483647L},
                 {"2147483648", 2147483647L},
                 {"-2147483648", -2147483647L - 1},
                 {"9999999999999999999", 2147483647L},
                 {"-99999999999999999", -2147483647L - 1}};
    for (const auto& c : cases) EXPECT_EQ(c.value, ParseSkinNumber(c.text)) << "'" << c.text << "'";
    EXPECT_EQ(0, ParseSkinNumber(static_cast<const char*>(nullptr)));
    EXPECT_EQ(42, ParseSkinNumber(std::string("42")));
}

// Negative counts become 0 and large ones kMaxListIcons.
TEST(SkinNumber, ListIconCountIsClamped) {
    EXPECT_EQ(0, ClampListIconCount(0));
    EXPECT_EQ(3, ClampListIconCount(3));
    EXPECT_EQ(0, ClampListIconCount(-5));
    EXPECT_EQ(kMaxListIcons, ClampListIconCount(kMaxListIcons));
    EXPECT_EQ(kMaxListIcons, ClampListIconCount(2147483647L));
}

TEST(SkinIds, NumberStringsAreDistinctAndSkipTheUnreadOnes) {
    // A set drops duplicates, so equal sizes prove that no id is listed twice.
    std::set<unsigned> ids(kSkinNumberStrings, kSkinNumberStrings + kSkinNumberStringCount);
    EXPECT_EQ(kSkinNumberStringCount, ids.size());
    for (unsigned unread : {117u, 122u, 123u, 147u, 149u, 150u, 151u, 152u})
        EXPECT_EQ(0u, ids.count(unread)) << unread;
    EXPECT_EQ(1u, ids.count(kSkinGripColour));
}
