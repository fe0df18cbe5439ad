// The precedence rules of the hand styles; each follows its rule line by line, first match wins.
#include "CardOrder.h"

#include <cstddef>

namespace {

// The hand reads colours and values as signed 16-bit numbers.
struct Key {
    int16_t color;
    int16_t value;
};

// Each rule compares these narrowed copies, so colours and values are signed wherever they meet a
// limit such as 17 or a trump suit of -1.
Key KeyOf(const card& c) {
    return Key{static_cast<int16_t>(c.m_nColor), static_cast<int16_t>(c.m_nValue)};
}

bool IsFixedTrumpValue(int16_t value) { return value == 2 || value == 3 || value == 5; }

// Ignores the trump suit. The comparisons are strict, so two identical cards give false both ways
// and count as equal.
bool PrecedesByValueFirst(Key a, Key b, int16_t rank) {
    auto isJokerValue = [](int16_t v) { return v == 17 || v == 18 || v == 19; };
    const bool aMain = a.value == rank;
    const bool bMain = b.value == rank;
    if (aMain && bMain) return a.color > b.color;
    // The main rank outranks everything but the joker values. With rank 10, a 10 against a 14
    // returns true on the next line, while a 10 against a 17 passes both tests and loses on plain
    // value.
    if (bMain && !isJokerValue(a.value)) return false;
    if (aMain && !isJokerValue(b.value)) return true;
    if (a.value == b.value) return a.color > b.color;
    return a.value > b.value;
}

bool PrecedesBySuitNoTrump(Key a, Key b, int16_t rank) {
    auto isJokerValue = [](int16_t v) { return v == 17 || v == 18; };
    // Testing b first makes two main-rank cards tie. With the two tests swapped, each would
    // precede the other and the rule would no longer be a valid ordering.
    if (b.value == rank && !isJokerValue(a.value)) return false;
    if (a.value == rank && !isJokerValue(b.value)) return true;
    // Colour leads here and value only decides within one colour, the reverse of
    // PrecedesByValueFirst.
    if (a.color == b.color) return a.value > b.value;
    return a.color > b.color;
}

bool PrecedesBySuitWithTrump(Key a, Key b, int16_t rank, int16_t trump) {
    // Settled before any suit test, so a 17 or 18 goes above the trump suit whatever its own
    // colour is.
    if (a.value == 17 || a.value == 18 || b.value == 17 || b.value == 18) {
        return a.value > b.value;
    }
    const bool aMain = a.value == rank;
    const bool bMain = b.value == rank;
    const bool aTrump = a.color == trump;
    const bool bTrump = b.color == trump;
    // An off-suit main-rank card beats the trump suit except for that suit's own main-rank card.
    // With trump 2 and rank 10, the 10 of colour 1 precedes the 14 of colour 2 but follows the 10
    // of colour 2.
    if (!aTrump && bTrump) return aMain && !bMain;
    if (aTrump && !bTrump) return bMain ? aMain : true;
    if (aTrump && bTrump) {
        if (aMain && !bMain) return true;
        // Also reached when both are main rank; they then share suit and value, so false leaves
        // them tied.
        if (bMain) return false;
        return a.value > b.value;
    }
    // Neither card is of the trump suit from here on: main-rank cards come first by colour, then
    // whole suits, high to low within each.
    if (aMain && bMain) return a.color > b.color;
    if (aMain) return true;
    if (bMain) return false;
    if (a.color == b.color) return a.value > b.value;
    return a.color > b.color;
}

// Lines 2 to 7 of the wind order without a trump suit: main rank, fives, threes, twos, the rest.
bool PrecedesByFixedValues(Key a, Key b, int16_t rank, bool withMainRank) {
    // WindPrecedes asks for this step and ThreeFivePrecedes does not. When the main rank is itself
    // 2, 3 or 5, the step claims those cards before the ladder below sees them.
    if (withMainRank) {
        const bool aMain = a.value == rank;
        const bool bMain = b.value == rank;
        if (aMain && bMain) return a.color > b.color;
        if (aMain) return true;
        if (bMain) return false;
    }
    // The ladder runs 5, 3, 2. Each rung yields only to the rungs above it and breaks a tie within
    // its own value by colour.
    if (a.value == 5) return b.value == 5 ? a.color > b.color : true;
    if (a.value == 3) {
        if (b.value == 5) return false;
        return b.value == 3 ? a.color > b.color : true;
    }
    if (a.value == 2) {
        if (b.value == 5 || b.value == 3) return false;
        return b.value == 2 ? a.color > b.color : true;
    }
    // By now a is an ordinary card, so a 2, 3 or 5 in b wins.
    if (IsFixedTrumpValue(b.value)) return false;
    if (a.color == b.color) return a.value > b.value;
    return a.color > b.color;
}

// A later position means a stronger card. A missing value gets the list's size, one past the last
// position.
int RankIn(const std::vector<int16_t>& order, int16_t value) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == value) return static_cast<int>(i);
    }
    return static_cast<int>(order.size());
}

// Both orders with a trump suit: trumps (by the wind test) above the rest, trumps by rank.
bool PrecedesByTrumpRank(const card& a, const card& b, const CSortSettings& s, int aRank,
                         int bRank) {
    const bool aTrump = IsWindTrump(a, s);
    const bool bTrump = IsWindTrump(b, s);
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    if (aTrump && !bTrump) return true;
    if (!aTrump && bTrump) return false;
    // Both cards are on the same side of the trump test here. Two plain cards are grouped by suit,
    // and their ranks are not used.
    if (!aTrump) {
        if (ka.color == kb.color) return ka.value > kb.value;
        return ka.color > kb.color;
    }
    // Equal ranks are normal, for example two off-suit cards of the main rank, so colour has to
    // separate them.
    if (aRank != bRank) return aRank > bRank;
    return ka.color > kb.color;
}

}  // namespace

// Picks one of three rules. With m_bSortWithColor at 0 the trump suit plays no part, even when one
// is set.
bool BasePrecedes(const card& a, const card& b, const CSortSettings& s) {
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    if (s.m_bSortWithColor == 0) return PrecedesByValueFirst(ka, kb, s.m_nMainRank);
    if (s.m_nTrumpSuit == -1) return PrecedesBySuitNoTrump(ka, kb, s.m_nMainRank);
    return PrecedesBySuitWithTrump(ka, kb, s.m_nMainRank, s.m_nTrumpSuit);
}

bool IsWindTrump(const card& c, const CSortSettings& s) {
    const Key k = KeyOf(c);
    return k.color == s.m_nTrumpSuit || IsFixedTrumpValue(k.value) || k.value == s.m_nMainRank ||
           k.value == 17 || k.value == 18;
}

int WindRank(const card& c, const CSortSettings& s, const std::vector<int16_t>& order) {
    const Key k = KeyOf(c);
    int rank = RankIn(order, k.value);
    // One step lifts the trump suit's card over its off-suit equals. With an order of 4, 2, 2, 3,
    // 3, an off-suit 2 ranks 1 and the trump suit's 2 ranks 2, still below a 3 at 3. A main rank
    // of 2, 3 or 5 still earns a single step.
    if (k.color == s.m_nTrumpSuit && (IsFixedTrumpValue(k.value) || k.value == s.m_nMainRank)) {
        ++rank;
    }
    return rank;
}

int ThreeFiveRank(const card& c, const CSortSettings& s, const std::vector<int16_t>& order) {
    const Key k = KeyOf(c);
    int rank = RankIn(order, k.value);
    if (k.color == s.m_nTrumpSuit && IsFixedTrumpValue(k.value)) ++rank;
    return rank;
}

bool WindPrecedes(const card& a, const card& b, const CSortSettings& s,
                  const std::vector<int16_t>& windOrder) {
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    // Decided before ranks are looked up, so the order list does not affect cards of 17 and up.
    // Two of equal value tie.
    if (ka.value >= 17 || kb.value >= 17) return ka.value > kb.value;
    if (s.m_nTrumpSuit == -1) return PrecedesByFixedValues(ka, kb, s.m_nMainRank, true);
    return PrecedesByTrumpRank(a, b, s, WindRank(a, s, windOrder), WindRank(b, s, windOrder));
}

bool ThreeFivePrecedes(const card& a, const card& b, const CSortSettings& s,
                       const std::vector<int16_t>& threeFiveOrder, bool fivesAboveJokers) {
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    if (s.m_nTrumpSuit == -1) {
        // Only a pairing of a five with a card of 17 or more is settled here. Two fives, or two
        // high cards, go on to the tests below.
        if (fivesAboveJokers) {
            if (ka.value == 5 && kb.value >= 17) return true;
            if (ka.value >= 17 && kb.value == 5) return false;
        }
        if (ka.value >= 17 || kb.value >= 17) return ka.value > kb.value;
        return PrecedesByFixedValues(ka, kb, s.m_nMainRank, false);
    }
    // With fivesAboveJokers set, the high cards skip this shortcut, and their place against the
    // fives comes from their positions in threeFiveOrder.
    if (!fivesAboveJokers && (ka.value >= 17 || kb.value >= 17)) return ka.value > kb.value;
    return PrecedesByTrumpRank(a, b, s, ThreeFiveRank(a, s, threeFiveOrder),
                               ThreeFiveRank(b, s, threeFiveOrder));
}

bool CfdhPrecedes(const card& a, const card& b, const CSortSettings& s) {
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    // Colour never counts in this rule, so equal values tie and a stable sort keeps their previous
    // order.
    if (ka.value == kb.value) return false;
    if (ka.value == s.m_nMainRank) return kb.value < 17;
    if (kb.value == s.m_nMainRank) return ka.value >= 17;
    // Twos go above the 14 but below anything higher. This comes after the main-rank tests, so a
    // main rank of 2 keeps the higher place.
    if (ka.value == 2) return kb.value <= 14;
    if (kb.value == 2) return ka.value > 14;
    return ka.value > kb.value;
}

bool NmgAPrecedes(const card& a, const card& b, const CSortSettings& s) {
    auto priority = [&s](Key k) {
        // A lower number comes first. The trump suit's 14 is checked before the switch, which
        // would otherwise give it 4 like any other plain value.
        if (k.value == 14 && k.color == s.m_nTrumpSuit) return -1;
        switch (k.value) {
            case 18:
                return 0;
            case 17:
                return 1;
            case 3:
                return 2;
            case 2:
                return 3;
            default:
                return 4;
        }
    };
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    const int pa = priority(ka);
    const int pb = priority(kb);
    if (pa != pb) return pa < pb;
    if (ka.value != kb.value) return ka.value > kb.value;
    return ka.color > kb.color;
}

bool RoyalPrecedes(const card& a, const card& b, const CSortSettings& s) {
    const Key ka = KeyOf(a);
    const Key kb = KeyOf(b);
    // Must precede the main-rank tests, which would otherwise put a main-rank card above a 17 or
    // 18.
    if (ka.value >= 17 || kb.value >= 17) {
        if (ka.value == kb.value) return ka.color > kb.color;
        return ka.value > kb.value;
    }
    // The order of these two tests matters: b first lets two main-rank cards tie, where the
    // reverse would have each precede the other.
    if (kb.value == s.m_nMainRank) return false;
    if (ka.value == s.m_nMainRank) return true;
    if (ka.value == kb.value) return ka.color > kb.color;
    return ka.value > kb.value;
}
