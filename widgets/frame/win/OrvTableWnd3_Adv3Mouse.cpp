// COrvTableWnd3_Adv3: the mouse handlers, carrying out what the frame's transitions return.
#include "OrvTableWnd3_Adv3.h"

#include <windowsx.h>

// Turns mouse messages into frame behaviour in two steps. A handler passes the pointer state,
// usually with the panes and a fresh Context, to a free transition function, which returns an
// SFrameActions; Apply then carries that out on real windows. Context is collected anew for each
// event, so size, capture and maximized state are current. Exit and setup callbacks may destroy
// the window, so the press and release handlers check that the object still lives before touching
// it again.
SFrameContext COrvTableWnd3_Adv3::Context() const {
    const RECT client = GetClientRect();
    SFrameContext c{m_skin, m_layout};
    c.clientWidth = client.right;
    c.clientHeight = client.bottom;
    c.frameWidth = GetSystemMetrics(SM_CXFRAME);
    c.barHeight = m_nBarHeight;
    c.columnWidth = m_nColumnWidth;
    c.maximized = IsMainWindowMaximized();
    c.hasCapture = GetCapture() == m_hWnd;
    c.press = GetPressStyle();
    return c;
}

void COrvTableWnd3_Adv3::OnLButtonDown(UINT keys, POINT point) {
    const SFrameActions actions = PressFrame(m_pointer, m_panes, Context(), point.x, point.y);
    // Made before Apply, while the object certainly exists. The actions are a local value and stay
    // readable afterwards, but members and the base call are off limits once IsAlive is false.
    const CLifeCheck alive(*this);
    Apply(actions);
    if (!alive.IsAlive()) return;
    CWindow::OnLButtonDown(keys, point);
    if (actions.startWindowMove) {
        // The top-level frame moves itself; the move loop has the mouse until the release.
        POINT screen = point;
        ClientToScreen(m_hWnd, &screen);
        // Posted, not sent, so this handler returns before the move loop starts. The message
        // carries screen coordinates, and on a monitor left of the primary one they are negative:
        // x = -100 is packed as 0xFF9C and reads back as -100 when taken as a signed short.
        PostMessageA(GetMainWindowOf(), WM_NCLBUTTONDOWN, HTCAPTION,
                     MAKELPARAM(static_cast<short>(screen.x), static_cast<short>(screen.y)));
    }
}

void COrvTableWnd3_Adv3::OnMouseMove(UINT keys, POINT point) {
    Apply(MoveFrame(m_pointer, m_panes, Context(), point.x, point.y));
    CWindow::OnMouseMove(keys, point);
}

void COrvTableWnd3_Adv3::OnLButtonUp(UINT keys, POINT point) {
    const CLifeCheck alive(*this);
    Apply(ReleaseFrame(m_pointer, m_panes, Context()));
    if (!alive.IsAlive()) return;
    CWindow::OnLButtonUp(keys, point);
}

void COrvTableWnd3_Adv3::OnMouseLeave() {
    // While a splitter drag holds the capture the mouse belongs to it wherever it is, and a leave
    // reported while the cursor is still over this window (an activation by the press) is none:
    // then the leave only ends the tracking, which the next move asks for again.
    POINT cursor{};
    GetCursorPos(&cursor);
    if (GetCapture() == m_hWnd || WindowFromPoint(cursor) == m_hWnd) {
        m_pointer.tracking = false;
        return;
    }
    Apply(LeaveFrame(m_pointer));
}

// The cursor follows the drag state, not the hit-test code. True makes WindowProc return TRUE,
// which keeps the default handling from setting another cursor.
bool COrvTableWnd3_Adv3::OnSetCursor(HWND window, UINT) {
    if (window != m_hWnd) return false;  // children keep their own cursors
    switch (CursorForDrag(m_pointer.drag)) {
        case EFrameCursor::kSizeWE:
            SetCursor(m_cursorWE);
            break;
        case EFrameCursor::kSizeNS:
            SetCursor(m_cursorNS);
            break;
        case EFrameCursor::kArrow:
            SetCursor(m_cursorArrow);
            break;
    }
    return true;
}

// Only the top-left corner of the proposed rectangle is used; SWP_NOSIZE makes the zero width and
// height ignored. When this window is its own root there is no outer frame to move.
void COrvTableWnd3_Adv3::OnMoving(RECT* proposed) {
    m_pointer.mouseDown = false;
    const HWND main = GetMainWindowOf();
    if (proposed == nullptr || main == nullptr || main == m_hWnd) return;
    SetWindowPos(main, nullptr, proposed->left, proposed->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COrvTableWnd3_Adv3::ShowDragLine(const SFrameActions& a) {
    if (!m_dragLine.IsWindow()) return;  // a frame without a drag line shows no feedback
    // A negative redrawBar means no bar needs drawing. The bar is drawn before the line is moved
    // and shown.
    if (a.redrawBar >= 0) {
        CClientDC dc(m_hWnd);
        DrawBar(dc.Get(), a.redrawBar, a.redrawBar == kPaneBottom);
    }
    const SFrameRect& r = a.dragLine;
    SetWindowPos(m_dragLine.GetHwnd(), nullptr, r.left, r.top, r.Width(), r.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Paints the line at once instead of waiting for WM_PAINT, so it keeps up with the mouse.
    RedrawWindow(m_dragLine.GetHwnd(), nullptr, nullptr,
                 RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// The order matters: callbacks that may end the window come first, each followed by a life check,
// then window state and capture, then layout, then repainting.
void COrvTableWnd3_Adv3::Apply(const SFrameActions& a) {
    const CLifeCheck alive(*this);
    if (a.onExit) OnExit();
    if (!alive.IsAlive()) return;
    if (a.onSetup) OnSetup();
    if (!alive.IsAlive()) return;
    switch (a.mainWindow) {
        case EMainWindowCommand::kMinimize:
            ShowWindow(GetMainWindowOf(), SW_MINIMIZE);
            break;
        case EMainWindowCommand::kMaximize:
            ShowWindow(GetMainWindowOf(), SW_MAXIMIZE);
            break;
        case EMainWindowCommand::kRestore:
            ShowWindow(GetMainWindowOf(), SW_SHOWNORMAL);
            break;
        case EMainWindowCommand::kNone:
            break;
    }
    if (a.trackLeave) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        // Clearing the flag after a failure lets a later move ask for tracking again.
        if (!TrackMouseEvent(&track)) m_pointer.tracking = false;
    }
    if (a.capture && GetCapture() != m_hWnd) SetCapture(m_hWnd);
    // Releases only a capture this window holds, so another window's is left alone.
    if (a.releaseCapture && GetCapture() == m_hWnd) ReleaseCapture();
    // The splitter callbacks precede the layout, so pane changes they make are included in it.
    if (a.lowerMoved) OnLowerSplitterMoved();
    if (a.upperMoved) OnUpperSplitterMoved();
    if (a.recalcLayout) {
        // RecalcLayout reads the width from this member, so it is stored first.
        m_nColumnWidth = a.columnWidth;
        const RECT client = GetClientRect();
        RecalcLayout(0, 0, client.right, client.bottom);
    }
    if (a.invalidateWindow) InvalidateRect(m_hWnd, nullptr, TRUE);
    if (a.invalidatePanes) InvalidatePanes();
    if (a.repaintBackBuffer) {
        // The picture is redrawn before the invalidation, so the following erase copies the new
        // one.
        RepaintBackBuffer();
        InvalidateRect(m_hWnd, nullptr, TRUE);
    }
    if (a.showDragLine) ShowDragLine(a);
    if (a.hideDragLine && m_dragLine.IsWindow()) ShowWindow(m_dragLine.GetHwnd(), SW_HIDE);
}

void COrvTableWnd3_Adv3::ApplyPaneChange(const SPaneChange& change) {
    if (change.lowerMoved) OnLowerSplitterMoved();
    if (change.upperMoved) OnUpperSplitterMoved();
}

// The leading :: selects the free function; without it the name would find this one-argument
// member and not compile.
void COrvTableWnd3_Adv3::ExpandPane(short i) { ApplyPaneChange(::ExpandPane(m_panes, i)); }

void COrvTableWnd3_Adv3::CollapsePane(short i) {
    ApplyPaneChange(::CollapsePane(m_panes, i, m_nBarHeight));
}
