// The head-icon libraries' base-name check, folder, file names, counts and icon names.
#include "HeadIconLibraries.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct SBaseNameCase {
    // A std::string and not a char pointer, so that a row can hold a null byte inside the name:
    // the five-byte row is built with its length and reaches the check whole.
    std::string name;
    bool plain;
};

// Dots are refused only when the name is nothing else: "head.v2" passes, "..." does not.
TEST(HeadIconLibrariesTest, OnlyAPlainFileNameIsABaseName) {
    const SBaseNameCase cases[] = {
        {"head", true},        {"head.v2", true},
        {"my head", true},     {"\xCD\xB7\xCF\xF1", true},  // 头像 in GBK
        {"", false},           {".", false},
        {"..", false},         {"...", false},
        {"..\\head", false},   {"..\\..\\windows\\system32\\x", false},
        {"room\\head", false}, {"../head", false},
        {"/head", false},      {"c:head", false},
        {"C:\\head", false},   {"\\\\server\\share\\head", false},
        {"head*", false},      {"head?", false},
        {"he\"ad", false},     {"<head>", false},
        {"head|x", false},     {"head\t", false},
        {"head\x7F", false},   {std::string("he\0ad", 5), false},
        {"\x81\x5C", false},  // a GBK trail byte that reads as '\\' elsewhere
    };
    // The quotes keep the empty name visible in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainHeadBaseName(c.name), c.plain) << '"' << c.name << '"';
}

TEST(HeadIconLibrariesTest, TheLobbysFolderElseTheProgramsOwn) {
    EXPECT_EQ(HeadIconRootFolder("D:\\lobby", "C:\\game"), "D:\\lobby");
    // An empty first folder counts as not set, so the second is taken.
    EXPECT_EQ(HeadIconRootFolder("", "C:\\game"), "C:\\game");
    EXPECT_EQ(HeadIconRootFolder("", ""), "");
}

TEST(HeadIconLibrariesTest, TheFileOfALetterLiesInTheRoomFolder) {
    EXPECT_EQ(HeadIconLibraryPath("D:\\lobby", "head", 'a'), "D:\\lobby\\room\\heada.dll");
    EXPECT_EQ(HeadIconLibraryPath("D:\\lobby", "head", 'j'), "D:\\lobby\\room\\headj.dll");
    // A relative folder stays relative here; the library opener makes the full path later.
    EXPECT_EQ(HeadIconLibraryPath("rel", "x", 'c'), "rel\\room\\xc.dll");
}

TEST(HeadIconLibrariesTest, CountsAreClampedToZeroToOneThousand) {
    const struct {
        // Where long is wider than int, the clamp must come before the narrowing: LONG_MAX cut to
        // int first would typically be -1 and give 0, not 1000.
        long value;
        int count;
    } cases[] = {{LONG_MIN, 0}, {-1, 0},      {0, 0},       {1, 1},          {12, 12},
                 {999, 999},    {1000, 1000}, {1001, 1000}, {INT_MAX, 1000}, {LONG_MAX, 1000}};
    for (const auto& c : cases) EXPECT_EQ(ClampHeadIconCount(c.value), c.count) << c.value;
}

TEST(HeadIconLibrariesTest, IconsAreNamedByTheirNumberAcrossLibraries) {
    EXPECT_EQ(HeadIconName(0), "IDI_0");
    EXPECT_EQ(HeadIconName(12), "IDI_12");
    // The highest number the walk can reach: ten letters of at most 1000 icons, numbered from 0.
    EXPECT_EQ(HeadIconName(9999), "IDI_9999");
}

}  // namespace
