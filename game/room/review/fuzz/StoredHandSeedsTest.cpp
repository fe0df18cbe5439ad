// The stored hand fuzzer's seeds are whole hands, so that fuzzing starts from files that load.
#include <gtest/gtest.h>

#include <string>

#include "Archive.h"
#include "StoredHandFile.h"
#include "TractorHandStorage.h"

namespace {
// Loads the seed files through the file loader and checks how many persons and plays each holds,
// then looks at single fields of the full hand. The tractor seed is read a second time as raw
// bytes into its own storage type.
std::string Seed(const char* name) { return std::string(STORED_HAND_CORPUS) + "/" + name; }
}  // namespace

TEST(StoredHandSeedsTest, SeedsLoadWhole) {
    struct Case {
        const char* name;
        size_t persons, plays;
    } cases[] = {
        {"empty", 0, 0},      {"one_play_without_cards", 0, 1},
        {"full_hand", 4, 13}, {"long_title", 1, 2},
        {"tractor", 4, 13},
    };
    for (const Case& c : cases) {
        // A fresh hand for each seed: loading appends to the lists, so a shared one would add the
        // counts up.
        CHandStorage hand;
        ASSERT_EQ(LoadStoredHandFile(Seed(c.name), hand), EStoredHandResult::kOk) << c.name;
        EXPECT_EQ(hand.m_persons.size(), c.persons) << c.name;
        EXPECT_EQ(hand.m_plays.size(), c.plays) << c.name;
    }
    CHandStorage full;
    ASSERT_EQ(LoadStoredHandFile(Seed("full_hand"), full), EStoredHandResult::kOk);
    EXPECT_STREQ(full.m_persons[2].nickname,
                 "\xD5\xC5"
                 "2");
    EXPECT_EQ(full.m_persons[2].seatno, 2);
    EXPECT_EQ(full.m_plays[12].m_cards.size(), 0u);

    std::vector<uint8_t> data;
    // As a plain hand this seed loads with its extra fields ignored. Here nothing may remain, so
    // those fields must account for the rest of the bytes.
    ASSERT_EQ(ReadStoredHandFile(Seed("tractor"), data), EStoredHandResult::kOk);
    CTractorHandStorage tractor;
    CArchive in(data.data(), data.size(), kStoredHandSizeCap);
    ASSERT_TRUE(tractor.Serialize(in));
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_EQ(tractor.m_nValues[1], -1);
    EXPECT_EQ(tractor.m_cards.size(), 2u);
    ASSERT_EQ(tractor.m_seatCards.size(), 2u);
    EXPECT_EQ(tractor.m_seatCards[0].m_cards.size(), 1u);
}
