// CGameButton: face painting, checked state through presses and focus changes, hover, tips.
#include "GameButton.h"

// Paints an owner-drawn button and feeds its mouse, focus and tip messages into shared state.
// Presses, releases and focus changes go to m_state, whose check value decides the layout DrawItem
// uses. Painting also latches m_bFlat from the BS_FLAT style, and the hover code needs that flag,
// so hovering starts after a first paint. Until SetColors is called the face brush is the
// system's, which this class must not delete.
CGameButton::CGameButton()
    : m_faceBrush(GetSysColorBrush(COLOR_BTNFACE)), m_faceColour(GetSysColor(COLOR_BTNFACE)) {}

void CGameButton::SetColors(COLORREF face, COLORREF text) {
    m_faceColour = face;
    m_textColour = text;
    m_ownedFaceBrush.Reset(CreateSolidBrush(face));
    // m_faceBrush is a plain handle, so it must be taken again after Reset or it would keep naming
    // the earlier brush.
    m_faceBrush = m_ownedFaceBrush.Get();
}

void CGameButton::SetToggle(BOOL toggle, BOOL releaseOnFocusChange) {
    m_state.SetToggle(toggle != FALSE, releaseOnFocusChange != FALSE);
}

void CGameButton::SetCheck(BOOL checked) {
    m_state.SetCheck(checked != FALSE);
    if (m_hWnd != nullptr) Invalidate(true);
}

void CGameButton::SetIcons(DWORD icon1, DWORD icon2, DWORD icon3, DWORD icon4) {
    m_icons[0] = icon1;
    m_icons[1] = icon2;
    m_icons[2] = icon3;
    m_icons[3] = icon4;
}

bool CGameButton::DrawItem(const DRAWITEMSTRUCT& item) {
    if (m_hWnd == nullptr) return false;
    if (GetWindowLongA(m_hWnd, GWL_STYLE) & BS_FLAT) m_bFlat = TRUE;
    const HDC dc = item.hDC;
    const SGameButtonFace face = LayoutGameButtonFace(m_state.GetCheck(), GetWindowText());
    // The fill comes first because DrawFocusRect XORs its dots: repeated over an unfilled earlier
    // face, it would erase itself.
    FillRect(dc, &item.rcItem, m_faceBrush);
    CTextStyleScope style(dc, m_textColour, TRANSPARENT);
    const RECT square = {item.rcItem.left, item.rcItem.top, item.rcItem.left + face.focusSquare,
                         item.rcItem.top + face.focusSquare};
    DrawFocusRect(dc, &square);
    RECT textArea = item.rcItem;
    DrawTextA(dc, face.text.c_str(), -1, &textArea,
              DT_SINGLELINE | (face.bottomCentred ? (DT_CENTER | DT_BOTTOM) : DT_RIGHT));
    return true;
}

void CGameButton::OnMouseMove(UINT keys, POINT point) {
    CWindow::OnMouseMove(keys, point);
    if (m_hWnd == nullptr || !m_bFlat || !(GetWindowLongA(m_hWnd, GWL_STYLE) & BS_FLAT)) return;
    POINT screen = point;
    ClientToScreen(m_hWnd, &screen);
    const EHoverStep step =
        HoverStepOnMouseMove((keys & MK_LBUTTON) != 0, m_bHovering != FALSE,
                             WindowFromPoint(screen) == m_hWnd, GetActiveWindow() != nullptr);
    if (step == EHoverStep::Stop) return;
    if (step == EHoverStep::StartHover) {
        m_bHovering = TRUE;
        Invalidate(true);
        // TME_LEAVE tracking ends once the leave message is generated, so it is asked for again at
        // each hover start.
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&track);
    }
    if (m_hToolTip != nullptr) {
        MSG msg = {m_hWnd, WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y), 0, {0, 0}};
        SendMessageA(m_hToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }
}

void CGameButton::OnMouseLeave() {
    if (m_bFlat && (GetWindowLongA(m_hWnd, GWL_STYLE) & BS_FLAT)) {
        m_bHovering = FALSE;
        Invalidate(true);
    }
    CWindow::OnMouseLeave();
}

void CGameButton::OnKillFocus(HWND next) {
    m_bHovering = FALSE;
    CWindow* other = FromHandle(next);
    // dynamic_cast of a null pointer yields null, so focus going to no window object counts as not
    // going to a game button.
    const bool toAnotherGameButton = other != this && dynamic_cast<CGameButton*>(other) != nullptr;
    m_state.OnFocusLost(toAnotherGameButton);
    // The control's own focus handling always runs, so that no capture or pushed state stays.
    CWindow::OnKillFocus(next);
    if (m_hWnd != nullptr) Invalidate(true);
}

void CGameButton::OnLButtonDown(UINT keys, POINT point) {
    m_state.OnButtonDown();
    CWindow::OnLButtonDown(keys, point);
}

void CGameButton::OnLButtonUp(UINT keys, POINT point) {
    // m_state handles the release before the base call, so a click handler reached from there
    // reads the state after the release.
    m_state.OnButtonUp();
    Invalidate(true);
    CWindow::OnLButtonUp(keys, point);
}

bool CGameButton::OnNotify(NMHDR* header, LRESULT* result) {
    if (!m_tipText.Answer(header, GetWindowText())) return CWindow::OnNotify(header, result);
    *result = TRUE;
    return true;
}
