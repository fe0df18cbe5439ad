// CMainFrame: creation, the close rules, the size limits, the join timer and the join answer.
#include "MainFrame.h"

#include "ExitRules.h"
#include "JoinTeamInvitation.h"
#include "Resource.h"
#include "RoomIds.h"
#include "TableWnd.h"
#include "TimerPeriodOverrides.h"
#include "VelmotApp.h"

#include "TimerDialog.h"

namespace {

// The periods a test set in the environment (see TimerPeriodOverrides.h); without the variable,
// the table window keeps the shipped ones. A malformed setting is ignored, with a debug line.
void InstallTestTimerPeriods(CTableWnd& table) {
    char text[256] = {};
    const DWORD length = GetEnvironmentVariableA(kTimerPeriodsVariable, text, sizeof text);
    if (length == 0) return;
    const auto overrides = length < sizeof text ? ParseTimerPeriodOverrides(text) : std::nullopt;
    if (!overrides) {
        OutputDebugStringA("TarvekGame: TARVEK_GAME_TIMER_PERIODS ignored (not ID=MS,...)\n");
        return;
    }
    table.SetTimerPeriodHook([periods = *overrides](unsigned id, unsigned period) {
        return OverriddenPeriod(periods, id, period);
    });
}

}  // namespace

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

bool CMainFrame::CreateFrame() {
    RegisterWindowClass(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const RECT place = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_CAPTION;
    // The title is the user's own name; without a named user (the start-up failed) it is empty.
    const char* title = theApp.m_pMe ? theApp.m_pMe->username : "";
    return Create(nullptr, place, title, style, 0, 0, kClassName);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_JOINTEAM_AGREE:
            theApp.OnJoinTeamAgree(static_cast<int32_t>(wParam));
            return 0;
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMaxPosition = {0, 0};
            info->ptMinTrackSize = theApp.m_bBigScreen ? POINT{800, 600} : POINT{640, 480};
            return 0;
        }
        default:
            return CWindow::WindowProc(message, wParam, lParam);
    }
}

int CMainFrame::OnCreate(CREATESTRUCTA* create) {
    if (CWindow::OnCreate(create) == -1) return -1;
    SetMenu(m_hWnd, nullptr);
    theApp.OnMainFrameCreated(m_hWnd);
    // The table window fills the frame; its start creates the table driver and the socket
    // control and connects to the game server.
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    m_pTableWnd = std::make_unique<CTableWnd>(theApp);
    InstallTestTimerPeriods(*m_pTableWnd);
    if (m_pTableWnd->CreateTableWnd(m_hWnd, client, kTableWindowId))
        m_pTableWnd->InitPanes();
    else
        theApp.m_bStartupFailed = 1;
    m_bTableWndCreated = true;
    return 0;
}

void CMainFrame::OnDestroy() {
    KillTimer(kJoinTeamTimerId);
    // The table (its driver, the socket, the controls) goes before the frame.
    m_bTableWndCreated = false;
    m_pTableWnd.reset();
    theApp.OnMainFrameDestroyed();
    CWindow::OnDestroy();
}

void CMainFrame::OnClose() {
    CExitState state;
    state.startupFailed = theApp.m_bStartupFailed != 0;
    state.reviewMode = theApp.m_bReviewMode != 0;
    state.countedPlayer = theApp.m_bPlayer != 0;
    state.me = theApp.m_pMe;
    // The table driver's leaving and reconnecting flags; no hand runs yet (no in-hand flag).
    if (const COrvPokeVelmotImp* driver = m_pTableWnd ? m_pTableWnd->GetTableDriver() : nullptr) {
        state.leaving = driver->IsLeaving();
        state.reconnecting = driver->IsReconnecting();
    }
    switch (DecideExit(state)) {
        case EExitDecision::CloseNow:
            DestroyWindow();
            break;
        case EExitDecision::RefuseForcedExit: {
            theApp.PlaySkinWave("IDW_FAIL");
            CTimerDialog notice;
            notice.SetText(kForcedExitRefusedText);
            notice.HideButtons();
            notice.DoModal();
            break;
        }
        case EExitDecision::AskLeaveDialog:
            // The leave dialog is not built yet: with no game running, leaving is always allowed.
            DestroyWindow();
            break;
    }
}

void CMainFrame::OnTimer(UINT_PTR id) {
    if (id == kJoinTeamTimerId) {
        theApp.OnJoinTeamTimer();
        KillTimer(kJoinTeamTimerId);
    } else if (COrvPokeVelmotImp* driver = m_pTableWnd ? m_pTableWnd->GetTableDriver() : nullptr) {
        driver->OnTableTimer(static_cast<unsigned>(id));
    }
    CWindow::OnTimer(id);
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    CWindow::OnSize(type, cx, cy);
    if (!m_bTableWndCreated || type == SIZE_MINIMIZED || !m_pTableWnd) return;
    SetWindowPos(m_pTableWnd->GetHwnd(), nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainFrame::OnLButtonDown(UINT keys, POINT point) {
    CWindow::OnLButtonDown(keys, point);
    // The frame is dragged by any click on its own client area.
    POINT screen = point;
    ClientToScreen(m_hWnd, &screen);
    PostMessageA(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
}

LRESULT CMainFrame::OnEraseBkgnd(HDC dc) {
    CWindow::OnEraseBkgnd(dc);
    return TRUE;
}
