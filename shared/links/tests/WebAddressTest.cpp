// The web address rule: schemes, length limit, refused characters.
#include "WebAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each row pairs an address with the verdict expected of IsWebAddress. The rows cover letter case
// in the scheme, a scheme with nothing behind it, near misses of the two schemes, and refused
// characters at different positions.
TEST(WebAddressTest, OnlyWholeHttpAndHttpsAddressesWithoutSeparatorsPass) {
    const struct {
        const char* address;
        bool accepted;
    } cases[] = {
        {"http://example.test/", true},
        {"https://example.test/path?q=1&r=2#top", true},
        {"HTTPS://EXAMPLE.TEST", true},
        {"hTtP://x", true},
        {"http://", false},  // nothing after the scheme
        {"https://", false},
        {"http:/x", false},
        {"http//x", false},
        {"ftp://example.test", false},
        {"file:///c:/windows", false},
        {"javascript:alert(1)", false},
        {"calc.exe", false},
        {" http://example.test", false},
        {"http://example.test/a b", false},
        {"http://example.test/\ta", false},
        {"http://example.test/\r\nHost: x", false},
        {"http://x\" -new", false},
        {"http://x'y", false},
        {"http://x<script>", false},
        {"http://x`y`", false},
        {"http://x\x7F", false},
        {"http://\xD6\xD0\xCE\xC4", true},  // bytes above 0x7F are kept as they are
        {"", false},
    };
    // The address is streamed into the message, so that a failure names its row.
    for (const auto& c : cases) EXPECT_EQ(c.accepted, IsWebAddress(c.address)) << c.address;
    EXPECT_FALSE(IsWebAddress(nullptr));
}

TEST(WebAddressTest, AddressesUpToTheLimitPassAndOneByteMoreDoesNot) {
    const std::string prefix = "http://example.test/";
    // The prefix has 20 characters, so 1004 letters fill the address to exactly 1024 bytes.
    const std::string atLimit = prefix + std::string(kMaxWebAddressLength - prefix.size(), 'a');
    ASSERT_EQ(kMaxWebAddressLength, atLimit.size());
    EXPECT_TRUE(IsWebAddress(atLimit.c_str()));
    // At index 1024 the check still finds a character instead of the terminating zero and refuses
    // the address.
    EXPECT_FALSE(IsWebAddress((atLimit + "a").c_str()));
    // The verdict is the same however long the tail is, because the scan stops at the limit.
    EXPECT_FALSE(IsWebAddress((atLimit + std::string(100000, 'a')).c_str()));
}

}  // namespace
