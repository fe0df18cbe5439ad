// Where the game program finds the head-icon libraries: below the folder the lobby names with
// SetCurrentDirectory, else below its own folder; the letters are tried in turn.
#include "LobbyTesting.h"

#include "WinTesting.h"

#include <string>

namespace {

// A lobby folder whose room\ holds the default head-icon library under the given letters.
std::string LobbyFolderWithHeads(const std::string& name, const std::string& letters) {
    const std::string folder = MakeTestFolder(name);
    CreateDirectoryA((folder + "\\room").c_str(), nullptr);
    const std::string library = SkinDistFolder() + "\\room\\heada.dll";
    for (const char letter : letters) {
        const std::string target = folder + "\\room\\head" + letter + ".dll";
        EXPECT_TRUE(CopyFileA(library.c_str(), target.c_str(), FALSE)) << target;
    }
    return folder;
}

using HeadIconFolderTest = CGameServerTest;

TEST_F(HeadIconFolderTest, TheLobbysFolderElseTheProgramsOwn) {
    const struct {
        const char* name;
        const char* letters;  // nullptr: the lobby names no folder
        const char* headIcons;
    } cases[] = {
        {"lobby-heads-ab", "ab", "24"},    // two libraries of 12
        {"lobby-heads-ac", "ac", "12"},    // 'b' missing: 'c' is never reached
        {"lobby-heads-none", "", "0"},     // the lobby's folder is taken even when it holds none
        {"program-heads", nullptr, "12"},  // room\heada.dll beside the program
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLobbyScenario scenario = DefaultScenario();
        if (c.letters != nullptr)
            scenario.currentDirectory = LobbyFolderWithHeads(c.name, c.letters);
        CTestLobby lobby;
        ASSERT_NE(ShowTable(lobby, scenario), nullptr);
        EXPECT_EQ(State()["headicons"], c.headIcons);
        lobby.Release();
        EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
        EndGameProcesses();
    }
}

}  // namespace
