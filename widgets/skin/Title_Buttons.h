// CTitle_Buttons: the table window's caption buttons (minimise, maximise or restore, close) drawn
// from two pairs of sheets, one for the maximised main window and one for the restored one, on a
// background colour. It acts on the application's main window (GetMainWindow) itself.
#pragma once

#include "CellGrid.h"
#include "GdiPlus.h"
#include "ImageStrip.h"
#include "Window.h"

#include <vector>

class CTitle_Buttons : public CWindow {
public:
    CTitle_Buttons() = default;

    // Replaces the four sheets (ANSI paths) and both hover cell vectors; the cells come from the
    // maximised normal sheet.
    void LoadImages(const char* maximizedNormal, const char* maximizedHover,
                    const char* restoredNormal, const char* restoredHover, short cols, short rows);
    // Which pair is shown; the owner then redraws the bar.
    void SetMaximized(BOOL maximized) { m_bMaximized = maximized; }
    BOOL IsMaximized() const { return m_bMaximized; }
    void SetColor(COLORREF colour) { m_background = colour; }
    COLORREF GetColor() const { return m_background; }

    short HitTest(POINT point) const;
    int GetHoveredCell() const { return m_hover.cell; }
    // The size of the maximised normal sheet, which the owner sizes the window to (0 x 0 without).
    short GetImageWidth() const { return static_cast<short>(m_maximizedNormal.GetWidth()); }
    short GetImageHeight() const { return static_cast<short>(m_maximizedNormal.GetHeight()); }

    // 0 minimises the main window, 1 restores a maximised one or maximises it, 2 posts WM_CLOSE.
    virtual void OnButtonClick(short cell);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    void OnKillFocus(HWND next) override;
    void OnLButtonDown(UINT keys, POINT point) override;

private:
    CCellGrid Grid() const;
    void Paint(HDC dc);

    CGdiPlusImage m_maximizedNormal;
    CGdiPlusImage m_maximizedHover;
    CGdiPlusImage m_restoredNormal;
    CGdiPlusImage m_restoredHover;
    SStripHover m_hover;  // hovering flag and hovered cell (-1 none)
    std::vector<CGdiPlusImage> m_maximizedCells;
    std::vector<CGdiPlusImage> m_restoredCells;
    short m_nRows = 0;
    short m_nCols = 0;
    BOOL m_bMaximized = TRUE;
    COLORREF m_background = RGB(0x09, 0x09, 0x09);
};
