// CTableWnd: the game's table window, the main frame's only child. It is the parent and the one
// event sink of the hosted controls and owns the game manager; it hosts the socket control, the
// table driver's session and the three panes of the right column (score board, person list,
// chat), routes their events and hands every timer but its own 230 to the driver. The skinned
// frame and its layout, and the table and rules controls, come with their own parts.
#pragma once

#include "GameManager.h"
#include "TableRoomHost.h"
#include "TableTimers.h"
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
    // The person the magic-action picker proposes (the person list's last event; null for
    // everybody or a person who left), and how many times the picker was asked for.
    CPersonRecord* GetSelectedPerson() const;
    int GetMagicActionCommandCount() const { return m_nMagicActionCommands; }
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
    // The table control's SelectAction: clears the proposed receiver, then as 魔法动作.
    void OnSelectAction();

private:
    void RouteControlEvents();
    void SelectPerson(const CPersonRecord* person);
    // Until the window's frame and layout are built: the table area on the left, and a right
    // column split into score board, person list and chat from the top.
    void PlacePanes();
    // Destroys the game manager (table driver, then socket) and the controls' container.
    void DestroyComponents();

    CLobbySettings& m_app;
    CTableTimers m_timers;
    std::unique_ptr<CControlContainer> m_pControls;
    std::unique_ptr<CTableRoomHost> m_pRoomHost;
    std::unique_ptr<CGameManager> m_pGameManager;
    HMODULE m_skin = nullptr;
    int m_nMagicActionCommands = 0;
    bool m_bPanesCreated = false;
};
