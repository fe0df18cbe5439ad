// CMainFrame: the game program's only top-level window, shown maximised when the lobby asks.
// It decides whether the user may close the table, limits its size, keeps the join-team
// question's minute and reports an accepted invitation towards the lobby.
//
// It embeds the table window (child 0x8100), which starts the table when the frame is created.
// Not built yet: the table window's skinned caption, so the frame's non-client painting and the
// leave dialog are still to come.
#pragma once

#include "Window.h"

#include <memory>

class CTableWnd;

class CMainFrame : public CWindow {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Creates the window: the overlapped style without caption, titled with the user's name.
    bool CreateFrame();

    static constexpr const char* kClassName = "TarvekGameMainFrame";

    // The embedded table window; null before the frame's creation and after its destruction.
    CTableWnd* GetTableWnd() const { return m_pTableWnd.get(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTA* create) override;
    void OnDestroy() override;
    void OnClose() override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    LRESULT OnEraseBkgnd(HDC dc) override;

private:
    std::unique_ptr<CTableWnd> m_pTableWnd;
    bool m_bTableWndCreated = false;  // the size handler does nothing before
};
