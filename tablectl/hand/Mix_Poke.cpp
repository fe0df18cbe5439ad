// CMix_Poke: the paint list of the mixed face-up and face-down row.
#include "Mix_Poke.h"

// Takes the base class's finished items and rewrites faces and vertical positions in place,
// keeping their order and x.
std::vector<CHandDrawItem> CMix_Poke::GetDrawList(HandPoint origin) const {
    std::vector<CHandDrawItem> items = CCommPoke::GetDrawList(origin);
    for (CHandDrawItem& item : items) {
        if (static_cast<int16_t>(item.m_card.m_nColor) == -1 ||
            static_cast<int16_t>(item.m_card.m_nValue) == -1) {
            item.m_face = CCardFace{EHandSheet::kBack, 0, 0};
            item.m_rcSource = CellRect(item.m_face);
        }
        item.m_bRaised = false;
        // Bottom moves first, while top still holds the old offset: with origin.y 100, a card at
        // 120 to 216 becomes 100 to 196.
        item.m_rcDest.bottom -= item.m_rcDest.top - origin.y;
        item.m_rcDest.top = origin.y;
    }
    return items;
}
