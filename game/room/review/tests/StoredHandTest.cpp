// Stored hands in the archive form: hand-built fixtures, round trips, truncated and damaged data.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "Archive.h"
#include "HandStorage.h"
#include "StoredHandFile.h"
#include "TractorHandStorage.h"

namespace {

// Checks the stored form of hands in memory, without files. Small builders make persons, plays and
// whole hands, and the comparing helpers check them field by field. The tests store a hand and
// compare it with bytes written out by hand, load it back, or cut and damage the bytes first.
// Failed loads start from Occupied and end with ExpectUntouched, which together show that nothing
// was changed. Many offsets and sizes are worked out from the stored layout, so a change of layout
// has to be carried into them.
std::vector<uint8_t> Stored(CHandStorage& storage) { return StoreHand(storage); }

// The texts are copied with strcpy, so a nickname must fit its field together with the ending
// zero.
CPersonRecord Person(uint32_t id, const char* nickname, int16_t seat) {
    CPersonRecord p;
    p.id = id;
    std::strcpy(p.username, "user");
    std::strcpy(p.nickname, nickname);
    p.sex = 1;
    p.headpicid = 12;
    p.ismember = 1;
    p.level = 3;
    p.priority = 2;
    p.forbidtype = 0x8001;
    p.wealth = -5;
    // More than 16 bits can hold (65535), so a field cut to two bytes on the way would show.
    p.money = 70000;
    p.groupid = 9;
    p.ip = 0x0A000001;
    p.proxyip = -1;
    p.networkspeed = 4;
    p.link_num = 10;
    p.break_num = 11;
    p.startgame_num = 12;
    p.forceexit_num = 13;
    p.is_permit_watch = 1;
    p.gamescore = -300;
    p.winnum = 20;
    p.losenum = 21;
    p.equalnum = 22;
    p.score_level = 5;
    p.teamid = 77;
    p.status = kStatusPlaying;
    p.deskno = 3;
    p.seatno = seat;
    p.watchno = -1;
    p.ext_a = 1;
    p.ext_b = 2;
    p.ext_c = 3;
    p.online_points = 99;
    std::strcpy(p.m_sSRemark, "\xB1\xB8\xD7\xA2");  // GBK
    std::strcpy(p.m_sDRemark, "d");
    std::strcpy(p.m_sCRemark, "c");
    // Not archived: a loaded person has a fresh record's values here.
    std::strcpy(p.school_name, "school");
    std::strcpy(p.level_name, "level");
    p.ismyfriend = 1;
    p.ismydislike = 1;
    p.opt_a = 6;
    p.ext_d = 8;
    std::strcpy(p.ext_text, "x");
    p.ext_f = 9;
    return p;
}

// Uses EXPECT throughout, so one run lists every differing field. The fields that are not archived
// are left to ExpectFreshUnarchivedFields.
void ExpectSamePerson(const CPersonRecord& a, const CPersonRecord& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_STREQ(a.username, b.username);
    EXPECT_STREQ(a.nickname, b.nickname);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.headpicid, b.headpicid);
    EXPECT_EQ(a.ismember, b.ismember);
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.priority, b.priority);
    EXPECT_EQ(a.forbidtype, b.forbidtype);
    EXPECT_EQ(a.wealth, b.wealth);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.groupid, b.groupid);
    EXPECT_EQ(a.ip, b.ip);
    EXPECT_EQ(a.proxyip, b.proxyip);
    EXPECT_EQ(a.networkspeed, b.networkspeed);
    EXPECT_EQ(a.link_num, b.link_num);
    EXPECT_EQ(a.break_num, b.break_num);
    EXPECT_EQ(a.startgame_num, b.startgame_num);
    EXPECT_EQ(a.forceexit_num, b.forceexit_num);
    EXPECT_EQ(a.is_permit_watch, b.is_permit_watch);
    EXPECT_EQ(a.gamescore, b.gamescore);
    EXPECT_EQ(a.winnum, b.winnum);
    EXPECT_EQ(a.losenum, b.losenum);
    EXPECT_EQ(a.equalnum, b.equalnum);
    EXPECT_EQ(a.score_level, b.score_level);
    EXPECT_EQ(a.teamid, b.teamid);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.deskno, b.deskno);
    EXPECT_EQ(a.seatno, b.seatno);
    EXPECT_EQ(a.watchno, b.watchno);
    EXPECT_EQ(a.ext_a, b.ext_a);
    EXPECT_EQ(a.ext_b, b.ext_b);
    EXPECT_EQ(a.ext_c, b.ext_c);
    EXPECT_EQ(a.online_points, b.online_points);
    // These two come back from the archive, so they are compared here and not expected to be
    // fresh.
    EXPECT_EQ(a.ismyfriend, b.ismyfriend);
    EXPECT_EQ(a.ismydislike, b.ismydislike);
    EXPECT_STREQ(a.m_sSRemark, b.m_sSRemark);
    EXPECT_STREQ(a.m_sDRemark, b.m_sDRemark);
    EXPECT_STREQ(a.m_sCRemark, b.m_sCRemark);
}

// A fresh record's values in the fields the archive does not hold.
void ExpectFreshUnarchivedFields(const CPersonRecord& p) {
    // The expected values come from a default record instead of being written out, so a changed
    // default needs no change here.
    const CPersonRecord fresh;
    EXPECT_STREQ(p.school_name, fresh.school_name);
    EXPECT_STREQ(p.level_name, fresh.level_name);
    EXPECT_EQ(p.opt_a, fresh.opt_a);
    EXPECT_EQ(p.ext_d, fresh.ext_d);
    EXPECT_STREQ(p.ext_text, fresh.ext_text);
    EXPECT_EQ(p.ext_f, fresh.ext_f);
}

void ExpectSamePlays(const std::vector<CPlayRecord>& a, const std::vector<CPlayRecord>& b) {
    // A failed ASSERT leaves this helper but not the calling test. It keeps the loop below from
    // indexing past the end of the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].m_nHand, b[i].m_nHand) << i;
        EXPECT_EQ(a[i].m_nTrick, b[i].m_nTrick) << i;
        EXPECT_EQ(a[i].m_nSeat, b[i].m_nSeat) << i;
        ASSERT_EQ(a[i].m_cards.size(), b[i].m_cards.size()) << i;
        for (size_t c = 0; c < a[i].m_cards.size(); ++c) {
            EXPECT_EQ(a[i].m_cards[c].m_nColor, b[i].m_cards[c].m_nColor) << i;
            EXPECT_EQ(a[i].m_cards[c].m_nValue, b[i].m_cards[c].m_nValue) << i;
        }
    }
}

CPlayRecord Play(int16_t hand, int16_t trick, int16_t seat, std::vector<card> cards) {
    CPlayRecord play;
    play.m_nHand = hand;
    play.m_nTrick = trick;
    play.m_nSeat = seat;
    play.m_cards = std::move(cards);
    return play;
}

// Mixes ordinary plays with odd ones: a play without cards, one with two, and one with negative
// numbers and the largest 32-bit card value. They must come back as they are, since a load does
// not judge game values. The damage test also relies on the first play having a card count to
// overwrite.
CHandStorage SampleHand() {
    CHandStorage hand;
    hand.m_nOwnerId = -7;
    hand.m_sTitle = "\xB9\xB0\xD6\xED room 3";  // GBK
    hand.m_nSubType = 2;
    hand.m_nSeatCount = 4;
    hand.m_persons = {Person(101, "\xD5\xC5\xC8\xFD", 0), Person(102, "\xC0\xEE\xCB\xC4", 1)};
    hand.m_plays = {Play(1, 1, 0, {{3, 12}}), Play(1, 1, 1, {}), Play(1, 2, 1, {{0, 11}, {2, 14}}),
                    Play(-2, -3, -1, {{-1, 0x7FFFFFFF}})};
    return hand;
}

void ExpectSameHand(const CHandStorage& a, const CHandStorage& b) {
    EXPECT_EQ(a.m_nOwnerId, b.m_nOwnerId);
    EXPECT_EQ(a.m_sTitle, b.m_sTitle);
    EXPECT_EQ(a.m_nSubType, b.m_nSubType);
    EXPECT_EQ(a.m_nSeatCount, b.m_nSeatCount);
    ASSERT_EQ(a.m_persons.size(), b.m_persons.size());
    for (size_t i = 0; i < a.m_persons.size(); ++i)
        ExpectSamePerson(a.m_persons[i], b.m_persons[i]);
    ExpectSamePlays(a.m_plays, b.m_plays);
}

// A hand whose persons and plays load into storage holding something already.
CHandStorage Occupied() {
    // Holds one person and one play, so both an append and an unwanted change can be seen.
    // ExpectUntouched compares with a second call, so the values must be the same on each call.
    CHandStorage kept;
    kept.m_nOwnerId = 55;
    kept.m_sTitle = "kept";
    kept.m_persons = {Person(9, "old", 2)};
    kept.m_plays = {Play(9, 9, 2, {{1, 5}})};
    return kept;
}

void ExpectUntouched(const CHandStorage& target) { ExpectSameHand(target, Occupied()); }

// Turns bytes into text so that a failed comparison prints readable hex: 0x2C becomes "2c" and a
// space.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        // The high half of the byte comes first, then the low half; both lie between 0 and 15 and
        // so stay inside the digit table.
        text += digits[b >> 4];
        text += digits[b & 15];
        text += ' ';
    }
    return text;
}

}  // namespace

TEST(StoredHandTest, EmptyHandIsSeventeenBytes) {
    CHandStorage empty;
    empty.m_nOwnerId = 0x01020304;
    empty.m_nSubType = -2;
    empty.m_nSeatCount = 4;
    // Owner 4 bytes with the lowest first, title length 1, sub type 2 (-2 is FE FF), seat count 2,
    // then the person and play counts with 4 each: 17 in all.
    const std::vector<uint8_t> expected = {4, 3, 2, 1, 0, 0xFE, 0xFF, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Hex(Stored(empty)), Hex(expected));

    CHandStorage back;
    CArchive in(expected.data(), expected.size());
    ASSERT_TRUE(back.Serialize(in));
    EXPECT_EQ(in.GetRemaining(), 0u);
    ExpectSameHand(back, empty);
}

TEST(StoredHandTest, PlayRecordsAreStoredByHand) {
    struct Case {
        const char* name;
        CPlayRecord play;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"no cards", Play(1, 13, 3, {}), {1, 0, 13, 0, 3, 0, 0, 0, 0, 0}},
        {"two cards", Play(-1, 2, -1, {{3, 12}, {0, 14}}), {0xFF, 0xFF, 2, 0, 0xFF, 0xFF, 2, 0, 0,
                                                            0,    3,    0, 0, 0,    12,   0, 0, 0,
                                                            0,    0,    0, 0, 14,   0,    0, 0}},
    };
    for (Case& c : cases) {
        // An archive made without data stores and one made over data loads, so the same Serialize
        // runs in both directions.
        CArchive out;
        c.play.Serialize(out);
        EXPECT_EQ(Hex(out.GetBuffer()), Hex(c.bytes)) << c.name;

        CPlayRecord back = Play(7, 7, 7, {{1, 1}, {2, 2}});  // loading empties the cards first
        CArchive in(c.bytes.data(), c.bytes.size());
        back.Serialize(in);
        // The failure is read from the archive, which keeps it after the call.
        EXPECT_FALSE(in.IsFailed()) << c.name;
        ExpectSamePlays({back}, {c.play});
    }

    CSeatCards seat;
    seat.m_nSeat = 2;
    seat.m_cards = {{1, 10}};
    CArchive out;
    seat.Serialize(out);
    // The seat takes 2 bytes, the card count 4, and the card's colour and value 4 each, 14
    // together. Unlike a play, the record has no hand or trick number before the seat.
    EXPECT_EQ(Hex(out.GetBuffer()), Hex({2, 0, 1, 0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0}));
}

// Pins the lengths at which the prefix changes form. Up to 254 it is one byte; from 255 to 65533
// it is FF and two bytes; from 65534 it is FF FF FF and four bytes. The last form starts at 65534
// because the 16-bit value 0xFFFE is refused on loading. For example, 70000 is 0x11170 and is
// stored as 70 11 01 00 after the three FF bytes.
TEST(StoredHandTest, TitlePrefixFormsByLength) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    } cases[] = {
        {0, {0}},
        {254, {254}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CHandStorage hand;
        hand.m_sTitle.assign(c.length, '\xFF');  // bytes of the prefix's own value are text too
        const std::vector<uint8_t> bytes = Stored(hand);
        // Around the title stand the owner's 4 bytes and 12 more: sub type and seat count with 2
        // each, and two empty counts with 4 each. The ASSERT also guards the slice taken from the
        // bytes below.
        ASSERT_EQ(bytes.size(), 4 + c.prefix.size() + c.length + 12) << c.length;
        EXPECT_EQ(Hex(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 4 + c.prefix.size())),
                  Hex(c.prefix))
            << c.length;

        CHandStorage back;
        EXPECT_EQ(LoadStoredHand(bytes, back), EStoredHandResult::kOk) << c.length;
        EXPECT_EQ(back.m_sTitle, hand.m_sTitle) << c.length;
    }
}

TEST(StoredHandTest, RoundTripKeepsEveryField) {
    CHandStorage hand = SampleHand();
    CHandStorage back;
    ASSERT_EQ(LoadStoredHand(Stored(hand), back), EStoredHandResult::kOk);
    ExpectSameHand(back, hand);
    for (const CPersonRecord& person : back.m_persons) ExpectFreshUnarchivedFields(person);
    // The archive holds ismyfriend and ismydislike; the sample sets them.
    EXPECT_EQ(back.m_persons[0].ismyfriend, 1);
}

TEST(StoredHandTest, LoadingAppendsToWhatIsThere) {
    CHandStorage hand = SampleHand();
    CHandStorage target = Occupied();
    ASSERT_EQ(LoadStoredHand(Stored(hand), target), EStoredHandResult::kOk);
    // The single fields are replaced by the loaded ones, while the two lists grow behind what they
    // held.
    EXPECT_EQ(target.m_nOwnerId, hand.m_nOwnerId);
    EXPECT_EQ(target.m_sTitle, hand.m_sTitle);
    ASSERT_EQ(target.m_persons.size(), 3u);
    EXPECT_STREQ(target.m_persons[0].nickname, "old");
    // One person was there and two were loaded, so index 2 is the hand's second person.
    ExpectSamePerson(target.m_persons[2], hand.m_persons[1]);
    ASSERT_EQ(target.m_plays.size(), 5u);
    // Skips the play that was there before; the other four must match the hand's plays in order.
    ExpectSamePlays({target.m_plays.begin() + 1, target.m_plays.end()}, hand.m_plays);
}

TEST(StoredHandTest, BytesAfterAWholeHandAreIgnored) {
    CHandStorage hand = SampleHand();
    std::vector<uint8_t> bytes = Stored(hand);
    // Read as a count, the first four bytes would be -1, so a loader that went on past the plays
    // could fail here. Ignoring the rest is what lets a longer tractor hand load as a plain one.
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x12});
    CHandStorage back;
    ASSERT_EQ(LoadStoredHand(bytes, back), EStoredHandResult::kOk);
    ExpectSameHand(back, hand);
}

TEST(StoredHandTest, SerializePersonsStopsAfterThePersons) {
    CHandStorage hand = SampleHand();
    CArchive out;
    hand.SerializePersons(out);
    const std::vector<uint8_t> full = Stored(hand);
    // Must hold before the comparison below, which takes its length from the shorter buffer and
    // would otherwise read past the end of the full one.
    ASSERT_LT(out.GetBuffer().size(), full.size());
    EXPECT_TRUE(std::equal(out.GetBuffer().begin(), out.GetBuffer().end(), full.begin()));

    // Loading reads the head and the persons and leaves the plays in the data.
    CHandStorage back;
    CArchive in(full.data(), full.size());
    ASSERT_TRUE(back.SerializePersons(in));
    // What remains is the play part: a count of 4 bytes and plays of 18, 10, 26 and 18 bytes, 76
    // in all.
    EXPECT_EQ(in.GetRemaining(), full.size() - out.GetBuffer().size());
    EXPECT_TRUE(back.m_plays.empty());
    ASSERT_EQ(back.m_persons.size(), 2u);
    ExpectSamePerson(back.m_persons[1], hand.m_persons[1]);
}

TEST(StoredHandTest, TractorFieldsRoundTrip) {
    CTractorHandStorage hand;
    // Assigns the base part alone, leaving the tractor's own fields as the constructor set them.
    static_cast<CHandStorage&>(hand) = SampleHand();
    hand.m_nValues[0] = -1;
    hand.m_nValues[1] = 2;
    // This value and the next are the two ends of the signed 16-bit range, which is how the values
    // are stored.
    hand.m_nValues[2] = 0x7FFF;
    hand.m_nValues[3] = -32768;
    hand.m_cards = {{4, 15}, {5, 16}, {0, 2}};
    hand.m_seatCards.resize(3);
    hand.m_seatCards[0].m_nSeat = 3;
    hand.m_seatCards[0].m_cards = {{1, 3}, {1, 4}};
    hand.m_seatCards[1].m_nSeat = 0;  // no cards
    hand.m_seatCards[2].m_nSeat = -1;
    hand.m_seatCards[2].m_cards = {{2, 9}};

    CArchive out;
    hand.Serialize(out);
    // The hand's stream comes first, unchanged.
    CHandStorage plain = SampleHand();
    const std::vector<uint8_t> head = Stored(plain);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), out.GetBuffer().begin()));
    // After the plain hand come four values of 2 bytes, a count with three cards of 8 bytes, and a
    // count with three seats. The seats take 22, 6 and 14 bytes, as each has 6 bytes before its
    // cards. That makes 82 bytes more than the plain hand.
    EXPECT_EQ(out.GetBuffer().size(), head.size() + 8 + 4 + 3 * 8 + 4 + (6 + 16) + 6 + (6 + 8));

    CTractorHandStorage back;
    CArchive in(out.GetBuffer().data(), out.GetBuffer().size());
    ASSERT_TRUE(back.Serialize(in));
    EXPECT_EQ(in.GetRemaining(), 0u);
    // Compares the plain part, since the helper takes the base type. The tractor's own fields
    // follow below.
    ExpectSameHand(back, hand);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back.m_nValues[i], hand.m_nValues[i]) << i;
    ASSERT_EQ(back.m_cards.size(), 3u);
    EXPECT_EQ(back.m_cards[1].m_nColor, 5);
    EXPECT_EQ(back.m_cards[1].m_nValue, 16);
    ASSERT_EQ(back.m_seatCards.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.m_seatCards[i].m_nSeat, hand.m_seatCards[i].m_nSeat) << i;
        ASSERT_EQ(back.m_seatCards[i].m_cards.size(), hand.m_seatCards[i].m_cards.size()) << i;
        for (size_t c = 0; c < back.m_seatCards[i].m_cards.size(); ++c)
            EXPECT_EQ(back.m_seatCards[i].m_cards[c].m_nValue,
                      hand.m_seatCards[i].m_cards[c].m_nValue);
    }
}

TEST(StoredHandTest, MinimumSizesMatchTheStoredForms) {
    CPersonRecord person;
    // An empty text still takes its one-byte length, so with the five texts emptied the record has
    // its smallest stored form.
    person.username[0] = person.nickname[0] = 0;
    person.m_sSRemark[0] = person.m_sDRemark[0] = person.m_sCRemark[0] = 0;
    CArchive personOut;
    person.Serialize(personOut);
    EXPECT_EQ(personOut.GetBuffer().size(), kPersonArchiveMinSize);

    // Without cards a play is three 2-byte numbers and a 4-byte count, 10 bytes. The constant must
    // follow if a field is added to the record.
    CPlayRecord play;
    CArchive playOut;
    play.Serialize(playOut);
    EXPECT_EQ(playOut.GetBuffer().size(), kPlayArchiveMinSize);

    // The same with a single 2-byte number before the count: 6 bytes.
    CSeatCards seat;
    CArchive seatOut;
    seat.Serialize(seatOut);
    EXPECT_EQ(seatOut.GetBuffer().size(), kSeatCardsArchiveMinSize);
}

TEST(StoredHandTest, EveryProperPrefixIsTruncated) {
    CTractorHandStorage hand;
    static_cast<CHandStorage&>(hand) = SampleHand();
    // A title of 300 bytes has a three-byte prefix, so some of the cuts fall inside the prefix
    // itself.
    hand.m_sTitle.assign(300, 't');
    hand.m_cards = {{1, 2}};
    hand.m_seatCards.resize(1);
    hand.m_seatCards[0].m_cards = {{3, 4}};
    CArchive out;
    hand.Serialize(out);
    // Refers to the archive's own buffer, so the archive has to stay alive and unused for storing
    // while the loop runs.
    const std::vector<uint8_t>& bytes = out.GetBuffer();

    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        CTractorHandStorage target;
        static_cast<CHandStorage&>(target) = Occupied();
        // The archive gets just the first bytes of the hand but the full size cap, so a count that
        // could fit in a permitted file is reported as truncated and not as damaged.
        CArchive in(bytes.data(), cut, kStoredHandSizeCap);
        EXPECT_FALSE(target.Serialize(in)) << cut;
        EXPECT_EQ(in.GetFailure(), EArchiveFailure::kTruncated) << cut;
        // Holds even when the cut falls in the tractor's fields, after a complete plain hand: that
        // hand must not be kept either.
        ExpectUntouched(target);
        EXPECT_TRUE(target.m_cards.empty() && target.m_seatCards.empty()) << cut;
    }
    // The plain hand's prefixes too, through the file loader's result.
    CHandStorage plain = SampleHand();
    const std::vector<uint8_t> plainBytes = Stored(plain);
    for (size_t cut = 0; cut < plainBytes.size(); ++cut) {
        CHandStorage target = Occupied();
        EXPECT_EQ(LoadStoredHand({plainBytes.begin(), plainBytes.begin() + cut}, target),
                  EStoredHandResult::kTruncated)
            << cut;
        ExpectUntouched(target);
    }
}

TEST(StoredHandTest, DamagedFilesFailQuicklyAndChangeNothing) {
    // Offsets in the sample hand's stream.
    CHandStorage sample = SampleHand();
    const std::vector<uint8_t> good = Stored(sample);
    const size_t titleAt = 4;
    // With the sample's title of 11 bytes this is 4 + 1 + 11 + 4 = 20, where the person count
    // starts.
    const size_t personsAt = titleAt + 1 + sample.m_sTitle.size() + 4;
    CArchive personsOnly;
    sample.SerializePersons(personsOnly);
    // The persons' stream ends where the play count begins, so its size is that offset, whatever
    // the persons hold.
    const size_t playsAt = personsOnly.GetBuffer().size();
    // Skips the play count (4 bytes) and the first play's hand, trick and seat numbers (6 bytes)
    // to reach its card count.
    const size_t firstCardsAt = playsAt + 4 + 6;

    // Changes a copy of the good bytes, so the cases do not affect each other. Replacing keeps
    // later offsets where they were; inserting moves the rest back, which puts a new prefix in
    // front of the old one. The offset must lie inside the data, and replaced bytes must fit
    // before its end.
    auto with = [&good](size_t at, std::vector<uint8_t> bytes, bool replace = true) {
        std::vector<uint8_t> data = good;
        if (replace)
            std::copy(bytes.begin(), bytes.end(), data.begin() + at);
        else
            data.insert(data.begin() + at, bytes.begin(), bytes.end());
        return data;
    };
    // Used for the title whose length reads 4294967295. The data is cut to 40 bytes, of which the
    // owner and the seven-byte prefix take 11, and the result must still be damaged instead of
    // truncated.
    auto cutAfter = [](std::vector<uint8_t> data, size_t end) {
        data.resize(end);
        return data;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    } cases[] = {
        {"0x7FFFFFFF persons", with(personsAt, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"a negative person count", with(personsAt, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"a negative play count", with(playsAt, {0x00, 0x00, 0x00, 0x80})},
        {"0x7FFFFFFF plays", with(playsAt, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"a card count beyond any file", with(firstCardsAt, {0x00, 0x00, 0x10, 0x00})},
        {"a negative card count", with(firstCardsAt, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"a 4 GB title",
         cutAfter(with(titleAt, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, false), 40)},
        {"the 16-bit prefix 0xFFFE", with(titleAt, {0xFF, 0xFE, 0xFF}, false)},
        {"a person's nickname of 0xFFFE", with(personsAt + 4 + 5, {0xFF, 0xFE, 0xFF}, false)},
    };
    for (const Case& c : cases) {
        CHandStorage target = Occupied();
        // The steady clock does not jump when the system time is set, so the measured time can be
        // relied on.
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadStoredHand(c.data, target), EStoredHandResult::kDamaged) << c.name;
        // A lying count is refused before anything is reserved or read for it.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.name;
        ExpectUntouched(target);
    }
}

TEST(StoredHandTest, CountsWithinTheCapButBeyondTheDataAreTruncated) {
    CHandStorage sample = SampleHand();
    CArchive personsOnly;
    sample.SerializePersons(personsOnly);
    std::vector<uint8_t> data = Stored(sample);
    const size_t playsAt = personsOnly.GetBuffer().size();
    // Changes the lowest byte of the count, which was 4 with its other bytes zero, so the count
    // now reads 200. A permitted file could hold that many plays, so the bytes count as missing
    // and not as wrong.
    data[playsAt] = 200;  // 200 plays of at least 10 bytes: 2000 bytes, far below the cap
    CHandStorage target = Occupied();
    EXPECT_EQ(LoadStoredHand(data, target), EStoredHandResult::kTruncated);
    ExpectUntouched(target);
}
