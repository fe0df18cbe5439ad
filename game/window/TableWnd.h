// CTableWnd: the game's table window, the main frame's only child. It is the parent and the one
// event sink of the hosted controls and owns the game manager; it hosts the socket control, the
// play table (the table driver with the table and rules controls) and the three panes of the
// right column (score board, person list, chat), routes their events and hands every timer but
// its own 230 to the driver. The skinned frame and its layout come with their own part.
#pragma once

#include "ExitQuestions.h"
#include "GameManager.h"
#include "ShellWebPageLauncher.h"
#include "TableRoomHost.h"
#include "TableSkinPieces.h"
#include "TableTimers.h"
#include "WebPages.h"
#include "Window.h"

#include <functional>
#include <memory>

class CActionItem;
class CControlContainer;
class CEventArgs;
class CLobbySettings;
class IHeadIconSource;

class CTableWnd : public CWindow {
public:
    explicit CTableWnd(CLobbySettings& app);
    ~CTableWnd() override;

    static constexpr const char* kClassName = "TarvekTableWnd";

    // The child window of the main frame (id 0x8100), visible, filling rect.
    bool CreateTableWnd(HWND parent, const RECT& rect, UINT id);
    // The start of the table, in its fixed order: the table driver, the socket control, the
    // score board, the person list and its columns, the chat, the table driver's controls and
    // connection, the panes' skins, the dialog colours. A failure sets the lobby data's
    // start-up-failed flag; the remaining steps still run. Runs once.
    void InitPanes();

    CGameManager* GetGameManager() const { return m_pGameManager.get(); }
    CPigVelmotImp* GetTableDriver() const;
    CControlContainer* GetControls() const { return m_pControls.get(); }
    // Other players' exit requests as the table shows them (one question at a time).
    CExitQuestions* GetExitQuestions() const { return m_pExitQuestions.get(); }
    CTableRoomHost* GetRoomHost() const { return m_pRoomHost.get(); }
    // The skin library the panes read their values and card pictures from; before InitPanes.
    void SetSkinLibrary(HMODULE skin);
    // The loaded person-list skin element the person list takes its look from; before InitPanes.
    void SetPersonListElement(CPersonListShowElements* element);
    // The person-list element's head icons the seats show (null: none); before InitPanes.
    void SetHeadIconSource(const IHeadIconSource* icons) { m_pHeadIcons = icons; }
    const CTableSkinPieces& GetSkinPieces() const { return m_skinPieces; }
    // For tests: message boxes of the table driver and the panes go here.
    void SetMessageBoxHook(std::function<void(const char*)> hook);
    // The person the magic-action picker proposes (the person list's last event; null for
    // everybody or a person who left), and how many times the picker was asked for.
    CPersonRecord* GetSelectedPerson() const;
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
    void OnListSelect(CPersonRecord* person) { SelectPerson(person); }
    void OnListChatTo(CPersonRecord* person);
    void OnChatSend(const CChatTextStyle* style, long flag, const char* text);
    void OnMagicActionCommand();
    // The table control's events (control 32770) and the rules control's (32769).
    void OnTableTimeOut(short loc);
    void OnRulesStartNewHand(short firstLoc);
    // The table control's SelectAction: clears the proposed receiver, then as 魔法动作.
    void OnSelectAction();

private:
    void RouteControlEvents();
    void SelectPerson(const CPersonRecord* person);
    void RoutePlayTableEvents();
    // What the table control is set up with: the skin's pieces, the manager's bitmaps and the
    // lobby's values.
    CPlayTableSetup MakePlayTableSetup() const;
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
    // Uses the driver's leave operations: goes before the game manager.
    std::unique_ptr<CExitQuestions> m_pExitQuestions;
    HMODULE m_skin = nullptr;
    CPersonListShowElements* m_pPersonListElement = nullptr;  // the application's
    const IHeadIconSource* m_pHeadIcons = nullptr;
    CTableSkinPieces m_skinPieces;
    std::function<void(const char*)> m_messageBoxHook;
    IAdvertBrowser* m_pAdvertBrowser = nullptr;
    CShellWebPageLauncher m_shellLauncher;
    IWebPageLauncher* m_pWebPageLauncher = &m_shellLauncher;
    int m_nMagicActionCommands = 0;
    bool m_bPanesCreated = false;
};
