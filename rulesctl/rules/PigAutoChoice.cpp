// The automatic play, chosen for the local player when his play clock runs out.
#include "Pig.h"

#include <algorithm>

bool CPig::AutoSendCards(std::vector<card>& chosen) {
    chosen.clear();
    if (m_nLastLoc == 0) return false;
    AutoChooseCards(chosen);
    SortMyCards();
    return true;
}

void CPig::AutoChooseCards(std::vector<card>& out) {
    out.clear();
    m_vecRecvCards[0].clear();
    m_vecRecvGroups[0].clear();
    if (m_vecMyCards.empty()) return;
    SortMyCards();
    if (m_nFirstLoc <= 0) {
        ChooseLead(out);
        return;
    }
    int32_t ledColor = 0;
    int32_t ledCount = 0;
    if (GetLead(ledColor, ledCount)) ChooseFollow(ledColor, ledCount, out);
}

// The lowest card (the hand is sorted: lowest diamond, then club, heart, spade) that the expose
// rule allows; none when it allows no card.
void CPig::ChooseLead(std::vector<card>& out) const {
    auto allowed = std::find_if(m_vecMyCards.rbegin(), m_vecMyCards.rend(),
                                [&](const card& c) { return CanSendCard(c); });
    if (allowed != m_vecMyCards.rend()) out.push_back(*allowed);
}

void CPig::ChooseFollow(int32_t color, int32_t count, std::vector<card>& out) const {
    std::vector<card> suit;  // the led colour's cards, highest first
    std::copy_if(m_vecMyCards.begin(), m_vecMyCards.end(), std::back_inserter(suit),
                 [&](const card& c) { return c.m_nColor == color; });
    const size_t want = static_cast<size_t>(count);

    if (suit.size() == want) {
        out = suit;
        return;
    }
    if (suit.size() > want) {
        if (want == 1) {
            auto allowed = std::find_if(suit.begin(), suit.end(),
                                        [&](const card& c) { return CanSendCard(c); });
            if (allowed != suit.end()) out.push_back(*allowed);
            return;
        }
        // A lead of identical cards: the lowest set of as many identical cards of the colour that
        // the expose rule allows.
        std::vector<cardgroup> sets;
        std::copy_if(
            m_vecMyGroups.begin(), m_vecMyGroups.end(), std::back_inserter(sets),
            [&](const cardgroup& g) { return g.m_nColor == color && g.m_nCount == count; });
        SortAscending(sets);
        for (const cardgroup& set : sets) {
            std::vector<card> cards;
            ExpandGroup(set, cards);
            if (IsExposeRuleOK(cards)) {
                out = cards;
                return;
            }
        }
        // No such set: the highest allowed cards of the colour.
        for (const card& c : suit) {
            if (out.size() == want) break;
            if (CanSendCard(c)) out.push_back(c);
        }
        return;
    }
    if (want == 1) {
        // No card of the led colour: discard as when leading.
        ChooseLead(out);
        return;
    }
    // Too few of the led colour for a lead of identical cards: all of them, then the allowed
    // cards of other colours from the top of the hand.
    out = suit;
    for (const card& c : m_vecMyCards) {
        if (out.size() == want) break;
        if (c.m_nColor != color && CanSendCard(c)) out.push_back(c);
    }
}
