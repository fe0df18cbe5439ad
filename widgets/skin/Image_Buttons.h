// CImage_Buttons: a button bar drawn from two PNG sheets of the same layout, a normal one showing
// the whole bar and a hover one from which the cell under the mouse is drawn. A click on a cell
// calls OnButtonClick with the cell's index; subclasses turn that into a message to the window
// the owner names. Each cell can have a tooltip.
//
// Owner's order: Create (a visible child), LoadImages, AddTip once per cell, SetNotifyWnd,
// enable and show, CreateToolTips; size the window to GetImageWidth x GetImageHeight.
#pragma once

#include "CellGrid.h"
#include "GdiPlus.h"
#include "ImageStrip.h"
#include "ToolTip.h"
#include "Window.h"

#include <string>
#include <vector>

class CImage_Buttons : public CWindow {
public:
    CImage_Buttons() = default;
    ~CImage_Buttons() override;

    // Replaces both sheets (ANSI paths) and the hover cells; cols and rows are at least 1 (a
    // count of 0 gives a bar without cells).
    void LoadImages(const char* normalFile, const char* hoverFile, short cols, short rows);
    void AddTip(const char* text);
    // The tooltip control with one tool per cell; after LoadImages, once the window exists.
    void CreateToolTips();
    void SetNotifyWnd(HWND window) { m_hNotifyWnd = window; }
    HWND GetNotifyWnd() const { return m_hNotifyWnd; }

    short GetImageWidth() const;
    short GetImageHeight() const;
    short HitTest(POINT point) const;
    // The cell's rectangle; the outputs stay unchanged for an index outside the grid.
    void GetCellRect(short index, int& x, int& y, int& width, int& height) const;
    void GetToolRect(short index, RECT& rect) const;

    int GetHoveredCell() const { return m_hover.cell; }
    bool IsHovering() const { return m_hover.hovering != FALSE; }
    HWND GetToolTipHwnd() const { return m_toolTip.GetHwnd(); }

    // A click on a cell (-1: outside every cell). Does nothing here.
    virtual void OnButtonClick(short cell);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    void OnMouseMove(UINT keys, POINT point) override;
    void OnMouseLeave() override;
    void OnKillFocus(HWND next) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;
    void OnDestroy() override;

private:
    CCellGrid Grid() const;
    void Paint(HDC dc);

    CGdiPlusImage m_normalSheet;
    CGdiPlusImage m_hoverSheet;
    SStripHover m_hover;                      // hovering flag and hovered cell (-1 none)
    std::vector<CGdiPlusImage> m_hoverCells;  // empty entries where cutting failed
    std::vector<std::string> m_tips;
    CToolTipCtrl m_toolTip;
    CToolTipText m_tipText;
    short m_nRows = 0;
    short m_nCols = 0;
    HWND m_hNotifyWnd = nullptr;
};
