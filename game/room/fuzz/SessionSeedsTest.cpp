// Runs the session fuzz target's seeds natively: the signed seeds reach the game-message
// dispatch, the digest-checked chat and the person store, which unsigned frames never reach.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SessionFuzzInput.h"

namespace {

std::vector<uint8_t> ReadSeed(const std::string& name) {
    std::ifstream file(std::string(SESSION_FUZZ_CORPUS) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.good()) << name << " is missing: run fuzz/make_seeds.py";
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>());
}

struct SSeedCase {
    const char* m_szName;
    int m_nGameMessages;
    int m_nChatMessages;
    int m_nConnects;
    int m_nPersonsHeld;  // me included
};

const SSeedCase kSeedCases[] = {
    {"signed_game", 4, 0, 1, 1},
    {"signed_recovery", 3, 0, 1, 1},
    {"signed_chat", 0, 3, 1, 1},
    {"signed_persons", 0, 0, 1, 4},
    {"signed_faults", 1, 0, 4, 1},
    // An unsigned stream: its digest-exempt person list reaches the store, nothing else could.
    {"stream_login", 0, 0, 1, 2},
};

TEST(SessionFuzzSeeds, EachSeedReachesWhatItIsFor) {
    for (const SSeedCase& seed : kSeedCases) {
        SCOPED_TRACE(seed.m_szName);
        const std::vector<uint8_t> data = ReadSeed(seed.m_szName);
        ASSERT_FALSE(data.empty());
        const CSessionFuzzCounts counts = RunSessionFuzzInput(data.data(), data.size());
        EXPECT_EQ(counts.m_nGameMessages, seed.m_nGameMessages);
        EXPECT_EQ(counts.m_nChatMessages, seed.m_nChatMessages);
        EXPECT_EQ(counts.m_nConnects, seed.m_nConnects);
        EXPECT_EQ(counts.m_nPersonsHeld, static_cast<size_t>(seed.m_nPersonsHeld));
    }
}

// An input cut anywhere is read up to the cut: the game messages whole before it, never more.
TEST(SessionFuzzSeeds, CutSignedInputReachesOnlyWholeFrames) {
    const std::vector<uint8_t> data = ReadSeed("signed_game");
    ASSERT_FALSE(data.empty());
    int reached = 0;
    for (size_t size = 0; size <= data.size(); ++size) {
        const int now = RunSessionFuzzInput(data.data(), size).m_nGameMessages;
        EXPECT_GE(now, reached) << "cut at " << size;
        EXPECT_LE(now, 4) << "cut at " << size;
        reached = now;
    }
    EXPECT_EQ(reached, 4);
}

}  // namespace
