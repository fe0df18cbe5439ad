// CTitle_Buttons: sheets, painting on the background colour, hover tracking and the actions on
// the main window.
#include "Title_Buttons.h"

#include "Gdi.h"
#include "Module.h"

// Draws the caption bar while its background is erased and turns mouse positions into cells. The
// grid is built anew on each call from the maximised normal sheet and the counts, and it serves
// cutting, painting, hover tracking and clicks alike, so both pairs of sheets need the same
// layout. m_bMaximized chooses only the pictures; a click goes by the main window's own style.
CCellGrid CTitle_Buttons::Grid() const {
    return CCellGrid(m_maximizedNormal.GetWidth(), m_maximizedNormal.GetHeight(), m_nCols, m_nRows);
}

void CTitle_Buttons::LoadImages(const char* maximizedNormal, const char* maximizedHover,
                                const char* restoredNormal, const char* restoredHover, short cols,
                                short rows) {
    m_maximizedCells.clear();
    m_restoredCells.clear();
    m_maximizedNormal.LoadFromFile(maximizedNormal);
    m_maximizedHover.LoadFromFile(maximizedHover);
    m_restoredNormal.LoadFromFile(restoredNormal);
    m_restoredHover.LoadFromFile(restoredHover);
    m_nCols = cols;
    m_nRows = rows;
    // Grid reads the maximised normal sheet and the counts, so both must be in place before the
    // cells are cut.
    m_maximizedCells = CutCells(m_maximizedHover, Grid());
    m_restoredCells = CutCells(m_restoredHover, Grid());
    // The old index may lie outside the new grid.
    m_hover.cell = -1;
    // The sheets may be loaded before the window is created.
    if (m_hWnd != nullptr) Invalidate(true);
}

short CTitle_Buttons::HitTest(POINT point) const {
    return static_cast<short>(Grid().HitTest(point.x, point.y));
}

void CTitle_Buttons::OnButtonClick(short cell) {
    const HWND main = GetMainWindow();
    if (main == nullptr) return;
    // Read at the time of the click, so the action fits the window's real state even where
    // m_bMaximized has not been updated yet.
    const bool maximized = (GetWindowLongA(main, GWL_STYLE) & WS_MAXIMIZE) != 0;
    switch (TitleActionOfCell(cell, maximized)) {
        case ETitleAction::Minimize:
            ShowWindow(main, SW_MINIMIZE);
            break;
        case ETitleAction::Restore:
            ShowWindow(main, SW_SHOWNORMAL);
            break;
        case ETitleAction::Maximize:
            ShowWindow(main, SW_MAXIMIZE);
            break;
        case ETitleAction::Close:
            // Posted, not sent, so that the close does not run inside this click handler.
            PostMessageA(main, WM_CLOSE, 0, 0);
            break;
        case ETitleAction::None:
            break;
    }
}

LRESULT CTitle_Buttons::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The range also takes in the edit, list box, button, dialog and scroll bar colour messages,
    // which lie between these two.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) return 0;  // no brush
    return CWindow::WindowProc(message, wParam, lParam);
}

void CTitle_Buttons::Paint(HDC dc) {
    const RECT client = GetClientRect();
    const CBrush background(CreateSolidBrush(m_background));
    // The fill comes first because the strip is painted over it.
    FillRect(dc, &client, background.Get());
    const CGdiPlusImage& sheet = m_bMaximized ? m_maximizedNormal : m_restoredNormal;
    const std::vector<CGdiPlusImage>& cells = m_bMaximized ? m_maximizedCells : m_restoredCells;
    PaintStrip(dc, client, sheet, cells, Grid(), m_hover.cell);
}

LRESULT CTitle_Buttons::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    // Nonzero tells Windows that the background is done. As the bar is painted during the erase, a
    // redraw has to ask for erasing too.
    return TRUE;
}

LRESULT CTitle_Buttons::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CWindow::OnPrintClient(dc, flags);
}

void CTitle_Buttons::OnMouseMove(UINT keys, POINT point) {
    CWindow::OnMouseMove(keys, point);
    if (m_hWnd != nullptr && m_hover.OnMouseMove(m_hWnd, keys, point, Grid())) Invalidate(true);
}

void CTitle_Buttons::OnMouseLeave() {
    m_hover.Clear();
    Invalidate(true);
    CWindow::OnMouseLeave();
}

void CTitle_Buttons::OnKillFocus(HWND next) {
    m_hover.Clear();
    CWindow::OnKillFocus(next);
}

void CTitle_Buttons::OnLButtonDown(UINT keys, POINT point) {
    CWindow::OnLButtonDown(keys, point);
    // The cell comes from the click's own position, not from m_hover, so it does not depend on an
    // earlier mouse move.
    OnButtonClick(HitTest(point));
}
