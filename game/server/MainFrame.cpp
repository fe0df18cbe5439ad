// CMainFrame: creation, the non-client and size handlers, the close rules, the size limits, the
// join timer and the join answer.
#include "MainFrame.h"

#include "FrameGeometry.h"
#include "JoinTeamInvitation.h"
#include "JoinTeamTimerDialog.h"
#include "Resource.h"
#include "RoomIds.h"
#include "TableWnd.h"
#include "TimerPeriodOverrides.h"
#include "VelmotApp.h"

#include "Gdi.h"

#include <mmsystem.h>

#include <string>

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

SMainFrameRect FrameRectOf(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}
RECT RectOf(const SMainFrameRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// The monitor's rectangle and work area in screen coordinates.
MONITORINFO InfoOf(HMONITOR monitor) {
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &info.rcWork, 0);
        info.rcMonitor = info.rcWork;
    }
    return info;
}

HMONITOR PrimaryMonitor() { return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY); }

}  // namespace

CMainFrame::CMainFrame(CVelmotApp& app) : m_app(app) {}
CMainFrame::~CMainFrame() = default;

bool CMainFrame::CreateFrame() {
    RegisterWindowClass(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const RECT place = InfoOf(PrimaryMonitor()).rcWork;
    const DWORD style = WS_OVERLAPPEDWINDOW & ~WS_CAPTION;
    // The title is the user's own name; without a named user (the start-up failed) it is empty.
    const char* title = m_app.m_pMe ? m_app.m_pMe->username : "";
    if (!Create(nullptr, place, title, style, 0, 0, kClassName)) return false;
    // Creation gives every overlapped window a caption: take it away again, so that nothing of
    // Wine's caption (its buttons are glyphs of a font that may be missing) is ever drawn.
    SetWindowLongPtrA(m_hWnd, GWL_STYLE, GetWindowLongPtrA(m_hWnd, GWL_STYLE) & ~WS_CAPTION);
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
}

void CMainFrame::ShowMaximized() {
    ::ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
    // The restored placement is in work-area coordinates.
    const MONITORINFO monitor = InfoOf(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY));
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (GetWindowPlacement(m_hWnd, &placement)) {
        RECT restored = RectOf(RestoredFrameRect(FrameRectOf(monitor.rcWork), m_app.m_bBigScreen));
        OffsetRect(&restored, -monitor.rcWork.left, -monitor.rcWork.top);
        placement.rcNormalPosition = restored;
        placement.showCmd = SW_SHOWMAXIMIZED;
        SetWindowPlacement(m_hWnd, &placement);
    }
    UpdateWindow(m_hWnd);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_JOINTEAM_AGREE:
            m_app.OnJoinTeamAgree(static_cast<int32_t>(wParam));
            return 0;
        case WM_NCCALCSIZE:
            // The client area is the whole window: no border or caption of the system's.
            return 0;
        case WM_NCACTIVATE:
            // The system draws no caption of its own: only the table window's is repainted.
            RepaintCaption();
            return TRUE;
        case WM_NCMOUSEMOVE:
            if (IsCaptionRepaintOnlyHit(static_cast<int>(wParam))) {
                RepaintCaption();
                return 0;
            }
            return Default();
        case WM_NCPAINT:
        case WM_NCLBUTTONDOWN:
        case WM_INITMENUPOPUP:
        case WM_MOVING:
        case WM_SIZING: {
            // The default handling may draw over the caption (or run a move loop): repaint after.
            const LRESULT result = Default();
            RepaintCaption();
            return result;
        }
        case WM_ACTIVATE:
            // A press that began before the frame lost the focus never ends in a release here.
            if (m_pTableWnd) ClearTableMouseDown();
            return Default();
        case WM_GETMINMAXINFO: {
            // Maximised, the frame covers its monitor's work area exactly (its borders are not
            // pushed off the screen: it has none).
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            const MONITORINFO monitor = InfoOf(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY));
            info->ptMaxPosition = {monitor.rcWork.left - monitor.rcMonitor.left,
                                   monitor.rcWork.top - monitor.rcMonitor.top};
            info->ptMaxSize = {monitor.rcWork.right - monitor.rcWork.left,
                               monitor.rcWork.bottom - monitor.rcWork.top};
            const SMainFrameSize minimum = MinimumFrameSize(m_app.m_bBigScreen != 0);
            info->ptMinTrackSize = {minimum.cx, minimum.cy};
            return 0;
        }
        default:
            return CWindow::WindowProc(message, wParam, lParam);
    }
}

int CMainFrame::OnCreate(CREATESTRUCTA* create) {
    if (CWindow::OnCreate(create) == -1) return -1;
    SetMenu(m_hWnd, nullptr);
    m_app.OnMainFrameCreated(m_hWnd);
    // The table window first, then its skin, whose loading creates the panes and starts the
    // table (the driver, the socket control, the connection to the game server). A table window
    // that cannot be created gets neither and fails the start.
    m_pTableWnd = std::make_unique<CTableWnd>(m_app);
    m_pTableWnd->SetHost(this);
    InstallTestTimerPeriods(*m_pTableWnd);
    if (m_pTableWnd->CreateTableWnd(kTableWindowId, m_hWnd))
        LoadTableSkin();
    else
        m_app.m_bStartupFailed = 1;
    m_bTableWndCreated = true;
    return 0;
}

void CMainFrame::LoadTableSkin() {
    m_pTableWnd->SetPersonListElement(m_app.GetPersonListElement());
    m_pTableWnd->SetHeadIconSource(&m_app.GetHeadIconSource());
    m_pTableWnd->LoadSkin(m_app.GetSkinLibrary());
    const RECT client = GetClientRect();
    LayoutTableWnd(client.right, client.bottom);
}

void CMainFrame::OnDestroy() {
    KillTimer(kJoinTeamTimerId);
    // The table (its driver, the socket, the controls) goes before the frame.
    m_bTableWndCreated = false;
    m_pTableWnd.reset();
    m_app.OnMainFrameDestroyed();
    CWindow::OnDestroy();
}

void CMainFrame::OnClose() {
    if (m_app.RunExitRules(true)) DestroyWindow();
}

void CMainFrame::OnTimer(UINT_PTR id) {
    if (id == kJoinTeamTimerId) {
        m_app.OnJoinTeamTimer();
        KillTimer(kJoinTeamTimerId);
    } else if (COrvPokeVelmotImp* driver = m_pTableWnd ? m_pTableWnd->GetTableDriver() : nullptr) {
        driver->OnTableTimer(static_cast<unsigned>(id));
    }
    CWindow::OnTimer(id);
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    CWindow::OnSize(type, cx, cy);
    // Minimised, the table keeps its layout for the restore.
    if (!m_bTableWndCreated || !m_pTableWnd || type == SIZE_MINIMIZED) return;
    if (type == SIZE_RESTORED) PlaceRestoredFrame();
    LayoutTableWnd(cx, cy);
    RedrawTableFrame();
}

void CMainFrame::PlaceRestoredFrame() {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(m_hWnd, &placement)) return;
    const RECT wanted = RectOf(RestoredPlacement(FrameRectOf(placement.rcNormalPosition)));
    // Already there: setting it again would only send the same size once more.
    if (EqualRect(&wanted, &placement.rcNormalPosition)) return;
    placement.rcNormalPosition = wanted;
    SetWindowPlacement(m_hWnd, &placement);
}

void CMainFrame::LayoutTableWnd(int cx, int cy) {
    // The table window is the whole client area.
    SetWindowPos(m_pTableWnd->GetHwnd(), nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_pTableWnd->RecalcLayout(0, 0, cx, cy);
}

void CMainFrame::RedrawTableFrame() {
    // The children too: a pane that only moved keeps the pixels of the old layout otherwise.
    RedrawWindow(m_pTableWnd->GetHwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    m_pTableWnd->RedrawFrame();
    RepaintCaption();
}

void CMainFrame::RepaintCaption() {
    if (!m_bTableWndCreated || !m_pTableWnd || !m_pTableWnd->IsWindow()) return;
    m_pTableWnd->PaintCaption();
}

// A press that began before the frame lost the focus never ends in a release here.
void CMainFrame::ClearTableMouseDown() {
    if (m_pTableWnd) m_pTableWnd->ClearMouseDown();
}

void CMainFrame::RequestExit() { m_app.RequestExit(); }

HMODULE CMainFrame::LoadSkinLibrary() { return m_app.LoadSkinLibraryAgain(); }

HMODULE CMainFrame::SwapSkinLibrary(HMODULE skin) { return m_app.SwapSkinLibrary(skin); }

void CMainFrame::StopSkinSounds() { PlaySoundA(nullptr, nullptr, 0); }

CMFCShowElement* CMainFrame::GetCaptionElement() { return m_app.GetCaptionElement(); }

void CMainFrame::RefreshSkinTree() { m_app.RefreshTableSkin(); }

LRESULT CMainFrame::OnEraseBkgnd(HDC dc) {
    // Maximised, the frame may cover the work area before a size message arrives.
    if (m_bTableWndCreated && m_pTableWnd && IsZoomed(m_hWnd)) {
        const RECT client = GetClientRect();
        LayoutTableWnd(client.right, client.bottom);
    }
    CWindow::OnEraseBkgnd(dc);
    return TRUE;
}
