// CTestLobby: the project's own stand-in for the lobby. It creates StartGame in the game
// program out of process, passes a table's settings through IStartGame, shows the window,
// listens for AgreeOrNot and lets the object go. TestLobby.exe and the Wine tests use it.
#pragma once

#include "TarvekGame.h"

#include "InterfacePtr.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// GAMESTR and BIG_GAMESTR filled with text (cut to the buffer, zero-filled after it).
GAMESTR MakeGameStr(const std::string& text);
BIG_GAMESTR MakeBigGameStr(const std::string& text);
// A person record with every field set from the id, so that each field can be checked.
PERSON MakePerson(uint32_t id, const std::string& userName, const std::string& nickName,
                  int16_t seat, int16_t status);

// What the lobby passes before it shows the window.
struct CLobbyScenario {
    std::vector<PERSON> persons;
    std::string me;    // SetMe; empty: not called
    int32_t myId = 0;  // SetMyID; 0: not called
    int16_t seats = 4;
    std::string serverHost = "127.0.0.1";
    uint16_t serverPort = 8000;
    int16_t watchStyle = 0;
    int16_t serviceType = 3, gameType = 5, subType = 1, terminalType = 0;
    std::string fontName = "宋体";
    int32_t charSet = 134;
    std::string gameAdvert = "http://127.0.0.1/adv/game.htm";
    std::string tableAdvert = "http://127.0.0.1/adv/table.htm";
    std::string shopPage = "http://127.0.0.1/shop.htm";
    std::string helpPage = "http://127.0.0.1/help.htm";
    int16_t useProxy = 0, proxyKind = 0, proxyNeedsPassword = 0;
    std::string proxyHost = "";
    uint16_t proxyPort = 0;
    std::string proxyUser, proxyPassword;
    std::string dllFileName;       // SetDllFileName: a file in the resource folder
    std::string currentDirectory;  // SetCurrentDirectory
    int16_t doubleTable = 0;
    int16_t desk = 12, playTime = 20, roomId = 301;
    int32_t scorePerLevel = 100;
    std::vector<std::string> levelNames = {"新手", "入门", "熟练", "高手"};
};

// Four players at desk 12, the practice server's user and players; the user is the first.
CLobbyScenario DefaultScenario();

// One AgreeOrNot as the lobby's sink received it.
struct CAgreeOrNot {
    short roomno;
    short isagree;
    long joinedId;
};

class CTestLobby {
public:
    CTestLobby();
    ~CTestLobby();
    CTestLobby(const CTestLobby&) = delete;
    CTestLobby& operator=(const CTestLobby&) = delete;

    // CoCreateInstance of StartGame out of process, and the event connection.
    HRESULT Create();
    // Every setter of the scenario, in the lobby's order.
    HRESULT PassSettings(const CLobbyScenario& scenario);
    HRESULT ShowWindow();
    IStartGame* Game() const { return m_game.Get(); }
    // Disconnects the events and releases the object.
    void Release();

    const std::vector<CAgreeOrNot>& Events() const;

private:
    class CSink;
    CInterfacePtr<IStartGame> m_game;
    CSink* m_sink = nullptr;  // one reference
    DWORD m_cookie = 0;
    CInterfacePtr<IConnectionPoint> m_point;
};

// The game's leave dialog, which a close at the table opens: presses its "强制退出" (item 160) as
// the user would. False when no such dialog is on screen.
bool PressLeaveDialogForceExit();

// Runs the calling thread's messages until done() holds or timeoutMs pass; true when done.
template <class Done>
bool PumpMessagesFor(DWORD timeoutMs, Done done) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done()) return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(20, timeoutMs - elapsed),
                                  QS_ALLINPUT);
    }
}
