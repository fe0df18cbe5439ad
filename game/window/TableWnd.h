// CTableWnd: the game's table window on the skinned frame, the main frame's only child. It is the
// parent and the one event sink of the hosted controls and owns the game manager; it fills the
// frame's table area with the play table and its three panes with the score board, the person
// list and the chat, routes the controls' events and hands every timer but its own 230 to the
// driver.
#pragma once

#include "ExitQuestions.h"
#include "FrameAdvertBrowser.h"
#include "GameManager.h"
#include "PaneSetupSteps.h"
#include "ShellWebPageLauncher.h"
#include "TableNotices.h"
#include "TableRoomHost.h"
#include "TableTimers.h"
#include "TableWndLayout.h"
#include "WebPages.h"
#include "OrvTableWnd3_Adv6.h"
#include "SetDialog.h"
#include "TableWndHost.h"

#include <functional>
#include <memory>

class CActionItem;
class CControlContainer;
class CEventArgs;
class CLobbySettings;
class IHeadIconSource;

class CTableWnd : public COrvTableWnd3_Adv6, private IPaneSteps {
public:
    explicit CTableWnd(CLobbySettings& app);
    ~CTableWnd() override;

    // The owner's side of the exit request, the skin reload and the caption element; null: none.
    void SetHost(ITableWndHost* host) { m_pHost = host; }
    // The skin library the panes read their values and card pictures from, then the frame's
    // skin and the start of the table (InitPanes). Without a library the frame keeps its
    // defaults (the skin folder: the program's folder and a backslash) and only the table
    // starts.
    void LoadSkin(HINSTANCE skin, int unused = 0) override;
    // The start of the table: the skin's pieces, then the steps of kPaneSteps in their order
    // (PaneSetupSteps.h). A failure sets the lobby data's start-up-failed flag; the remaining
    // steps still run. Runs once.
    void InitPanes() override;
    // The pane heights for the window's height (CPaneHeightRule), the controls in their places.
    void LayoutPanes(int height, short paneAreaHeight) override;
    void PlacePaneControls() override;
    void InvalidatePanes() override;
    void OnUpperSplitterMoved() override;
    void OnLowerSplitterMoved() override;
    void OnSetup() override;
    void OnExit() override;
    CMFCShowElement* GetCaptionElement() override;
    // WM_RELOAD_SKIN: the owner's skin library loaded again from its file (null: none, and
    // nothing changes); the frame has read it when OnSkinReloaded hands it to the panes and
    // controls (SkinReload.h) and makes it the application's.
    HINSTANCE LoadSkinModule() override;
    void OnSkinReloaded(HINSTANCE skin) override;
    void PaintFrame(HDC dc) override;
    // Reached only through the command buttons, which this window does not create.
    void OnPreTrick() override;
    void OnNextTrick() override;
    void OnSaveOneHand() override;
    void OnAutoSend() override;
    // The modeless settings dialog (null before the first 设置).
    CSetDialog* GetSetDialog() const { return m_pSetDialog.get(); }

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
    // For tests: message boxes of the table driver and the panes go here.
    void SetMessageBoxHook(std::function<void(const char*)> hook);
    // The person the magic-action picker proposes (the person list's last event; null for
    // everybody or a person who left), and how many times the picker was asked for.
    CPersonRecord* GetSelectedPerson() const;
    int GetMagicActionCommandCount() const { return m_nMagicActionCommands; }
    // The shop and help buttons: the lobby's page or help address in the browser program, only
    // when it is a plain web address.
    void OnShop() override;
    void OnHelp() override;
    // The launcher of those pages (the shell's unless a test records); never null.
    void SetWebPageLauncher(IWebPageLauncher* launcher);
    // The browser timer 230 navigates once (the frame's advertisement pane unless a test
    // records); null: no navigation.
    void SetAdvertBrowser(IAdvertBrowser* browser) { m_pAdvertBrowser = browser; }
    // For tests only: the periods the session's timers are armed with.
    void SetTimerPeriodHook(CTimerPeriodHook hook) { m_timers.SetPeriodHook(std::move(hook)); }

protected:
    int OnCreate(CREATESTRUCTA* create) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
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
    friend class CTableSkinReload;

    // One step of InitPanes (PaneSetupSteps.h); false when it fails the start.
    bool RunPaneStep(EPaneStep step) override;
    void SetChatLogPath();
    // The driver's setup, its controls and connection, then the exit questions.
    bool CreateTableDriver();
    void RouteControlEvents();
    void SelectPerson(const CPersonRecord* person);
    void RoutePlayTableEvents();
    // What the table control is set up with: the frame's skin values, list and corner bitmaps
    // and skin folder, the manager's bitmaps and the lobby's values.
    CPlayTableSetup MakePlayTableSetup() const;
    // The frame's dialog colour set (skin values 142, 144, 143, 145, 146, IDB_DLG_BUTTON_BK).
    CDialogColors DialogColours() const;
    // A reload's new library in every place that reads from the old one: the driver's skin
    // sounds, the manager's bitmaps, the room host's values.
    void UseReloadedSkinLibrary(HMODULE skin);
    // The rows of the table and rules controls that do nothing, and the table control's Exit.
    void RouteFrameEvents();
    // A pane's control window (null when the pane has none).
    HWND PaneWindow(int pane) const;
    // Shows a pane's window and moves its control below its bar, or hides it.
    void ApplyPaneChange(const tablewnd::SPaneChange& change);
    std::array<tablewnd::SPaneRect, tablewnd::kPaneCount> PaneRects() const;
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
    HMODULE m_skinLibrary = nullptr;
    CPersonListShowElements* m_pPersonListElement = nullptr;  // the application's
    const IHeadIconSource* m_pHeadIcons = nullptr;
    std::function<void(const char*)> m_messageBoxHook;
    CFrameAdvertBrowser m_frameBrowser{m_browser};
    IAdvertBrowser* m_pAdvertBrowser = &m_frameBrowser;
    ITableWndHost* m_pHost = nullptr;
    tablewnd::CPaneHeightRule m_paneHeights;
    std::unique_ptr<CSetDialog> m_pSetDialog;
    CShellWebPageLauncher m_shellLauncher;
    IWebPageLauncher* m_pWebPageLauncher = &m_shellLauncher;
    int m_nMagicActionCommands = 0;
    bool m_bPanesCreated = false;
};
