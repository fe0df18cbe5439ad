// The sound switch read from the stored setting.
#include "SoundSetting.h"

#include <gtest/gtest.h>

#include <string>

TEST(SoundSetting, TextsAsStoredGiveTheSwitch) {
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
        const std::string text = row.text != nullptr ? row.text : "";
        EXPECT_EQ(SoundSwitchFromSetting(row.text != nullptr ? &text : nullptr), row.sound)
            << (row.text != nullptr ? row.text : "(none)");
    }
}
