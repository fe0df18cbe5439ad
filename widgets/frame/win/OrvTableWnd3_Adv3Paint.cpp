// COrvTableWnd3_Adv3: painting the frame, the caption and the splitters, and the back buffer.
#include "OrvTableWnd3_Adv3.h"

namespace {

// Paints the frame's chrome by two routes: straight onto the window through a client DC, and into
// a back buffer that the erase and paint messages copy out. PaintFrame is the full pass for both
// routes and goes from borders to bars, then caption text and buttons, so later parts land on top.
// Positions come from m_layout and m_panes, so the layout has to be up to date before painting
// starts.
short S(int value) { return static_cast<short>(value); }

}  // namespace

void COrvTableWnd3_Adv3::PaintBorders(HDC dc) {
    const RECT client = GetClientRect();
    m_windowBorder.Draw(dc, 0, 0, client.right, client.bottom);
    const SFrameRect& t = m_layout.tableArea;
    m_tableBorder.Draw(dc, t.left, t.top, t.Width(), t.Height());
    const SFrameRect& p0 = m_panes.rects[kPaneTop];
    // Takes its left edge and width from the top pane but runs down to the table's bottom:
    // columnTop 30 and a bottom of 600 give a height of 570.
    m_columnBorder.Draw(dc, p0.left, m_skin.columnTop, p0.Width(), t.bottom - m_skin.columnTop);
}

void COrvTableWnd3_Adv3::DrawBar(HDC dc, int pane, bool withGrip) {
    const SFrameRect bar = PaneBarRect(m_skin, m_panes.rects[pane], m_nBarHeight);
    if (withGrip)
        m_barSkin.DrawWithGrip(dc, S(bar.left), S(bar.top), S(bar.Width()));
    else
        m_barSkin.DrawTiled(dc, S(bar.left), S(bar.top), S(bar.Width()));
}

void COrvTableWnd3_Adv3::PaintCaptionText(HDC dc) {
    const RECT client = GetClientRect();
    RECT area =
        m_look.captionCentred != 0
            ? RECT{client.left, m_look.captionTextTop, client.right, m_look.captionTextBottom}
            : RECT{m_look.captionTextLeft, m_look.captionTextTop, m_look.captionTextRight,
                   m_look.captionTextBottom};
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    const UINT format = DT_VCENTER | DT_SINGLELINE | (m_look.captionCentred != 0 ? DT_CENTER : 0);
    CTextStyleScope style(dc, m_look.captionTextColour, TRANSPARENT);
    CSelectObject font(dc, m_captionFont.Get());
    DrawTextA(dc, m_caption.c_str(), -1, &area, format);
}

void COrvTableWnd3_Adv3::PaintFrame(HDC dc) {
    PaintBorders(dc);
    // DrawBar is virtual, so a derived frame can draw grips here even though false is passed.
    for (int i = 0; i < kPaneCount; ++i) DrawBar(dc, i, false);
    PaintCaptionText(dc);
    PaintCaptionButtons(dc);
}

// Leaves the back buffer as it was, so the next WM_PAINT copies the older picture until
// RepaintBackBuffer has run.
void COrvTableWnd3_Adv3::RedrawFrame() {
    if (!IsWindow()) return;
    CClientDC dc(m_hWnd);
    PaintFrame(dc.Get());
}

void COrvTableWnd3_Adv3::PaintColumnBorderTop(HDC dc) {
    const SFrameRect& p0 = m_panes.rects[kPaneTop];
    const int height = m_layout.tableArea.bottom - m_skin.columnTop;
    m_columnBorder.DrawWithOffset(dc, p0.left, m_skin.columnTop, p0.Width(), height, p0.left,
                                  m_skin.columnTop, p0.Width(), 200);
}

void COrvTableWnd3_Adv3::PaintTitleBar(HDC dc) {
    const short width = S(GetClientRect().right);
    if (m_look.titleStretched != 0)
        m_titleSkin.DrawStretched(dc, 0, 0, width, m_skin.titleHeight);
    else
        m_titleSkin.DrawTiledInset(dc, 0, 0, width, m_skin.titleHeight);
}

void COrvTableWnd3_Adv3::PaintCaption() {
    if (!IsWindow()) return;
    CClientDC dc(m_hWnd);
    PaintTitleBar(dc.Get());
    const SFrameRect& t = m_layout.tableArea;
    // The title bar has just been painted over its full height. With titleHeight 30 and t.top 25
    // it covered the border's first 5 rows, so the borders are drawn again.
    if (t.top < m_skin.titleHeight || m_panes.rects[kPaneTop].top < m_skin.titleHeight) {
        m_tableBorder.DrawWithOffset(dc.Get(), t.left, t.top, t.Width(), t.Height(), t.left, t.top,
                                     t.Width(), m_look.tableInsetTop);
        PaintColumnBorderTop(dc.Get());
    }
    PaintCaptionText(dc.Get());
    PaintCaptionButtons(dc.Get());
}

void COrvTableWnd3_Adv3::PaintCaptionButtons(HDC dc) {
    const int width = m_skin.captionButtonWidth, height = m_skin.captionButtonHeight;
    // Buttons are counted back from this edge. A client width of 800, a frame metric of 4 and
    // buttons 20 wide give 788, and left edges at 728, 748 and 768.
    const int right = GetClientRect().right - GetSystemMetrics(SM_CXFRAME) - 8;
    const HICON icons[3] = {m_iconMin.Get(),
                            IsMainWindowMaximized() ? m_iconRestore.Get() : m_iconMax.Get(),
                            m_iconClose.Get()};
    for (int i = 0; i < 3; ++i) {
        // A missing icon leaves a gap; the other buttons keep their places.
        if (icons[i] == nullptr) continue;
        DrawIconEx(dc, right - (3 - i) * width, m_skin.captionButtonTop, icons[i], width, height, 0,
                   nullptr, DI_NORMAL);
    }
}

void COrvTableWnd3_Adv3::PaintSplitters() {
    if (!IsWindow()) return;
    CClientDC dc(m_hWnd);
    const SFrameRect& p0 = m_panes.rects[kPaneTop];
    m_columnBorder.Draw(dc.Get(), p0.left, m_skin.columnTop, p0.Width(),
                        m_layout.tableArea.bottom - m_skin.columnTop);
    for (int i = 0; i < kPaneCount; ++i) DrawBar(dc.Get(), i, false);
}

void COrvTableWnd3_Adv3::RepaintBackBuffer() {
    if (!IsWindow()) return;
    const RECT client = GetClientRect();
    CClientDC dc(m_hWnd);
    const HDC memory = m_backBuffer.Prepare(dc.Get(), client.right, client.bottom);
    // This reaches a derived class's PaintFrame too, so its side effects also happen when only the
    // buffer is painted.
    if (memory != nullptr) PaintFrame(memory);
}

LRESULT COrvTableWnd3_Adv3::OnEraseBkgnd(HDC dc) {
    // While a horizontal splitter is dragged only the drag line moves.
    if (m_pointer.drag != kDragUpper && m_pointer.drag != kDragLower) m_backBuffer.CopyTo(dc);
    // TRUE reports the background as erased even when a drag skipped the copy.
    return TRUE;
}

void COrvTableWnd3_Adv3::OnPaint() {
    // The paint DC is opened during a drag as well, because BeginPaint is what validates the
    // update region; without it WM_PAINT would keep coming.
    CPaintDC dc(m_hWnd);
    if (m_pointer.drag != kDragUpper && m_pointer.drag != kDragLower)
        m_backBuffer.CopyTo(dc.Get(), dc.PaintStruct().rcPaint);
}

LRESULT COrvTableWnd3_Adv3::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) OnEraseBkgnd(dc);
    return 0;
}
