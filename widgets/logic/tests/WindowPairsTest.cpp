// The skin elements' window registry.
#include "WindowPairs.h"

#include <gtest/gtest.h>

namespace {

// Packs a pair into one number, redraw * 10 + notify, so that content and order can be compared in
// one step: (1, 9) becomes 19. This needs single-digit notify values. The tests use int in place
// of window handles.
std::vector<int> Redraws(const CWindowPairs<int>& pairs) {
    std::vector<int> out;
    for (const auto& pair : pairs.Pairs()) out.push_back(pair.redraw * 10 + pair.notify);
    return out;
}

}  // namespace

TEST(WindowPairs, OnePairPerRedrawWindow) {
    CWindowPairs<int> pairs;
    EXPECT_TRUE(pairs.Add(1, 9));
    // The redraw value alone decides; a different notify value does not make a new pair.
    EXPECT_FALSE(pairs.Add(1, 8));  // registered already: the first pair stays
    EXPECT_EQ(std::vector<int>{19}, Redraws(pairs));
}

TEST(WindowPairs, RemovingKeepsTheOthersInOrderAndMatched) {
    CWindowPairs<int> pairs;
    pairs.Add(1, 7);
    pairs.Add(2, 8);
    pairs.Add(3, 9);
    EXPECT_FALSE(pairs.Remove(4));
    EXPECT_EQ((std::vector<int>{17, 28, 39}), Redraws(pairs));
    EXPECT_TRUE(pairs.Remove(2));
    EXPECT_EQ((std::vector<int>{17, 39}), Redraws(pairs));
}

// Append skips the duplicate check that Add makes. RemoveEverywhere matches either half of a pair:
// 9 is found as notify three times, 3 as redraw once.
TEST(WindowPairs, AppendKeepsDuplicatesAndRemoveEverywhereDropsThemAll) {
    CWindowPairs<int> pairs;
    pairs.Add(1, 9);
    pairs.Append(1, 9);
    pairs.Append(2, 9);
    pairs.Append(3, 4);
    EXPECT_EQ(4u, pairs.Size());
    EXPECT_EQ(3u, pairs.RemoveEverywhere(9));  // a window to tell that went away
    EXPECT_EQ(std::vector<int>{34}, Redraws(pairs));
    EXPECT_EQ(1u, pairs.RemoveEverywhere(3));
    EXPECT_TRUE(pairs.IsEmpty());
}

TEST(WindowPairs, SnapshotIsNotDisturbedByLaterChanges) {
    CWindowPairs<int> pairs;
    pairs.Add(1, 7);
    pairs.Add(2, 8);
    const auto snapshot = pairs.Snapshot();
    pairs.Remove(1);
    pairs.Add(5, 6);
    ASSERT_EQ(2u, snapshot.size());
    EXPECT_EQ(1, snapshot[0].redraw);
    // A loop over a snapshot can use ContainsPair to notice pairs removed meanwhile.
    EXPECT_FALSE(pairs.ContainsPair(snapshot[0]));
    EXPECT_TRUE(pairs.ContainsPair(snapshot[1]));
}
