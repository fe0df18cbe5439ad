// CCommPoke: positions of the cards, the hand's extent, the hit test and the paint list.
#include "CommPoke.h"

#include <cstdlib>

// Turns card indexes into pixels and back: the extent, the hit test and the paint list all build
// on one rule for a card's left edge. That edge is the index times the step plus a gap for each
// group between the card and card 0, so index 4, one group on, with step 15 and gap 6, lies at 66.
// An index past the end continues from the last card by whole steps. The gaps come from the
// style's groups, so BuildGroups must follow a change of cards.
int32_t CCommPoke::GetCardX(int16_t index) const {
    const int16_t count = GetCount();
    if (index <= 0) return 0;
    if (index >= count) {
        const int32_t last = count > 0 ? GetCardX(static_cast<int16_t>(count - 1)) : 0;
        return last + (index - count + 1) * m_nXStep;
    }
    return index * m_nXStep + GetGroupDistance(0, index) * m_nGroupGap;
}

// Measures from the left edge of a to the left edge of the card after b: with step 15 and one
// group, cards 1 and 3 give 60 - 15 = 45. An index of -1 gives 0.
int32_t CCommPoke::GetCardDistance(int16_t a, int16_t b) const {
    if (a == -1 || b == -1 || a == b) return 0;
    return std::abs(GetCardX(static_cast<int16_t>(b + 1)) - GetCardX(a));
}

int32_t CCommPoke::GetVisibleWidth(int16_t index) const {
    if (index == GetCount() - 1) return m_nCardWidth;
    return GetCardX(static_cast<int16_t>(index + 1)) - GetCardX(index);
}

void CCommPoke::GetExtent(int16_t* width, int16_t* height) const {
    const int16_t count = GetCount();
    if (count == 0) {
        *width = 0;
        *height = m_nCardHeight;
        return;
    }
    // One full card plus a step for each other card: 5 cards at step 15 and width 71, in two
    // groups with gap 6, give 60 + 71 + 6 = 137. A group count of 0 must not subtract a gap, hence
    // the test below.
    int32_t w = (count - 1) * m_nXStep + m_nCardWidth;
    const int16_t groups = GetGroupCount();
    if (groups != 0) w += (groups - 1) * m_nGroupGap;
    *width = static_cast<int16_t>(w);
    *height = static_cast<int16_t>(m_nRaise + m_nCardHeight);
}

int16_t CCommPoke::HitTest(int32_t x, int32_t y) const {
    const int16_t count = GetCount();
    if (count == 0 || x < 0) return -1;
    int16_t extentWidth = 0;
    int16_t extentHeight = 0;
    GetExtent(&extentWidth, &extentHeight);
    const int32_t h = m_nCardHeight;
    const int32_t w = m_nCardWidth;
    const int32_t r = m_nRaise;
    // p < x <= q: a strip's left edge belongs to the card on its left.
    auto within = [x](int32_t p, int32_t q) { return p < x && x <= q; };
    auto inLoweredBand = [y, r, h]() { return r < y && y < r + h; };
    auto inRaisedCard = [y, h]() { return 0 < y && y < h; };

    // The last card shows its full width.
    const int16_t last = static_cast<int16_t>(count - 1);
    // Tested before the loop, where the last card's strip is only one step wide.
    if (within(GetCardX(last), extentWidth)) {
        if (IsSelected(last) ? inRaisedCard() : inLoweredBand()) return last;
    }

    const bool oneGroup = GetGroupCount() <= 1;
    for (int16_t i = 0; i < count; ++i) {
        const int32_t left = GetCardX(i);
        const int32_t next = GetCardX(static_cast<int16_t>(i + 1));
        if (!IsSelected(i)) {
            if (within(left, next) && inLoweredBand()) return i;
            continue;
        }
        // Above the lowered cards a raised card shows up to the next raised card, when that
        // one covers it, else its full width.
        if (0 < y && y < r) {
            // Lowered cards in between are skipped: they start at y = r and cover nothing in this
            // band.
            int16_t j = static_cast<int16_t>(i + 1);
            while (j < count && !IsSelected(j)) ++j;
            bool covered = false;
            if (j < count) {
                covered = oneGroup ? (GetCardX(j) - left) <= w : GetCardDistance(j, i) <= w;
            }
            // In one group with step 15 and width 71, raised cards 1 and 4 are 45 apart, so card 1
            // answers for 15 < x <= 60.
            if (covered ? within(left, GetCardX(j)) : within(left, left + w)) return i;
        }
        // From y = r down the next card can cover this one even when lowered, so only the strip
        // counts.
        if (within(left, next) && inRaisedCard()) return i;
    }
    return -1;
}

CCardFace CCommPoke::GetFace(const card& c) const {
    const int16_t color = static_cast<int16_t>(c.m_nColor);
    const int16_t value = static_cast<int16_t>(c.m_nValue);
    if (color >= 0 && color <= 3 && value >= 2 && value <= 14) {
        return CCardFace{EHandSheet::kFaces, static_cast<int16_t>(value - 2), color};
    }
    if (color == 4 || color == 5) {
        return CCardFace{EHandSheet::kFaces, static_cast<int16_t>(color - 4), 4};
    }
    // Off the face grid: shown face down.
    return CCardFace{EHandSheet::kBack, 0, 0};
}

HandRect CCommPoke::CellRect(const CCardFace& face) const {
    const int32_t left = face.m_nColumn * m_nCardWidth;
    const int32_t top = face.m_nRow * m_nCardHeight;
    return HandRect{left, top, left + m_nCardWidth, top + m_nCardHeight};
}

bool CCommPoke::GetFacePos(int16_t index, int16_t* x, int16_t* y) const {
    if (!IsValidIndex(index)) return false;
    const HandRect cell = CellRect(GetFace(m_vecCards[index]));
    *x = static_cast<int16_t>(cell.left);
    *y = static_cast<int16_t>(cell.top);
    return true;
}

// Items run from left to right, so painting them in list order lays each card over the one before
// it.
std::vector<CHandDrawItem> CCommPoke::GetDrawList(HandPoint origin) const {
    std::vector<CHandDrawItem> items;
    for (int16_t i = 0; i < GetCount(); ++i) {
        CHandDrawItem item;
        item.m_nIndex = i;
        item.m_card = m_vecCards[i];
        item.m_face = GetFace(m_vecCards[i]);
        item.m_rcSource = CellRect(item.m_face);
        item.m_bRaised = IsSelected(i);
        const int32_t left = origin.x + GetCardX(i);
        const int32_t top = origin.y + (item.m_bRaised ? 0 : m_nRaise);
        item.m_rcDest = HandRect{left, top, left + m_nCardWidth, top + m_nCardHeight};
        items.push_back(item);
    }
    return items;
}
