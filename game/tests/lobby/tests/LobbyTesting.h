// The fixture of the game program's Wine tests: COM on the test thread, the game program
// and its socket control registered, a fresh state file per test, and no game process left behind.
#pragma once

#include <gtest/gtest.h>

#include "LobbyProcess.h"
#include "TestLobby.h"

#include <objbase.h>

#include <string>

class CGameServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        DWORD code = 1;
        ASSERT_TRUE(RunAndWait("\"" + GameExePath() + "\" /RegServer", 30000, &code));
        ASSERT_EQ(code, 0u);
        // The socket control the table window hosts.
        ASSERT_TRUE(RunAndWait("regsvr32.exe /s \"" + OrvSockDllPath() + "\"", 30000, &code));
        ASSERT_EQ(code, 0u);
        ASSERT_TRUE(RunAndWait("regsvr32.exe /s \"" + RoomControlsDllPath() + "\"", 30000, &code));
        ASSERT_EQ(code, 0u);
        // The table and rules controls of the play table.
        for (const std::string& dll : {TableControlDllPath(), RulesControlDllPath()}) {
            ASSERT_TRUE(RunAndWait("regsvr32.exe /s \"" + dll + "\"", 30000, &code));
            ASSERT_EQ(code, 0u) << dll;
        }
    }
    static void TearDownTestSuite() { CoUninitialize(); }

    void SetUp() override {
        EndGameProcesses();
        m_stateFile = UseFreshStateFile();
    }
    void TearDown() override { EndGameProcesses(); }

    // The one game process serving us now (0 when there is none or more than one).
    static DWORD TheGameProcess() {
        auto ids = GameProcessIds();
        return ids.size() == 1 ? ids[0] : 0;
    }
    std::map<std::string, std::string> State() const { return ReadStateFile(m_stateFile); }

    // Creates the object, passes the scenario and shows the window; the frame's window handle
    // (null when it did not appear). Sets m_game.
    HWND ShowTable(CTestLobby& lobby, const CLobbyScenario& scenario) {
        EXPECT_EQ(lobby.Create(), S_OK);
        EXPECT_EQ(lobby.PassSettings(scenario), S_OK);
        EXPECT_EQ(lobby.ShowWindow(), S_OK);
        m_game = TheGameProcess();
        HWND frame = nullptr;
        PumpMessagesFor(10000, [&] {
            return (frame = FindProcessWindow(m_game, "TarvekGameMainFrame", true)) != nullptr;
        });
        return frame;
    }

    std::string m_stateFile;
    DWORD m_game = 0;  // the game process that ShowTable found
};
