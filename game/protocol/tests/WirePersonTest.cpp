// The five wire person layouts, the referee and avatar records: every field at its offset, the
// nickname rule, short bodies and cut texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "AvatarRecord.h"
#include "ByteOrder.h"
#include "PersonRecord.h"
#include "RefereeRecord.h"

namespace {

// Builds raw message bodies, decodes them with NetToHost and copies the result into a
// CPersonRecord with the AssignNet method of that layout. One table of field cases drives both
// ends: WireWith stores a value derived from each offset, and ExpectFields asks the record for the
// same value. Texts and groupid are written by hand, because they are cut or narrowed on the way.
// The referee and avatar records have no second step and are checked right after NetToHost.
struct CFieldCase {
    // Counted in bytes from the start of the body. It also determines the test value, so offsets
    // in one table must differ.
    size_t offset;
    int width;  // 2 or 4 bytes on the wire
    // The result is widened to 64 bits so that fields of different integer types can be compared
    // in one loop.
    std::function<int64_t(const CPersonRecord&)> get;
};

// Turns a member name into a getter, which a plain function could not do. It is undefined after
// the tables, so later tests write their extra getters out as lambdas.
#define FIELD(offset, width, name)                                              \
    CFieldCase {                                                                \
        offset, width, [](const CPersonRecord& r) -> int64_t { return r.name; } \
    }

// A distinct value per offset that fits every field's type.
int64_t ValueAt(size_t offset, int width) {
    // Offset 72 with width 2 gives 0x0148, and offset 84 with width 4 gives 0x01000054. A field
    // read from a neighbouring offset or with its bytes swapped gets a different number, and the
    // values stay positive in signed fields.
    return width == 2 ? 0x100 + static_cast<int64_t>(offset)
                      : 0x01000000 + static_cast<int64_t>(offset);
}

// N is the body size of the layout. Bytes that no case covers stay zero, so texts are empty until
// PutText fills them. Offsets are not checked here: offset plus width must stay within N.
template <size_t N>
std::vector<uint8_t> WireWith(const std::vector<CFieldCase>& fields) {
    std::vector<uint8_t> bytes(N, 0);
    for (const CFieldCase& f : fields) {
        // Multi-byte numbers are stored high byte first. Every width other than 2 is written as 4
        // bytes.
        if (f.width == 2)
            StoreBE16(bytes.data() + f.offset, static_cast<uint16_t>(ValueAt(f.offset, 2)));
        else
            StoreBE32(bytes.data() + f.offset, static_cast<uint32_t>(ValueAt(f.offset, 4)));
    }
    return bytes;
}

// Copies no terminator and relies on the zero bytes already in the buffer to end the text. The
// caller must make sure that the text fits.
void PutText(std::vector<uint8_t>& bytes, size_t offset, const char* text) {
    std::memcpy(bytes.data() + offset, text, std::strlen(text));
}

void ExpectFields(const CPersonRecord& record, const std::vector<CFieldCase>& fields,
                  const char* layout) {
    // The layout name and offset go into the failure message, since all fields are compared on
    // this same line.
    for (const CFieldCase& f : fields)
        EXPECT_EQ(f.get(record), ValueAt(f.offset, f.width)) << layout << " offset " << f.offset;
}

// Offset 92 is left out because groupid is narrowed and gets its own check. The 4-byte fields
// start at multiples of 4, which leaves gaps after some 2-byte fields, such as 166 and 167 after
// networkspeed.
const std::vector<CFieldCase> kFields256 = {
    FIELD(0, 4, id),
    FIELD(72, 2, sex),
    FIELD(74, 2, headpicid),
    FIELD(76, 2, ismember),
    FIELD(78, 2, level),
    FIELD(80, 2, priority),
    FIELD(82, 2, forbidtype),
    FIELD(84, 4, money),
    FIELD(88, 4, wealth),
    FIELD(144, 4, ip),
    FIELD(160, 4, proxyip),
    FIELD(164, 2, networkspeed),
    FIELD(168, 4, link_num),
    FIELD(172, 4, break_num),
    FIELD(176, 4, startgame_num),
    FIELD(180, 4, forceexit_num),
    FIELD(188, 2, is_permit_watch),
    FIELD(192, 4, gamescore),
    FIELD(196, 4, winnum),
    FIELD(200, 4, losenum),
    FIELD(204, 4, equalnum),
    FIELD(208, 2, score_level),
    FIELD(212, 4, teamid),
    FIELD(216, 2, status),
    FIELD(218, 2, deskno),
    FIELD(220, 2, seatno),
    FIELD(222, 2, watchno),
    FIELD(224, 4, ext_e),
    FIELD(228, 4, ext_d),
    FIELD(232, 4, ext_f),
};

// From ip on, the fields shared with the 256-byte layout sit 8 bytes later, for example ip at 152
// instead of 144. The values ext_a to ext_c and online_points have no entry in the 256-byte table.
const std::vector<CFieldCase> kFields264 = {
    FIELD(0, 4, id),
    FIELD(72, 2, sex),
    FIELD(74, 2, headpicid),
    FIELD(76, 2, ismember),
    FIELD(78, 2, level),
    FIELD(80, 2, priority),
    FIELD(82, 2, forbidtype),
    FIELD(84, 4, money),
    FIELD(88, 4, wealth),
    FIELD(92, 2, ext_a),
    FIELD(94, 2, ext_b),
    FIELD(96, 2, ext_c),
    FIELD(152, 4, ip),
    FIELD(168, 4, proxyip),
    FIELD(172, 2, networkspeed),
    FIELD(176, 4, link_num),
    FIELD(180, 4, break_num),
    FIELD(184, 4, startgame_num),
    FIELD(188, 4, forceexit_num),
    FIELD(192, 4, online_points),
    FIELD(196, 2, is_permit_watch),
    FIELD(200, 4, gamescore),
    FIELD(204, 4, winnum),
    FIELD(208, 4, losenum),
    FIELD(212, 4, equalnum),
    FIELD(216, 2, score_level),
    FIELD(220, 4, teamid),
    FIELD(224, 2, status),
    FIELD(226, 2, deskno),
    FIELD(228, 2, seatno),
    FIELD(230, 2, watchno),
    FIELD(232, 4, ext_e),
    FIELD(236, 4, ext_d),
    FIELD(240, 4, ext_f),
};

// Shared by both 228-byte layouts.
const std::vector<CFieldCase> kFields228 = {
    FIELD(0, 4, id),          FIELD(72, 2, sex),      FIELD(74, 2, headpicid),
    FIELD(88, 4, ip),         FIELD(104, 4, proxyip), FIELD(108, 2, networkspeed),
    FIELD(110, 2, opt_a),     FIELD(112, 2, opt_b),   FIELD(114, 2, opt_c),
    FIELD(120, 4, gamescore), FIELD(124, 4, winnum),  FIELD(128, 4, losenum),
    FIELD(132, 4, equalnum),  FIELD(136, 2, status),  FIELD(138, 2, deskno),
    FIELD(140, 2, seatno),    FIELD(142, 2, watchno), FIELD(144, 4, ext_e),
    FIELD(148, 4, ext_d),     FIELD(152, 4, ext_f),
};

// Here forceexit_num and break_num are 2 bytes wide, against 4 in the 256-byte and 264-byte
// tables, and they come in the opposite order. opt_e at 110 moves opt_a to opt_c 2 bytes on from
// their places in the 228-byte table.
const std::vector<CFieldCase> kFields236 = {
    FIELD(0, 4, id),
    FIELD(72, 2, sex),
    FIELD(74, 2, headpicid),
    FIELD(88, 4, ip),
    FIELD(104, 4, proxyip),
    FIELD(108, 2, networkspeed),
    FIELD(110, 2, opt_e),
    FIELD(112, 2, opt_a),
    FIELD(114, 2, opt_b),
    FIELD(116, 2, opt_c),
    FIELD(118, 2, is_permit_watch),
    FIELD(120, 4, gamescore),
    FIELD(124, 4, winnum),
    FIELD(128, 4, losenum),
    FIELD(132, 4, equalnum),
    FIELD(136, 2, opt_f),
    FIELD(138, 2, forceexit_num),
    FIELD(140, 2, break_num),
    FIELD(142, 2, status),
    FIELD(144, 2, deskno),
    FIELD(146, 2, seatno),
    FIELD(148, 2, watchno),
    FIELD(152, 4, ext_e),
    FIELD(156, 4, ext_d),
    FIELD(160, 4, ext_f),
};

#undef FIELD

// A record as an earlier list left it: friend flags set, values a layout may not carry.
CPersonRecord KnownRecord() {
    // Nonzero start values show what an assignment does to each field: a cleared flag becomes 0, a
    // carried field takes the wire value, and a field outside the layout keeps its number.
    CPersonRecord record;
    record.ismyfriend = record.ismydislike = 1;
    record.ismember = 77;
    record.money = 5000;
    record.online_points = 42;
    return record;
}

}  // namespace

TEST(WirePersonTest, Layout256ReadsEveryFieldAtItsOffset) {
    std::vector<uint8_t> bytes = WireWith<256>(kFields256);
    StoreBE32(bytes.data() + 92, 0x0001FFFF);  // groupid: low 16 bits, sign-extended
    PutText(bytes, 4, "user256");
    PutText(bytes, 38, "nick");
    PutText(bytes, 96, "school");
    PutText(bytes, 236, "extra text");

    CNetPerson256 wire;
    // Fatal on failure, because the assignment below would otherwise copy fields that were never
    // decoded.
    ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
    CPersonRecord record = KnownRecord();
    record.AssignNet256(wire);

    ExpectFields(record, kFields256, "256");
    // Of 0x0001FFFF the low half 0xFFFF is kept, which is -1 as a signed 16-bit number. Without
    // narrowing it would be 131071.
    EXPECT_EQ(record.groupid, -1);
    EXPECT_STREQ(record.username, "user256");
    EXPECT_STREQ(record.nickname, "nick");
    EXPECT_STREQ(record.school_name, "school");
    EXPECT_STREQ(record.ext_text, "extra text");
    // The friend flags are not in the wire body, yet the assignment clears them. Code that updates
    // a known person has to set them again afterwards, unlike online_points, which survives.
    EXPECT_EQ(record.ismyfriend, 0);
    EXPECT_EQ(record.ismydislike, 0);
    EXPECT_EQ(record.online_points, 42) << "not carried by this layout";
}

TEST(WirePersonTest, Layout264ReadsEveryFieldAtItsOffset) {
    std::vector<uint8_t> bytes = WireWith<264>(kFields264);
    StoreBE32(bytes.data() + 100, 0x00007FFF);
    PutText(bytes, 104, "school264");
    PutText(bytes, 244, "t264");
    CNetPerson264 wire;
    ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
    CPersonRecord record = KnownRecord();
    record.AssignNet264(wire);
    ExpectFields(record, kFields264, "264");
    // 0x7FFF is the largest positive 16-bit value, the counterpart to the sign-extended case in
    // the 256-byte test.
    EXPECT_EQ(record.groupid, 0x7FFF);
    EXPECT_STREQ(record.school_name, "school264");
    EXPECT_STREQ(record.ext_text, "t264");
    EXPECT_EQ(record.ismyfriend, 0);
}

TEST(WirePersonTest, Layouts228AAnd228BDifferOnlyWhereTheyShould) {
    std::vector<CFieldCase> fieldsA = kFields228;
    // The two layouts share their table up to offset 114 and again from 120. At 116 this one has
    // opt_d and the other has is_permit_watch, which sits here at 118.
    fieldsA.push_back({116, 2, [](const CPersonRecord& r) -> int64_t { return r.opt_d; }});
    fieldsA.push_back(
        {118, 2, [](const CPersonRecord& r) -> int64_t { return r.is_permit_watch; }});
    std::vector<uint8_t> bytesA = WireWith<228>(fieldsA);
    StoreBE32(bytesA.data() + 176, 0xFFFF8000u);
    PutText(bytesA, 180, "schoolA");
    CNetPerson228A wireA;
    ASSERT_TRUE(wireA.NetToHost(bytesA.data(), bytesA.size()));
    CPersonRecord a = KnownRecord();
    a.AssignNet228A(wireA);
    ExpectFields(a, fieldsA, "228A");
    // The low half 0x8000 is the smallest signed 16-bit number, -32768.
    EXPECT_EQ(a.groupid, -32768);
    EXPECT_STREQ(a.school_name, "schoolA");
    // An assignment merges into the record: values that this layout lacks keep what an earlier
    // list gave them.
    EXPECT_EQ(a.ismember, 77) << "228A carries no member flag";
    EXPECT_EQ(a.money, 5000);

    std::vector<CFieldCase> fieldsB = kFields228;
    fieldsB.push_back(
        {116, 2, [](const CPersonRecord& r) -> int64_t { return r.is_permit_watch; }});
    // The tail of 228B, from 214 on, holds four person values that the 228A table does not have.
    fieldsB.push_back({214, 2, [](const CPersonRecord& r) -> int64_t { return r.ismember; }});
    fieldsB.push_back({216, 2, [](const CPersonRecord& r) -> int64_t { return r.level; }});
    fieldsB.push_back({220, 4, [](const CPersonRecord& r) -> int64_t { return r.money; }});
    fieldsB.push_back({224, 4, [](const CPersonRecord& r) -> int64_t { return r.wealth; }});
    std::vector<uint8_t> bytesB = WireWith<228>(fieldsB);
    // Offset 118 is where 228A keeps is_permit_watch. Decoding with the wrong layout would give
    // 0x5555 instead of the expected 0x0174 from offset 116.
    StoreBE16(bytesB.data() + 118, 0x5555);  // not read by 228B
    CNetPerson228B wireB;
    ASSERT_TRUE(wireB.NetToHost(bytesB.data(), bytesB.size()));
    CPersonRecord b = KnownRecord();
    b.AssignNet228B(wireB);
    ExpectFields(b, fieldsB, "228B");
    EXPECT_EQ(b.opt_d, 0) << "228B carries no opt_d: the default stays";
}

TEST(WirePersonTest, Layout236WidensItsSixteenBitCounters) {
    std::vector<uint8_t> bytes = WireWith<236>(kFields236);
    PutText(bytes, 188, "school236");
    CNetPerson236 wire;
    ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
    CPersonRecord record = KnownRecord();
    record.AssignNet236(wire);
    ExpectFields(record, kFields236, "236");
    EXPECT_STREQ(record.school_name, "school236");

    // Read as signed, 0xFFFE is -2. Widening without the sign would give 65534.
    StoreBE16(bytes.data() + 138, 0xFFFE);
    // The same wire object is decoded a second time, and the new values replace the old ones.
    ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
    record.AssignNet236(wire);
    EXPECT_EQ(record.forceexit_num, -2) << "widened with its sign";
}

TEST(WirePersonTest, BlockedNicknameOfFiveBytesOrMoreBecomesTheUserName) {
    // The rule needs both bits of 0x00C0 and a nickname of at least 5 bytes. 0x0080 has one of the
    // bits and changes nothing, while 0xFFFF contains both and triggers it whatever the other bits
    // say.
    const struct {
        const char* nickname;
        uint16_t forbidtype;
        const char* expected;
    } cases[] = {
        {"nick56", 0x00C0, "user"},    // 6 bytes, both bits: replaced
        {"nick5", 0x00C0, "user"},     // exactly 5 bytes
        {"nic4", 0x00C0, "nic4"},      // 4 bytes: kept
        {"nick56", 0x0080, "nick56"},  // one bit only: kept
        {"nick56", 0xFFFF, "user"},
    };
    for (const auto& c : cases) {
        // A fresh buffer per case, so that no tail of a longer nickname from the case before
        // remains.
        std::vector<uint8_t> bytes(256, 0);
        PutText(bytes, 4, "user");
        PutText(bytes, 38, c.nickname);
        StoreBE16(bytes.data() + 82, c.forbidtype);
        CNetPerson256 wire;
        ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
        CPersonRecord record;
        record.AssignNet256(wire);
        EXPECT_STREQ(record.nickname, c.expected) << c.nickname << " " << c.forbidtype;

        // The other layouts copy the nickname unchanged.
        CNetPerson264 wire264;
        // The same bytes serve again because nickname and forbidtype have the same offsets, 38 and
        // 82, in both layouts. The 8 added bytes just reach the required size.
        bytes.resize(264, 0);
        ASSERT_TRUE(wire264.NetToHost(bytes.data(), bytes.size()));
        // The record may hold the replaced name by now, so this also shows that the assignment
        // writes the nickname afresh.
        record.AssignNet264(wire264);
        EXPECT_STREQ(record.nickname, c.nickname);
    }
}

TEST(WirePersonTest, UnterminatedNamesAreCutTo33AndGbkSurvivesByteForByte) {
    std::vector<uint8_t> bytes(256, 'x');               // no zero byte anywhere
    const char gbkName[] = "\xD5\xC5\xC8\xFD\xB7\xE1";  // a GBK name, 6 bytes
    // sizeof counts the terminator, so 7 bytes are copied. Without that zero the name would run on
    // into the filler.
    std::memcpy(bytes.data() + 38, gbkName, sizeof gbkName);
    CNetPerson256 wire;
    ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
    CPersonRecord record;
    record.AssignNet256(wire);
    EXPECT_EQ(std::string(record.username), std::string(33, 'x'));
    // The username takes 34 bytes in the record: at most 33 of text and the terminator, which is
    // set even when the wire has none.
    EXPECT_EQ(record.username[33], '\0');
    // The filler also lands in forbidtype as 0x7878. Of 0x00C0 that has 0x40 but not 0x80, so this
    // 6-byte nickname is not replaced by the user name.
    EXPECT_EQ(std::string(record.nickname), std::string(gbkName));
    EXPECT_EQ(std::string(record.school_name), std::string(33, 'x'));
    // The text starts at 236 and the body ends at 256, so 20 bytes remain: 19 characters and a
    // terminator.
    EXPECT_EQ(std::string(record.ext_text), std::string(19, 'x'));
}

TEST(WirePersonTest, NameCutsStopAtACharacterBoundary) {
    // 32 single-byte characters and then a double-byte one across the 33-byte cut: the cut
    // keeps 32 bytes rather than half a character.
    std::vector<uint8_t> bytes(256, 0);
    // The first byte of the double-byte character is at index 32 and the second at index 33. A
    // plain cut after 33 bytes would keep the first one alone.
    std::string name = std::string(32, 'x') + "\xD5\xC5";
    std::memcpy(bytes.data() + 38, name.data(), name.size());
    CNetPerson256 wire;
    ASSERT_TRUE(wire.NetToHost(bytes.data(), bytes.size()));
    CPersonRecord record;
    record.AssignNet256(wire);
    EXPECT_EQ(std::string(record.nickname), std::string(32, 'x'));
}

TEST(WirePersonTest, BodiesShorterThanTheirLayoutAreRejected) {
    // The buffer is longer than every layout, so the length argument alone decides the result.
    std::vector<uint8_t> bytes(300, 0x11);
    CNetPerson256 w256;
    CNetPerson264 w264;
    CNetPerson228A w228a;
    CNetPerson236 w236;
    CRefereeRecord referee;
    CAvatarRecord avatar;
    // Each of these lengths is one byte short of its layout.
    EXPECT_FALSE(w256.NetToHost(bytes.data(), 255));
    EXPECT_FALSE(w264.NetToHost(bytes.data(), 263));
    EXPECT_FALSE(w228a.NetToHost(bytes.data(), 227));
    EXPECT_FALSE(w236.NetToHost(bytes.data(), 235));
    EXPECT_FALSE(referee.NetToHost(bytes.data(), 47));
    EXPECT_FALSE(avatar.NetToHost(bytes.data(), 175));
    // The length is sufficient here, so the null pointer is the reason for the refusal.
    EXPECT_FALSE(w256.NetToHost(nullptr, 256));
    // Bytes of 0x11 would have made the id 0x11111111, so 0 shows that the length is checked
    // before the first field is stored.
    EXPECT_EQ(referee.m_nPersonId, 0u) << "a rejected body changes nothing";
    // Longer bodies are taken at the layout's size.
    EXPECT_TRUE(w256.NetToHost(bytes.data(), 300));
    EXPECT_TRUE(avatar.NetToHost(bytes.data(), 300));
}

TEST(WirePersonTest, RefereeAndAvatarRecords) {
    std::vector<uint8_t> bytes(48, 0);
    StoreBE32(bytes.data(), 987);
    PutText(bytes, 4, "judge");
    // The name field starts at 4 and has 34 bytes, so the numbers begin at 38.
    StoreBE16(bytes.data() + 38, 2);
    StoreBE16(bytes.data() + 40, 5);
    StoreBE16(bytes.data() + 42, 12);
    StoreBE16(bytes.data() + 44, 3);
    CRefereeRecord referee;
    ASSERT_TRUE(referee.NetToHost(bytes.data(), bytes.size()));
    EXPECT_EQ(referee.m_nPersonId, 987u);
    EXPECT_STREQ(referee.m_sUserName, "judge");
    EXPECT_EQ(referee.m_nType, 2);
    EXPECT_EQ(referee.m_nStatus, 5);
    EXPECT_EQ(referee.m_nDesk, 12);
    EXPECT_EQ(referee.m_nWatchNo, 3);

    std::vector<uint8_t> avatarBytes(176, 'a');  // file name without terminator
    StoreBE32(avatarBytes.data(), 4321);
    CAvatarRecord avatar;
    avatar.Reset();
    // Reset marks the record with an id of all ones rather than 0, which differs from the 0 of a
    // newly made referee record.
    EXPECT_EQ(avatar.m_nPersonId, 0xFFFFFFFFu);
    EXPECT_STREQ(avatar.m_sFileName, "");
    ASSERT_TRUE(avatar.NetToHost(avatarBytes.data(), avatarBytes.size()));
    EXPECT_EQ(avatar.m_nPersonId, 4321u);
    // The text is cut to 71 characters, which leaves room for the terminator that the wire lacks.
    EXPECT_EQ(std::string(avatar.m_sFileName), std::string(71, 'a'));
}
