// CActionSelectDlg: creation, placement, painting, paging and choosing.
#include "ActionSelectDlg.h"

#include "ActionWordDlg.h"
#include "Action_Manager.h"
#include "MagicActionIds.h"
#include "MagicActionTable.h"
#include "WidgetMessages.h"
#include "WordDialogModel.h"

#include <string>

namespace {

// Puts a paged grid of previews and a page bar into one modeless dialog and turns what they report
// into page changes or a word dialog. CreateDlg has to come first: it makes both children and
// names this dialog as their notify window. ShowAt then places the dialog and lays out the
// children. WindowProc receives the page messages, which turn the grid's page, and the preview
// clicks, whose item index selects the catalogue entry passed to the word dialog.
constexpr RECT kGridRect = {12, 33, 258, 207};
// The 246 x 174 grid rect holds 6 x 4 of these cells, so 24 previews a page, with 6 pixels over at
// the right and 14 at the bottom.
constexpr int kCellSize = 40;
constexpr POINT kPageBarAt = {188, 212};

void HideWindow(HWND window) { ::ShowWindow(window, SW_HIDE); }

}  // namespace

void PressPickerDialog(HWND dialog, POINT client, void (*hide)(HWND)) {
    RECT rect = {};
    ::GetClientRect(dialog, &rect);
    if (IsInPickerCloseBox(rect.right, client.x, client.y)) hide(dialog);
    // Only while the button is still down: the move loop the post starts ends when it goes up,
    // and would wait for that otherwise.
    if (GetKeyState(VK_LBUTTON) >= 0) return;
    POINT screen = client;
    ClientToScreen(dialog, &screen);
    // WM_NCLBUTTONDOWN takes screen coordinates, hence the conversion. HTCAPTION lets the window
    // be dragged by its client area as if by a title bar.
    PostMessageA(dialog, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
}

CActionSelectDlg::CActionSelectDlg(IMagicActionTable& owner, CAction_Manager& actions,
                                   CActionWordDlg& word, HWND parent)
    : CDialog(IDD_ACTIONSELECT, parent), m_owner(owner), m_actions(actions), m_word(word) {}

bool CActionSelectDlg::CreateDlg(HWND parent) {
    if (!CreateModeless(parent)) return false;
    const std::string folder = m_owner.GetImageFolder();
    if (m_preview.Create(m_hWnd, kGridRect, "", WS_CHILD | WS_VISIBLE, 0, IDC_PREVIEW)) {
        // SetItems clears the grid's notify window, so SetNotifyWnd has to follow it or clicks
        // would reach nobody.
        m_preview.SetItems(&m_actions.GetItems(), kGridRect, kCellSize, kCellSize);
        m_preview.SetNotifyWnd(m_hWnd);
        m_preview.SetBackground((folder + "\\select_bk.png").c_str());
    }
    // The bar starts empty because its size comes from its images; ShowAt sets the real one.
    const RECT empty = {0, 0, 0, 0};
    if (m_pageButtons.Create(m_hWnd, empty, "", WS_CHILD | WS_VISIBLE, 0, IDC_PAGE_BUTTONS)) {
        m_pageButtons.LoadImages((folder + "\\page_button_gray.png").c_str(),
                                 (folder + "\\page_button_color.png").c_str(), 2, 1);
        m_pageButtons.AddTip("上一页");
        m_pageButtons.AddTip("下一页");
        m_pageButtons.SetNotifyWnd(m_hWnd);
        EnableWindow(m_pageButtons.GetHwnd(), TRUE);
        ::ShowWindow(m_pageButtons.GetHwnd(), SW_SHOW);
        m_pageButtons.CreateToolTips();
    }
    return true;
}

void CActionSelectDlg::ShowAt(HWND tableWindow) {
    if (m_hWnd == nullptr || tableWindow == nullptr) return;
    RECT client = {};
    ::GetClientRect(tableWindow, &client);
    POINT origin = {0, 0};
    ClientToScreen(tableWindow, &origin);
    // For a client area at (60, 40) of 800 x 600 this gives (585, 406) with 270 x 234: 5 pixels
    // from the right edge, flush with the bottom.
    const SPlacement at = PlaceChoiceDialog(origin.x, origin.y, client.right, client.bottom);
    SetWindowPos(m_hWnd, HWND_TOP, at.x, at.y, at.width, at.height, 0);
    SetWindowPos(m_preview.GetHwnd(), nullptr, kGridRect.left, kGridRect.top,
                 kGridRect.right - kGridRect.left, kGridRect.bottom - kGridRect.top, SWP_NOZORDER);
    SetWindowPos(m_pageButtons.GetHwnd(), nullptr, kPageBarAt.x, kPageBarAt.y,
                 m_pageButtons.GetImageWidth(), m_pageButtons.GetImageHeight(), SWP_NOZORDER);
    ::ShowWindow(m_hWnd, SW_SHOW);
}

LRESULT CActionSelectDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAGE_PREV:
            OnPageTurned(m_preview.PrevPage());
            return 0;
        case WM_PAGE_NEXT:
            OnPageTurned(m_preview.NextPage());
            return 0;
        case WM_PREVIEW_CLICK:
            OnItemChosen(wParam);
            return 0;
        default:
            return CDialog::WindowProc(message, wParam, lParam);
    }
}

void CActionSelectDlg::OnPageTurned(BOOL changed) {
    // The grid draws its page while erasing its background, so without RDW_ERASE the old page
    // would stay visible.
    if (changed)
        RedrawWindow(m_preview.GetHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CActionSelectDlg::OnItemChosen(WPARAM index) {
    const size_t item = static_cast<size_t>(index & 0xFFFF);
    const auto& items = m_actions.GetItems();
    // An empty cell of the last page still reports an index: with 30 items, cell 6 of the second
    // page gives 30 and is dropped here.
    if (item >= items.size()) return;
    // A visible word dialog only changes its action, which keeps the receiver and words already
    // entered; a hidden one is refilled and placed anew.
    if (m_word.GetHwnd() != nullptr && IsWindowVisible(m_word.GetHwnd()))
        m_word.SetItem(items[item]);
    else
        m_word.ShowForItem(TRUE, items[item]);
}

void CActionSelectDlg::Paint(HDC dc) {
    const std::string path = m_owner.GetImageFolder() + "\\select_dlg.png";
    if (!m_bBackgroundTried) {
        // Set before the load, so a picture that fails to load is not tried again at each repaint.
        m_bBackgroundTried = true;
        m_background.LoadFromFile(path.c_str());
    }
    const RECT client = GetClientRect();
    m_background.Draw(dc, 0, 0, client.right, client.bottom);
    OutputDebugStringA((path + "\n").c_str());
}

LRESULT CActionSelectDlg::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    // Nonzero reports the background as erased, so nothing is filled over the picture.
    return TRUE;
}

LRESULT CActionSelectDlg::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CDialog::OnPrintClient(dc, flags);
}

void CActionSelectDlg::OnLButtonDown(UINT keys, POINT point) {
    CDialog::OnLButtonDown(keys, point);
    PressPickerDialog(m_hWnd, point, HideWindow);
}

void CActionSelectDlg::OnOK() {
    ::ShowWindow(m_hWnd, SW_HIDE);
    if (m_word.GetHwnd() != nullptr) ::ShowWindow(m_word.GetHwnd(), SW_HIDE);
}
