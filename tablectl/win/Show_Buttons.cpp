// The suit bar: painting of the active cells and their clicks.
#include "Show_Buttons.h"

#include "TableMessages.h"

// Draws the bar in its background erase and turns a press on an active cell into a message to the
// notify window. LoadImages keeps the normal sheet whole and the hover sheet as cells. Paint lays
// the hover cells of the active list over the stretched sheet, and OnLButtonDown checks that same
// list before it calls OnButtonClick.
void CShow_Buttons::LoadImages(const char* normalFile, const char* hoverFile, short cols,
                               short rows) {
    CImage_Buttons::LoadImages(normalFile, hoverFile, cols, rows);
    m_normalSheet.LoadFromFile(normalFile);
    CGdiPlusImage hoverSheet;
    hoverSheet.LoadFromFile(hoverFile);
    // The grid is measured on the normal sheet, which therefore has to be loaded before the hover
    // sheet is cut.
    m_hoverCells = CutCells(
        hoverSheet, CCellGrid(m_normalSheet.GetWidth(), m_normalSheet.GetHeight(), cols, rows));
}

void CShow_Buttons::OnButtonClick(short cell) {
    if (GetNotifyWnd() == nullptr || cell < 0 || cell > 3) return;
    SendMessageA(GetNotifyWnd(), WM_SHOW_BUTTON + static_cast<UINT>(cell), 0, 0);
}

void CShow_Buttons::Paint(HDC dc) {
    const RECT client = GetClientRect();
    m_normalSheet.Draw(dc, 0, 0, client.right, client.bottom);
    for (int cell : m_activeCells) {
        if (cell < 0 || static_cast<size_t>(cell) >= m_hoverCells.size()) continue;
        int x = 0, y = 0, w = 0, h = 0;
        GetCellRect(static_cast<short>(cell), x, y, w, h);
        m_hoverCells[static_cast<size_t>(cell)].Draw(dc, x, y, w, h);
    }
}

LRESULT CShow_Buttons::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    return FALSE;
}

LRESULT CShow_Buttons::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CWindow::OnPrintClient(dc, flags);
}

void CShow_Buttons::OnLButtonDown(UINT keys, POINT point) {
    CWindow::OnLButtonDown(keys, point);
    const short cell = HitTest(point);
    for (int active : m_activeCells)
        if (active == cell) OnButtonClick(cell);
}
