// The score list's painting.
#include "TableList_Trans.h"

// Draws the whole list during background erase, in layers: picture or plain fill, captions, grid
// lines, then cell texts. Positions and texts come from the model, so this code only converts its
// rectangles for GDI. A print request takes the same path when it asks for the background.
constexpr COLORREF kListTextColour = RGB(145, 45, 45);

void CTableList_Trans::GetSize(short& width, short& height) const {
    const SSize size = m_model.GetSize();
    width = static_cast<short>(size.width);
    height = static_cast<short>(size.height);
}

void CTableList_Trans::Paint(HDC dc) {
    const RECT client = GetClientRect();
    const SSize size = {client.right, client.bottom};
    const std::string path = m_strImageFolder + "\\scorelist.png";
    OutputDebugStringA(path.c_str());
    // The flag is set before the load, so success or failure, the first paint settles the picture
    // and a folder set later is not read.
    if (!m_bImageTried) {
        m_bImageTried = true;
        m_image.LoadFromFile(path.c_str());
    }
    // A failed Draw falls back to the fill colour, so the transparent texts still get a fresh
    // background.
    if (!m_image.Draw(dc, 0, 0, size.width, size.height)) {
        CBrush fill(CreateSolidBrush(m_fillColour));
        FillRect(dc, &client, fill.Get());
    }
    CSelectObject font(dc, m_hFont);
    CTextStyleScope style(dc, kListTextColour, TRANSPARENT);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const auto& columns = m_model.Columns();
    for (size_t k = 0; k < columns.size(); ++k) {
        const SRect r = m_model.CaptionRect(k);
        RECT rect = {r.left, r.top, r.right, r.bottom};
        DrawTextA(dc, columns[k].m_szTitle, -1, &rect, format);
    }
    {
        // The block limits the pen's selection to the grid lines.
        CSelectObject pen(dc, m_pen.Get());
        for (const auto& line : m_model.GridLines(size)) {
            MoveToEx(dc, line.x1, line.y1, nullptr);
            LineTo(dc, line.x2, line.y2);
        }
    }
    for (size_t i = 0; i < m_model.Rows().size(); ++i)
        for (size_t k = 0; k < columns.size(); ++k) {
            const SRect r = m_model.CellRect(i, k);
            RECT rect = {r.left, r.top, r.right, r.bottom};
            const std::string text = m_model.CellText(i, k);
            DrawTextA(dc, text.c_str(), -1, &rect, format);
        }
}

LRESULT CTableList_Trans::OnEraseBkgnd(HDC dc) {
    Paint(dc);
    return TRUE;
}

LRESULT CTableList_Trans::OnPrintClient(HDC dc, UINT flags) {
    if (flags & PRF_ERASEBKGND) Paint(dc);
    return CWindow::OnPrintClient(dc, flags);
}
