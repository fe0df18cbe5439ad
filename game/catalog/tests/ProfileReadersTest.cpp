// The profile mimic and the number readers over it: one table of values per reader.
#include "ProfileMimic.h"
#include "ProfileReaders.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// Pins down how settings are read from profile files: first the mimic that stands for the system's
// profile calls, then the readers for a number, a pair and a rectangle, and last the number parser
// they rest on. Each reader test writes one value into a small file, reads it back and compares it
// with a table row. Outputs start with values that no row expects where a reader must write, so
// that an untouched output is noticed.
constexpr char kFile[] = "C:\\base\\config\\test.ini";

class ProfileReaders : public ::testing::Test {
protected:
    // A file whose section [S] holds key v = value.
    void SetValue(const std::string& value) {
        // Adding a file under the same path replaces its content; otherwise the first value would
        // win in every later row.
        m_files.AddFile(kFile, "[S]\r\nv=" + value + "\r\n");
    }
    CProfileMimic m_files;
};

TEST(ProfileMimic, TrimsIgnoresCaseFirstKeyWinsCutsToBuffer) {
    CProfileMimic files;
    // The first line stands before any section and cannot be found. Spaces around section names,
    // keys and values are dropped, and of the two keys that differ only in case the first one
    // counts.
    files.AddFile(kFile,
                  "x=outside\n[ Public ]\n  Name  =  first value  \nNAME=second\n"
                  "[other]\nkey=other\n[public]\nlate=yes\nnoequals\n");
    char buffer[8];
    // The 8-byte buffer takes 7 characters and the final zero, and the return value is the number
    // of characters copied, not the full length of 11.
    EXPECT_EQ(files.ReadProfileValue("PUBLIC", "name", buffer, sizeof buffer, kFile), 7u);
    EXPECT_STREQ(buffer, "first v") << "cut to the buffer less one";
    char wide[64];
    files.ReadProfileValue("public", "NAME", wide, sizeof wide, kFile);
    EXPECT_STREQ(wide, "first value");
    files.ReadProfileValue("PUBLIC", "late", wide, sizeof wide, kFile);
    EXPECT_STREQ(wide, "yes") << "a section named twice is read on";
    // In order: a key outside any section, a key of another section, an unknown section, a line
    // without an equals sign, an unknown file, and empty names.
    const char* missing[][3] = {{"PUBLIC", "x", kFile},       {"PUBLIC", "key", kFile},
                                {"nosuch", "name", kFile},    {"PUBLIC", "noequals", kFile},
                                {"PUBLIC", "name", "C:\\no"}, {"", "", kFile}};
    for (const auto& row : missing) {
        // Old content shows that a miss really empties the buffer and does not just return 0.
        std::strcpy(wide, "dirty");
        EXPECT_EQ(files.ReadProfileValue(row[0], row[1], wide, sizeof wide, row[2]), 0u);
        EXPECT_STREQ(wide, "") << row[0] << "/" << row[1];
    }
    // With size 0 there is no room even for the final zero, so nothing may be written.
    EXPECT_EQ(files.ReadProfileValue("PUBLIC", "name", wide, 0, kFile), 0u);
}

TEST_F(ProfileReaders, IntTakesTheLeadingNumberOfNineCharacters) {
    // Only nine characters are read, so 1234567890 loses its last digit. Reading stops at the
    // first character that is no decimal digit, which makes "0x10" 0, and one sign at most is
    // accepted, which makes "--3" 0.
    const struct {
        const char* value;
        int32_t expected;
    } cases[] = {{"12abc", 12},
                 {"-5", -5},
                 {"+7", 7},
                 {"abc", 0},
                 {"1234567890", 123456789},
                 {"", 0},
                 {"  42", 42},
                 {"-", 0},
                 {"999999999", 999999999},
                 {"0x10", 0},
                 {"--3", 0},
                 {"3 4", 3}};
    for (const auto& c : cases) {
        SetValue(c.value);
        int32_t value = -99;
        ReadProfileInt(m_files, "S", "v", &value, kFile);
        EXPECT_EQ(value, c.expected) << '"' << c.value << '"';
    }
    int32_t value = -99;
    ReadProfileInt(m_files, "S", "missing", &value, kFile);
    EXPECT_EQ(value, 0) << "a missing key reads 0";
}

TEST_F(ProfileReaders, PairNeedsACommaAndReadsElevenCharacters) {
    // "12345,678901" is cut after eleven characters, so the second number is 67890. In
    // "12345678901,2" the comma is the twelfth character and is lost, which counts as no pair. An
    // empty part reads 0, as in ",5".
    const struct {
        const char* value;
        bool found;
        int32_t first, second;
    } cases[] = {{"120", false, -1, -1},
                 {"120,abc", true, 120, 0},
                 {",5", true, 0, 5},
                 {"1,2,3", true, 1, 2},
                 {"12345,678901", true, 12345, 67890},
                 {"", false, -1, -1},
                 {"300,300", true, 300, 300},
                 {"-4,+9", true, -4, 9},
                 {"12345678901,2", false, -1, -1}};
    for (const auto& c : cases) {
        SetValue(c.value);
        // Without a comma both outputs have to keep this -1, so a caller can set its defaults
        // beforehand.
        int32_t first = -1, second = -1;
        EXPECT_EQ(ReadProfilePair(m_files, "S", "v", &first, &second, kFile), c.found) << c.value;
        EXPECT_EQ(first, c.first) << c.value;
        EXPECT_EQ(second, c.second) << c.value;
    }
}

TEST_F(ProfileReaders, RectTakesThreeCommasAndTheRest) {
    // Each of the first three places takes a number only if a comma follows it, and the last place
    // takes the rest. "1,2,3" thus leaves the third place 0 and puts 3 in the fourth, while
    // "1,2,3,4,5" leaves "4,5" for the last, which reads 4.
    const struct {
        const char* value;
        int32_t expected[4];
    } cases[] = {{"10,20,30,40", {10, 20, 30, 40}},
                 {"1,2", {1, 0, 0, 2}},
                 {"5", {0, 0, 0, 5}},
                 {",,,", {0, 0, 0, 0}},
                 {"1,2,3,4,5", {1, 2, 3, 4}},
                 {"", {0, 0, 0, 0}},
                 {"1,2,3", {1, 2, 0, 3}},
                 {"-1,-2,-3,-4", {-1, -2, -3, -4}}};
    for (const auto& c : cases) {
        SetValue(c.value);
        // The 9s show that places without a number are set to 0, not left alone.
        int32_t values[4] = {9, 9, 9, 9};
        ReadProfileRect(m_files, "S", "v", values, kFile);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(values[k], c.expected[k]) << c.value << " #" << k;
    }
    int32_t values[4] = {9, 9, 9, 9};
    ReadProfileRect(m_files, "S", "missing", values, kFile);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(values[k], 0);
}

TEST(LeadingNumber, SaturatesPastThirtyTwoBits) {
    // Numbers past either limit stop at that limit and do not wrap; 2147483648 is the first one
    // too large. Null reads 0 like an empty text.
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {{"2147483647", INT32_MAX},
                 {"2147483648", INT32_MAX},
                 {"99999999999999999999999", INT32_MAX},
                 {"-2147483648", INT32_MIN},
                 {"-99999999999999999999", INT32_MIN},
                 {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.expected) << (c.text ? c.text : "null");
    // A rectangle value may be 24 digits long: no part overflows.
    CProfileMimic files;
    files.AddFile(kFile, "[S]\nv=99999999999,99999999999\n");
    int32_t values[4] = {};
    ReadProfileRect(files, "S", "v", values, kFile);
    EXPECT_EQ(values[0], INT32_MAX);
    // The value has one comma, so its second number goes to the last place, not to the second.
    EXPECT_EQ(values[3], INT32_MAX);
    // Only 24 characters are read: the fourth number falls off.
    files.AddFile(kFile, "[S]\nv=0000000000000000001,2,3,4\n");
    // The first number has 19 digits, so the third comma is the 24th and last character read. It
    // still closes the 3 in the third place, and the empty rest gives 0.
    ReadProfileRect(files, "S", "v", values, kFile);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[3], 0);
}

}  // namespace
