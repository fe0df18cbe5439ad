// Whether a proposed play of the local player is legal: follow suit, lead size and the expose rule.
#include "Pig.h"

#include <algorithm>

// A trick led in the colour has been completed in this hand: the colour was led, and not only in
// the current trick (m_nFirstSend names the colour during its first trick).
bool CPig::IsColorSended(int32_t color) const {
    return IsRealColor(color) && m_nSendedColor[color] == 1 && m_nFirstSend != color;
}

int CPig::GetColorNumInHand(int32_t color) const {
    return static_cast<int>(std::count_if(m_vecMyCards.begin(), m_vecMyCards.end(),
                                          [&](const card& c) { return c.m_nColor == color; }));
}

bool CPig::IsExposedCard(const card& c) const {
    if (!IsExposableCard(c.m_nColor, c.m_nValue)) return false;
    return std::any_of(m_vecExpose.begin(), m_vecExpose.end(), [&](const exposeinfo& e) {
        return e.m_nColor == c.m_nColor && e.m_nExpose > 0;
    });
}

bool CPig::CanSendCard(const card& c) const {
    return m_vecExpose.empty() || IsColorSended(c.m_nColor) || !IsExposedCard(c) ||
           GetColorNumInHand(c.m_nColor) <= 1;
}

bool CPig::IsExposeRuleOK(const std::vector<card>& play) const {
    return std::all_of(play.begin(), play.end(), [&](const card& c) { return CanSendCard(c); });
}

bool CPig::GetLead(int32_t& color, int32_t& count) const {
    if (!IsValidLoc(m_nFirstLoc) || m_vecRecvGroups[m_nFirstLoc].empty()) return false;
    const cardgroup& first = m_vecRecvGroups[m_nFirstLoc].front();
    color = first.m_nColor;
    count = first.m_nCount;
    return true;
}

bool CPig::IsValidChuPai(const std::vector<card>& play, const std::vector<cardgroup>& playGroups) {
    if (m_nRecvNum == 0) {
        // Leading: one card, or several identical cards.
        return playGroups.size() == 1 && IsExposeRuleOK(play);
    }
    if (m_nLastLoc == 0 || !IsValidLoc(m_nFirstLoc)) return false;
    const size_t playSize = play.size();
    if (playSize == 0 || playSize != m_vecRecvCards[m_nFirstLoc].size()) return false;
    int32_t ledColor = 0;
    int32_t ledCount = 0;
    if (!GetLead(ledColor, ledCount) || static_cast<size_t>(ledCount) != playSize) return false;

    // Follow suit: the whole play in the led colour, or every card of it the hand holds.
    const int inHand = GetColorNumInHand(ledColor);
    const int inPlay = static_cast<int>(std::count_if(
        play.begin(), play.end(), [&](const card& c) { return c.m_nColor == ledColor; }));
    if (ledCount >= inHand ? inPlay != inHand : inPlay != ledCount) return false;
    if (!IsExposeRuleOK(play)) return false;
    if (m_vecRecvCards[m_nFirstLoc].size() == 1) return true;

    // A lead of identical cards: holding more than one such set of the led colour, play one.
    auto isLedSet = [&](const cardgroup& g) {
        return g.m_nColor == ledColor && g.m_nCount == ledCount;
    };
    const auto setsInHand = std::count_if(m_vecMyGroups.begin(), m_vecMyGroups.end(), isLedSet);
    const auto setsInPlay = std::count_if(playGroups.begin(), playGroups.end(), isLedSet);
    return !(setsInHand > 1 && setsInPlay == 0);
}
