// What the image-strip bars (CImage_Buttons, CTitle_Buttons) share: cutting hover cells out of a
// sheet, painting a sheet with its hovered cell, and the hover step of a mouse move.
#pragma once

#include "CellGrid.h"
#include "GdiPlus.h"

#include <windows.h>

#include <vector>

// One image per cell of the grid, copied out of the sheet in cell order (empty where it fails).
std::vector<CGdiPlusImage> CutCells(const CGdiPlusImage& sheet, const CCellGrid& grid);

// The sheet stretched over the client area, then the hovered cell's image (when it is a valid
// index of cells) at the cell's rectangle in its own size.
void PaintStrip(HDC dc, const RECT& client, const CGdiPlusImage& sheet,
                const std::vector<CGdiPlusImage>& cells, const CCellGrid& grid, int hoveredCell);

// The hover state of a bar through mouse moves, leaves and focus losses.
struct SStripHover {
    BOOL hovering = FALSE;
    int cell = -1;

    // A mouse move at the client point (after the default handling): true when the bar now
    // hovers another cell; it has then asked for the leave message and must be repainted.
    bool OnMouseMove(HWND bar, UINT keys, POINT point, const CCellGrid& grid);
    void Clear() {
        hovering = FALSE;
        cell = -1;
    }
};
