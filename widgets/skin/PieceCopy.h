// Executes the copies of a bar or frame drawing plan: each piece is selected into one memory
// device context compatible with the target and copied unscaled (SRCCOPY).
#pragma once

#include "SkinPaintPlan.h"

#include <windows.h>

#include <cstddef>
#include <vector>

// pieces[k] is the bitmap of piece number k; copies of a missing piece are skipped.
void ExecutePieceCopies(HDC target, const std::vector<SPieceCopy>& copies, const HBITMAP* pieces,
                        std::size_t pieceCount);
