// Test helper: the strict weak ordering check over a comparison matrix.
#include "OrderCheck.h"

#include <cstddef>
#include <sstream>

// Supplies a fixed set of cards and tests a precedence rule on it exhaustively. The 52 suit cards
// and 4 jokers make 56 cards, hence 3136 ordered pairs and 175,616 triples. The rule is evaluated
// once per pair into a matrix, and the checks then read only that matrix. The search stops at the
// first fault and names the cards involved.
std::vector<card> DealtCards() {
    std::vector<card> cards;
    for (int32_t color = 0; color < 4; ++color) {
        for (int32_t value = 2; value <= 14; ++value) cards.push_back(card{color, value});
    }
    for (int32_t color : {4, 5}) {
        for (int32_t value : {17, 18}) cards.push_back(card{color, value});
    }
    return cards;
}

static std::string Name(const card& c) {
    std::ostringstream text;
    text << "(" << c.m_nColor << "," << c.m_nValue << ")";
    return text.str();
}

std::string FindOrderFault(const std::vector<card>& cards,
                           const std::function<bool(const card&, const card&)>& precedes) {
    const std::size_t n = cards.size();
    std::vector<char> less(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        // The diagonal is filled too, since the irreflexive check needs each card compared with
        // itself.
        for (std::size_t j = 0; j < n; ++j) less[i * n + j] = precedes(cards[i], cards[j]);
    }
    auto lt = [&](std::size_t i, std::size_t j) { return less[i * n + j] != 0; };
    auto eq = [&](std::size_t i, std::size_t j) { return !lt(i, j) && !lt(j, i); };
    for (std::size_t a = 0; a < n; ++a) {
        if (lt(a, a)) return "not irreflexive at " + Name(cards[a]);
        for (std::size_t b = 0; b < n; ++b) {
            if (lt(a, b) && lt(b, a)) {
                return "not asymmetric: " + Name(cards[a]) + " " + Name(cards[b]);
            }
            for (std::size_t c = 0; c < n; ++c) {
                if (lt(a, b) && lt(b, c) && !lt(a, c)) {
                    return "not transitive: " + Name(cards[a]) + " < " + Name(cards[b]) + " < " +
                           Name(cards[c]);
                }
                // Sorting relies on ties forming groups. A rule such as "lower by more than 1"
                // fails here: 2 ties with 3 and 3 with 4, yet 2 precedes 4.
                if (eq(a, b) && eq(b, c) && !eq(a, c)) {
                    return "incomparability not transitive: " + Name(cards[a]) + " ~ " +
                           Name(cards[b]) + " ~ " + Name(cards[c]);
                }
            }
        }
    }
    // Also the result for an empty set, which has nothing to violate.
    return std::string();
}
