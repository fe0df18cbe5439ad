// A received magic action: what is played and the chat line told about it.
#include "Action_Manager.h"
#include "CatalogueFakes.h"
#include "ChatActionLines.h"
#include "GbkText.h"
#include "MagicActionMessage.h"
#include "ProfileMimic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Feeds received magic-action messages to the action manager and checks what reaches the table:
// the action to play and the chat line that tells about it. The fixture loads two types of one
// item each, the second with a 250-byte name for the length test, and seats persons 11 and 22. A
// message is resolved to an item first, then played, and told only if its sender is listed. The
// last test calls the line helpers directly, without the manager.
class MagicActionLine : public ::testing::Test {
protected:
    void SetUp() override {
        m_files.AddFile("C:\\L\\config\\actionconfig.ini",
                        "[PUBLIC]\ntypecount=2\n[TYPE0]\nitemcount=1\nitem0ID=3\n"
                        "item0name=哈哈笑\n[TYPE1]\nitemcount=1\nitem0ID=4\nitem0name=" +
                            std::string(250, 'N') + "\n");
        m_actions.SetBaseFolder("C:\\L");
        m_actions.SetOwner(&m_table);
        m_actions.LoadConfig();
        m_table.AddPerson(11, "张三", "zs");
        m_table.AddPerson(22, "李四", "ls");
    }
    // Kind is fixed at 0; a test that needs a text length other than the one belonging to the text
    // changes the field afterwards.
    static CMagicActionMessage Message(uint32_t type, uint32_t id, uint32_t sender,
                                       uint32_t receiver, const char* text) {
        CMagicActionMessage message;
        message.m_nTypeIndex = type;
        message.m_nItemId = id;
        message.m_nSenderId = sender;
        message.m_nReceiverId = receiver;
        message.m_nKind = 0;
        message.SetText(text);
        return message;
    }

    CProfileMimic m_files;
    CFakeMagicActionTable m_table;
    // Takes a reference to m_files at construction, so it has to stay below it.
    CAction_Manager m_actions{m_files};
};

TEST_F(MagicActionLine, PlaysAndTellsTheExactLine) {
    m_actions.OnMagicAction(Message(0, 3, 11, 22, "hi"));
    ASSERT_EQ(m_table.m_played.size(), 1u);
    EXPECT_EQ(m_table.m_played[0].senderId, 11);
    EXPECT_EQ(m_table.m_played[0].receiverId, 22);
    EXPECT_EQ(m_table.m_played[0].item, m_actions.GetItems()[0]);
    EXPECT_EQ(m_table.m_played[0].text, "hi");
    ASSERT_EQ(m_table.m_lines.size(), 1u);
    const CChatActionLine& line = m_table.m_lines[0];
    EXPECT_EQ(line.m_nKind, 1);
    EXPECT_EQ(line.m_nZero, 0u);
    EXPECT_STREQ(line.m_szText, "张三(zs) 给 李四(ls)发送了一个魔法动作 (哈哈笑) ！ 附言：hi");
    // The marks count UTF-16 units, not GBK bytes. The text before " (" has 6 + 3 + 6 + 9 = 24
    // units, though it is 38 bytes long. The second mark is the first plus the length of the
    // action name plus 10, here 24 + 3 + 10 = 37.
    EXPECT_EQ(line.m_nFirstMark, 24);
    EXPECT_EQ(line.m_nSecondMark, 37);
    EXPECT_EQ(line.m_pItem, m_actions.GetItems()[0]);
}

TEST_F(MagicActionLine, EverybodyForMinusOneOrAnAbsentReceiver) {
    // Neither 99 nor 0 is the id of a listed person, so both are told like the value for
    // everybody.
    const uint32_t receivers[] = {kMagicToEverybody, 99, 0};
    for (uint32_t receiver : receivers) {
        m_table.m_lines.clear();
        m_actions.OnMagicAction(Message(0, 3, 11, receiver, ""));
        ASSERT_EQ(m_table.m_lines.size(), 1u) << receiver;
        EXPECT_STREQ(m_table.m_lines[0].m_szText, "张三(zs) 给 大家发送了一个魔法动作 (哈哈笑) ！")
            << receiver;
        // The word for everybody has 2 units where the receiver's name had 6, so both marks lie 4
        // lower than in a line to person 22.
        EXPECT_EQ(m_table.m_lines[0].m_nFirstMark, 20) << receiver;
        EXPECT_EQ(m_table.m_lines[0].m_nSecondMark, 33) << receiver;
    }
}

TEST_F(MagicActionLine, PostscriptOnlyForATextLengthAboveZero) {
    CMagicActionMessage message = Message(0, 3, 11, 22, "words");
    // The words stay in the text field and only their length says 0; the postscript depends on the
    // length, not on the field.
    message.m_nTextLength = 0;
    m_actions.OnMagicAction(message);
    ASSERT_EQ(m_table.m_lines.size(), 1u);
    EXPECT_EQ(std::strstr(m_table.m_lines[0].m_szText, "附言"), nullptr);
    EXPECT_EQ(m_table.m_played[0].text, "words") << "the text field is played unchanged";
}

TEST_F(MagicActionLine, UnknownItemIsNeitherPlayedNorToldAbsentSenderPlaysUntold) {
    m_actions.OnMagicAction(Message(0, 4, 11, 22, "x"));      // id of another type
    // Cut to 16 bits the type would be 0, where item 3 does exist.
    m_actions.OnMagicAction(Message(65536, 3, 11, 22, "x"));  // type past 16 bits
    m_actions.OnMagicAction(Message(0xFFFFFFFFu, 3, 11, 22, "x"));
    EXPECT_TRUE(m_table.m_played.empty());
    EXPECT_TRUE(m_table.m_lines.empty());
    // The item is known here but senders 77 and 0 are not listed. Playing does not need the
    // sender's record, while the line needs the names, so only the line is dropped.
    m_actions.OnMagicAction(Message(0, 3, 77, 22, "x"));
    m_actions.OnMagicAction(Message(0, 3, 0, 22, "x"));
    EXPECT_EQ(m_table.m_played.size(), 2u);
    EXPECT_TRUE(m_table.m_lines.empty());
}

TEST_F(MagicActionLine, LongLineIsCutAtACharacterBoundary) {
    // Longest names, a 250-byte action name and 199 bytes of words in two-byte characters, once
    // with an odd byte first: one of the two would split a character at byte 510.
    m_table.AddPerson(33, std::string(33, 'S').c_str(), std::string(33, 's').c_str());
    m_table.AddPerson(44, std::string(33, 'R').c_str(), std::string(33, 'r').c_str());
    bool cutBeforeACharacter = false;
    // With these names the words start at byte 421, which leaves 89 bytes up to the limit of 510.
    // Without a prefix that is 44 characters and half of another, so the text ends at 509; with
    // the one-byte prefix 44 whole characters follow it and the text fills all 510.
    for (const char* prefix : {"", "x"}) {
        std::string words = prefix;
        while (words.size() + 2 <= kMagicMaxTextChars) words += "啊";
        m_table.m_lines.clear();
        m_actions.OnMagicAction(Message(1, 4, 33, 44, words.c_str()));
        ASSERT_EQ(m_table.m_lines.size(), 1u);
        const CChatActionLine& line = m_table.m_lines[0];
        const std::string text = line.m_szText;
        EXPECT_LE(text.size(), kChatActionMaxText);
        EXPECT_GE(text.size(), kChatActionMaxText - 1);
        EXPECT_EQ(GbkPrefixLength(text, text.size()), text.size()) << "no split character";
        if (text.size() == kChatActionMaxText - 1) cutBeforeACharacter = true;
        // The rest of the text field must be zero, not only the byte after the text.
        for (size_t i = text.size(); i < kChatActionTextSize; ++i)
            ASSERT_EQ(line.m_szText[i], '\0') << i;
        // The 250-unit name is counted in full here, as it lies before the cut.
        EXPECT_EQ(line.m_nSecondMark, line.m_nFirstMark + 250 + 10);
    }
    // Makes sure that one of the two prefixes really met the split; otherwise the length checks
    // could pass without testing it.
    EXPECT_TRUE(cutBeforeACharacter);
}

TEST(ChatActionLines, Utf16LengthsAndTheRecordIsZeroFilled) {
    // A valid pair of bytes counts as one unit. A byte that does not form a pair with the next one
    // counts alone, so the last two rows give 2 and a lone first byte at the end gives 1.
    const struct {
        std::string text;
        size_t units;
    } cases[] = {{"", 0},     {"abc", 3},      {"哈哈笑", 3},  {"a哈b", 3},
                 {"\x81", 1}, {"\x81\x30", 2}, {"\xFF\xFF", 2}};
    for (const auto& c : cases) EXPECT_EQ(GbkUtf16Length(c.text), c.units) << c.text;

    CChatActionLine record;
    // Fills the record with a nonzero pattern, so that a reserved byte the function does not clear
    // shows up.
    std::memset(static_cast<void*>(&record), 0xAB, sizeof record);
    FillChatActionLine(record, std::string(70000, 'o'), "line", "nm", nullptr);
    EXPECT_EQ(record.m_reserved1[0] | record.m_reserved2[7] | record.m_reserved3[3], 0);
    // The marks are 16 bits wide and wrap: 70000 becomes 4464, and the second one, 2 for the name
    // and 10 more, becomes 4476.
    EXPECT_EQ(static_cast<uint16_t>(record.m_nFirstMark), 70000u % 65536u);
    EXPECT_EQ(static_cast<uint16_t>(record.m_nSecondMark), (70000u + 12u) % 65536u);
    EXPECT_STREQ(record.m_szText, "line");
}

}  // namespace
