// CShow_Buttons: the suit bar (方片, 梅花, 红桃, 黑桃). Its cells are drawn highlighted and
// answer clicks only when marked active; nothing in this table marks one, so the table never
// makes the bar's window.
#pragma once

#include "Image_Buttons.h"

#include <vector>

class CShow_Buttons : public CImage_Buttons {
public:
    // As the base, and keeps the normal sheet and the hover cells for its own painting.
    void LoadImages(const char* normalFile, const char* hoverFile, short cols, short rows);
    void AddActiveCell(int cell) { m_activeCells.push_back(cell); }
    const std::vector<int>& ActiveCells() const { return m_activeCells; }

    // Cells 0 to 3 send WM_SHOW_BUTTON + cell; others nothing.
    void OnButtonClick(short cell) override;

protected:
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;
    void OnLButtonDown(UINT keys, POINT point) override;

private:
    void Paint(HDC dc);

    CGdiPlusImage m_normalSheet;
    std::vector<CGdiPlusImage> m_hoverCells;
    std::vector<int> m_activeCells;
};
