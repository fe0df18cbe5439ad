// CBufferedView: the base of painted views; WM_PAINT and WM_PRINTCLIENT draw through a memory
// bitmap, so the view writes only DoPaint and never flickers.
#pragma once

#include "Window.h"

class CBufferedView : public CWindow {
protected:
    // Paints the whole client area into dc (a memory device context of the client's size).
    virtual void DoPaint(HDC dc, const RECT& client) = 0;

    LRESULT OnEraseBkgnd(HDC dc) override;
    void OnPaint() override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;

private:
    void PaintBuffered(HDC target);
};
