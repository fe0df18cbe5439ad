// The chat pane against recording fakes of its control, the socket and the table's persons:
// the lines it sends, the chat messages it shows, the sender check, the log and its copy.
#include "GameChatImp.h"
#include "PaneFakes.h"
#include "SessionTestSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The process id keeps two test programs running at once from sharing a file. Within one program
// the caller's name has to differ from test to test.
std::string TempPath(const char* name) {
    return ::testing::TempDir() + name + std::to_string(getpid());
}

// Binary mode hands back "\r\n" as stored, which the log checks compare byte for byte. A path that
// cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class ChatPaneTest : public ::testing::Test {
protected:
    // The driver is set before Create and the socket after it, and the log is cleared last, so a
    // test finds only the calls it caused itself. Create is checked with EXPECT_EQ because the
    // ASSERT macros return from the function, which a constructor does not allow.
    ChatPaneTest() {
        InstallIntegrityKeys(SessionTestKeys());
        ResetProtocolState();
        m_pMe = m_app.Add(1000, "me_user", "me_nick", kStatusPlaying, 2);
        // With -1 the prefix has no watching part, so tests that leave it alone expect
        // "me_nick(me_user)说：".
        m_pMe->watchno = -1;
        m_driver.m_pMe = m_pMe;
        m_chat.SetTableDriver(&m_driver);
        EXPECT_EQ(m_chat.Create(m_host), 1);
        m_chat.SetSocket(&m_socket);
        m_host.m_log.clear();
    }

    // The text of the last frame sent, its id and its head's text length.
    struct SSentLine {
        uint16_t m_nId;
        int m_nTextLength;
        std::string m_sText;
        size_t m_nBodySize;
    };
    // Needs at least one frame in m_sent, since back() on an empty vector is undefined. The id is
    // at offset 0 of the header and the length at offset 4. In the body, the text length is at
    // offset 44 and the text at 48, all numbers big-endian.
    SSentLine LastSent() const {
        const Bytes& frame = m_socket.m_sent.back();
        const size_t body = kMessageHeaderSize;
        // The header's length counts the trailer as well, so it is taken off to get the body
        // alone. strnlen below relies on this size to stop inside the body when the text has no
        // terminator.
        const size_t bodySize = LoadBE32(frame.data() + 4) - kTrailerSize;
        const char* text = reinterpret_cast<const char*>(frame.data() + body + 48);
        // The length is read as a signed 16-bit value, so a negative one would show as such and
        // not as a large positive number.
        return {LoadBE16(frame.data()), static_cast<int16_t>(LoadBE16(frame.data() + body + 44)),
                std::string(text, strnlen(text, bodySize - 48)), bodySize};
    }

    // A chat body from the server: head with sender id, then the text bytes as given.
    static Bytes ChatBody(uint32_t sender, const std::string& text, bool terminated = true) {
        // The zero fill supplies the terminator: "hi" gives 48 + 2 + 1 = 51 bytes, or 50 when
        // terminated is false and the body ends on the "i".
        Bytes body(48 + text.size() + (terminated ? 1 : 0), 0);
        Put32(body, 0, sender);
        PutText(body, 8, "宋体");
        Put16(body, 32, 9);
        // The head's length leaves the terminator out, and it stays the full text size for an
        // unterminated body too.
        Put16(body, 44, static_cast<int>(text.size()));
        PutText(body, 48, text);
        return body;
    }

    CFakeApp m_app;
    CFakeDriver m_driver;
    CFakeSocket m_socket;
    CFakeRoomHost m_host;
    // Built from m_app, so it has to be declared after it. Standing below the driver, socket and
    // host as well, it is destroyed before them and can still reach them in its destructor.
    CGameChatImp m_chat{m_app};
    CPersonRecord* m_pMe = nullptr;
};

// Watch number -1 gives the plain prefix. With 3 the watching part appears, and the name inside it
// needs a person on the same seat whose status is kStatusPlaying; a person there with status 2
// counts the same as an empty seat.
TEST_F(ChatPaneTest, PrefixNamesThePlayerOrTheWatchedSeat) {
    struct SCase {
        int16_t m_nWatchNo;
        int16_t m_nSeatStatus;  // of the person on my seat; 0: nobody there
        const char* m_pExpected;
    } cases[] = {
        {-1, 0, "me_nick(me_user)说：hi"},
        {3, kStatusPlaying, "me_nick(me_user[旁观<p_nick>])说：hi"},
        {3, 0, "me_nick(me_user[旁观])说：hi"},
        {3, 2, "me_nick(me_user[旁观])说：hi"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pExpected);
        // A new person table for each case, so that the person added on seat 1 in one case is not
        // found in the next. Host and socket are the fixture's, and LastSent reads the newest
        // frame.
        CFakeApp app;
        CPersonRecord* me = app.Add(1000, "me_user", "me_nick", 5, 1);
        me->watchno = c.m_nWatchNo;
        if (c.m_nSeatStatus != 0) app.Add(2000, "p_user", "p_nick", c.m_nSeatStatus, 1);
        CFakeDriver driver;
        driver.m_pMe = me;
        CGameChatImp chat(app);
        chat.SetTableDriver(&driver);
        ASSERT_EQ(chat.Create(m_host), 1);
        chat.SetSocket(&m_socket);
        CChatTextStyle style;
        style.Init();
        chat.SendChatMessage(style, 0, "hi");
        EXPECT_EQ(LastSent().m_sText, c.m_pExpected);
        EXPECT_EQ(LastSent().m_nId, 3021);
    }
}

TEST_F(ChatPaneTest, BeforeTheFirstHandTheLineGoesOutAs3009WithMySeatAndWatchNumber) {
    CChatTextStyle style;
    style.Init();
    // The colour is set to a value of its own so that the check at body offset 28 can tell it from
    // a zero field.
    style.m_nColour = 0x00FF00;
    m_chat.SendChatMessageOnStart(style, 1, "hello");
    const SSentLine sent = LastSent();
    EXPECT_EQ(sent.m_nId, 3009);
    EXPECT_EQ(sent.m_sText, "me_nick(me_user)说：hello");
    EXPECT_EQ(sent.m_nTextLength, static_cast<int>(sent.m_sText.size()));
    // The fields are read from the raw frame, whose body starts at byte 32: sender at body offset
    // 0, seat at 4, watch number at 6. The seat 2 is the one the fixture gave to me_user.
    const Bytes& frame = m_socket.m_sent.back();
    EXPECT_EQ(LoadBE32(frame.data() + 32), 1000u);                     // sender
    EXPECT_EQ(LoadBE16(frame.data() + 36), 2);                         // joint seat
    EXPECT_EQ(static_cast<int16_t>(LoadBE16(frame.data() + 38)), -1);  // watch number
    EXPECT_EQ(LoadBE32(frame.data() + 32 + 28), 0x00FF00u);            // colour
    // The pane does not show its own line: the server's relay does.
    EXPECT_TRUE(m_host.m_log.empty());
}

TEST_F(ChatPaneTest, LongLinesAreCutTo399BytesOnACharacterBoundary) {
    CChatTextStyle style;
    style.Init();
    // The limit covers prefix and text together. In double-byte text the prefix takes 16 single
    // bytes and two characters of 2 bytes, 20 in all, which leaves 399 - 20 = 379 bytes for the
    // x's.
    const std::string prefix = "me_nick(me_user)说：";
    // 500 bytes: the line's first 399 bytes and a zero go out.
    m_chat.SendChatMessage(style, 0, std::string(500, 'x').c_str());
    EXPECT_EQ(LastSent().m_nTextLength, 399);
    EXPECT_EQ(LastSent().m_sText, prefix + std::string(399 - prefix.size(), 'x'));
    // The body is sized by the cut line: the 48-byte head, 399 text bytes and the terminator.
    EXPECT_EQ(LastSent().m_nBodySize, 48u + 400u);
    // A double-byte character over bytes 398 and 399 of the line is left out whole.
    const std::string text = std::string(398 - prefix.size(), 'y') + "猪猪";
    // Counting from 0, the y's end at byte 397 and the first 猪 takes 398 and 399. A plain cut at
    // 399 would keep half of it, so the line ends at 398 and the second 猪 goes too.
    m_chat.SendChatMessage(style, 0, text.c_str());
    EXPECT_EQ(LastSent().m_nTextLength, 398);
    EXPECT_EQ(LastSent().m_sText, prefix + std::string(398 - prefix.size(), 'y'));
}

TEST_F(ChatPaneTest, NoOwnRecordOrNoSocketSendsNothingAndSaysWhy) {
    m_driver.m_pMe = nullptr;
    CChatTextStyle style;
    m_chat.SendChatMessage(style, 0, "lost");
    // My record is put back so that the second send can fail for the missing socket alone. The two
    // failures leave one debug line apiece, hence the count of 2.
    m_driver.m_pMe = m_pMe;
    m_chat.SetSocket(nullptr);
    m_chat.SendChatMessageOnStart(style, 0, "lost");
    EXPECT_TRUE(m_socket.m_sent.empty());
    EXPECT_EQ(m_host.m_debug.size(), 2u);
}

// Three ids are handled: 3009, 3021 and 3819. 3022 is refused with no read and no debug line. A
// handled body needs at least 49 bytes, the head and one text byte; 0, 47 and 48 bytes are
// dropped, yet the next header is still asked for, so one bad body does not end the reading.
TEST_F(ChatPaneTest, ChatMessagesAreShownAndTheNextHeaderIsAskedFor) {
    m_app.Add(2000, "p_user", "p_nick", kStatusPlaying, 1);
    const Bytes line = ChatBody(2000, "p_nick(p_user)说：hi");
    struct SCase {
        uint16_t m_nId;
        Bytes m_body;
        bool m_bHandled;
        const char* m_pShown;  // null: nothing shown
    } cases[] = {
        {3009, line, true, "11(0,p_nick(p_user)说：hi)"},
        {3021, line, true, "11(0,p_nick(p_user)说：hi)"},
        {3819, ChatBody(0, "系统消息"), true, "11(0,系统消息)"},
        {3022, line, false, nullptr},
        {3021, Bytes(), true, nullptr},
        {3021, Bytes(47, 'a'), true, nullptr},
        {3021, Bytes(48, 0), true, nullptr},
        // The last byte is the terminator: 48 + 1 bytes give an empty text.
        {3819, ChatBody(0, "z", false), true, "11(0,)"},
        // Unterminated: the text ends before the body's last byte.
        {3819, ChatBody(0, "unterminated", false), true, "11(0,unterminate)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_nId) + " of " + std::to_string(c.m_body.size()));
        // Cleared for every case because the checks below compare whole lists and counts, not just
        // the last entry.
        m_host.m_log.clear();
        m_host.m_debug.clear();
        m_socket.m_reads.clear();
        // The length passed is 17 more than the body. The sender test below passes 0 in its place
        // and still expects its lines, so what is shown follows from the body size.
        EXPECT_EQ(m_chat.OnChatMessage(c.m_nId, static_cast<uint32_t>(c.m_body.size() + 17),
                                       c.m_body.data(), c.m_body.size()),
                  c.m_bHandled);
        if (c.m_pShown != nullptr) {
            EXPECT_EQ(m_host.m_log, CallLog{c.m_pShown});
        } else {
            EXPECT_TRUE(m_host.m_log.empty());
        }
        if (c.m_bHandled) {
            EXPECT_EQ(m_socket.m_reads, std::vector<long>{32});
        } else {
            EXPECT_TRUE(m_socket.m_reads.empty());
        }
        // A dropped body leaves a debug line.
        EXPECT_EQ(m_host.m_debug.size(), c.m_bHandled && c.m_pShown == nullptr ? 1u : 0u);
    }
}

// For 3009 and 3021 the text has to open with the nickname and user name of the person whose id is
// in the head. The watcher's form, with a bracket after the user name, passes too. Another
// person's names, or an id with no record, put "[?]" in front; the line is still shown. 3819 is
// not checked, so the unknown id 4242 passes there.
TEST_F(ChatPaneTest, ALineNotOpeningWithItsSendersNamesIsMarked) {
    m_app.Add(2000, "p_user", "p_nick", kStatusPlaying, 1);
    struct SCase {
        uint16_t m_nId;
        uint32_t m_nSender;
        const char* m_pText;
        const char* m_pShown;
    } cases[] = {
        {3021, 2000, "p_nick(p_user)说：ok", "11(0,p_nick(p_user)说：ok)"},
        {3009, 2000, "p_nick(p_user[旁观])说：ok", "11(0,p_nick(p_user[旁观])说：ok)"},
        {3021, 2000, "me_nick(me_user)说：fake", "11(0,[?]me_nick(me_user)说：fake)"},
        {3009, 4242, "p_nick(p_user)说：nobody", "11(0,[?]p_nick(p_user)说：nobody)"},
        {3819, 4242, "anything", "11(0,anything)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pText);
        m_host.m_log.clear();
        const Bytes body = ChatBody(c.m_nSender, c.m_pText);
        m_chat.OnChatMessage(c.m_nId, 0, body.data(), body.size());
        EXPECT_EQ(m_host.m_log, CallLog{c.m_pShown});
    }
    // The style comes from the head; seat and watch number are 0.
    EXPECT_EQ(m_host.m_pChat->m_styles.back().m_nPersonId, 4242u);
    // The values ChatBody wrote at offsets 32 and 8, here from the last case's body.
    EXPECT_EQ(m_host.m_pChat->m_styles.back().m_nSize, 9);
    EXPECT_STREQ(m_host.m_pChat->m_styles.back().m_szFace, "宋体");
}

TEST_F(ChatPaneTest, SavingCopiesTheShownLinesWhole) {
    const std::string log = TempPath("chatlog");
    const std::string saved = TempPath("saved");
    {
        // Without a log the chosen file is created (or emptied) and stays empty.
        std::ofstream(saved) << "old contents";
        m_host.m_sSavePath = saved;
        m_chat.SaveChatRecord();
        EXPECT_EQ(ReadFile(saved), "");
    }
    m_chat.SetChatLogPath(log);
    CChatTextStyle style;
    style.Init();
    // Longer than the 399 bytes a sent line may have, to show that neither the log nor the copy is
    // cut there.
    const std::string longLine(600, 'L');
    m_chat.AddLine(style, "first");
    m_chat.AddLine(style, longLine.c_str());
    m_chat.ShowAdvertLine(style, nullptr, "advert");
    m_chat.SaveChatRecord();
    EXPECT_EQ(ReadFile(saved), "first\r\n" + longLine + "\r\nadvert\r\n");
    // Cancel leaves the file alone.
    m_host.m_sSavePath.clear();
    // This line goes to the pane but not to the saved file: an empty m_sSavePath makes the fake's
    // ChooseSaveFile return false, which stands for Cancel.
    m_chat.AddLine(style, "later");
    m_chat.SaveChatRecord();
    EXPECT_EQ(ReadFile(saved), "first\r\n" + longLine + "\r\nadvert\r\n");
    std::remove(saved.c_str());
}

TEST_F(ChatPaneTest, TheLogGoesWithThePane) {
    const std::string log = TempPath("chatlog-gone");
    {
        CGameChatImp chat(m_app);
        ASSERT_EQ(chat.Create(m_host), 1);
        chat.SetChatLogPath(log);
        CChatTextStyle style;
        chat.AddLine(style, "x");
        // Read while the pane is still alive, so a line must have reached the file by the time
        // AddLine returns.
        EXPECT_EQ(ReadFile(log), "x\r\n");
    }
    // The inner block has ended the pane's life by now, and its destructor removed the log.
    EXPECT_FALSE(std::ifstream(log).good());
}

TEST_F(ChatPaneTest, RegistersOnceAndLeavesTheSkinElementWhenDestroyed) {
    {
        CGameChatImp chat(m_app);
        ASSERT_EQ(chat.Create(m_host), 1);
        // Drops what Create logged, so the list below holds the skin calls and nothing else.
        m_host.m_log.clear();
        chat.RegisterSkin();
        chat.RegisterSkin();
    }
    EXPECT_EQ(m_host.m_log, (CallLog{"RegisterSkin", "UnregisterSkin"}));
}

// A failed Create leaves a pane that can still be called. Two debug lines are expected in all for
// the steps here, though three relays follow Create.
TEST_F(ChatPaneTest, WithoutAControlCreateFailsWithItsBoxAndRelaysOnlyWriteDebugLines) {
    m_host.m_bControls = false;
    CGameChatImp chat(m_app);
    EXPECT_EQ(chat.Create(m_host), 0);
    EXPECT_EQ(m_host.m_boxes, std::vector<std::string>{"创建聊天错误"});
    CChatTextStyle style;
    chat.AddLine(style, "x");
    chat.SetChatTarget("p_nick");
    chat.ApplySkin();
    EXPECT_EQ(m_host.m_debug.size(), 2u);
}

// The skin values 1 to 11 differ from one another, so a value sent to the wrong method shows up.
// The call order is not the value order: method 16 takes the fourth value but is called after 13,
// 14 and 15 have taken the fifth to seventh.
TEST_F(ChatPaneTest, SkinValuesPhrasesTargetAndPreparedLinesReachTheControl) {
    m_chat.ApplySkin();
    EXPECT_EQ(m_host.m_log, (CallLog{"7(1)", "9(2)", "21(3)", "13(5)", "14(6)", "15(7)", "16(4)",
                                     "20(8)", "29(9)", "33(10)", "34(11)"}));
    m_host.m_log.clear();
    CChatTextStyle style;
    style.Init();
    // A key without an entry sends nothing and leaves no debug line; the count of 1 at the end of
    // the test depends on that.
    m_chat.SendPhrase(style, 0, "key");  // the phrase list is empty
    EXPECT_TRUE(m_socket.m_sent.empty());
    // The first string is the key SendPhrase looks for and the third is the text it sends.
    m_chat.GetPhraseList().push_back({"key", "second", "phrase"});
    m_chat.SendPhrase(style, 0, "key");
    EXPECT_EQ(LastSent().m_sText, "me_nick(me_user)说：phrase");
    m_chat.SetChatTarget("p_nick");
    CChatActionLine line;
    std::snprintf(line.m_szText, sizeof line.m_szText, "%s", "action line");
    m_chat.ShowPreparedLine(line);
    m_chat.ShowAdvertLine(style, "http://link", "ad");
    EXPECT_EQ(m_host.m_log, (CallLog{"22(p_nick)", "39(action line,0)", "19(http://link,ad)"}));
    // A failed call is a debug line, nothing more.
    m_host.m_pChat->m_bSucceed = false;
    m_chat.SetChatTarget("x");
    EXPECT_EQ(m_host.m_debug.size(), 1u);
}

// The flag in front of the text is 1 when the line contains my nickname and 0 otherwise. Option 1
// then drops the lines with flag 0, and option 4 drops even a line that names me.
TEST_F(ChatPaneTest, ReceivedLinesFollowTheFilterOptions) {
    CChatTextStyle style;
    style.m_nPersonId = 2000;
    m_chat.AddReceivedLine(style, "to me_nick");
    m_chat.AddReceivedLine(style, "to nobody");
    m_chat.SetFilterOption(1, 1);  // only lines that concern me
    m_chat.AddReceivedLine(style, "to nobody again");
    m_chat.AddReceivedLine(style, "again me_nick");
    m_chat.SetFilterOption(4, 1);  // every line dropped
    m_chat.AddReceivedLine(style, "me_nick dropped");
    EXPECT_EQ(m_host.m_log,
              (CallLog{"11(1,to me_nick)", "11(0,to nobody)", "11(1,again me_nick)"}));
}

TEST_F(ChatPaneTest, ThePhraseFileIsCreatedReadAndWrittenBack) {
    const std::string path = TempPath("phrases");
    // Clears a leftover from an earlier run, so that the file found below must come from
    // SetPhraseFile.
    std::remove(path.c_str());
    m_chat.SetPhraseFile(path, "phrases");
    EXPECT_TRUE(std::ifstream(path).good());  // created, empty: nothing read
    EXPECT_TRUE(m_chat.GetPhrases().empty());
    m_chat.SetFilterOption(3, 7);
    m_chat.SavePhrases();
    // This pane never gets a Create: reading the file needs no control. The 7 it finds shows that
    // SavePhrases writes the options along with the phrases.
    CGameChatImp again(m_app);
    again.SetPhraseFile(path, "phrases");
    EXPECT_EQ(again.GetFilterOption(3), 7);
    // A damaged file (a huge count, then nothing) loads no phrase and no option.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xff\xff\xff\x7f"
                                                            << "abc";
    CGameChatImp damaged(m_app);
    damaged.SetPhraseFile(path, "phrases");
    // One phrase is tolerated here, but not a list sized by the count in the file.
    EXPECT_TRUE(damaged.GetPhrases().size() <= 1u);
    EXPECT_EQ(damaged.GetFilterOption(0), 0);
    std::remove(path.c_str());
}

}  // namespace
