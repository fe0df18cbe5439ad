// The server's avatar file names: only a plain file name of the avatar folder is accepted.
#include <gtest/gtest.h>

#include <string>

#include "AvatarItems.h"

// Runs a table of names through IsPlainFileName with a limit of 71 and compares the answers with
// the expected ones, then tries a null pointer and both sides of the limit.
TEST(AvatarFileNameTest, AvatarFileNamesThatWindowsWouldReadAsAnotherFileOrADeviceAreRefused) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"a.gif", true},     {"con1.gif", true},    {"comx.gif", true}, {"com0.gif", true},
        {"lpt10.gif", true}, {"console.gif", true}, {"a.b.gif", true},  {"nu.gif", true},
        {"CON", false},      {"con", false},        {"Nul.gif", false}, {"prn.tar.gz", false},
        {"aux.", false},     {"nul .gif", false},   {"COM1", false},    {"com9.gif", false},
        {"LpT1.gif", false}, {"lpt9", false},       {"a.gif.", false},  {"a.gif ", false},
        {".", false},        {" ", false},          {"a..gif", false},  {"a\\b.gif", false},
        {"a/b.gif", false},  {"c:a.gif", false},    {"", false},
    };
    // The name is printed on a mismatch, since the loop reports the same line for the whole table.
    for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name, 71), c.plain) << c.name;
    EXPECT_FALSE(IsPlainFileName(nullptr, 71));
    EXPECT_TRUE(IsPlainFileName(std::string(71, 'x').c_str(), 71));
    // The limit counts characters without the terminating zero, so 71 pass and 72 fail.
    EXPECT_FALSE(IsPlainFileName(std::string(72, 'x').c_str(), 71)) << "longer than the field";
}
