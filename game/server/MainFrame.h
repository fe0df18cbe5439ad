// CMainFrame: the game program's only top-level window, shown maximised when the lobby asks.
// It decides whether the user may close the table, limits its size, keeps the join-team
// question's minute and reports an accepted invitation towards the lobby.
//
// It embeds the table window (child 0x8100), which covers its whole client area and draws the
// skinned caption, borders and buttons; its skin loading starts the table when the frame is
// created. The frame has no non-client area of Wine's or Windows' drawing: every non-client
// event repaints the table window's caption instead.
#pragma once

#include "TableWndHost.h"
#include "Window.h"

#include <memory>

class CTableWnd;
class CVelmotApp;

class CMainFrame : public CWindow, private ITableWndHost {
public:
    // The application object outlives the frame: it owns it.
    explicit CMainFrame(CVelmotApp& app);
    ~CMainFrame() override;

    // Creates the window, hidden, over the work area (its maximised size, so that its X window
    // has that size also where nothing carries out a maximise): the overlapped style without
    // caption, titled with the user's name.
    bool CreateFrame();
    // Shows the frame maximised, with the restored rectangle for the day the user restores it.
    void ShowMaximized();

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
    LRESULT OnEraseBkgnd(HDC dc) override;

private:
    // The skin of the table window and with it the panes; after the window's creation.
    void LoadTableSkin();
    // A restored frame goes to (10, 10), keeping its size.
    void PlaceRestoredFrame();
    // The table window over the client area of cx x cy, laid out, and its frame and caption
    // repainted.
    void LayoutTableWnd(int cx, int cy);
    void RedrawTableFrame();
    // Every non-client event of the frame repaints the table window's caption instead.
    void RepaintCaption();
    void ClearTableMouseDown();

    // What the table window asks of its owner.
    void RequestExit() override;
    HMODULE LoadSkinLibrary() override;
    HMODULE SwapSkinLibrary(HMODULE skin) override;
    void StopSkinSounds() override;
    CMFCShowElement* GetCaptionElement() override;
    void RefreshSkinTree() override;

    CVelmotApp& m_app;
    std::unique_ptr<CTableWnd> m_pTableWnd;
    bool m_bTableWndCreated = false;  // the size handler does nothing before
};
