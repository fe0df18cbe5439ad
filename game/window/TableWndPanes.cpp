// CTableWnd: the panes in the frame's rectangles, the splitter moves, the buttons of the frame,
// the skin reload and the painting the table window adds to the frame's.
#include "TableWnd.h"

#include "ControlContainer.h"
#include "GameManager.h"
#include "RoomIds.h"
#include "TableSkinReload.h"

#include <algorithm>

namespace {

tablewnd::SPaneRect PaneRectOf(const SFrameRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Move takes no negative extent: a window too small for its skin gets empty places.
tablewnd::SControlPlace NonNegative(tablewnd::SControlPlace place) {
    // Only the extent is clamped: a cx of -6 becomes 0, while x and y stay as computed.
    place.cx = std::max(place.cx, 0);
    place.cy = std::max(place.cy, 0);
    return place;
}

}  // namespace

std::array<tablewnd::SPaneRect, tablewnd::kPaneCount> CTableWnd::PaneRects() const {
    return {PaneRectOf(m_panes.rects[0]), PaneRectOf(m_panes.rects[1]),
            PaneRectOf(m_panes.rects[2])};
}

// Null means there is no window to touch: the controls do not exist yet, or the chat is asked for
// in review mode. Callers test for it before their Win32 calls. An index other than the first two
// panes is taken as the chat.
HWND CTableWnd::PaneWindow(int pane) const {
    if (!m_pControls) return nullptr;
    switch (pane) {
        case tablewnd::kPaneScoreBoard:
            return m_pControls->ControlWindow(kScoreBoardControlId);
        case tablewnd::kPanePersonList:
            return m_pControls->ControlWindow(kPersonListControlId);
        default:
            return m_app.m_bReviewMode ? nullptr : m_pControls->ControlWindow(kChatControlId);
    }
}

// The rule works on copies of the flags and heights, and its heights are then written back to
// m_panes. No control is moved here and no pane is hidden: PlacePaneControls does the moving,
// ApplyPaneChange the hiding.
void CTableWnd::LayoutPanes(int height, short paneAreaHeight) {
    std::array<bool, tablewnd::kPaneCount> expanded{};
    std::array<int16_t, tablewnd::kPaneCount> current{};
    for (int i = 0; i < tablewnd::kPaneCount; ++i) {
        expanded[i] = m_panes.expanded[i];
        current[i] = m_panes.heights[i];
    }
    const tablewnd::CPaneHeightRule::SResult result =
        m_paneHeights.Layout(height, paneAreaHeight, m_nBarHeight, expanded, current);
    for (int i = 0; i < tablewnd::kPaneCount; ++i) m_panes.heights[i] = result.heights[i];
    for (tablewnd::EPane pane : result.shown)
        if (HWND window = PaneWindow(pane)) ::ShowWindow(window, SW_SHOW);
    if (result.keptHeights && m_pGameManager)
        if (CTablePersonListImp* list = m_pGameManager->GetPersonList()) list->RefreshList();
}

// Works from finished rectangles, so m_panes.rects and m_layout.tableArea must be up to date
// before the call. The panes are placed whether or not they are expanded, as the expanded flags
// are not consulted.
void CTableWnd::PlacePaneControls() {
    if (!m_pGameManager) return;
    const auto rects = PaneRects();
    const int bar = m_nBarHeight, left = m_skin.columnInsetLeft, right = m_skin.columnInsetRight;
    const auto place = [&](int pane) {
        return NonNegative(tablewnd::PaneControlPlace(rects[pane], bar, left, right));
    };
    const tablewnd::SControlPlace board = place(tablewnd::kPaneScoreBoard);
    m_pGameManager->MoveShowBoard(board.x, board.y, board.cx, board.cy);
    if (CTablePersonListImp* list = m_pGameManager->GetPersonList()) {
        const tablewnd::SControlPlace p = place(tablewnd::kPanePersonList);
        list->Move(p.x, p.y, p.cx, p.cy);
    }
    const tablewnd::SControlPlace chat = place(tablewnd::kPaneChat);
    m_pGameManager->MoveChat(chat.x, chat.y, chat.cx, chat.cy);
    // The table area has insets of its own, from m_look; the column's insets above come from
    // m_skin.
    const tablewnd::STableInsets insets = {m_look.tableInsetLeft, m_look.tableInsetTop,
                                           m_look.tableInsetRight, m_look.tableInsetBottom};
    const tablewnd::SControlPlace table =
        NonNegative(tablewnd::TableControlPlace(PaneRectOf(m_layout.tableArea), insets));
    m_pGameManager->MoveTableDriver(table.x, table.y, table.cx, table.cy);
}

void CTableWnd::InvalidatePanes() {
    const HWND table = m_pControls ? m_pControls->ControlWindow(kTableControlId) : nullptr;
    // InvalidateRect with a null handle would invalidate every window on the desktop, so missing
    // windows have to be skipped.
    for (HWND window :
         {PaneWindow(tablewnd::kPaneChat), table, PaneWindow(tablewnd::kPaneScoreBoard),
          PaneWindow(tablewnd::kPanePersonList)})
        if (window != nullptr) InvalidateRect(window, nullptr, TRUE);
}

// Uses m_pGameManager without a test, so a caller must check it first, as both splitter handlers
// do. A collapsing pane is only hidden and keeps its old place; an opening one is shown and then
// moved.
void CTableWnd::ApplyPaneChange(const tablewnd::SPaneChange& change) {
    // Stored even when the pane has no window, because the next LayoutPanes passes this flag to
    // the height rule.
    m_panes.expanded[change.pane] = change.open;
    const HWND window = PaneWindow(change.pane);
    if (!change.open) {
        if (window != nullptr) ::ShowWindow(window, SW_HIDE);
        return;
    }
    if (window != nullptr) ::ShowWindow(window, SW_SHOW);
    const tablewnd::SControlPlace& p = change.place;
    switch (change.pane) {
        case tablewnd::kPaneScoreBoard:
            m_pGameManager->MoveShowBoard(p.x, p.y, p.cx, p.cy);
            break;
        case tablewnd::kPanePersonList:
            if (CTablePersonListImp* list = m_pGameManager->GetPersonList())
                list->Move(p.x, p.y, p.cx, p.cy);
            // A null handle would make RedrawWindow act on the desktop window. With RDW_INVALIDATE
            // alone the call asks for no background erase, and the painting waits for a later
            // WM_PAINT.
            if (change.redraw && window != nullptr)
                RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
            break;
        case tablewnd::kPaneChat:
            m_pGameManager->MoveChat(p.x, p.y, p.cx, p.cy);
            if (change.redraw && window != nullptr) InvalidateRect(window, nullptr, TRUE);
            break;
    }
}

// The rectangles must already hold the splitter's new position, since the rule learns of the move
// only through them. The splitters are painted last, once the panes have been moved or hidden.
void CTableWnd::OnUpperSplitterMoved() {
    if (!m_pGameManager) return;
    for (const tablewnd::SPaneChange& change : tablewnd::PanesAfterUpperSplitter(
             PaneRects(), m_nBarHeight, m_skin.columnInsetLeft, m_skin.columnInsetRight))
        ApplyPaneChange(change);
    PaintSplitters();
}

void CTableWnd::OnLowerSplitterMoved() {
    if (!m_pGameManager) return;
    for (const tablewnd::SPaneChange& change :
         tablewnd::PanesAfterLowerSplitter(PaneRects(), m_nBarHeight, m_skin.columnInsetLeft,
                                           m_skin.columnInsetRight, m_app.m_bReviewMode != 0))
        ApplyPaneChange(change);
    PaintSplitters();
}

void CTableWnd::OnSetup() {
    // The dialog is built on first use and then kept. It gets the table driver and the image
    // folder only at that point; later calls just show it again.
    if (!m_pSetDialog) {
        m_pSetDialog = std::make_unique<CSetDialog>(m_hWnd);
        m_pSetDialog->SetTableDriver(GetTableDriver());
        m_pSetDialog->SetImageFolder(GetSkinFolder());
    }
    m_pSetDialog->ShowCentered(m_hWnd);
}

void CTableWnd::OnExit() {
    if (m_pHost != nullptr) m_pHost->RequestExit();
}

CMFCShowElement* CTableWnd::GetCaptionElement() {
    return m_pHost != nullptr ? m_pHost->GetCaptionElement() : nullptr;
}

void CTableWnd::PaintFrame(HDC dc) {
    // The base class paints first so that the labels end up on top of its frame.
    COrvTableWnd3_Adv6::PaintFrame(dc);
    PaintLabelsWhenShown(dc);
}

void CTableWnd::OnPreTrick() {
    if (COrvPokeVelmotImp* driver = GetTableDriver()) driver->PreTrick();
}

void CTableWnd::OnNextTrick() {
    if (COrvPokeVelmotImp* driver = GetTableDriver()) driver->NextTrick();
}

void CTableWnd::OnSaveOneHand() {
    if (COrvPokeVelmotImp* driver = GetTableDriver()) driver->SaveOneHand();
}

void CTableWnd::OnAutoSend() {}

HINSTANCE CTableWnd::LoadSkinModule() {
    return m_pHost != nullptr ? m_pHost->LoadSkinLibrary() : nullptr;
}

void CTableWnd::OnSkinReloaded(HINSTANCE skin) {
    // The steps object is local, so it serves this one reload only.
    CTableSkinReload steps(*this, skin);
    ::ReloadSkin(steps, m_app.m_bReviewMode != 0);
}

// Hands the new module to the holders that exist at this moment. Nothing is unloaded here.
void CTableWnd::UseReloadedSkinLibrary(HMODULE skin) {
    m_skinLibrary = skin;
    if (m_pRoomHost) m_pRoomHost->UseReloadedSkinLibrary(skin);
    if (m_pGameManager) m_pGameManager->SetSkinModule(skin);
    if (CPigVelmotImp* driver = GetTableDriver()) driver->SetSkinModule(skin);
}
