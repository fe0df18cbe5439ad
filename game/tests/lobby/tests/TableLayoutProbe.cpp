// CTableLayoutProbe: the expected layout of the game's table window.
#include "TableLayoutProbe.h"

#include "TableWndLayout.h"

#include <algorithm>

// The table window goes before the popup that is its parent, since destroying the parent first
// would take the child with it.
CTableLayoutProbe::~CTableLayoutProbe() {
    if (IsWindow()) DestroyWindow();
    if (m_host.IsWindow()) m_host.DestroyWindow();
}

bool CTableLayoutProbe::Open(HINSTANCE skin, int cx, int cy) {
    // The column follows the screen's width, not cx, so the same client size can lay out
    // differently on another screen.
    const tablewnd::SRightColumn column = tablewnd::RightColumnFor(GetSystemMetrics(SM_CXSCREEN));
    SetColumnWidth(static_cast<short>(column.width));
    m_panes.expanded[kPaneMiddle] = !column.personListCollapsed;
    // Without WS_VISIBLE the popup stays hidden, and so does the table window inside it.
    if (!m_host.Create(nullptr, RECT{0, 0, cx, cy}, "", WS_POPUP)) return false;
    if (!CreateTableWnd(0x8100, m_host.GetHwnd())) return false;
    LoadSkin(skin);
    MoveWindow(m_hWnd, 0, 0, cx, cy, FALSE);
    RecalcLayout(0, 0, cx, cy);
    return true;
}

void CTableLayoutProbe::LayoutPanes(int, short paneAreaHeight) {
    DividePaneArea(paneAreaHeight, m_panes.expanded, m_nBarHeight, m_panes.heights);
}

RECT CTableLayoutProbe::PaneControlRect(int pane) const {
    const SFrameRect& p = m_panes.rects[pane];
    const int left = p.left + m_skin.columnInsetLeft, top = p.top + m_nBarHeight;
    // Insets wider than the pane give an empty rectangle, not an inverted one. With p.left 800,
    // p.right 1000 and insets 4 and 6, left is 804 and right 804 + 190 = 994.
    return RECT{left, top, left + std::max(0, p.right - m_skin.columnInsetRight - left),
                top + std::max(0, p.bottom - top)};
}

RECT CTableLayoutProbe::TableControlRect() const {
    const SFrameRect& t = m_layout.tableArea;
    const int left = t.left + m_look.tableInsetLeft, top = t.top + m_look.tableInsetTop;
    return RECT{left, top, left + std::max(0, t.right - m_look.tableInsetRight - left),
                top + std::max(0, t.bottom - m_look.tableInsetBottom - top)};
}
