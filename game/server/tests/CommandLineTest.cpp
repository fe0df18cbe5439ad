// FindOneOf and the command-line switches.
#include <gtest/gtest.h>

#include <cstring>

#include "CommandLine.h"

namespace {

TEST(FindOneOf, ReturnsTheTextAfterTheFirstMatch) {
    const char* text = "abc/RegServer";
    EXPECT_STREQ(FindOneOf(text, "-/"), "RegServer");
    EXPECT_STREQ(FindOneOf("x-y/z", "-/"), "y/z");
    EXPECT_EQ(FindOneOf("nothing here", "-/"), nullptr);
    EXPECT_EQ(FindOneOf("", "-/"), nullptr);
    EXPECT_EQ(FindOneOf(nullptr, "-/"), nullptr);
}

TEST(FindOneOf, StepsByDoubleByteCharacters) {
    // 0x2F is no GBK trail byte: 0x95 0x2F are two characters and the '/' counts.
    EXPECT_STREQ(FindOneOf("\x95\x2F"
                           "abc",
                           "/"),
                 "abc");
    // 0x5C is a trail byte: 0x95 0x5C is one character, not a backslash.
    EXPECT_EQ(FindOneOf("\x95\x5C"
                        "abc",
                        "\\"),
              nullptr);
    EXPECT_STREQ(FindOneOf("\x95\x40/x", "/"), "x");
    // A double-byte character among the wanted characters matches only as a whole.
    EXPECT_STREQ(FindOneOf("a张b", "张"), "b");
    // A lead byte before the terminator is a character of its own; nothing is read beyond it.
    EXPECT_STREQ(FindOneOf("a\xD5", "\xD5"), "");
}

TEST(RegistrationRequest, MatchesTheRestOfTheLineWithoutCase) {
    const struct {
        const char* line;
        ERegistrationRequest expected;
    } cases[] = {
        {"/RegServer", ERegistrationRequest::Register},
        {"-regserver", ERegistrationRequest::Register},
        {"/UNREGSERVER", ERegistrationRequest::Unregister},
        {"-x /UnregServer", ERegistrationRequest::Unregister},
        {"/RegServer extra", ERegistrationRequest::None},  // the whole rest must match
        {"RegServer", ERegistrationRequest::None},
        {"-Embedding", ERegistrationRequest::None},
        {"", ERegistrationRequest::None},
        {"/Reg/RegServer", ERegistrationRequest::Register},
    };
    for (const auto& c : cases) EXPECT_EQ(ScanRegistrationRequest(c.line), c.expected) << c.line;
}

TEST(StartedByCom, EmbeddingOrAutomationSwitch) {
    EXPECT_TRUE(IsStartedByCom("-Embedding"));
    EXPECT_TRUE(IsStartedByCom("/embedding"));
    EXPECT_TRUE(IsStartedByCom("  -x  /Automation "));
    EXPECT_FALSE(IsStartedByCom(""));
    EXPECT_FALSE(IsStartedByCom(nullptr));
    EXPECT_FALSE(IsStartedByCom("Embedding"));
    EXPECT_FALSE(IsStartedByCom("-Embeddings"));
    EXPECT_FALSE(IsStartedByCom("/RegServer"));
}

}  // namespace
