// CImage_Preview: page loading, painting, hover, clicks and tooltips of the preview grid.
#include "Image_Preview.h"

#include "ActionItem.h"
#include "Gdi.h"
#include "MagicActionIds.h"

#include <commctrl.h>

namespace {

// Shows a catalogue as pages of image cells and reports clicks by item index. CPreviewPages does
// the arithmetic between pages, cells, items and tool ids, while this class holds the images, tips
// and windows. SetItems must run once the window exists and before SetNotifyWnd; it and each
// successful page turn go through LoadPage, which adds missing images and rebuilds the tooltip.
// Images and tips share the catalogue's order, so one item index serves both. Turning a page does
// not repaint; the caller does that.
constexpr COLORREF kGridColour = 0x030303;

}  // namespace

CImage_Preview::CImage_Preview() : m_gridPen(CreatePen(PS_SOLID, 1, kGridColour)) {}

CImage_Preview::~CImage_Preview() { m_toolTip.Destroy(); }

void CImage_Preview::SetItems(const std::vector<CActionItem*>* items, const RECT& rect,
                              int cellWidth, int cellHeight) {
    // At least 1, so the sizes used for the lines and the hover grid are never zero or negative.
    m_nCellWidth = cellWidth < 1 ? 1 : cellWidth;
    m_nCellHeight = cellHeight < 1 ? 1 : cellHeight;
    // Callers have to set the notify window again after each SetItems.
    m_hNotifyWnd = nullptr;
    m_pItems = items;
    const size_t count = items != nullptr ? items->size() : 0;
    m_pages.SetItems(count, rect.right - rect.left, rect.bottom - rect.top, cellWidth, cellHeight);
    m_tips.clear();
    // Has to be empty before LoadPage, which takes the number of loaded images as its starting
    // point.
    m_images.clear();
    // Tips are made for the whole catalogue at once, unlike the images, because tool ids count
    // through all pages.
    for (size_t i = 0; i < count; ++i) AddTip((*items)[i]->m_szName);
    LoadPage();
}

void CImage_Preview::SetBackground(const char* imagePath) { m_background.LoadFromFile(imagePath); }

void CImage_Preview::AddTip(const char* text) { m_tips.emplace_back(text != nullptr ? text : ""); }

BOOL CImage_Preview::PrevPage() {
    if (!m_pages.PrevPage()) return FALSE;
    LoadPage();
    return TRUE;
}

BOOL CImage_Preview::NextPage() {
    if (!m_pages.NextPage()) return FALSE;
    LoadPage();
    return TRUE;
}

void CImage_Preview::LoadPage() {
    size_t first = 0, end = 0;
    // Asks only for what is missing: with 30 items the first page loads 0 to 23 and the second 24
    // to 29.
    m_pages.ItemsToLoad(m_images.size(), first, end);
    for (size_t i = first; i < end && m_pItems != nullptr && i < m_pItems->size(); ++i) {
        CGdiPlusImage image;
        image.LoadFromFile((*m_pItems)[i]->m_szPreviewPath);
        // Added even when the file did not load; skipping it would shift each later image to the
        // wrong item.
        m_images.push_back(std::move(image));
    }
    // The tools of the page: one per cell, named after the item the cell shows.
    m_toolTip.Destroy();
    // The tooltip is made anew for each page since the ids of the cells change: the first cell has
    // id 1 on the first page and 25 on the second. Without a window there is nothing to attach it
    // to, and only the images are loaded.
    if (m_hWnd == nullptr || !m_toolTip.Create(m_hWnd, WS_VISIBLE | TTS_ALWAYSTIP)) return;
    m_toolTip.Activate(true);
    for (int cell = 0; cell < m_pages.GetCellsPerPage(); ++cell) {
        const RECT rect = GetCellRect(cell);
        // Empty cells get a tool too; OnNotify refuses their ids.
        m_toolTip.AddTool(m_hWnd, m_pages.ToolIdOfCell(cell), &rect);
    }
}

int CImage_Preview::HitTest(POINT point) const { return m_pages.HitTest(point.x, point.y); }

RECT CImage_Preview::GetCellRect(int cell) const {
    SCellRect r;
    if (!m_pages.GetCellRect(cell, r)) return RECT{0, 0, 0, 0};
    return RECT{r.x, r.y, r.x + r.width, r.y + r.height};
}

CCellGrid CImage_Preview::HoverGrid() const {
    // Covers whole cells only, 240 x 160 in a 246 x 174 window, so the rest at the right and
    // bottom is not part of it.
    return CCellGrid(static_cast<unsigned>(m_pages.GetColumns() * m_nCellWidth),
                     static_cast<unsigned>(m_pages.GetRows() * m_nCellHeight), m_pages.GetColumns(),
                     m_pages.GetRows());
}

void CImage_Preview::OnButtonClick(int item) {
    // Sent, not posted, so the receiver has dealt with the click before this returns. Only 16 bits
    // of the index are carried.
    if (m_hNotifyWnd != nullptr)
        SendMessageA(m_hNotifyWnd, WM_PREVIEW_CLICK, static_cast<WPARAM>(item & 0xFFFF), 0);
}

LRESULT CImage_Preview::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tooltip control needs to see this window's mouse messages to know when to show and hide.
    if (m_toolTip.GetHwnd() != nullptr) m_toolTip.RelayEvent(m_hWnd, message, wParam, lParam);
    return CWindow::WindowProc(message, wParam, lParam);
}

void CImage_Preview::Paint(HDC dc) {
    const RECT client = GetClientRect();
    m_background.Draw(dc, 0, 0, client.right, client.bottom);
    const int cells = m_pages.GetCellsPerPage();
    for (int cell = 0; cell < cells; ++cell) {
        const int item = m_pages.ItemOfCell(cell);
        // Passes over cells past the end of the list, and those whose image is not loaded.
        if (item < 0 || static_cast<size_t>(item) >= m_images.size()) continue;
        const RECT r = GetCellRect(cell);
        // One pixel is left free on each side, so a 40-pixel cell shows a 38-pixel image and the
        // lines stay clear of it.
        m_images[static_cast<size_t>(item)].Draw(dc, r.left + 1, r.top + 1, r.right - r.left - 2,
                                                 r.bottom - r.top - 2);
    }
    const CSelectObject pen(dc, m_gridPen.Get());
    const int width = m_pages.GetColumns() * m_nCellWidth;
    const int height = m_pages.GetRows() * m_nCellHeight;
    // Starts at 1 for inner lines only: 6 columns of 40 give lines at x = 40, 80, 120, 160 and
    // 200.
    for (int k = 1; k < m_pages.GetColumns(); ++k) {
        MoveToEx(dc, k * m_nCellWidth, 0, nullptr);
        LineTo(dc, k * m_nCellWidth, height);
    }
    for (int k = 1; k < m_pages.GetRows(); ++k) {
        MoveToEx(dc, 0, k * m_nCellHeight, nullptr);
        LineTo(dc, width, k * m_nCellHeight);
    }
}

LRESULT CImage_Preview::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    return TRUE;
}

LRESULT CImage_Preview::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CWindow::OnPrintClient(dc, flags);
}

void CImage_Preview::OnMouseMove(UINT keys, POINT point) {
    CWindow::OnMouseMove(keys, point);
    // Hovering only arms the leave tracking; no cell is drawn differently.
    if (m_hWnd != nullptr) m_hover.OnMouseMove(m_hWnd, keys, point, HoverGrid());
}

void CImage_Preview::OnMouseLeave() {
    m_hover.Clear();
    Invalidate(true);
    CWindow::OnMouseLeave();
}

void CImage_Preview::OnKillFocus(HWND next) {
    m_hover.Clear();
    CWindow::OnKillFocus(next);
}

void CImage_Preview::OnLButtonDown(UINT keys, POINT point) {
    CWindow::OnLButtonDown(keys, point);
    const int cell = HitTest(point);
    // Turns the cell into a catalogue index: cell 3 of the second page with 24 cells is 1 * 24 + 3
    // = 27.
    if (cell >= 0) OnButtonClick(m_pages.GetCurrentPage() * m_pages.GetCellsPerPage() + cell);
}

bool CImage_Preview::OnNotify(NMHDR* header, LRESULT* result) {
    if (header == nullptr || header->hwndFrom != m_toolTip.GetHwnd() ||
        (header->code != TTN_NEEDTEXTA && header->code != TTN_NEEDTEXTW))
        return CWindow::OnNotify(header, result);
    const unsigned long id = static_cast<unsigned long>(header->idFrom);
    // Tool ids count from 1, so the last valid one equals the number of tips; 0 and ids of empty
    // cells get no text.
    if (id == 0 || id > m_tips.size()) return false;
    m_tipText.Answer(header, PreviewTipOfTool(m_tips, id));
    *result = TRUE;
    return true;
}

void CImage_Preview::OnDestroy() {
    // Removed while the window it is attached to still exists.
    m_toolTip.Destroy();
    CWindow::OnDestroy();
}
