// Bounded reads of the lobby's text buffers and GBK-safe cuts.
#include <gtest/gtest.h>

#include <cstring>

#include "LobbyText.h"

namespace {

GAMESTR Filled(const std::string& bytes) {
    GAMESTR text;
    std::memset(text.str, 'x', sizeof text.str);
    std::memcpy(text.str, bytes.data(), std::min(bytes.size(), sizeof text.str));
    return text;
}

TEST(LobbyText, ReadsUpToTheTerminator) {
    GAMESTR text = Filled(std::string("张三", 4) + '\0');
    EXPECT_EQ(ReadGameStr(&text), "张三");
    EXPECT_EQ(ReadGameStr(nullptr), "");
    EXPECT_EQ(ReadLobbyText(nullptr, 10), "");
}

TEST(LobbyText, UnterminatedBufferStopsAtItsEnd) {
    GAMESTR text = Filled("");
    EXPECT_EQ(ReadGameStr(&text), std::string(100, 'x'));

    BIG_GAMESTR big;
    std::memset(big.str, 'y', sizeof big.str);
    EXPECT_EQ(ReadBigGameStr(&big), std::string(500, 'y'));
}

TEST(LobbyText, UnterminatedBufferNeverEndsInHalfACharacter) {
    // 99 ASCII bytes and a lead byte whose trail byte lies beyond the buffer.
    std::string bytes(99, 'a');
    bytes += '\xD5';
    GAMESTR text = Filled(bytes);
    EXPECT_EQ(ReadGameStr(&text), std::string(99, 'a'));

    // 50 two-byte characters fill the buffer exactly: all kept.
    std::string chinese;
    for (int i = 0; i < 50; ++i) chinese += "张";
    text = Filled(chinese);
    EXPECT_EQ(ReadGameStr(&text), chinese);

    // A trail byte equal to '\\' or an ASCII letter belongs to its character.
    text = Filled(std::string(98, 'a') + "\x95\x5C");
    EXPECT_EQ(ReadGameStr(&text).size(), 100u);
}

TEST(LobbyText, ASecretIsReadAsThePlainTextWouldBe) {
    const std::string buffers[] = {
        std::string("pw", 2) + '\0',
        "",                             // unterminated: the whole buffer
        std::string(99, 'a') + "\xD5",  // without the half character
        std::string(1, '\0'),
    };
    for (const std::string& bytes : buffers) {
        GAMESTR text = Filled(bytes);
        EXPECT_EQ(ReadGameSecret(&text).Get(), ReadGameStr(&text)) << bytes;
    }
    EXPECT_TRUE(ReadGameSecret(nullptr).IsEmpty());
}

TEST(LobbyText, CutsAtCharacterBoundaries) {
    const struct {
        std::string text;
        size_t maxBytes;
        std::string expected;
    } cases[] = {
        {"abc", 2, "ab"}, {"张三", 3, "张"}, {"张三", 4, "张三"}, {"a张三", 2, "a"}, {"", 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutGbkText(c.text, c.maxBytes), c.expected) << c.text << " " << c.maxBytes;
}

}  // namespace
