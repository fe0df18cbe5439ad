// The end of the local server: about a second after the last lobby lets go, and one process for
// every lobby while one holds on.
#include "LobbyTesting.h"

#include <fstream>
#include <sstream>

namespace {

using LobbyShutdownTest = CGameServerTest;

TEST_F(LobbyShutdownTest, TheProgramEndsAboutASecondAfterTheLobbyLetsGo) {
    CTestLobby lobby;
    ASSERT_EQ(lobby.Create(), S_OK);
    ASSERT_EQ(lobby.PassSettings(DefaultScenario()), S_OK);
    const DWORD game = TheGameProcess();
    ASSERT_NE(game, 0u);
    EXPECT_EQ(CountProcessWindows(game, "TarvekGameMainFrame", false), 0);
    CInterfacePtr<ISupportErrorInfo> errors;
    ASSERT_EQ(lobby.Game()->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IStartGame), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
    errors.Reset();
    // Still serving after more than a second while the lobby holds the object.
    PumpMessagesFor(1500, [] { return false; });
    EXPECT_EQ(lobby.Game()->SetSeatNum(4), S_OK);

    const DWORD released = GetTickCount();
    lobby.Release();
    ASSERT_TRUE(WaitForProcessEnd(game, 15000));
    const DWORD elapsed = GetTickCount() - released;
    EXPECT_GE(elapsed, 900u);
    EXPECT_LE(elapsed, 10000u);
    EXPECT_EQ(State()["phase"], "exit");
}

TEST_F(LobbyShutdownTest, ASecondLobbyIsServedByTheSameProcess) {
    CTestLobby first;
    ASSERT_EQ(first.Create(), S_OK);
    const DWORD game = TheGameProcess();
    ASSERT_NE(game, 0u);

    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const std::string log = std::string(temp) + "tarvek-second-lobby.log";
    DeleteFileA(log.c_str());
    const CKernelHandle second = StartProcess("\"" + TestLobbyExePath() +
                                              "\" --no-show --hold-ms 2500 --log \"" + log + "\"");
    ASSERT_TRUE(second);
    auto logText = [&] {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    ASSERT_TRUE(PumpMessagesFor(20000, [&] {
        return logText().find("created") != std::string::npos;
    })) << logText();
    EXPECT_EQ(GameProcessIds(), std::vector<DWORD>{game});
    EXPECT_TRUE(PumpMessagesFor(
        20000, [&] { return WaitForSingleObject(second.Get(), 0) == WAIT_OBJECT_0; }));
    EXPECT_NE(logText().find("released"), std::string::npos);

    // The second lobby let go; the first still holds its object, so the program stays.
    PumpMessagesFor(2000, [] { return false; });
    EXPECT_EQ(GameProcessIds(), std::vector<DWORD>{game});
    EXPECT_EQ(first.Game()->SetSeatNum(4), S_OK);
    first.Release();
    EXPECT_TRUE(WaitForProcessEnd(game, 15000));
    DeleteFileA(log.c_str());
}

}  // namespace
