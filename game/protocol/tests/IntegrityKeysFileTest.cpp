// The protocol settings file: the accepted form, every malformed form, and a missing file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "IntegrityKeysFile.h"

namespace {

// Checks the parser of the integrity settings with texts held in memory, and the loader with a
// real file. One valid text is the base: the tests read it as it is, or WithLine swaps a piece of
// it to make a single mistake. Each malformed text must give its fixed reason and the right line
// number. LineAt and WordsOf then take the offending line apart to show that none of its longer
// words has leaked into the message. The expected numbers count the lines of this base text, so
// adding or moving a line here shifts them.
const char* const kValid =
    "; keys of the test server\n"
    "[other]\n"
    "name = ignored\n"
    "\n"
    "[integrity]\n"
    "header_tag = T3s!\n"
    "shared_constant = 0x11223344\n"
    "opening_constant=4294967295  \n"
    "# the last one\n"
    "closing_constant = 0\n";

// Replaces the first occurrence of from, which must be present: otherwise find gives npos and
// replace throws. An empty replacement can drop a whole line, and a longer one can add lines.
std::string WithLine(const std::string& from, const std::string& to) {
    std::string text = kValid;
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Line number (1-based) of text's line, as "line N: " at the start of error; 0 without one.
int LineNumberOf(const std::string& error) {
    int number = 0;
    // sscanf returns how many values it converted, so a message without the prefix gives 0, the
    // same number the table uses for errors about the whole file.
    return std::sscanf(error.c_str(), "line %d:", &number) == 1 ? number : 0;
}

// Number 0 never enters the loop and gives an empty line. WordsOf then finds no words, so errors
// about the whole file skip the word check.
std::string LineAt(const std::string& text, int number) {
    std::istringstream lines(text);
    std::string line;
    for (int i = 0; i < number && std::getline(lines, line); ++i) {
    }
    return line;
}

// The words of a line: runs of characters other than blanks and '='. Words of one or two
// characters ("0x", "-1") are left out: the fixed reasons may contain them by chance.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise stay in the buffer and be lost.
    for (char c : line + " ") {
        if (c == ' ' || c == '\t' || c == '=' || c == '\r') {
            if (word.size() > 2) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

}  // namespace

// The base text also covers what must be skipped or tolerated: a foreign section, both comment
// signs, an empty line, a missing blank around '=' and blanks after a value. 4294967295 is the
// highest decimal value that fits 32 bits.
TEST(IntegrityKeysFileTest, ReadsTheFourKeys) {
    CIntegrityKeys keys;
    std::string error;
    ASSERT_TRUE(ParseIntegrityKeys(kValid, keys, error)) << error;
    // The tag is four characters without a terminator, so the string is built from its range.
    EXPECT_EQ(std::string(keys.m_headerTag.begin(), keys.m_headerTag.end()), "T3s!");
    EXPECT_EQ(keys.m_nSharedConstant, 0x11223344u);
    EXPECT_EQ(keys.m_nOpeningConstant, 0xFFFFFFFFu);
    EXPECT_EQ(keys.m_nClosingConstant, 0u);
}

// The mark must be skipped before the section header is recognised, and the carriage return must
// not count as part of a value: with it "ABCD" would be five characters long and refused. The
// prefix 0X and mixed-case digits are accepted too.
TEST(IntegrityKeysFileTest, AcceptsByteOrderMarkAndWindowsLineEnds) {
    std::string text =
        "\xEF\xBB\xBF[integrity]\r\nheader_tag = ABCD\r\nshared_constant = 1\r\n"
        "opening_constant = 0XaBcDeF01\r\nclosing_constant = 3\r\n";
    CIntegrityKeys keys;
    std::string error;
    ASSERT_TRUE(ParseIntegrityKeys(text, keys, error)) << error;
    EXPECT_EQ(keys.m_nOpeningConstant, 0xABCDEF01u);
}

TEST(IntegrityKeysFileTest, EveryMalformedFileIsAnErrorWithAReason) {
    const std::string kBadTag = "the header tag must be four characters";
    const std::string kBadConstant = "a constant must be 0x and 1 to 8 hex digits";
    const struct {
        std::string text;
        std::string reason;
        int line;  // 0: the file as a whole
    } cases[] = {
        {"", "no [integrity] section", 0},
        {WithLine("closing_constant = 0\n", ""), "missing key 'closing_constant'", 0},
        {WithLine("T3s!", "T3s"), kBadTag, 6},
        {WithLine("T3s!", "T3s!x"), kBadTag, 6},
        {WithLine("T3s!", "T\x01s!"), kBadTag, 6},
        {WithLine("T3s!", "\xC4\xE3s!"), kBadTag, 6},
        {WithLine("0x11223344", "0x112233445"), kBadConstant, 7},
        {WithLine("0x11223344", "0x"), kBadConstant, 7},
        {WithLine("0x11223344", "0x12G4"), kBadConstant, 7},
        {WithLine("0x11223344", "-1"), kBadConstant, 7},
        {WithLine("0x11223344", "0123"), kBadConstant, 7},
        {WithLine("0x11223344", ""), kBadConstant, 7},
        {WithLine("0x11223344", "1 ; comment"), kBadConstant, 7},
        {WithLine("4294967295", "4294967296"), kBadConstant, 8},
        {WithLine("closing_constant = 0\n", "closing_constant = 0\nclosing_constant = 1\n"),
         "appears twice", 11},
        {WithLine("closing_constant", "closing_konstant"), "unknown key", 10},
        // A value written where the key belongs never reaches the message.
        {WithLine("shared_constant = 0x11223344", "0x01234567 = shared_constant"), "unknown key",
         7},
        {WithLine("header_tag = T3s!", "header_tag T3s!"), "expected key = value", 6},
        {WithLine("header_tag = T3s!", "secret_value_T3s!"), "expected key = value", 6},
        {WithLine("[other]", "[other"), "malformed section header", 2},
        {WithLine("[other]", "[0x11223344"), "malformed section header", 2},
        {"header_tag = ABCD\n", "key outside any section", 1},
        {WithLine("closing_constant", "  closing_constant"), "indented line", 10},
        {std::string(kValid) + "[integrity]\n", "appears twice", 11},
    };
    for (const auto& c : cases) {
        CIntegrityKeys keys;
        std::string error;
        EXPECT_FALSE(ParseIntegrityKeys(c.text, keys, error)) << c.text;
        // Searches for the reason instead of comparing the whole message, because the line number
        // may stand in front of it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
        EXPECT_EQ(LineNumberOf(error), c.line) << "error: " << error;
        // The reason is fixed text: nothing of the offending line, and never a value.
        for (const std::string& word : WordsOf(LineAt(c.text, c.line)))
            EXPECT_EQ(error.find(word), std::string::npos) << "'" << word << "' in: " << error;
        // Looks for the bare digits, so a value printed without its 0x is caught as well. It also
        // covers errors about the whole file, for which there is no line to take words from.
        EXPECT_EQ(error.find("11223344"), std::string::npos) << error;
        EXPECT_EQ(error.find("01234567"), std::string::npos) << error;
    }
}

TEST(IntegrityKeysFileTest, LoadsFromAFileAndNamesAMissingOne) {
    const std::string path = ::testing::TempDir() + "protocol_keys_test.ini";
    {
        // Binary mode writes the text byte for byte. The inner block closes the stream, so the
        // content is on disk before the loader opens the file.
        std::ofstream file(path, std::ios::binary);
        file << kValid;
    }
    CIntegrityKeys keys;
    std::string error;
    EXPECT_TRUE(LoadIntegrityKeysFile(path, keys, error)) << error;
    EXPECT_EQ(keys.m_nSharedConstant, 0x11223344u);
    // Deletes the file so that the same path serves as the missing one in the second load.
    std::remove(path.c_str());

    EXPECT_FALSE(LoadIntegrityKeysFile(path, keys, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}
