// CSplitter_Wnd: the line the table window shows while a splitter is dragged, filled with the
// frame's pattern brush (solid red without one).
#pragma once

#include "Gdi.h"
#include "Window.h"

class CSplitter_Wnd : public CWindow {
public:
    // The brush object is read at every paint, so a skin reload that replaces its handle in
    // place is seen without telling the line again.
    void SetBrush(const CBrush* brush) { m_pBrush = brush; }

protected:
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;

private:
    void Fill(HDC dc);
    const CBrush* m_pBrush = nullptr;
};
