// The protocol settings file: the accepted form, every malformed form, and a missing file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "IntegrityKeysFile.h"

namespace {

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

std::string WithLine(const std::string& from, const std::string& to) {
    std::string text = kValid;
    text.replace(text.find(from), from.size(), to);
    return text;
}

}  // namespace

TEST(IntegrityKeysFileTest, ReadsTheFourKeys) {
    CIntegrityKeys keys;
    std::string error;
    ASSERT_TRUE(ParseIntegrityKeys(kValid, keys, error)) << error;
    EXPECT_EQ(std::string(keys.m_headerTag.begin(), keys.m_headerTag.end()), "T3s!");
    EXPECT_EQ(keys.m_nSharedConstant, 0x11223344u);
    EXPECT_EQ(keys.m_nOpeningConstant, 0xFFFFFFFFu);
    EXPECT_EQ(keys.m_nClosingConstant, 0u);
}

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
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "no [integrity] section"},
        {WithLine("closing_constant = 0\n", ""), "missing key 'closing_constant'"},
        {WithLine("T3s!", "T3s"), "header_tag"},
        {WithLine("T3s!", "T3s!x"), "header_tag"},
        {WithLine("T3s!", "T\x01s!"), "header_tag"},
        {WithLine("T3s!", "\xC4\xE3s!"), "header_tag"},
        {WithLine("0x11223344", "0x112233445"), "shared_constant"},
        {WithLine("0x11223344", "0x"), "shared_constant"},
        {WithLine("0x11223344", "0x12G4"), "shared_constant"},
        {WithLine("0x11223344", "-1"), "shared_constant"},
        {WithLine("0x11223344", "0123"), "shared_constant"},
        {WithLine("0x11223344", ""), "shared_constant"},
        {WithLine("0x11223344", "1 ; comment"), "shared_constant"},
        {WithLine("4294967295", "4294967296"), "opening_constant"},
        {WithLine("closing_constant = 0\n", "closing_constant = 0\nclosing_constant = 1\n"),
         "appears twice"},
        {WithLine("closing_constant", "closing_konstant"), "unknown key 'closing_konstant'"},
        {WithLine("header_tag = T3s!", "header_tag T3s!"), "expected key = value"},
        {WithLine("[other]", "[other"), "malformed section header"},
        {"header_tag = ABCD\n", "key outside any section"},
        {WithLine("closing_constant", "  closing_constant"), "indented line"},
        {std::string(kValid) + "[integrity]\n", "appears twice"},
    };
    for (const auto& c : cases) {
        CIntegrityKeys keys;
        std::string error;
        EXPECT_FALSE(ParseIntegrityKeys(c.text, keys, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
        // The reason names keys, never their values.
        EXPECT_EQ(error.find("11223344"), std::string::npos) << error;
    }
}

TEST(IntegrityKeysFileTest, LoadsFromAFileAndNamesAMissingOne) {
    const std::string path = ::testing::TempDir() + "protocol_keys_test.ini";
    {
        std::ofstream file(path, std::ios::binary);
        file << kValid;
    }
    CIntegrityKeys keys;
    std::string error;
    EXPECT_TRUE(LoadIntegrityKeysFile(path, keys, error)) << error;
    EXPECT_EQ(keys.m_nSharedConstant, 0x11223344u);
    std::remove(path.c_str());

    EXPECT_FALSE(LoadIntegrityKeysFile(path, keys, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}
