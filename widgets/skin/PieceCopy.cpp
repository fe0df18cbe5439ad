// Unscaled piece copies through one memory device context.
#include "PieceCopy.h"

#include "Gdi.h"

// Copies run in list order, so a later piece covers an earlier one where they overlap. A piece
// number that is negative or not below pieceCount skips only that copy.
void ExecutePieceCopies(HDC target, const std::vector<SPieceCopy>& copies, const HBITMAP* pieces,
                        std::size_t pieceCount) {
    if (target == nullptr || copies.empty()) return;
    CMemoryDC memory(target);
    if (memory.Get() == nullptr) return;
    for (const SPieceCopy& copy : copies) {
        if (copy.piece < 0 || static_cast<std::size_t>(copy.piece) >= pieceCount) continue;
        const HBITMAP piece = pieces[copy.piece];
        if (piece == nullptr) continue;
        // A bitmap can be selected into only one device context at a time, so the selection lasts
        // for this pass only.
        const CSelectObject selected(memory.Get(), piece);
        BitBlt(target, copy.x, copy.y, copy.width, copy.height, memory.Get(), copy.srcX, copy.srcY,
               SRCCOPY);
    }
}
