// Checks every ordering rule of the hand styles for a strict weak ordering over the cards a hand
// is dealt, under every combination of sort settings, so that sorting by them is well defined.
#include "CardOrder.h"
#include "OrderCheck.h"

#include <gtest/gtest.h>

namespace {

// With the 6 suits below and both colour flags these 14 ranks make 168 settings, and each ordering
// rule is checked under every one of them.
const int16_t kRanks[] = {-1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const int16_t kSuits[] = {-1, 0, 1, 2, 3, 4};

template <typename Check>
void ForEverySetting(Check check) {
    for (int32_t withColor : {0, 1}) {
        for (int16_t rank : kRanks) {
            for (int16_t suit : kSuits) check(CSortSettings{rank, suit, withColor});
        }
    }
}

// The settings are looped over inside one test, so a failure names its setting only through this
// text, as in "rank 7 suit 3 with colour 1".
std::string Describe(const CSortSettings& s) {
    return "rank " + std::to_string(s.m_nMainRank) + " suit " + std::to_string(s.m_nTrumpSuit) +
           " with colour " + std::to_string(s.m_bSortWithColor);
}

// Dealt cards plus `colors` with every value a style gives a meaning (2 to 14, 17, 18).
std::vector<card> DealtCardsWithColors(std::initializer_list<int32_t> colors) {
    std::vector<card> cards = DealtCards();
    for (int32_t color : colors) {
        // Each colour adds 15 cards: the 13 values from 2 to 14, then 17 and 18.
        for (int32_t value = 2; value <= 14; ++value) cards.push_back(card{color, value});
        cards.push_back(card{color, 17});
        cards.push_back(card{color, 18});
    }
    return cards;
}

// A checker that found no fault anywhere would let the tests below pass for nothing, so it first
// has to reject three broken rules and accept a sound one.
TEST(OrderCheckTest, FindsEachKindOfFault) {
    const std::vector<card> cards = DealtCards();
    // A rule that is true for any pair also places a card before itself, which a strict order
    // forbids.
    EXPECT_NE("", FindOrderFault(cards, [](const card&, const card&) { return true; }));
    // Not transitive: a rock-paper-scissors of colours.
    EXPECT_NE("", FindOrderFault(cards, [](const card& a, const card& b) {
                  // Colour 0 precedes 1, 1 precedes 2, and 2 precedes 0 because (2 + 1) % 3 is 0,
                  // which closes the circle.
                  return (a.m_nColor + 1) % 3 == b.m_nColor % 3;
              }));
    // Incomparability not transitive: values within 1 of each other count as equal.
    EXPECT_NE("", FindOrderFault(cards, [](const card& a, const card& b) {
                  // 5 ties with 6 and 6 ties with 7, yet 7 precedes 5 because 7 > 5 + 1.
                  return a.m_nValue > b.m_nValue + 1;
              }));
    // Cards of one value in different suits tie here. Ties are allowed in a weak order as long as
    // they form consistent classes, so no fault may be reported.
    EXPECT_EQ("", FindOrderFault(
                      cards, [](const card& a, const card& b) { return a.m_nValue > b.m_nValue; }));
}

TEST(CardOrderTest, BaseRuleIsStrictWeakOrder) {
    const std::vector<card> cards = DealtCards();
    ForEverySetting([&](const CSortSettings& s) {
        EXPECT_EQ("", FindOrderFault(cards, [&](const card& a,
                                                const card& b) { return BasePrecedes(a, b, s); }))
            << Describe(s);
    });
}

// The wind order does not follow later changes of the main rank, so every order (none yet,
// or built with any rank) is checked against every setting.
TEST(CardOrderTest, WindRuleIsStrictWeakOrder) {
    const std::vector<card> cards = DealtCards();
    // The inner braces put one empty order in the list. The 14 ranks bring it to 15 orders, so the
    // rule is checked 15 x 168 = 2520 times.
    std::vector<std::vector<int16_t>> orders{{}};
    for (int16_t rank : kRanks) {
        RebuildWindOrder(rank);
        // This stores a copy, because the next rebuild replaces the contents of the global.
        orders.push_back(g_vecWindOrder);
    }
    for (const std::vector<int16_t>& order : orders) {
        ForEverySetting([&](const CSortSettings& s) {
            EXPECT_EQ("", FindOrderFault(cards,
                                         [&](const card& a, const card& b) {
                                             return WindPrecedes(a, b, s, order);
                                         }))
                << Describe(s) << " order of " << order.size();
        });
    }
    // These tests do not use the hand fixture, so they have to put the process-wide settings back
    // themselves, or later tests would start from the last rank built here.
    ResetSortSettings();
}

// The two three-five types share one order: whichever sorts first fixes it for both.
TEST(CardOrderTest, ThreeFiveRulesAreStrictWeakOrders) {
    const std::vector<card> cards = DealtCards();
    std::vector<std::vector<int16_t>> orders;
    for (bool fivesAboveJokers : {false, true}) {
        // The build does nothing once an order exists. Without this reset the second pass would
        // store the first pass's order again and the other one would go unchecked.
        ResetSortSettings();
        BuildThreeFiveOrderOnce(fivesAboveJokers);
        orders.push_back(g_vecThreeFiveOrder);
    }
    ResetSortSettings();
    for (const std::vector<int16_t>& order : orders) {
        // The flag that built the order and the flag passed to the rule are varied independently,
        // because a hand of one type may sort by an order the other type built. That makes 2 x 2 x
        // 168 = 672 checks.
        for (bool fivesAboveJokers : {false, true}) {
            ForEverySetting([&](const CSortSettings& s) {
                EXPECT_EQ("", FindOrderFault(cards,
                                             [&](const card& a, const card& b) {
                                                 return ThreeFivePrecedes(a, b, s, order,
                                                                          fivesAboveJokers);
                                             }))
                    << Describe(s) << " type " << (fivesAboveJokers ? 11 : 3);
            });
        }
    }
}

TEST(CardOrderTest, ValueStyleRulesAreStrictWeakOrders) {
    // Two styles are also checked with colours beyond the dealt ones: 30 extra cards for the royal
    // rule and 45 for the NmgA rule.
    const std::vector<card> royalCards = DealtCardsWithColors({6, 7});
    const std::vector<card> nmgaCards = DealtCardsWithColors({6, 9, 15});
    const std::vector<card> cards = DealtCards();
    ForEverySetting([&](const CSortSettings& s) {
        EXPECT_EQ("", FindOrderFault(cards, [&](const card& a,
                                                const card& b) { return CfdhPrecedes(a, b, s); }))
            << "cfdh " << Describe(s);
        EXPECT_EQ(
            "", FindOrderFault(nmgaCards,
                               [&](const card& a, const card& b) { return NmgAPrecedes(a, b, s); }))
            << "nmga " << Describe(s);
        EXPECT_EQ("",
                  FindOrderFault(royalCards, [&](const card& a,
                                                 const card& b) { return RoyalPrecedes(a, b, s); }))
            << "royal " << Describe(s);
    });
}

TEST(CardOrderTest, WindOrderListsTheTrumpsFromLowToHigh) {
    // Rank 2 is also one of the fixed trumps, so its pair moves from below the threes to above the
    // fives, and the list ends with an extra 20.
    RebuildWindOrder(2);
    EXPECT_EQ(
        (std::vector<int16_t>{4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 3, 5, 5, 2, 2, 17, 18, 20}),
        g_vecWindOrder);
    // 7 leaves the plain ranks and returns as a pair above the fixed trumps 2, 3 and 5. There is
    // no 20 this time, yet the list again has 19 entries.
    RebuildWindOrder(7);
    EXPECT_EQ(
        (std::vector<int16_t>{4, 6, 8, 9, 10, 11, 12, 13, 14, 2, 2, 3, 3, 5, 5, 7, 7, 17, 18}),
        g_vecWindOrder);
    ResetSortSettings();
}

TEST(CardOrderTest, ThreeFiveOrderIsBuiltOncePerProcess) {
    ResetSortSettings();
    BuildThreeFiveOrderOnce(true);
    const std::vector<int16_t> typeEleven{4,  6, 7, 8, 9, 10, 11, 12, 13,
                                          14, 2, 2, 3, 3, 17, 18, 5,  5};
    EXPECT_EQ(typeEleven, g_vecThreeFiveOrder);
    // The opposite flag would place the fives differently, but the order from the first call
    // stands, with the fives still above 17 and 18.
    BuildThreeFiveOrderOnce(false);
    EXPECT_EQ(typeEleven, g_vecThreeFiveOrder);
    ResetSortSettings();
}

}  // namespace
