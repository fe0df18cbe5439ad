// The pig game's grouping of cards and its comparison of the local player's play with the winner.
#include "Pig.h"

#include <algorithm>

// Folds the first group identical to `newGroup` into it, and puts the result at the list's end.
void CPig::AddCardToGroups(cardgroup newGroup, std::vector<cardgroup>& groups) {
    auto same = std::find_if(groups.begin(), groups.end(),
                             [&](const cardgroup& g) { return IsSameCard(g, newGroup); });
    if (same != groups.end()) {
        newGroup = MergeGroup(newGroup, *same);
        groups.erase(same);
    }
    groups.push_back(newGroup);
}

// Appends the cards' groups to `groups` (callers empty it first) and sorts the list.
void CPig::MakeGroups(const std::vector<card>& cards, std::vector<cardgroup>& groups) {
    for (const card& c : cards) AddCardToGroups(ToGroup(c), groups);
    SortDescending(groups);
}

// As AddCardToGroups, but absorbs every identical group of the list.
void CPig::MergeCardToGroups(cardgroup newGroup, std::vector<cardgroup>& groups) {
    for (auto it = groups.begin(); it != groups.end();) {
        if (IsSameCard(*it, newGroup)) {
            newGroup = MergeGroup(newGroup, *it);
            it = groups.erase(it);
        } else {
            ++it;
        }
    }
    groups.push_back(newGroup);
}

// Colours are not looked at: callers compare cards of one colour.
bool CPig::IsBiggerCard(const cardgroup& a, const cardgroup& b) { return a.m_nValue >= b.m_nValue; }

bool CPig::IsSameCard(const cardgroup& a, const cardgroup& b) {
    return a.m_nColor == b.m_nColor && a.m_nValue == b.m_nValue;
}

cardgroup CPig::MergeGroup(cardgroup a, const cardgroup& b) {
    a.m_nCount += b.m_nCount;
    return a;
}

// Whether the play recorded for location 0 (SetMyReceiveCards) beats the trick's winner. Without
// a recorded play for location 0, the leader or the winner, the winner stands.
bool CPig::IsMyCardsBigger() {
    if (m_nMaxLoc < 0 || m_nFirstLoc <= 0) return true;
    if (!IsValidLoc(m_nMaxLoc) || !IsValidLoc(m_nFirstLoc)) return false;
    std::vector<cardgroup>& mine = m_vecRecvGroups[0];
    mine.clear();
    MakeGroups(m_vecRecvCards[0], mine);
    const std::vector<cardgroup>& lead = m_vecRecvGroups[m_nFirstLoc];
    const std::vector<cardgroup>& winner = m_vecRecvGroups[m_nMaxLoc];
    if (mine.size() != 1 || lead.empty() || winner.empty()) return false;
    if (mine.front().m_nColor != lead.front().m_nColor) return false;
    return IsBiggerCard(mine.front(), winner.front());
}
