// Stored hand files: whole-file reads with their failures, writes that keep the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HandStorage.h"
#include "ScratchFolder.h"
#include "StoredHandFile.h"

namespace fs = std::filesystem;

namespace {

// Runs the stored hand writer and loader on real files, with a new scratch folder for each test.
// Hand builds a small hand whose owner id tells one file's content from another's, and the byte
// helpers put files in place or read them back without going through the code under test. The
// tests cover replacing a file, each kind of failed read, and failed writes.
class StoredHandFileTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return m_scratch.PathOf(name); }
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        CScratchFolder::WriteBytes(path, bytes);
    }
    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        return CScratchFolder::ReadBytes(path);
    }
    size_t FilesInFolder() const { return m_scratch.FileCount(); }

    // Stored, this hand takes 50 bytes: 22 for the head with its two counts, 10 for the play
    // without cards and 18 for the play with one.
    static CHandStorage Hand(int32_t owner) {
        CHandStorage hand;
        hand.m_nOwnerId = owner;
        hand.m_sTitle = "title";
        hand.m_nSeatCount = 4;
        hand.m_plays.resize(2);
        hand.m_plays[1].m_cards = {{3, 12}};
        return hand;
    }

    // The running test's name makes the folder name, so tests of this fixture do not meet in one
    // folder.
    CScratchFolder m_scratch{std::string("stored_hand_") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    // Refers into m_scratch and so must stay declared after it, as members are built in order of
    // declaration.
    const fs::path& m_folder = m_scratch.Folder();
};

}  // namespace

TEST_F(StoredHandFileTest, WrittenHandReadsBack) {
    CHandStorage hand = Hand(42);
    const std::string path = PathOf("hand.dat");
    ASSERT_EQ(WriteStoredHandFile(path, StoreHand(hand)), EStoredHandResult::kOk);
    EXPECT_EQ(ReadBytes(path), StoreHand(hand));
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left";

    CHandStorage back;
    ASSERT_EQ(LoadStoredHandFile(path, back), EStoredHandResult::kOk);
    EXPECT_EQ(back.m_nOwnerId, 42);
    ASSERT_EQ(back.m_plays.size(), 2u);
    EXPECT_EQ(back.m_plays[1].m_cards[0].m_nValue, 12);

    // Saving again replaces the file whole.
    CHandStorage other = Hand(7);
    // Without plays the new file has 22 bytes instead of 50, so a leftover tail of the old one
    // would show.
    other.m_plays.clear();
    ASSERT_EQ(WriteStoredHandFile(path, StoreHand(other)), EStoredHandResult::kOk);
    EXPECT_EQ(ReadBytes(path), StoreHand(other));
}

TEST_F(StoredHandFileTest, ReadFailuresSayWhich) {
    CHandStorage hand = Hand(1);
    const std::vector<uint8_t> good = StoreHand(hand);
    std::vector<uint8_t> damaged = good;
    // The offset is 17: owner 4, title prefix 1, title 5, sub type and seat count 4, then the
    // highest byte of the little-endian count, which becomes 0x80000000.
    damaged[4 + 1 + 5 + 4 + 3] = 0x80;  // a negative person count
    const std::vector<uint8_t> empty;
    const std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    std::vector<uint8_t> atCap = good;
    atCap.resize(kStoredHandSizeCap, 0xEE);  // a whole hand followed by ignored bytes
    std::vector<uint8_t> aboveCap = atCap;
    aboveCap.push_back(0);

    struct Case {
        const char* name;
        const std::vector<uint8_t>* bytes;  // null: no file
        EStoredHandResult expected;
    } cases[] = {
        {"missing", nullptr, EStoredHandResult::kCannotOpen},
        {"empty", &empty, EStoredHandResult::kTruncated},
        {"cut", &cut, EStoredHandResult::kTruncated},
        {"damaged", &damaged, EStoredHandResult::kDamaged},
        {"at the cap", &atCap, EStoredHandResult::kOk},
        {"above the cap", &aboveCap, EStoredHandResult::kTooLarge},
    };

    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        // The empty case does create a file, of no bytes, so it is told apart from the missing
        // one.
        if (c.bytes) WriteBytes(path, *c.bytes);
        CHandStorage target;
        // Differs from the stored owner, 1, so a failed load that had already set the owner would
        // be noticed.
        target.m_nOwnerId = 99;
        const EStoredHandResult result = LoadStoredHandFile(path, target);
        EXPECT_EQ(result, c.expected) << c.name;
        if (result != EStoredHandResult::kOk) {
            EXPECT_EQ(target.m_nOwnerId, 99) << c.name;
            EXPECT_TRUE(target.m_plays.empty()) << c.name;
        }
    }
}

TEST_F(StoredHandFileTest, FailedWritesLeaveTheOldFile) {
    CHandStorage old = Hand(1);
    CHandStorage fresh = Hand(2);
    const std::vector<uint8_t> oldBytes = StoreHand(old);

    // A missing folder.
    const std::string inMissing = (m_folder / "missing" / "hand.dat").string();
    EXPECT_EQ(WriteStoredHandFile(inMissing, StoreHand(fresh)), EStoredHandResult::kCannotWrite);
    EXPECT_FALSE(fs::exists(inMissing));

    // A read-only file.
    const std::string readOnly = PathOf("readonly.dat");
    WriteBytes(readOnly, oldBytes);
    // On POSIX a rename depends on the folder's permissions, not on those of the file it replaces,
    // so a plain rename could succeed here. The test demands a refusal all the same.
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(WriteStoredHandFile(readOnly, StoreHand(fresh)), EStoredHandResult::kCannotWrite);
    EXPECT_EQ(ReadBytes(readOnly), oldBytes);
    // Folders count as entries too, so this also shows that the first write did not create the
    // missing folder.
    EXPECT_EQ(FilesInFolder(), 1u) << "the temporary file is removed";

    // A folder where the file should be.
    const std::string folder = PathOf("folder.dat");
    // Made after the count above, which it would otherwise raise to 2.
    fs::create_directory(folder);
    EXPECT_EQ(WriteStoredHandFile(folder, StoreHand(fresh)), EStoredHandResult::kCannotWrite);
    EXPECT_TRUE(fs::is_directory(folder));
}
