// CCommPoke: the cards, the selection, the ordering and the suit groups of the base hand style.
#include "CommPoke.h"

#include "CardOrder.h"
#include "SortSettings.h"

#include <cstdlib>
#include <new>

namespace {

// The four cards a player may expose: jack of diamonds, ten of clubs, ace of hearts, queen of
// spades.
bool IsExposable(const card& c) {
    return (c.m_nColor == kColorDiamonds && c.m_nValue == 11) ||
           (c.m_nColor == kColorClubs && c.m_nValue == 10) ||
           (c.m_nColor == kColorHearts && c.m_nValue == 14) ||
           (c.m_nColor == kColorSpades && c.m_nValue == 12);
}

bool IsEqualCard(const card& c, int16_t color, int16_t value) {
    return static_cast<int16_t>(c.m_nColor) == color && static_cast<int16_t>(c.m_nValue) == value;
}

}  // namespace

CCommPoke::CCommPoke() {
    // The array has no initialiser in the class, so this gives the group readers defined, empty
    // slots before BuildGroups first runs.
    for (int16_t& key : m_nGroups) key = -1;
}

CCommPoke::~CCommPoke() = default;

bool CCommPoke::CalcCardSize(int32_t sheetWidth, int32_t sheetHeight) {
    if (sheetWidth <= 0 || sheetHeight <= 0) return false;
    // Integer division drops the remainder: a sheet 925 wide gives a card width of 71.
    m_nCardWidth = static_cast<int16_t>(sheetWidth / 13);
    m_nCardHeight = static_cast<int16_t>(sheetHeight / 5);
    return true;
}

// On a bad index *out is left unwritten, so callers must check the result before using it.
bool CCommPoke::GetCard(int16_t index, card* out) const {
    if (!IsValidIndex(index)) return false;
    *out = m_vecCards[index];
    return true;
}

// Appends in the given order without sorting or regrouping. A count of zero or less adds nothing.
void CCommPoke::AddCards(const card* cards, int16_t count) {
    for (int16_t i = 0; i < count; ++i) m_vecCards.push_back(cards[i]);
}

void CCommPoke::RemoveCard(int16_t color, int16_t value) { RemoveCardFound(color, value); }

// Erases one match only, so a duplicate from another pack stays. Selected indexes are positions
// and are not adjusted when later cards move left.
bool CCommPoke::RemoveCardFound(int16_t color, int16_t value) {
    for (auto it = m_vecCards.begin(); it != m_vecCards.end(); ++it) {
        if (IsEqualCard(*it, color, value)) {
            m_vecCards.erase(it);
            return true;
        }
    }
    return false;
}

void CCommPoke::RemoveAt(int16_t index) {
    if (IsValidIndex(index)) m_vecCards.erase(m_vecCards.begin() + index);
}

void CCommPoke::RemoveFirst(int16_t count) {
    for (int16_t i = 0; i < count && !m_vecCards.empty(); ++i) m_vecCards.erase(m_vecCards.begin());
}

void CCommPoke::RemoveCards() { m_vecCards.clear(); }

void CCommPoke::RemoveAll() {
    m_vecCards.clear();
    ClearSelection();
}

void CCommPoke::RemoveSelected() {
    // Works on a copy that already leaves out indexes beyond the hand.
    std::vector<int16_t> indexes = GetSelectedIndexes();
    std::sort(indexes.begin(), indexes.end());
    // Goes from the highest index down, because each erase shifts the cards after it. For 1 and 3,
    // removing 1 first would move the card at 3 to 2, and the wrong card would go next.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) RemoveAt(*it);
    ClearSelection();
}

void CCommPoke::Sort() {
    // Taken once, so each comparison of this sort sees the same trump suit and main rank. Only
    // cards move; the selected indexes are left as they are.
    const CSortSettings settings = CurrentSortSettings();
    SortBy([&settings](const card& a, const card& b) { return BasePrecedes(a, b, settings); });
}

// Main-rank cards and values 17 and 18 pass even when no trump suit is set.
bool CCommPoke::IsTrump(int16_t color, int16_t value) const {
    return color == g_nTrumpSuit || value == g_nMainRank || value == 17 || value == 18;
}

// Fills the slots with candidate colours first, then blanks those without cards. It reads the
// cards and the global trump suit, so it has to run again after either changes.
void CCommPoke::BuildGroups() {
    for (int16_t& key : m_nGroups) key = -1;
    const int16_t trump = g_nTrumpSuit;
    if (trump < 0 || !m_bSeparate) return;

    // Key 0 is the trump group; the others take the remaining colours, highest first.
    const int keyCount = (trump == 4 || trump == 5) ? 5 : 4;
    m_nGroups[0] = trump;
    int16_t color = 0;
    // Filling from the last slot with rising colours puts the highest in slot 1, skipping the
    // trump. Trump 1 gives 1, 3, 2, 0 and an unused -1; trump 4 gives 4, 3, 2, 1, 0.
    for (int slot = keyCount - 1; slot >= 1; --slot, ++color) {
        if (color == trump) ++color;
        m_nGroups[slot] = color;
    }

    bool anyTrump = false;
    for (const card& c : m_vecCards) {
        anyTrump =
            anyTrump || IsTrump(static_cast<int16_t>(c.m_nColor), static_cast<int16_t>(c.m_nValue));
    }
    // A blank slot is what keeps GetGroupOf and GetGroupCount from counting a group without cards.
    if (!anyTrump) m_nGroups[0] = -1;
    for (int slot = 1; slot < keyCount; ++slot) {
        bool held = false;
        for (const card& c : m_vecCards)
            held = held || static_cast<int16_t>(c.m_nColor) == m_nGroups[slot];
        if (!held) m_nGroups[slot] = -1;
    }
}

std::array<int16_t, CCommPoke::kGroupSlots> CCommPoke::GetGroupKeys() const { return m_nGroups; }

// Gives the group's position among the filled slots. With keys 1, -1, 2, 0, -1, key 2 gives 1 and
// key 0 gives 2; a key that is not present gives -1.
int16_t CCommPoke::GetGroupOf(int16_t key) const {
    int16_t before = 0;
    for (int16_t slotKey : m_nGroups) {
        if (slotKey == key) return before;
        if (slotKey != -1) ++before;
    }
    return -1;
}

int16_t CCommPoke::GetGroupCount() const {
    if (g_nTrumpSuit < 0 || !m_bSeparate) return 0;
    int16_t count = 0;
    // The comparison adds 1 for a filled slot and 0 for an empty one.
    for (int16_t key : m_nGroups) count += key != -1;
    return count;
}

// Counts how many group boundaries lie between two cards, in either direction. It depends on the
// keys from the last BuildGroups call.
int16_t CCommPoke::GetGroupDistance(int16_t i, int16_t j) const {
    if (!m_bSeparate || g_nTrumpSuit < 0 || !IsValidIndex(i) || !IsValidIndex(j)) return 0;
    const card& a = m_vecCards[i];
    const card& b = m_vecCards[j];
    const int16_t aColor = static_cast<int16_t>(a.m_nColor);
    const int16_t bColor = static_cast<int16_t>(b.m_nColor);
    const bool aTrump = IsTrump(aColor, static_cast<int16_t>(a.m_nValue));
    const bool bTrump = IsTrump(bColor, static_cast<int16_t>(b.m_nValue));
    // All trumps form one group whatever their colour, so colour is compared only when neither
    // card is a trump.
    if (aTrump && bTrump) return 0;
    if (!aTrump && !bTrump && aColor == bColor) return 0;
    const int16_t aKey = aTrump ? g_nTrumpSuit : aColor;
    const int16_t bKey = bTrump ? g_nTrumpSuit : bColor;
    return static_cast<int16_t>(std::abs(GetGroupOf(aKey) - GetGroupOf(bKey)));
}

bool CCommPoke::IsSelected(int16_t index) const {
    // An index left over from a larger hand counts as not selected, though it is still stored.
    if (!IsValidIndex(index)) return false;
    return std::find(m_aSelected.begin(), m_aSelected.end(), index) != m_aSelected.end();
}

// Does not look for duplicates. Callers either test IsSelected first or, as SelectExposable does,
// start from an empty selection.
bool CCommPoke::AddToSelection(int16_t index) {
    try {
        m_aSelected.push_back(index);
    } catch (const std::bad_alloc&) {
        return false;  // the selection stays as it was
    }
    return true;
}

void CCommPoke::RemoveFromSelection(int16_t index) {
    auto it = std::find(m_aSelected.begin(), m_aSelected.end(), index);
    if (it != m_aSelected.end()) m_aSelected.erase(it);
}

void CCommPoke::ToggleSelect(int16_t index) {
    if (!IsValidIndex(index)) return;
    if (IsSelected(index)) {
        RemoveFromSelection(index);
    } else {
        AddToSelection(index);
    }
}

// The -1 switches the limit off, so each later card of the same value follows the clicked card's
// state. The clicked card itself is not changed, so its state must be set beforehand.
void CCommPoke::SelectSameRank(int16_t index, int16_t /*limit*/) {
    SelectFollowers(index, -1, [](const card& clicked, const card& other) {
        return static_cast<int16_t>(other.m_nValue) == static_cast<int16_t>(clicked.m_nValue);
    });
}

void CCommPoke::SelectExposable() {
    ClearSelection();
    for (int16_t i = 0; i < GetCount(); ++i) {
        if (IsExposable(m_vecCards[i])) AddToSelection(i);
    }
}

void CCommPoke::ClearSelection() {
    std::vector<int16_t>().swap(m_aSelected);  // releases the storage
}

// Counts through GetSelectedIndexes rather than the stored list, so leftover indexes past the end
// of the hand are not included.
int16_t CCommPoke::GetSelectedCount() const {
    return static_cast<int16_t>(GetSelectedIndexes().size());
}

// Keeps the order of selection, not card order; RemoveSelected sorts its copy for that reason.
std::vector<int16_t> CCommPoke::GetSelectedIndexes() const {
    std::vector<int16_t> indexes;
    for (int16_t index : m_aSelected) {
        if (IsValidIndex(index)) indexes.push_back(index);
    }
    return indexes;
}
