// Hover cells, strip painting and the hover step of the image-strip bars.
#include "ImageStrip.h"

// Cuts a sheet into cell images, paints the sheet with the hovered cell over it and decides when a
// mouse move changes that cell. CutCells adds one entry per cell even if its copy fails, so an
// index means the same cell in the vector and in the grid; PaintStrip relies on this. SStripHover
// keeps the index between moves, and its owner repaints when OnMouseMove returns true.
std::vector<CGdiPlusImage> CutCells(const CGdiPlusImage& sheet, const CCellGrid& grid) {
    std::vector<CGdiPlusImage> cells;
    for (int index = 0; index < grid.CellCount(); ++index) {
        SCellRect rect;
        grid.GetCellRect(index, rect);
        cells.push_back(sheet.CloneArea(rect.x, rect.y, rect.width, rect.height));
    }
    return cells;
}

void PaintStrip(HDC dc, const RECT& client, const CGdiPlusImage& sheet,
                const std::vector<CGdiPlusImage>& cells, const CCellGrid& grid, int hoveredCell) {
    sheet.Draw(dc, 0, 0, client.right - client.left, client.bottom - client.top);
    // An index of -1 stands for no hovered cell, and an empty vector rules out every index.
    if (hoveredCell < 0 || hoveredCell >= static_cast<int>(cells.size())) return;
    const CGdiPlusImage& cell = cells[static_cast<size_t>(hoveredCell)];
    SCellRect rect;
    if (!cell.IsLoaded() || !grid.GetCellRect(hoveredCell, rect)) return;
    cell.Draw(dc, rect.x, rect.y, static_cast<int>(cell.GetWidth()),
              static_cast<int>(cell.GetHeight()));
}

bool SStripHover::OnMouseMove(HWND bar, UINT keys, POINT point, const CCellGrid& grid) {
    // WindowFromPoint takes screen coordinates; it tells whether another window covers the bar at
    // this point.
    POINT screen = point;
    ClientToScreen(bar, &screen);
    const int under = grid.HitTest(point.x, point.y);
    if (!StripHoverChanges((keys & MK_LBUTTON) != 0, hovering != FALSE,
                           WindowFromPoint(screen) == bar, GetActiveWindow() != nullptr, cell,
                           under))
        return false;
    hovering = TRUE;
    // Windows drops a leave request once it has sent the message, so it is made anew with each
    // change.
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, bar, 0};
    TrackMouseEvent(&track);
    cell = under;
    return true;
}
