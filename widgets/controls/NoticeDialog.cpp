// CNoticeDialog: the notice dialogs' shared fields, measuring, painting and dragging.
#include "NoticeDialog.h"

#include "Gdi.h"
#include "NoticeLayout.h"

// Keeps a notice's text, colours and image folder and turns them into measurements and paint. The
// setters store values without repainting, so a change shows at the next paint. Measuring and
// painting select the same WM_GETFONT font, which keeps the width used for layout in step with the
// width drawn. Painting belongs to the erase step, also when printed.
void CNoticeDialog::SetColors(COLORREF colour1, COLORREF colour2, COLORREF textColour) {
    m_colour1 = colour1;
    m_colour2 = colour2;
    m_textColour = textColour;
}

void CNoticeDialog::SetColors2(COLORREF colour4, COLORREF colour5) {
    m_colour4 = colour4;
    m_colour5 = colour5;
}

void CNoticeDialog::SetBkBitmap(HBITMAP bitmap) {
    if (m_attachedBitmap == nullptr) m_attachedBitmap = bitmap;
}

std::string CNoticeDialog::ImagePath(const char* file) const { return m_imageFolder + "\\" + file; }

SIZE CNoticeDialog::MeasureWithDialogFont(const std::string& text) const {
    SIZE extent = {0, 0};
    // Without a window there is no font to ask for, so the extent stays 0 by 0 and a layout made
    // then has no text width.
    if (m_hWnd == nullptr) return extent;
    CClientDC dc(m_hWnd);
    CSelectObject font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
    GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

void CNoticeDialog::PaintNotice(HDC dc, const std::string& counter) {
    // Loaded on the first paint (the folder is known by then); a missing file is tried again.
    if (!m_background.IsLoaded()) m_background.LoadFromFile(ImagePath("dlg_bk.png").c_str());
    const RECT client = GetClientRect();
    // The background goes first, since it covers the client area and would hide text drawn before
    // it.
    m_background.Draw(dc, 0, 0, client.right - client.left, client.bottom - client.top);

    CSelectObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
    CTextStyleScope style(dc, m_textColour, TRANSPARENT);
    if (!counter.empty())
        TextOutA(dc, kCounterOrigin.x, kCounterOrigin.y, counter.c_str(),
                 static_cast<int>(counter.size()));
    TextOutA(dc, kNoticeTextOrigin.x, kNoticeTextOrigin.y, m_text.c_str(),
             static_cast<int>(m_text.size()));
}

LRESULT CNoticeDialog::OnPrintClient(HDC dc, UINT flags) {
    // A printed dialog shows what its erase step paints.
    if (flags & PRF_ERASEBKGND) OnEraseBkgnd(dc);
    return CDialog::OnPrintClient(dc, flags);
}

void CNoticeDialog::OnLButtonDown(UINT keys, POINT point) {
    CDialog::OnLButtonDown(keys, point);
    // Posted, not sent, so this handler returns before Windows starts the move loop that HTCAPTION
    // leads to.
    if (m_hWnd != nullptr)
        PostMessageA(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}
