// The archive's counted strings and integers, and CPersonRecord in the archive order.
#include <gtest/gtest.h>

#include <cstring>

#include "Archive.h"
#include "PersonRecord.h"
#include "ProtocolTestSupport.h"

namespace {

// Builds the expected prefix by hand, independent of CArchive. A length of 300 gives FF 2C 01, and
// 70000 gives FF FF FF 70 11 01 00, low byte first.
std::vector<uint8_t> CountedString(size_t length, char fill) {
    std::vector<uint8_t> bytes;
    if (length < 255) {
        bytes.push_back(static_cast<uint8_t>(length));
    } else if (length < 0xFFFE) {
        bytes = {255, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)};
    } else {
        bytes = {255,
                 255,
                 255,
                 static_cast<uint8_t>(length),
                 static_cast<uint8_t>(length >> 8),
                 static_cast<uint8_t>(length >> 16),
                 static_cast<uint8_t>(length >> 24)};
    }
    bytes.insert(bytes.end(), length, static_cast<uint8_t>(fill));
    return bytes;
}

}  // namespace

TEST(ArchiveTest, PersonRecordIsStoredInTheArchiveOrder) {
    CPersonRecord r;
    std::strcpy(r.username, "u1");
    std::strcpy(r.nickname, "\xD5\xC5");  // GBK
    r.ip = 0x01020304;
    r.id = 7;
    r.sex = -2;
    r.watchno = 3;
    r.ismydislike = 1;
    std::strcpy(r.m_sCRemark, "c");
    // This text is set but missing from the expected bytes, so storing it would make the
    // comparison fail.
    std::strcpy(r.school_name, "not archived");

    CArchive out;
    ASSERT_TRUE(r.Serialize(out));
    // Texts, then ip, proxyip, id; sex, priority, forbidtype, headpicid, ismember, level; ...
    std::vector<uint8_t> expected = {2, 'u', '1', 2, 0xD5, 0xC5, 4, 3, 2,    1,
                                     0, 0,   0,   0, 7,    0,    0, 0, 0xFE, 0xFF};
    // Adds 74 zero bytes for the fields left at zero. Each term is a count times a field width in
    // storage order, so a new archived field needs its own term here.
    expected.resize(expected.size() + 5 * 2 + 2 * 4 + 3 * 2 + 4 + 2 + 5 * 4 + 2 + 4 * 4 + 2 + 4, 0);
    // Desk and seat appear as FF FF because a new record holds -1 in them.
    const uint8_t tail[] = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0,  // status, desk, seat, watch
                            0, 0, 0,    0,    1,    0,    0, 0,  // ismyfriend, ismydislike
                            0, 0, 1,    'c'};                    // the three remarks
    expected.insert(expected.end(), std::begin(tail), std::end(tail));
    EXPECT_EQ(ToHex(out.GetBuffer().data(), out.GetBuffer().size()),
              ToHex(expected.data(), expected.size()));

    CPersonRecord back;
    CArchive in(out.GetBuffer().data(), out.GetBuffer().size());
    ASSERT_TRUE(back.Serialize(in));
    // Nothing left over shows that loading consumed exactly as many bytes as storing wrote.
    EXPECT_EQ(in.GetRemaining(), 0u);
    EXPECT_STREQ(back.nickname, "\xD5\xC5");
    EXPECT_EQ(back.ip, 0x01020304);
    EXPECT_EQ(back.sex, -2);
    EXPECT_EQ(back.watchno, 3);
    EXPECT_EQ(back.deskno, -1);
    EXPECT_STREQ(back.m_sCRemark, "c");
    EXPECT_STREQ(back.school_name, "");
}

TEST(ArchiveTest, LongStoredTextsAreCutToTheirField) {
    // The lengths sit at the edges of the prefix forms: 254 is the last with one byte, 255 and 300
    // use 16 bits, 65535 and 70000 use 32. The shortest, 34, is one more than the field can hold.
    for (size_t length : {34u, 254u, 255u, 300u, 65535u, 70000u}) {
        std::vector<uint8_t> data = CountedString(length, 'n');
        // One extra byte after the text shows that reading stops exactly behind it: too little
        // skipped leaves more than 1, too much leaves 0.
        data.push_back(0x5A);
        CArchive in(data.data(), data.size());
        char field[34];
        in.SerializeText(field, sizeof field, 33);
        EXPECT_FALSE(in.IsFailed()) << length;
        EXPECT_EQ(std::string(field), std::string(33, 'n')) << length;
        EXPECT_EQ(in.GetRemaining(), 1u) << "the rest of the text is skipped";
    }
}

TEST(ArchiveTest, DamagedArchiveLeavesTheRecordUnchanged) {
    CPersonRecord r;
    std::strcpy(r.username, "someone");
    r.gamescore = 1234;
    CArchive out;
    r.Serialize(out);
    const std::vector<uint8_t>& bytes = out.GetBuffer();

    // Even with only the last byte missing, the username read long before the failure must not
    // reach the target.
    for (size_t cut : {size_t(0), size_t(1), size_t(5), bytes.size() / 2, bytes.size() - 1}) {
        CPersonRecord target;
        std::strcpy(target.username, "kept");
        CArchive in(bytes.data(), cut);
        EXPECT_FALSE(target.Serialize(in)) << cut;
        EXPECT_STREQ(target.username, "kept");
        EXPECT_EQ(target.gamescore, 0);
    }

    // A text length that claims more than the data holds.
    const std::vector<uint8_t> lying = {255, 255, 255, 0xFF, 0xFF, 0xFF, 0x7F, 'x'};
    CArchive in(lying.data(), lying.size());
    char field[34];
    // The prefix claims 0x7FFFFFFF characters with one byte left. The field was uninitialised, so
    // the empty string checked below must have been written by the failing call.
    in.SerializeText(field, sizeof field, 33);
    EXPECT_TRUE(in.IsFailed());
    EXPECT_STREQ(field, "");
}

TEST(ArchiveTest, LengthPrefixOfFFFEIsDamaged) {
    // Never written: the 16-bit form ends at 0xFFFD and 0xFFFE takes the 32-bit form.
    const std::vector<uint8_t> data = {255, 0xFE, 0xFF, 'x'};
    CArchive in(data.data(), data.size());
    std::string text = "kept?";
    in.SerializeString(text);
    EXPECT_EQ(in.GetFailure(), EArchiveFailure::kDamaged);
    // A failed load empties the string and does not keep its former content.
    EXPECT_EQ(text, "");

    CArchive out;
    std::string longText(0xFFFE, 'y');
    out.SerializeString(longText);
    // The 7 bytes are the 255 marker, two FF bytes and a four-byte length.
    EXPECT_EQ(out.GetBuffer().size(), 7u + 0xFFFE);
    EXPECT_EQ(ToHex(out.GetBuffer().data(), 7), ToHex(CountedString(0xFFFE, 'y').data(), 7));
}

// With items of 8 bytes, 2 need 16 and fit, while 3 need 24 and run past the data. 13 need 104 and
// break the cap of 100; they exceed the data too, but the cap decides the reported failure.
TEST(ArchiveTest, CountsAndLengthsAreCheckedBeforeUse) {
    // A count of items of at least 8 bytes, in data of 4 + 16 bytes, under a cap of 100 bytes.
    struct Case {
        const char* name;
        std::vector<uint8_t> count;
        EArchiveFailure failure;
        size_t loaded;
    } cases[] = {
        {"fits", {2, 0, 0, 0}, EArchiveFailure::kNone, 2},
        {"zero", {0, 0, 0, 0}, EArchiveFailure::kNone, 0},
        {"beyond the data", {3, 0, 0, 0}, EArchiveFailure::kTruncated, 0},
        {"beyond the cap", {13, 0, 0, 0}, EArchiveFailure::kDamaged, 0},
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF}, EArchiveFailure::kDamaged, 0},
        {"largest", {0xFF, 0xFF, 0xFF, 0x7F}, EArchiveFailure::kDamaged, 0},
        {"cut count", {2, 0}, EArchiveFailure::kTruncated, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data = c.count;
        // Only complete counts are padded to 20 bytes; the cut count keeps its 2 bytes so that
        // reading the count itself fails.
        if (data.size() == 4) data.resize(20, 1);
        CArchive in(data.data(), data.size(), 100);
        // Starting from 99 shows that a failed load sets the count to 0 instead of leaving it
        // alone.
        size_t count = 99;
        in.SerializeCount(count, 8);
        EXPECT_EQ(in.GetFailure(), c.failure) << c.name;
        EXPECT_EQ(count, c.loaded) << c.name;
    }

    // A text length against the same limits; the first failure is the one kept.
    const std::vector<uint8_t> tooLong = {255, 255, 255, 101, 0, 0, 0, 'x'};
    CArchive in(tooLong.data(), tooLong.size(), 100);
    std::string text;
    in.SerializeString(text);
    EXPECT_EQ(in.GetFailure(), EArchiveFailure::kDamaged);
    int32_t value = 5;
    // Once the archive has failed, a further read gives 0 and leaves the recorded failure as it
    // was.
    in.Serialize(value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(in.GetFailure(), EArchiveFailure::kDamaged);
}

TEST(ArchiveTest, CardsAreColourThenValue) {
    std::vector<card> cards = {{3, 12}, {-1, 14}};
    CArchive out;
    out.SerializeCards(cards);
    // A four-byte count comes first, then two four-byte integers per card, low byte first, so the
    // colour -1 becomes FF FF FF FF.
    const std::vector<uint8_t> expected = {2, 0, 0,    0,    3,    0,    0,  0, 12, 0,
                                           0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 14, 0, 0,  0};
    EXPECT_EQ(ToHex(out.GetBuffer().data(), out.GetBuffer().size()),
              ToHex(expected.data(), expected.size()));
    std::vector<card> back = {{0, 2}};  // loading appends
    CArchive in(expected.data(), expected.size());
    in.SerializeCards(back);
    ASSERT_EQ(back.size(), 3u);
    // The card already present keeps index 0, so the second loaded card is at index 2.
    EXPECT_EQ(back[2].m_nColor, -1);
    EXPECT_EQ(back[2].m_nValue, 14);
}
