// CImage_Preview: the magic-action choice dialog's paged grid of preview images with a tooltip
// per cell; a click on a cell sends WM_PREVIEW_CLICK with the item index to the notify window.
#pragma once

#include "Gdi.h"
#include "GdiPlus.h"
#include "ImageStrip.h"
#include "PreviewPages.h"
#include "ToolTip.h"
#include "Window.h"

#include <string>
#include <vector>

class CActionItem;

class CImage_Preview : public CWindow {
public:
    CImage_Preview();
    ~CImage_Preview() override;

    // After the window exists: the catalogue's items (not owned; they outlive the grid) in a
    // rect of cellWidth x cellHeight cells; page 0 is loaded and gets its tools.
    void SetItems(const std::vector<CActionItem*>* items, const RECT& rect, int cellWidth,
                  int cellHeight);
    void SetNotifyWnd(HWND window) { m_hNotifyWnd = window; }
    void SetBackground(const char* imagePath);
    // true when the page changed (its images are loaded and its tools made).
    BOOL PrevPage();
    BOOL NextPage();
    void AddTip(const char* text);
    // The cell of the current page under the client point, or -1.
    int HitTest(POINT point) const;
    RECT GetCellRect(int cell) const;

    const CPreviewPages& GetPages() const { return m_pages; }
    size_t GetLoadedImageCount() const { return m_images.size(); }
    HWND GetToolTipHwnd() const { return m_toolTip.GetHwnd(); }

    // A click on the item index (may lie past the list: an empty cell of the last page).
    virtual void OnButtonClick(int item);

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
    void LoadPage();
    void Paint(HDC dc);
    CCellGrid HoverGrid() const;

    CPreviewPages m_pages;
    CGdiPlusImage m_background;
    std::vector<CGdiPlusImage> m_images;  // catalogue order, loaded page by page
    std::vector<std::string> m_tips;
    CToolTipCtrl m_toolTip;
    CToolTipText m_tipText;
    SStripHover m_hover;
    CPen m_gridPen;
    HWND m_hNotifyWnd = nullptr;
    const std::vector<CActionItem*>* m_pItems = nullptr;
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
};
