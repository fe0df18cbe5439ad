// The double-buffered painting of CBufferedView.
#include "BufferedView.h"

#include "Gdi.h"

// Both paint messages end in PaintBuffered, which draws the view into a bitmap and copies it to
// the target in one step.
LRESULT CBufferedView::OnEraseBkgnd(HDC) { return 1; }  // DoPaint covers everything

void CBufferedView::OnPaint() {
    CPaintDC paint(m_hWnd);
    PaintBuffered(paint.Get());
}

LRESULT CBufferedView::OnPrintClient(HDC dc, UINT) {
    PaintBuffered(dc);
    return 0;
}

void CBufferedView::PaintBuffered(HDC target) {
    const RECT client = GetClientRect();
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (target == nullptr || width <= 0 || height <= 0) return;
    CMemoryDC memory(target);
    CBitmap buffer(CreateCompatibleBitmap(target, width, height));
    if (memory.Get() == nullptr || !buffer) return;
    // Declared after the bitmap and so destroyed before it: the old bitmap goes back first, since
    // GDI does not delete one that is still selected.
    CSelectObject select(memory.Get(), buffer.Get());
    DoPaint(memory.Get(), client);
    BitBlt(target, 0, 0, width, height, memory.Get(), 0, 0, SRCCOPY);
}
