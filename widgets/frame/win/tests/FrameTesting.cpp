// Pieces of the frame's Wine tests.
#include "FrameTesting.h"

#include "Gdi.h"
#include "Module.h"
#include "WinTesting.h"

#include <atomic>
#include <functional>
#include <thread>

// Supplies the frame tests with a host window, coloured panes and mouse input. CTestFrame owns the
// main window and passes each size change on to the table as a move, a new layout and a repaint,
// while the test tables count the calls they get and place the panes from m_panes. The mouse
// helpers send system input from a second thread while the calling thread pumps messages, so they
// move the real cursor and need a visible window under it.
std::string LabelSkinPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\')) + "\\frame_label_skin.dll";
}

LRESULT CColourPane::OnEraseBkgnd(HDC dc) {
    const RECT client = GetClientRect();
    const CBrush brush(CreateSolidBrush(m_colour));
    FillRect(dc, &client, brush.Get());
    return TRUE;
}

LRESULT CColourPane::OnPrintClient(HDC dc, UINT flags) {
    // Printing reuses the erase code, so a printed pane matches the one on screen.
    if (flags & PRF_ERASEBKGND) OnEraseBkgnd(dc);
    return 0;
}

CTestTableWnd::CTestTableWnd()
    : m_paneWindows{CColourPane(kPaneColours[0]), CColourPane(kPaneColours[1]),
                    CColourPane(kPaneColours[2])} {}

void CTestTableWnd::InitPanes() {
    ++calls.initPanes;
    // The panes start empty; PlacePaneControls sizes them once a layout exists.
    for (CColourPane& pane : m_paneWindows)
        pane.Create(m_hWnd, RECT{0, 0, 0, 0}, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
}

void CTestTableWnd::LayoutPanes(int height, short paneAreaHeight) {
    // A drag of the user's stays while the window keeps its height.
    if (m_panes.heights[kPaneTop] != 0 && height == m_nLaidOutHeight) return;
    // Stored only when the heights are divided anew. After a layout at 600, another at 600 keeps
    // dragged heights, while one at 620 divides again.
    m_nLaidOutHeight = height;
    DividePaneArea(paneAreaHeight, m_panes.expanded, m_nBarHeight, m_panes.heights);
}

RECT CTestTableWnd::PaneWindowRect(int i) const {
    const SFrameRect& p = m_panes.rects[i];
    const int left = p.left + m_skin.columnInsetLeft, top = p.top + m_nBarHeight;
    // The lower limits prevent negative sizes. A pane from 100 to 110 with a bar 20 high has its
    // content top at 120, so its bottom becomes 120 as well and the height is 0.
    return RECT{left, top, std::max(left, p.right - m_skin.columnInsetRight),
                std::max(top, static_cast<int>(p.bottom))};
}

void CTestTableWnd::PlacePaneControls() {
    for (int i = 0; i < 3; ++i) {
        if (!m_paneWindows[i].IsWindow()) continue;
        const RECT r = PaneWindowRect(i);
        MoveWindow(m_paneWindows[i].GetHwnd(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                   TRUE);
        // A pane with no height below its bar is hidden.
        ShowWindow(m_paneWindows[i].GetHwnd(), r.bottom > r.top ? SW_SHOW : SW_HIDE);
    }
}

void CTestTableWnd::InvalidatePanes() {
    ++calls.invalidatePanes;
    for (const CColourPane& pane : m_paneWindows) InvalidateRect(pane.GetHwnd(), nullptr, TRUE);
}

// Places the panes from m_panes.rects as they stand, so the rectangles must be updated before this
// call.
void CTestTableWnd::OnUpperSplitterMoved() {
    ++calls.upperMoved;
    PlacePaneControls();
}

void CTestTableWnd::OnLowerSplitterMoved() {
    ++calls.lowerMoved;
    PlacePaneControls();
}

// Divides the area only while the top pane has no height; after that a changed window height does
// not alter the split.
void CTestAdv3TableWnd::LayoutPanes(int, short paneAreaHeight) {
    if (m_panes.heights[kPaneTop] == 0)
        DividePaneArea(paneAreaHeight, m_panes.expanded, m_nBarHeight, m_panes.heights);
}

// Divides the area at every layout, so dragged heights do not last beyond the next one.
void CTestAdv4TableWnd::LayoutPanes(int, short paneAreaHeight) {
    DividePaneArea(paneAreaHeight, m_panes.expanded, m_nBarHeight, m_panes.heights);
}

// Keeps only a pointer to the table, so the caller's object has to outlive the frame's use of it.
bool CTestFrame::Open(COrvTableWnd3_Adv3& table, HINSTANCE skin, const RECT& rect) {
    if (!Create(nullptr, rect, "frame", WS_POPUP | WS_CLIPCHILDREN)) return false;
    SetMainWindow(m_hWnd);
    if (!table.CreateTableWnd(0x8100, m_hWnd)) return false;
    table.LoadSkin(skin);
    // Set only after the skin is loaded, so that messages arriving earlier do not lay out or paint
    // an unfinished table.
    m_pTable = &table;
    const RECT client = GetClientRect();
    // Any size message before this point found no table, so the first layout is made by hand
    // before the window is shown.
    OnSize(SIZE_RESTORED, client.right, client.bottom);
    ShowWindow(m_hWnd, SW_SHOWNORMAL);
    UpdateWindow(m_hWnd);
    return true;
}

void CTestFrame::Resize(int cx, int cy) {
    SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

void CTestFrame::OnSize(UINT type, int cx, int cy) {
    CWindow::OnSize(type, cx, cy);
    if (m_pTable == nullptr || !m_pTable->IsWindow()) return;
    // The table is resized first because its painting reads its own client rectangle; the layout
    // follows, and both paints rely on it.
    MoveWindow(m_pTable->GetHwnd(), 0, 0, cx, cy, TRUE);
    m_pTable->RecalcLayout(0, 0, cx, cy);
    m_pTable->RedrawFrame();
    m_pTable->PaintCaption();
}

LRESULT CTestFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CWindow::WindowProc(message, wParam, lParam);
    if ((message == WM_NCPAINT || message == WM_NCACTIVATE) && m_pTable != nullptr)
        m_pTable->PaintCaption();
    return result;
}

namespace {

// Input goes in from a thread of its own while this thread handles messages: a press may start a
// modal loop (the system's window move) that returns only when the release arrives.
void SendMouse(DWORD flags, int x = 0, int y = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    // Only moves carry a position. Button events act where the cursor is, so a move has to come
    // before them.
    if (flags & MOUSEEVENTF_MOVE) {
        input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
        // Absolute coordinates span 65536 units across the screen. At a width of 1920, x = 1 gives
        // 34, which maps back to 0.996; adding 1 gives 35 and 1.025, so truncation lands on pixel
        // 1.
        input.mi.dx = MulDiv(x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = MulDiv(y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    SendInput(1, &input, sizeof input);
    Sleep(40);
}

void RunInput(const std::function<void()>& input) {
    std::atomic<bool> done{false};
    std::thread sender([&] {
        input();
        Sleep(40);
        done = true;
    });
    // The wait ends after 10 seconds at the latest, but join still waits for the sender, which
    // uses this function's locals by reference.
    PumpMessagesUntil([&] { return done.load(); }, 10000);
    sender.join();
    // Handles messages still queued after the sender reported that it was done.
    PumpPendingMessages();
}

}  // namespace

void MouseMoveTo(int x, int y) {
    RunInput([=] { SendMouse(MOUSEEVENTF_MOVE, x, y); });
}

void MouseDrag(POINT from, POINT to, int steps) {
    RunInput([=] {
        SendMouse(MOUSEEVENTF_MOVE, from.x, from.y);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        // Multiplying before dividing makes the last step land exactly on the target: from 100 to
        // 140 in 4 steps gives 110, 120, 130 and 140. With steps at 0 the button is released where
        // it was pressed.
        for (int i = 1; i <= steps; ++i)
            SendMouse(MOUSEEVENTF_MOVE, from.x + (to.x - from.x) * i / steps,
                      from.y + (to.y - from.y) * i / steps);
        SendMouse(MOUSEEVENTF_LEFTUP);
    });
}

void MouseClick(POINT at) {
    RunInput([=] {
        SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
    });
}

// The mouse helpers take screen coordinates, so points inside a window are converted here first.
POINT OnScreen(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}
