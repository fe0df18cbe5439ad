// CPokeHand: the hand facade over its style and the process-wide sort settings.
#include "PokeHand.h"

#include "PokeStyles.h"
#include "SortSettings.h"
#include "Wind_Poke.h"

// Owns one style object and passes the hand's operations on to it, checking for null each time so
// that a hand without a style reads as empty. Cards go in through the style, which is then told to
// rebuild its groups, because positions and gaps are worked out from them. The main rank and trump
// suit are stored in globals instead, so a change here reaches other hands when they next sort.
CPokeHand::CPokeHand() = default;

CPokeHand::~CPokeHand() { DestroyStyle(); }

void CPokeHand::Init(int16_t pokeType, int16_t xStep, int16_t yStep, int16_t raise,
                     int32_t sheetWidth, int32_t sheetHeight) {
    if (!m_pStyle) m_pStyle = CreatePokeStyle(pokeType);
    // Creation can fail for lack of memory; the pointer then stays null and a later Init tries
    // again.
    if (!m_pStyle) return;
    m_pStyle->SetXStep(xStep);
    m_pStyle->SetYStep(yStep);
    m_pStyle->SetRaise(raise);
    m_pStyle->CalcCardSize(sheetWidth, sheetHeight);
    m_pStyle->RemoveCards();
}

void CPokeHand::AddCard(int16_t value, int16_t color) {
    if (!m_pStyle) return;
    AddCardNoSort(value, color);
    m_pStyle->Sort();
}

void CPokeHand::AddCardNoSort(int16_t value, int16_t color) {
    if (!m_pStyle) return;
    // The style takes the colour first, the reverse of the argument order here.
    const card c{color, value};
    m_pStyle->AddCards(&c, 1);
    m_pStyle->BuildGroups();
}

void CPokeHand::RemoveCard(int16_t value, int16_t color) {
    if (!m_pStyle) return;
    m_pStyle->RemoveCard(color, value);
    m_pStyle->BuildGroups();
}

bool CPokeHand::GetCard(int16_t index, int16_t* value, int16_t* color) const {
    card c{};
    // On failure the outputs are left unwritten, so the caller must test the result.
    if (!m_pStyle || !m_pStyle->GetCard(index, &c)) return false;
    *value = static_cast<int16_t>(c.m_nValue);
    *color = static_cast<int16_t>(c.m_nColor);
    return true;
}

int16_t CPokeHand::GetCount() const { return m_pStyle ? m_pStyle->GetCount() : 0; }

void CPokeHand::Clear() {
    if (!m_pStyle) return;
    m_pStyle->RemoveAll();
    m_pStyle->BuildGroups();
}

void CPokeHand::Sort() {
    if (m_pStyle) m_pStyle->Sort();
}

void CPokeHand::GetExtent(int16_t* width, int16_t* height) {
    // Without a style the height is 0 too, whereas a styled hand with no cards still reports the
    // card height.
    if (!m_pStyle) {
        *width = 0;
        *height = 0;
        return;
    }
    // The width counts groups, so the list has to match the present cards before measuring.
    m_pStyle->BuildGroups();
    m_pStyle->GetExtent(width, height);
}

int16_t CPokeHand::Click(HandPoint pt) {
    if (!m_pStyle) return -1;
    const int16_t hit = m_pStyle->HitTest(pt.x, pt.y);
    if (hit < 0) return -1;
    // The toggle comes first because the followers copy the card's new state; in the other order
    // they would take the old one.
    m_pStyle->ToggleSelect(hit);
    m_pStyle->SelectSameRank(hit, -1);
    return hit;
}

void CPokeHand::SelectSameRank(int16_t index, int16_t limit) {
    if (m_pStyle) m_pStyle->SelectSameRank(index, limit);
}

void CPokeHand::SelectExposable() {
    if (m_pStyle) m_pStyle->SelectExposable();
}

void CPokeHand::ClearSelection() {
    if (m_pStyle) m_pStyle->ClearSelection();
}

int16_t CPokeHand::GetSelectedCount() const { return m_pStyle ? m_pStyle->GetSelectedCount() : 0; }

std::vector<int16_t> CPokeHand::GetSelectedIndexes() const {
    return m_pStyle ? m_pStyle->GetSelectedIndexes() : std::vector<int16_t>();
}

void CPokeHand::SetSeparate(int16_t separate) {
    if (m_pStyle) m_pStyle->SetSeparate(separate == 1);
}

void CPokeHand::SetRaiseHeight(int16_t raise) {
    if (m_pStyle) m_pStyle->SetRaise(raise);
}

void CPokeHand::SetMainRank(int16_t rank, int16_t keep) {
    if (keep == 0) g_bSortWithColor = 0;
    // Stored before the sort, which reads it, and stored even when this hand has no style.
    g_nMainRank = rank;
    Sort();
}

void CPokeHand::SetTrumpSuit(int16_t suit) {
    g_nTrumpSuit = (suit == 4 || suit == 5) ? 4 : suit;
    // With no trump suit the cards stay in their present order until something else sorts them.
    if (suit == -1) return;
    // The wind order is built from the main rank in force now and must be ready before the sort,
    // so set the main rank before the trump suit.
    if (dynamic_cast<CWind_Poke*>(m_pStyle.get()) != nullptr) RebuildWindOrder(g_nMainRank);
    Sort();
}

void CPokeHand::DestroyStyle() { m_pStyle.reset(); }

std::vector<CHandDrawItem> CPokeHand::GetDrawList(HandPoint origin) const {
    return m_pStyle ? m_pStyle->GetDrawList(origin) : std::vector<CHandDrawItem>();
}
