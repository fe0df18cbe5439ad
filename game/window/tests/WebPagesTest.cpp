// The advertisement address, and the shop and help addresses the browser program is given.
#include "WebPages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Checks how page addresses are built and which ones are refused, from the text functions up to
// the launch of the browser program. The advertisement address gets its numbers appended as a
// query, while a shop or help address must pass a check and is then wrapped in quotes as one
// parameter. Refusal is an empty optional, which OpenWebPage turns into false without calling the
// launcher. A recording launcher stands in for the real one, so no browser starts.
TEST(WebPages, AdvertAddressCarriesTheTypesAndTheRoom) {
    EXPECT_EQ(AdvertPageAddress("http://ad.example/game", 4, 2, 117),
              "http://ad.example/game?type=4&subtype=2&roomid=117");
    EXPECT_EQ(AdvertPageAddress("http://a/", -1, 0, 2147483647),
              "http://a/?type=-1&subtype=0&roomid=2147483647");
}

// The limit applies to the finished address, suffix included. An address that fills it exactly is
// accepted, and one more character gives nothing rather than a shortened address.
TEST(WebPages, AdvertAddressIsNothingWhenMissingEmptyOrTooLong) {
    EXPECT_EQ(AdvertPageAddress(nullptr, 1, 2, 3), std::nullopt);
    EXPECT_EQ(AdvertPageAddress("", 1, 2, 3), std::nullopt);
    const std::string suffix = "?type=1&subtype=2&roomid=3";
    const std::string fits(kMaxWebAddressLength - suffix.size(), 'a');
    EXPECT_EQ(AdvertPageAddress(fits.c_str(), 1, 2, 3), fits + suffix);
    const std::string tooLong = fits + "a";
    EXPECT_EQ(AdvertPageAddress(tooLong.c_str(), 1, 2, 3), std::nullopt);
}

// The scheme matches in either case and the text is passed on unchanged. Bytes above 0x7F are
// accepted, but 0x7F itself, spaces, tabs, quotes, angle brackets and backquotes are refused,
// since the parameter ends up inside a quoted command line.
TEST(WebPages, OnlyAPlainWebAddressBecomesTheQuotedParameter) {
    const struct {
        const char* address;
        const char* parameter;  // null: no browser
    } cases[] = {
        {"http://shop.example/", "\"http://shop.example/\""},
        {"HTTPS://Help.Example/a?b=1&c=2", "\"HTTPS://Help.Example/a?b=1&c=2\""},
        {"http://example/\xC9\xCC\xB3\xC7", "\"http://example/\xC9\xCC\xB3\xC7\""},  // GBK
        {nullptr, nullptr},
        {"", nullptr},
        {"http://", nullptr},
        {"ftp://example/", nullptr},
        {"file:///c:/windows/system32/calc.exe", nullptr},
        {"c:\\windows\\notepad.exe", nullptr},
        {" http://example/", nullptr},
        {"http://example/\" -nohome", nullptr},
        {"http://example/ -k", nullptr},
        {"http://example/\tx", nullptr},
        {"http://example/\x7F", nullptr},
        {"javascript:alert(1)", nullptr},
        {"http://example/'x'", nullptr},
        {"http://example/<b>", nullptr},
        {"http://example/`calc`", nullptr},
    };
    for (const auto& c : cases) {
        const auto parameter = WebPageParameter(c.address);
        // A null char pointer must not be streamed into a failure message.
        const char* what = c.address ? c.address : "(null)";
        if (c.parameter == nullptr)
            EXPECT_EQ(parameter, std::nullopt) << what;
        else
            EXPECT_EQ(parameter, std::string(c.parameter)) << what;
    }
    const std::string longest = "http://" + std::string(kMaxWebAddressLength - 7, 'a');
    EXPECT_EQ(WebPageParameter(longest.c_str()), "\"" + longest + "\"");
    const std::string tooLong = longest + "a";
    EXPECT_EQ(WebPageParameter(tooLong.c_str()), std::nullopt);
    const std::string huge = "http://" + std::string(kMaxWebAddressLength, 'a');
    EXPECT_EQ(WebPageParameter(huge.c_str()), std::nullopt);
}

// Copies both strings, so they can still be checked after OpenWebPage has returned.
class CRecordingLauncher : public IWebPageLauncher {
public:
    void Launch(const char* program, const char* parameter) override {
        launches.emplace_back(program, parameter);
    }
    std::vector<std::pair<std::string, std::string>> launches;
};

TEST(WebPages, OpenWebPageStartsTheBrowserProgramOnlyForAGoodAddress) {
    CRecordingLauncher launcher;
    EXPECT_TRUE(OpenWebPage(launcher, "http://shop.example/"));
    EXPECT_FALSE(OpenWebPage(launcher, ""));
    EXPECT_FALSE(OpenWebPage(launcher, "cmd.exe /c"));
    EXPECT_FALSE(OpenWebPage(launcher, nullptr));
    // One launch after four calls shows that the refused addresses never reached the launcher; it
    // also guards the index below.
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].first, "IExplore.exe");
    EXPECT_EQ(launcher.launches[0].second, "\"http://shop.example/\"");
}

}  // namespace
