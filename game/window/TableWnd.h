// CTableWnd: the game's table window, the main frame's only child. It is the parent and the one
// event sink of the hosted controls and owns the game manager; so far it hosts the socket
// control and the table driver's session, routes the socket's events to the driver and hands
// every timer but its own 230 to the driver. The skinned frame, the panes and the table and
// rules controls come with their own parts.
#pragma once

#include "GameManager.h"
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
    // For tests only: the periods the session's timers are armed with.
    void SetTimerPeriodHook(CTimerPeriodHook hook) { m_timers.SetPeriodHook(std::move(hook)); }

protected:
    int OnCreate(CREATESTRUCTA* create) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;

    // The socket control's events (control 20481).
    void OnSockConnect(short result);
    void OnSockData(const CEventArgs& args);

private:
    // Destroys the game manager (table driver, then socket) and the controls' container.
    void DestroyComponents();

    CLobbySettings& m_app;
    CTableTimers m_timers;
    std::unique_ptr<CControlContainer> m_pControls;
    std::unique_ptr<CGameManager> m_pGameManager;
    bool m_bPanesCreated = false;
};
