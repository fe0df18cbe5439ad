// CPokeHand: the row of cards the card table and the seats hold; forwards to its hand style.
#pragma once

#include "CommPoke.h"
#include "HandGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

// The card table owns one for the local player's hand, each seat one for its played cards. The
// first Init creates the style for its poke type; later calls keep it. Card arguments here take
// the value before the colour. Before the first Init every operation does nothing and reads as
// an empty hand. Painting (bitmaps, brush, device contexts) is the view's: it paints the items
// of GetDrawList.
class CPokeHand {
public:
    CPokeHand();
    ~CPokeHand();
    CPokeHand(const CPokeHand&) = delete;
    CPokeHand& operator=(const CPokeHand&) = delete;

    // sheetWidth, sheetHeight: size of the 13 x 5 face sheet (0 when it cannot be read, which
    // keeps the card size). Empties the cards; the selection does not change.
    void Init(int16_t pokeType, int16_t xStep, int16_t yStep, int16_t raise, int32_t sheetWidth,
              int32_t sheetHeight);
    bool HasStyle() const { return m_pStyle != nullptr; }
    // Null until the first Init.
    CCommPoke* GetStyle() { return m_pStyle.get(); }
    const CCommPoke* GetStyle() const { return m_pStyle.get(); }

    void AddCard(int16_t value, int16_t color);        // appends, rebuilds the groups, sorts
    void AddCardNoSort(int16_t value, int16_t color);  // appends, rebuilds the groups
    void RemoveCard(int16_t value, int16_t color);     // the first equal card; selection stays
    bool GetCard(int16_t index, int16_t* value, int16_t* color) const;
    int16_t GetCount() const;
    void Clear();  // cards and selection
    void Sort();
    void GetExtent(int16_t* width, int16_t* height);  // rebuilds the groups first

    // A click at a point relative to the hand's top left: toggles the card hit and makes its
    // same-rank followers take its state. Gives the card hit, -1 for none.
    int16_t Click(HandPoint pt);
    void SelectSameRank(int16_t index, int16_t limit);
    void SelectExposable();  // exactly the exposable cards, in hand order
    void ClearSelection();
    int16_t GetSelectedCount() const;
    std::vector<int16_t> GetSelectedIndexes() const;  // in the order they were selected

    void SetSeparate(int16_t separate);  // gaps only for exactly 1
    void SetRaiseHeight(int16_t raise);
    // Sets the process-wide main rank and sorts this hand; keep 0 also switches every hand of
    // the process to ordering by value, for good.
    void SetMainRank(int16_t rank, int16_t keep);
    // Sets the process-wide trump suit (4 and 5 store 4); unless -1, rebuilds the wind order
    // for a wind hand and sorts this hand.
    void SetTrumpSuit(int16_t suit);
    void DestroyStyle();
    // The owner's window (the control's), stored for the owner; nothing here reads it.
    void SetOwner(void* ownerWindow) { m_hOwner = ownerWindow; }
    void* GetOwner() const { return m_hOwner; }

    // What painting the hand with its top left at `origin` copies; empty without a style.
    std::vector<CHandDrawItem> GetDrawList(HandPoint origin) const;

private:
    std::unique_ptr<CCommPoke> m_pStyle;
    void* m_hOwner = nullptr;  // a window handle, opaque to the model
};
