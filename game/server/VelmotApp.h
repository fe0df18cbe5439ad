// CVelmotApp: the one application object of the game program. It keeps everything the lobby
// passes (CLobbySettings) for the whole process, starts and ends the COM local server, shows the
// main frame when the lobby asks, and offers the sounds, the join-team question and the exit
// request to the rest of the program.
#pragma once

#include "ElementHeadIcons.h"
#include "JoinTeamInvitation.h"
#include "LobbySettings.h"
#include "ShutdownMonitor.h"
#include "TableShowElements.h"

#include "Handles.h"

#include <windows.h>

#include <memory>
#include <string>

class CJoinTeamTimerDialog;
class CGameChatImp;
class CMainFrame;
class COrvPokeVelmotImp;
class CStartGame;
struct BIG_GAMESTR;

class CVelmotApp : public CLobbySettings {
public:
    CVelmotApp();
    ~CVelmotApp() override;

    // The program's life: start-up, the message loop, the end. Returns the exit code.
    int Run(HINSTANCE instance, const char* commandLine);

    // IStartGame::ShowWindow: loads the resource libraries and shows the main frame maximised.
    void ShowWindow(CStartGame* startGame);
    // The two resource libraries from the lobby's folder, else from the program's; keeps the
    // coclass object for AgreeOrNot. Then the table skin tree from the picture library, and the
    // head-icon libraries below the lobby's current directory (else the program's folder).
    void LoadResourceLibraries(CStartGame* startGame);
    // The object is going away: no event may reach it any more.
    void ForgetStartGame(CStartGame* startGame);

    // Plays the WAVE resource of that id of the program itself, asynchronously from memory.
    void PlayOwnWave(UINT resourceId);
    // Plays the named WAVE resource of the skin library the same way; nothing without one.
    void PlaySkinWave(const char* name);

    // Join_Team: the modeless question, unless one is pending.
    void ShowJoinTeamQuestion(const std::string& text, int timeOut, int32_t joinId);
    // The main frame's WM_JOINTEAM_AGREE: AgreeOrNot (room id, 1, join id) for the question on
    // screen only.
    void OnJoinTeamAgree(int32_t joinId);
    // The main frame's join timer (220): a new question may come.
    void OnJoinTeamTimer();
    bool IsJoinQuestionPending() const { return m_joinInvitation.IsPending(); }

    // SetAdvMessage and ShowInstantMessage on the running table.
    void ShowAdvertMessage(const BIG_GAMESTR* style, short size, const std::string& link,
                           const std::string& text);
    void ShowInstantMessage(const std::string& message);
    // The running table's chat pane; null before the table or in review mode.
    CGameChatImp* GetChatPane() const;

    // The table control's exit request (through the table window).
    void RequestExit();
    // The close rules of both the main frame's close (frameClose) and the exit request
    // (ExitRequest.cpp): true when the main window closes at once. May run the refused-exit
    // notice or the leave dialog, which tells the server before it returns.
    bool RunExitRules(bool frameClose);
    // The running table's driver; null before the table window or after it.
    COrvPokeVelmotImp* GetTableDriver() const;

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    HWND GetMainFrameWindow() const;
    HMODULE GetSkinLibrary() const { return m_skinLibrary.Get(); }
    // The skin library loaded again from its file (the lobby's folder, else the program's), not
    // yet the application's; null when neither loads.
    HMODULE LoadSkinLibraryAgain() const;
    // Makes skin the application's skin library and hands back the one it replaces.
    HMODULE SwapSkinLibrary(HMODULE skin);
    // After a skin reload: the table skin tree tells and redraws its elements' windows.
    void RefreshTableSkin() { m_tableSkin.Refresh(); }
    HMODULE GetPictureLibrary() const { return m_pictureLibrary.Get(); }
    const std::string& GetProgramFolder() const { return m_sProgramFolder; }
    // The loaded elements of the table skin tree (they live as long as the application).
    CCaptionShowElements* GetCaptionElement() { return &m_tableSkin.GetCaptionElement(); }
    CTable_PersonListShowElements* GetPersonListElement() {
        return &m_tableSkin.GetPersonListElement();
    }
    // The person-list element's head icons, as the table driver reads them.
    const IHeadIconSource& GetHeadIconSource() const { return m_headIcons; }

    // The main frame's creation and destruction.
    void OnMainFrameCreated(HWND frame);
    void OnMainFrameDestroyed();

private:
    // Start-up and end (VelmotAppStartup.cpp). InitInstance returns false when the process is
    // to end at once (exitCode says how).
    bool InitInstance(const char* commandLine, int& exitCode);
    int ExitInstance(int exitCode);
    bool LoadIntegrityKeys();
    // The diagnostics file (LobbySettingsDump.h), when the environment names one.
    void WriteStateFile(const char* phase) const;
    void FreeResourceLibraries();
    HMODULE LoadResourceLibrary(const std::string& fileName) const;

    HINSTANCE m_hInstance = nullptr;
    std::string m_sProgramFolder;
    DWORD m_mainThreadId = 0;
    bool m_bWinsockStarted = false;
    bool m_bOleStarted = false;
    bool m_bClassObjectsRegistered = false;
    CKernelHandle m_mutex;  // the single-instance mutex of a start that COM did not ask for
    CShutdownMonitor m_shutdownMonitor;

    CLibrary m_skinLibrary;
    CLibrary m_pictureLibrary;
    CTableShowElements m_tableSkin;
    CElementHeadIcons m_headIcons{m_tableSkin.GetPersonListElement()};
    CStartGame* m_pStartGame = nullptr;  // not owned: the lobby's object, for AgreeOrNot
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CJoinTeamTimerDialog> m_pJoinDialog;
    CJoinTeamInvitation m_joinInvitation;
};

extern CVelmotApp theApp;
