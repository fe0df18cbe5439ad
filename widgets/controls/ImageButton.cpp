// CImageButton: painting in the erase step, hover tracking, tooltip text.
#include "ImageButton.h"

#include "ButtonLogic.h"

// Paints its whole face while erasing the background, choosing an image or grey text from the
// enabled, hover and images-given flags. Mouse moves set m_bHovering and ask for a leave message;
// leaving or losing focus clears it, and the next paint chooses the face again. The fallback brush
// and font are made once here and kept as members.
CImageButton::CImageButton()
    : m_textBrush(CreateSolidBrush(RGB(0x80, 0x80, 0x80))),
      m_textFont(CreateFontA(12, 6, 0, 0, 500, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, "宋体")) {}

void CImageButton::SetImages(const char* normalFile, const char* disabledFile) {
    m_normalImage.LoadFromFile(normalFile);
    m_disabledImage.LoadFromFile(disabledFile);
    m_bImagesGiven = true;
    if (m_hWnd != nullptr) Invalidate(true);
}

void CImageButton::SetImagesWithHover(const char* normalFile, const char* disabledFile,
                                      const char* hoverFile) {
    // Loaded before SetImages, whose Invalidate then repaints with all three images in place.
    m_hoverImage.LoadFromFile(hoverFile);
    SetImages(normalFile, disabledFile);
}

bool CImageButton::TracksHover() const {
    // The style is read on each call, so adding or removing BS_FLAT at run time takes effect at
    // the next mouse message.
    return m_bHoverEnabled && (GetWindowLongA(m_hWnd, GWL_STYLE) & BS_FLAT);
}

void CImageButton::PaintFace(HDC dc) {
    const RECT client = GetClientRect();
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // Whether the hover image loaded is passed in, so the choice can avoid a face with nothing to
    // draw.
    switch (ChooseImageFace(m_bImagesGiven, IsWindowEnabled(m_hWnd) != FALSE,
                            m_bHoverEnabled != FALSE, m_bHovering != FALSE,
                            m_hoverImage.IsLoaded())) {
        case EImageFace::Normal:
            m_normalImage.Draw(dc, 0, 0, width, height);
            break;
        case EImageFace::Disabled:
            m_disabledImage.Draw(dc, 0, 0, width, height);
            break;
        case EImageFace::Hover:
            m_hoverImage.Draw(dc, 0, 0, width, height);
            break;
        case EImageFace::TextFallback: {
            FillRect(dc, &client, m_textBrush.Get());
            CTextStyleScope style(dc, RGB(0, 0, 0), TRANSPARENT);
            CSelectObject font(dc, m_textFont.Get());
            RECT textArea = client;
            const std::string text = GetWindowText();
            DrawTextA(dc, text.c_str(), -1, &textArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            break;
        }
    }
}

LRESULT CImageButton::OnEraseBkgnd(HDC dc) {
    PaintFace(dc);
    // A nonzero result tells Windows the background is erased, so BeginPaint does not report it as
    // still to be done.
    return TRUE;
}

LRESULT CImageButton::OnPrintClient(HDC dc, UINT flags) {
    // A printed button shows the face its erase step paints.
    if (flags & PRF_ERASEBKGND) PaintFace(dc);
    return CWindow::OnPrintClient(dc, flags);
}

void CImageButton::OnMouseMove(UINT keys, POINT point) {
    CWindow::OnMouseMove(keys, point);
    if (m_hWnd == nullptr || !TracksHover()) return;
    POINT screen = point;
    ClientToScreen(m_hWnd, &screen);
    // WindowFromPoint expects screen coordinates. It can name another window even for a move
    // delivered here, as when the button holds the capture and the mouse has left it.
    const HWND under = WindowFromPoint(screen);
    const EHoverStep step = HoverStepOnMouseMove((keys & MK_LBUTTON) != 0, m_bHovering != FALSE,
                                                 under == m_hWnd, GetActiveWindow() != nullptr);
    if (step != EHoverStep::StartHover) return;
    m_bHovering = TRUE;
    Invalidate(true);
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
    TrackMouseEvent(&track);
}

void CImageButton::OnMouseLeave() {
    if (TracksHover()) {
        m_bHovering = FALSE;
        Invalidate(true);
    }
    CWindow::OnMouseLeave();
}

void CImageButton::OnKillFocus(HWND next) {
    m_bHovering = FALSE;
    CWindow::OnKillFocus(next);
}

bool CImageButton::OnNotify(NMHDR* header, LRESULT* result) {
    // Answer is given the current caption at each request; a notification it declines goes on to
    // the base class.
    if (!m_tipText.Answer(header, GetWindowText())) return CWindow::OnNotify(header, result);
    *result = TRUE;
    return true;
}
