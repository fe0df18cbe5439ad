// CTableList_Trans: the score list, child window 301 of the table control. It paints only:
// "scorelist.png" stretched over the window, then the grid, the captions and the rows of its
// model with a transparent background.
#pragma once

#include "ListSkin.h"
#include "ScoreListModel.h"

#include "Gdi.h"
#include "GdiPlus.h"
#include "Window.h"

#include <string>

class CTableList_Trans : public CWindow {
public:
    void SetFont(HFONT font) { m_hFont = font; }  // the table's; not owned
    void AddColumn(const char* caption, short width) { m_model.AddColumn(caption, width); }
    void SetImageFolder(const char* folder) { m_strImageFolder = folder != nullptr ? folder : ""; }
    void SetLevelScore(short value) { m_nLevelScore = value; }
    void SetMode(short mode) { m_nMode = mode; }
    void SetSkin(HBITMAP left, HBITMAP middle, HBITMAP right) {
        m_skin.SetBitmaps(left, middle, right);
    }
    // The colour the list fills itself with when its picture is missing (the table's).
    void SetFillColour(COLORREF colour) { m_fillColour = colour; }
    void GetSize(short& width, short& height) const;

    CScoreListModel& Model() { return m_model; }
    const CListSkin& Skin() const { return m_skin; }
    short GetLevelScore() const { return m_nLevelScore; }

protected:
    LRESULT OnEraseBkgnd(HDC dc) override;
    LRESULT OnPrintClient(HDC dc, UINT flags) override;

private:
    void Paint(HDC dc);

    short m_nRowHeight = CScoreListModel::kRowHeight;
    short m_nHeaderHeight = CScoreListModel::kHeaderHeight;
    CListSkin m_skin;
    CPen m_pen{CreatePen(PS_SOLID, 1, RGB(3, 3, 3))};
    HFONT m_hFont = nullptr;
    short m_nMode = 0;
    short m_nLevelScore = 0;
    CGdiPlusImage m_image;
    bool m_bImageTried = false;  // a picture that failed to load is not tried again
    std::string m_strImageFolder = "c:";
    COLORREF m_fillColour = RGB(0, 96, 48);
    CScoreListModel m_model;  // columns and rows
};
