// Resource library folders, the join-team question, the close rules and the diagnostics text.
#include <gtest/gtest.h>

#include <cstring>

#include "ExitRules.h"
#include "JoinTeamInvitation.h"
#include "LobbySettingsDump.h"
#include "ResourcePaths.h"

namespace {

// Checks four small rule sets that need no window: library paths, the join-team question, the
// decision on closing, and the diagnostics text. Most tests are tables or short call sequences
// with literal results. The invitation test depends on its call order, since each step continues
// from the state the previous one left. The dump test goes the whole way from setters through
// DescribeLobbySettings to the parsed map.
TEST(ResourcePaths, FolderBeforeTheLastBackslash) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\lobby\\res\\skin.dll", "C:\\lobby\\res"},
        {"skin.dll", ""},
        {"C:\\skin.dll", "C:"},
        {"", ""},
        {"D:\\游戏\\x.dll", "D:\\游戏"},
        // 0x95 0x5C is one GBK character: its second byte is no separator.
        {"D:\\a\x95\x5C"
         "b",
         "D:"},
    };
    // "C:\skin.dll" gives "C:" without a backslash, which is the form ResourceLibraryCandidates
    // expects because it adds its own.
    for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

TEST(ResourcePaths, LibraryNamesAndCandidates) {
    EXPECT_EQ(PictureLibraryFileName(), "picture11.dll");
    // The scene index stands before a fixed 1: index 0 gives "01", index 1 gives "11".
    EXPECT_EQ(SkinLibraryFileName(0), "vornel01.dll");
    EXPECT_EQ(SkinLibraryFileName(1), "vornel11.dll");

    using V = std::vector<std::string>;
    EXPECT_EQ(ResourceLibraryCandidates("C:\\lobby", "C:\\game", "picture11.dll"),
              (V{"C:\\lobby\\picture11.dll", "C:\\game\\picture11.dll"}));
    // An empty folder never becomes "\picture11.dll" (the drive's root) or a bare name.
    EXPECT_EQ(ResourceLibraryCandidates("", "C:\\game", "picture11.dll"),
              (V{"C:\\game\\picture11.dll"}));
    EXPECT_EQ(ResourceLibraryCandidates("C:\\game", "C:\\game", "x.dll"), (V{"C:\\game\\x.dll"}));
    // With both folders empty there is nothing to try, so callers must cope with an empty list.
    EXPECT_TRUE(ResourceLibraryCandidates("", "", "x.dll").empty());
}

TEST(JoinTeamInvitation, OneQuestionAtATimeAndOnlyItsOwnAnswer) {
    CJoinTeamInvitation invitation;
    EXPECT_FALSE(invitation.Accept(5));  // nothing asked
    ASSERT_TRUE(invitation.Begin(5));
    EXPECT_TRUE(invitation.IsPending());
    EXPECT_FALSE(invitation.Begin(6));  // pending: ignored
    EXPECT_EQ(invitation.GetJoinId(), 5);
    // A wrong id does not use up the question: the right answer on the next line is still
    // accepted.
    EXPECT_FALSE(invitation.Accept(6));  // a stray answer
    EXPECT_TRUE(invitation.Accept(5));
    EXPECT_FALSE(invitation.Accept(5));   // once
    EXPECT_TRUE(invitation.IsPending());  // until the minute is over
    // Accepting ends only the answer, not the pending state; without this call Begin(7) would be
    // refused like Begin(6) above.
    invitation.ClearPending();
    ASSERT_TRUE(invitation.Begin(7));
    // Closing the question makes even the matching id 7 too late.
    invitation.CloseQuestion();
    EXPECT_FALSE(invitation.Accept(7));
    EXPECT_EQ(JoinTeamQuestionText("李四"), "李四 邀请你加入他的团队，你同意吗？");
}

TEST(ExitRules, Decisions) {
    CPersonRecord forbidden;
    forbidden.forbidtype = 0x1000;
    CPersonRecord allowed;
    allowed.startgame_num = 1000;
    const struct {
        CExitState state;
        EExitDecision expected;
    } cases[] = {
        {{true, false, false, false, true, true, &forbidden}, EExitDecision::CloseNow},
        {{false, true, false, false, true, true, &forbidden}, EExitDecision::CloseNow},
        {{false, false, true, false, true, true, &forbidden}, EExitDecision::CloseNow},
        {{false, false, false, true, true, true, &forbidden}, EExitDecision::CloseNow},
        {{false, false, false, false, true, true, &forbidden}, EExitDecision::RefuseForcedExit},
        {{false, false, false, false, true, true, &allowed}, EExitDecision::AskLeaveDialog},
        {{false, false, false, false, true, false, &forbidden}, EExitDecision::AskLeaveDialog},
        {{false, false, false, false, false, true, &forbidden}, EExitDecision::AskLeaveDialog},
        {{false, false, false, false, true, true, nullptr}, EExitDecision::AskLeaveDialog},
    };
    int row = 0;
    for (const auto& c : cases) EXPECT_EQ(DecideExit(c.state), c.expected) << "row " << row++;
}

TEST(LobbySettingsDump, RoundTripsTextsAndNumbersButNotThePassword) {
    CLobbySettings s;
    PERSON person;
    std::memset(&person, 0, sizeof person);
    person.id = 4000000000u;
    // Copies the four bytes without a terminator; the zeros from memset end the text.
    std::memcpy(person.username, "张三", 4);
    person.gamescore = -5;
    s.AddPerson(person);
    s.SetMe("张三");
    s.SetProxy("proxy", 1, "user", CSecretString("topsecret"));
    s.AddLevelInfo("新手");
    const std::string text = DescribeLobbySettings(s, "show", {{"pid", "12"}});
    EXPECT_EQ(text.find("topsecret"), std::string::npos);
    // Texts are written as hex, so the password must be absent in that form as well.
    EXPECT_EQ(text.find(HexText("topsecret")), std::string::npos);
    auto values = ParseLobbySettingsDump(text);
    EXPECT_EQ(values["phase"], "show");
    EXPECT_EQ(values["pid"], "12");
    EXPECT_EQ(values["person.0.id"], "4000000000");
    EXPECT_EQ(TextFromHex(values["person.0.username"]), "张三");
    EXPECT_EQ(values["person.0.gamescore"], "-5");
    // The position in the person list, not the id 4000000000.
    EXPECT_EQ(values["me"], "0");
    EXPECT_EQ(values["proxy.password_length"], "9");
    EXPECT_EQ(TextFromHex(values["level.0"]), "新手");
    // "zz" has no hex digits and "abc" has an odd length; both give an empty text.
    EXPECT_EQ(TextFromHex("zz"), "");
    EXPECT_EQ(TextFromHex("abc"), "");
}

}  // namespace
