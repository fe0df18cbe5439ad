// CCommPoke: the base hand style. Holds the cards and the selection; orders, groups, lays out,
// hit-tests and lists what to paint. The other styles derive from it and replace a few steps.
#pragma once

#include "Card.h"
#include "HandGeometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// Which bitmap a card is copied from: the 13 x 5 face sheet or the card back.
enum class EHandSheet { kFaces, kBack };

// The cell a card is copied from: column and row of the face sheet; (0, 0) of the back.
struct CCardFace {
    EHandSheet m_eSheet;
    int16_t m_nColumn;
    int16_t m_nRow;
};

// One card of a painted hand, in painting order: each covers the left part of the one before.
// The painter copies m_rcSource of the sheet to m_rcDest with a plain block copy.
struct CHandDrawItem {
    int16_t m_nIndex;  // card index in the hand
    card m_card;
    CCardFace m_face;
    HandRect m_rcSource;  // pixels within the sheet
    HandRect m_rcDest;    // pixels in the destination
    bool m_bRaised;       // drawn at the top of the hand rather than `raise` lower
};

class CCommPoke {
public:
    static constexpr int kGroupSlots = 5;

    CCommPoke();
    virtual ~CCommPoke();
    CCommPoke(const CCommPoke&) = delete;
    CCommPoke& operator=(const CCommPoke&) = delete;

    // Parameters, set by CPokeHand::Init and the table's setters.
    void SetXStep(int16_t step) { m_nXStep = step; }
    void SetYStep(int16_t step) { m_nYStep = step; }
    void SetRaise(int16_t raise) { m_nRaise = raise; }
    void SetSeparate(bool separate) { m_bSeparate = separate; }
    int16_t GetXStep() const { return m_nXStep; }
    int16_t GetGroupGap() const { return m_nGroupGap; }
    int16_t GetRaise() const { return m_nRaise; }
    bool IsSeparate() const { return m_bSeparate; }
    int16_t GetCardWidth() const { return m_nCardWidth; }
    int16_t GetCardHeight() const { return m_nCardHeight; }

    // The card size from the size of the 13 x 5 face sheet (rounded down). Gives false and keeps
    // the previous size when the sheet could not be read (a size of 0 or less).
    bool CalcCardSize(int32_t sheetWidth, int32_t sheetHeight);

    // Cards, in display order.
    int16_t GetCount() const { return static_cast<int16_t>(m_vecCards.size()); }
    const std::vector<card>& GetCards() const { return m_vecCards; }
    bool GetCard(int16_t index, card* out) const;
    void AddCards(const card* cards, int16_t count);
    void RemoveCard(int16_t color, int16_t value);  // the first equal card, if any
    bool RemoveCardFound(int16_t color, int16_t value);
    void RemoveAt(int16_t index);
    void RemoveFirst(int16_t count);
    void RemoveCards();  // every card; the selection stays
    void RemoveAll();    // every card and the selection
    void RemoveSelected();

    virtual void Sort();

    // Grouping. A card's group key is the trump suit when it passes IsTrump, else its colour.
    virtual bool IsTrump(int16_t color, int16_t value) const;
    virtual void BuildGroups();
    virtual int16_t GetGroupOf(int16_t key) const;
    virtual int16_t GetGroupCount() const;
    virtual int16_t GetGroupDistance(int16_t i, int16_t j) const;
    // The suit group keys in display order, -1 for an empty slot.
    std::array<int16_t, kGroupSlots> GetGroupKeys() const;

    // Layout, relative to the hand's top left.
    int32_t GetCardX(int16_t index) const;
    int32_t GetCardDistance(int16_t a, int16_t b) const;
    int32_t GetVisibleWidth(int16_t index) const;
    void GetExtent(int16_t* width, int16_t* height) const;
    int16_t HitTest(int32_t x, int32_t y) const;

    // Faces: the cell a card is painted from, and its pixel offset within that sheet.
    virtual CCardFace GetFace(const card& c) const;
    bool GetFacePos(int16_t index, int16_t* x, int16_t* y) const;
    // What painting the hand with its top left at `origin` copies, first card first.
    virtual std::vector<CHandDrawItem> GetDrawList(HandPoint origin) const;

    // Selection: card indexes in the order they were selected. Indexes that are not below the
    // number of cards are kept but ignored by every reader.
    bool IsSelected(int16_t index) const;
    void ToggleSelect(int16_t index);
    virtual void SelectSameRank(int16_t index, int16_t limit);
    void SelectExposable();
    void ClearSelection();
    int16_t GetSelectedCount() const;
    std::vector<int16_t> GetSelectedIndexes() const;

protected:
    // Orders the cards so that no card precedes a card to its left.
    template <typename Precedes>
    void SortBy(Precedes precedes);
    bool IsValidIndex(int16_t index) const { return index >= 0 && index < GetCount(); }
    bool AddToSelection(int16_t index);  // false when out of memory
    void RemoveFromSelection(int16_t index);
    // Makes the later cards for which `follows` holds take card index's selection state; when
    // the card is selected and limit > 0, stops at the limit-th card it would add.
    template <typename Follows>
    void SelectFollowers(int16_t index, int16_t limit, Follows follows);
    HandRect CellRect(const CCardFace& face) const;

    std::vector<card> m_vecCards;
    std::vector<int16_t> m_aSelected;
    std::array<int16_t, kGroupSlots> m_nGroups;
    int16_t m_nCardWidth = 0;
    int16_t m_nCardHeight = 0;
    int16_t m_nXStep = 15;
    int16_t m_nGroupGap = 7;
    int16_t m_nYStep = 15;
    int16_t m_nRaise = 25;
    bool m_bSeparate = false;
};

template <typename Precedes>
void CCommPoke::SortBy(Precedes precedes) {
    // A stable merge sort stays within the array even for a rule that is not a strict weak
    // ordering (cards outside the dealt range), where an introsort could run past its ends.
    std::stable_sort(m_vecCards.begin(), m_vecCards.end(), precedes);
}

template <typename Follows>
void CCommPoke::SelectFollowers(int16_t index, int16_t limit, Follows follows) {
    if (!IsValidIndex(index)) return;
    const card clicked = m_vecCards[index];
    const bool selected = IsSelected(index);
    int16_t added = 0;
    for (int16_t k = index + 1; k < GetCount(); ++k) {
        if (!follows(clicked, m_vecCards[k])) continue;
        if (!selected) {
            RemoveFromSelection(k);
            continue;
        }
        if (IsSelected(k)) continue;
        if (limit > 0 && ++added >= limit) break;
        AddToSelection(k);
    }
}
