// CImage_Buttons: sheets and hover cells, painting in the erase step, hover tracking, clicks and
// the per-cell tooltips.
#include "Image_Buttons.h"

#include "GbkText.h"

#include <commctrl.h>

// Shows a sheet of button cells, paints the hover image over the cell under the mouse and reports
// presses through OnButtonClick. LoadImages stores the sheets and the cell counts, and Grid()
// derives the geometry from them on each call, so painting, hit tests and tool rectangles agree.
// CreateToolTips needs an existing window and belongs after LoadImages, because it registers the
// rectangles as they are at that moment. The tip texts are looked up later, when the tooltip asks
// for them in OnNotify.
CImage_Buttons::~CImage_Buttons() { m_toolTip.Destroy(); }

CCellGrid CImage_Buttons::Grid() const {
    return CCellGrid(m_normalSheet.GetWidth(), m_normalSheet.GetHeight(), m_nCols, m_nRows);
}

void CImage_Buttons::LoadImages(const char* normalFile, const char* hoverFile, short cols,
                                short rows) {
    m_hoverCells.clear();
    m_normalSheet.LoadFromFile(normalFile);
    m_hoverSheet.LoadFromFile(hoverFile);
    m_nCols = cols;
    m_nRows = rows;
    // Grid() reads the normal sheet and both counts, so they must be set before this call. The
    // hover sheet is cut with the normal sheet's geometry and therefore needs the same layout.
    m_hoverCells = CutCells(m_hoverSheet, Grid());
    // An index from the previous grid could name a different cell of the new one.
    m_hover.cell = -1;
    if (m_hWnd != nullptr) Invalidate(true);
}

void CImage_Buttons::AddTip(const char* text) { m_tips.emplace_back(text != nullptr ? text : ""); }

void CImage_Buttons::CreateToolTips() {
    if (m_hWnd == nullptr) return;
    if (!m_toolTip.Create(m_hWnd, WS_VISIBLE | TTS_ALWAYSTIP)) return;
    m_toolTip.Activate(true);
    const CCellGrid grid = Grid();
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        RECT rect;
        // GetToolRect leaves rect unset for an index outside the grid; the loop's bound keeps that
        // from happening.
        GetToolRect(static_cast<short>(cell), rect);
        // Tool ids are the cell index plus one, so cell 0 is tool 1. The id comes back as idFrom
        // when the tooltip asks for the text.
        m_toolTip.AddTool(m_hWnd, static_cast<UINT_PTR>(cell) + 1, &rect);
    }
}

short CImage_Buttons::GetImageWidth() const { return static_cast<short>(m_normalSheet.GetWidth()); }
short CImage_Buttons::GetImageHeight() const {
    return static_cast<short>(m_normalSheet.GetHeight());
}

short CImage_Buttons::HitTest(POINT point) const {
    return static_cast<short>(Grid().HitTest(point.x, point.y));
}

// For an index outside the grid the four outputs keep their old values, so a caller that cannot
// rule this out must set them beforehand.
void CImage_Buttons::GetCellRect(short index, int& x, int& y, int& width, int& height) const {
    SCellRect rect;
    if (!Grid().GetCellRect(index, rect)) return;
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
}

void CImage_Buttons::GetToolRect(short index, RECT& rect) const {
    SCellRect cell;
    if (!Grid().GetCellRect(index, cell)) return;
    // Width and height become exclusive right and bottom edges: a cell at x = 40 with width 20
    // ends at 60.
    rect = RECT{cell.x, cell.y, cell.x + cell.width, cell.y + cell.height};
}

void CImage_Buttons::OnButtonClick(short) {}

LRESULT CImage_Buttons::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tooltip learns of the mouse from every message that reaches the bar.
    if (m_toolTip.GetHwnd() != nullptr) m_toolTip.RelayEvent(m_hWnd, message, wParam, lParam);
    return CWindow::WindowProc(message, wParam, lParam);
}

void CImage_Buttons::Paint(HDC dc) {
    PaintStrip(dc, GetClientRect(), m_normalSheet, m_hoverCells, Grid(), m_hover.cell);
}

LRESULT CImage_Buttons::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    // Because of this result Windows keeps the window marked as needing an erase, which BeginPaint
    // then reports.
    return FALSE;  // reported as not erased
}

LRESULT CImage_Buttons::OnPrintClient(HDC dc, UINT flags) {
    // The picture is the background here, so it is printed only when the background is asked for.
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CWindow::OnPrintClient(dc, flags);
}

void CImage_Buttons::OnMouseMove(UINT keys, POINT point) {
    CWindow::OnMouseMove(keys, point);
    // The request to erase is essential: the bar is painted in OnEraseBkgnd, and a repaint without
    // it would not show the new cell.
    if (m_hWnd != nullptr && m_hover.OnMouseMove(m_hWnd, keys, point, Grid())) Invalidate(true);
}

void CImage_Buttons::OnMouseLeave() {
    m_hover.Clear();
    Invalidate(true);
    CWindow::OnMouseLeave();
}

void CImage_Buttons::OnKillFocus(HWND next) {
    m_hover.Clear();
    CWindow::OnKillFocus(next);
}

void CImage_Buttons::OnLButtonDown(UINT keys, POINT point) {
    CWindow::OnLButtonDown(keys, point);
    // The hit test's result is passed on as it is, so an override must be ready for a press
    // outside the cells.
    OnButtonClick(HitTest(point));
}

bool CImage_Buttons::OnNotify(NMHDR* header, LRESULT* result) {
    // Both forms of the text request are accepted, since the control may ask in ANSI or in
    // Unicode; other notifications go to the base class.
    if (header == nullptr || header->hwndFrom != m_toolTip.GetHwnd() ||
        (header->code != TTN_NEEDTEXTA && header->code != TTN_NEEDTEXTW))
        return CWindow::OnNotify(header, result);
    const std::string* tip = TipOfTool(m_tips, static_cast<unsigned long>(header->idFrom));
    if (tip == nullptr) return false;  // not handled: the tool gets no text
    // The answer is kept in a member, not in a local, because the tooltip reads the text after
    // this handler has returned.
    m_tipText.Answer(header, GbkTruncate(*tip, kMaxTipLength));
    *result = 0;
    return true;
}

void CImage_Buttons::OnDestroy() {
    // The destructor calls Destroy again later, so it has to bear a second call.
    m_toolTip.Destroy();
    CWindow::OnDestroy();
}
