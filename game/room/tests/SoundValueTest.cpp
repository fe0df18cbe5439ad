// The sound switch's stored text: what is written reads back, and the one rule for odd values.
#include "SoundValue.h"

#include <gtest/gtest.h>

#include <string>

// Texts as the registry holds them, their terminating zero stored with them.
TEST(SoundValue, TextsAsStoredGiveTheSwitch) {
    struct Row {
        const char* text;  // null: no value stored
        int sound;
    };
    const Row rows[] = {
        {nullptr, 1},
        {"0", 0},
        {"1", 1},
        {"abc", 0},
        {"12x", 12},
        {"", 0},
        {" 7", 7},
        {"-3", -3},
        {"1234567890123456789", INT32_MAX},  // 19 characters fill the buffer; clamped to 32 bits
        {"12345678901234567890", 1},         // 20 characters do not fit: as no value
        {"00000000000000000000000000000", 1},
    };
    for (const Row& row : rows) {
        const size_t size = row.text != nullptr ? std::string(row.text).size() + 1 : 0;
        EXPECT_EQ(SoundFlagFromValue(row.text, size), row.sound)
            << (row.text != nullptr ? row.text : "(none)");
    }
}

// Bytes as read, terminated or not.
TEST(SoundValue, WrittenTextReadsBackAndOddValuesGiveANumber) {
    EXPECT_EQ(SoundValueText(1), "1");
    EXPECT_EQ(SoundValueText(0), "0");
    for (int flag : {0, 1}) {
        const std::string text = SoundValueText(flag);
        EXPECT_EQ(SoundFlagFromValue(text.c_str(), text.size() + 1), flag);
    }
    const struct {
        std::string bytes;
        int flag;
    } cases[] = {
        {"abc", 0},
        {"", 0},
        {"12abc", 12},
        {" 1", 1},
        {"-1", -1},
        {"0001", 1},
        {std::string("1\0"
                     "9",
                     3),
         1},
        {"99999999999999999999999", 1},  // more than the buffer holds: unreadable
        {"1234567890123456789", 2147483647},
        {"-1234567890123456789", -2147483647 - 1},  // 20 bytes: the last one gives way to the zero
        {std::string("-99999999999999999") + "12", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SoundFlagFromValue(c.bytes.data(), c.bytes.size()), c.flag) << c.bytes;
    }
    EXPECT_EQ(SoundFlagFromValue(nullptr, 5), 1) << "no value: sound on";
}

// The terminator the reader adds takes the place of a full value's last byte.
TEST(SoundValue, AFullUnterminatedValueLosesItsLastByte) {
    const std::string twenty = "00000000000000000075";  // 20 bytes, no zero: the 5 gives way
    EXPECT_EQ(SoundFlagFromValue(twenty.data(), twenty.size()), 7);
    const std::string longer = "0" + twenty;  // 21 bytes: more than the buffer holds
    EXPECT_EQ(SoundFlagFromValue(longer.data(), longer.size()), 1);
}
