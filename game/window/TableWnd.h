// CTableWnd: the game's table window, the main frame's only child. It is the parent and the one
// event sink of the hosted controls and owns the game manager; it hosts the socket control, the
// table driver's session and the three panes of the right column (score board, person list,
// chat), routes their events and hands every timer but its own 230 to the driver. The skinned
// frame and its layout, and the table and rules controls, come with their own parts.
#pragma once

#include "GameManager.h"
#include "ShellWebPageLauncher.h"
#include "TableRoomHost.h"
#include "TableTimers.h"
#include "WebPages.h"
#include "Window.h"

#include <memory>

class CControlContainer;
class CEventArgs;
class CLobbySettings;

class CTableWnd : public CWindow {
public:
    explicit CTableWnd(CLobbySettings& app);
    ~CTableWnd() override;

    static constexpr const char* kClassName = "TarvekTableWnd";

    // The child window of the main frame (id 0x8100), visible, filling rect.
    bool CreateTableWnd(HWND parent, const RECT& rect, UINT id);
    // The start of the table: the table driver, the socket control and the connection to the
    // game server. A failure sets the lobby data's start-up-failed flag. Runs once.
    void InitPanes();

    CGameManager* GetGameManager() const { return m_pGameManager.get(); }
    COrvPokeVelmotImp* GetTableDriver() const;
    CControlContainer* GetControls() const { return m_pControls.get(); }
    CTableRoomHost* GetRoomHost() const { return m_pRoomHost.get(); }
    // The skin library the panes read their values and card pictures from; before InitPanes.
    void SetSkinLibrary(HMODULE skin);
    // The loaded person-list skin element the person list takes its look from; before InitPanes.
    void SetPersonListElement(CPersonListShowElements* element);
    // The person the magic-action picker would be for (the person list's last event), and how
    // many times the menu's "魔法动作" reached the window (the picker is not built yet).
    CPersonRecord* GetSelectedPerson() const { return m_pSelectedPerson; }
    int GetMagicActionCommandCount() const { return m_nMagicActionCommands; }
    // The shop and help buttons: the lobby's page or help address in the browser program, only
    // when it is a plain web address.
    void OnShop();
    void OnHelp();
    // The launcher of those pages (the shell's unless a test records); never null.
    void SetWebPageLauncher(IWebPageLauncher* launcher);
    // The advertisement pane's browser, which timer 230 navigates once; none: no navigation.
    void SetAdvertBrowser(IAdvertBrowser* browser) { m_pAdvertBrowser = browser; }
    // For tests only: the periods the session's timers are armed with.
    void SetTimerPeriodHook(CTimerPeriodHook hook) { m_timers.SetPeriodHook(std::move(hook)); }

protected:
    int OnCreate(CREATESTRUCTA* create) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

    // The socket control's events (control 20481).
    void OnSockConnect(short result);
    void OnSockData(const CEventArgs& args);
    // The person list's events (control 32777) and the chat's (32784).
    void OnListMenu(CPersonRecord* person);
    void OnListSelect(CPersonRecord* person) { m_pSelectedPerson = person; }
    void OnListChatTo(CPersonRecord* person);
    void OnChatSend(const CChatTextStyle* style, long flag, const char* text);
    void OnMagicActionCommand();

private:
    void RouteControlEvents();
    // Until the window's frame and layout are built: the table area on the left, and a right
    // column split into score board, person list and chat from the top.
    void PlacePanes();
    void NavigateAdvertPage();
    // Destroys the game manager (table driver, then socket) and the controls' container.
    void DestroyComponents();

    CLobbySettings& m_app;
    CTableTimers m_timers;
    std::unique_ptr<CControlContainer> m_pControls;
    std::unique_ptr<CTableRoomHost> m_pRoomHost;
    std::unique_ptr<CGameManager> m_pGameManager;
    HMODULE m_skin = nullptr;
    CPersonListShowElements* m_pPersonListElement = nullptr;  // the application's
    IAdvertBrowser* m_pAdvertBrowser = nullptr;
    CShellWebPageLauncher m_shellLauncher;
    IWebPageLauncher* m_pWebPageLauncher = &m_shellLauncher;
    CPersonRecord* m_pSelectedPerson = nullptr;
    int m_nMagicActionCommands = 0;
    bool m_bPanesCreated = false;
};
