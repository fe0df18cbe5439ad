// The test-given timer periods: the accepted form, and every other text leaving the shipped ones.
#include <gtest/gtest.h>

#include "TimerPeriodOverrides.h"

namespace {

TEST(TimerPeriodOverrides, ReadsEachIdWithItsPeriod) {
    const struct {
        const char* text;
        CTimerPeriodOverrides expected;
    } cases[] = {
        {"201=1000", {{201, 1000}}},
        {"201=2000,205=6000", {{201, 2000}, {205, 6000}}},
        {"65535=2147483647", {{65535, 2147483647u}}},
        {"1=1,7=0030", {{1, 1}, {7, 30}}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseTimerPeriodOverrides(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(TimerPeriodOverrides, AnyOtherTextGivesNothing) {
    const char* const cases[] = {
        "",                   // set but empty
        "201",                // no period
        "=1000",              // no id
        "201=",               // empty period
        "201=1000,",          // trailing separator
        ",201=1000",          // leading separator
        "201=1000,,205=1",    // empty entry
        "201 = 1000",         // spaces
        "201=1000;205=1",     // another separator
        "201=-5",             // sign
        "0x10=1000",          // not decimal
        "0=1000",             // id 0
        "65536=1000",         // id too large
        "201=0",              // period 0
        "201=2147483648",     // longer than a window timer takes
        "201=99999999999",    // more than 10 digits
        "201=1000,201=2000",  // the same id twice
        "201=1=2",            // two equals signs
    };
    for (const char* text : cases)
        EXPECT_FALSE(ParseTimerPeriodOverrides(text).has_value()) << text;
}

TEST(TimerPeriodOverrides, OnlyListedTimersChange) {
    const CTimerPeriodOverrides overrides = {{201, 2000}};
    EXPECT_EQ(OverriddenPeriod(overrides, 201, 30000), 2000u);
    EXPECT_EQ(OverriddenPeriod(overrides, 205, 45000), 45000u);
    EXPECT_EQ(OverriddenPeriod({}, 201, 30000), 30000u);
}

}  // namespace
