// Wire card codes: every byte, every card, invalid input and the buffer bounds.
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "WireCard.h"

// Checks the two conversions between wire bytes and cards. FromCharsToCards appends one card per
// byte to the caller's list, and FromCardsToChars fills a byte buffer and returns the card count
// through its first argument. Both take the buffer size and a notice object. The recording notice
// keeps each reported value in order, so a test can tell quiet results from reported ones. The
// round trip feeds the output of one conversion into the other.
TEST(WireCardTest, DecodesTheCodeTable) {
    // Suited codes are value * 4 + colour, with the ace (14) counted as 1. So 41 is 10 * 4 + 1,
    // and 6 is 1 * 4 + 2. Codes 56 and 57 are the jokers, and 0 gives the blank card (-1, -1)
    // without a notice.
    const struct {
        uint8_t code;
        int color, value;
    } cases[] = {
        {0, -1, -1}, {4, 0, 14},  {6, 2, 14},  {8, 0, 2},   {41, 1, 10},
        {44, 0, 11}, {51, 3, 12}, {55, 3, 13}, {56, 4, 17}, {57, 5, 18},
    };
    for (const auto& c : cases) {
        CRecordingNotice notice;
        std::vector<card> cards;
        FromCharsToCards(1, &c.code, 1, cards, notice);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].m_nColor, c.color) << int(c.code);
        EXPECT_EQ(cards[0].m_nValue, c.value) << int(c.code);
        EXPECT_TRUE(notice.m_calls.empty());
    }
}

TEST(WireCardTest, EveryCardRoundTrips) {
    CRecordingNotice notice;
    std::vector<card> all;
    for (int color = 0; color < 4; ++color)
        for (int value = 2; value <= 14; ++value) all.push_back({color, value});
    all.push_back({4, 17});
    all.push_back({5, 18});
    uint8_t codes[kMaxWireCards] = {};
    short count = 0;
    FromCardsToChars(count, codes, sizeof codes, all, notice);
    // 4 colours of 13 values and two jokers make 54. The count must be right before it is used as
    // the input length of the way back.
    ASSERT_EQ(count, 54);
    std::vector<card> back;
    FromCharsToCards(count, codes, sizeof codes, back, notice);
    ASSERT_EQ(back.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(back[i].m_nColor, all[i].m_nColor);
        EXPECT_EQ(back[i].m_nValue, all[i].m_nValue);
    }
    EXPECT_TRUE(notice.m_calls.empty());
    EXPECT_EQ(codes[0], 8) << "two of diamonds";
}

TEST(WireCardTest, InvalidBytesAreReportedAndStillAddOneCardEach) {
    // 3 and 1 lie below the first ace code 4, and 58 and 127 lie above the last joker 57. The
    // final 6 is valid and shows that decoding goes on after bad bytes.
    const uint8_t codes[] = {3, 1, 58, 127, 0x80, 0xFF, 6};
    CRecordingNotice notice;
    std::vector<card> cards;
    FromCharsToCards(7, codes, sizeof codes, cards, notice);
    // A bad byte still takes a place in the list, so card i keeps belonging to byte i.
    ASSERT_EQ(cards.size(), 7u);
    EXPECT_EQ(cards[0].m_nColor, -1);
    EXPECT_EQ(cards[0].m_nValue, -1);
    EXPECT_EQ(cards[6].m_nColor, 2);
    // Bytes are reported as signed values: 0x80 appears as -128 and 0xFF as -1.
    const std::vector<std::pair<EInvalidValue, int>> expected = {
        {EInvalidValue::kCardByte, 3},    {EInvalidValue::kCardByte, 1},
        {EInvalidValue::kCardByte, 58},   {EInvalidValue::kCardByte, 127},
        {EInvalidValue::kCardByte, -128}, {EInvalidValue::kCardByte, -1},
    };
    EXPECT_EQ(notice.m_calls, expected);
    EXPECT_EQ(FormatInvalidValueText(EInvalidValue::kCardByte, 3), "FromCharsToCards:无效字符：3");
}

TEST(WireCardTest, CountIsClampedToTheBuffer) {
    const uint8_t codes[3] = {8, 9, 10};
    CRecordingNotice notice;
    std::vector<card> cards = {{1, 5}};
    FromCharsToCards(200, codes, sizeof codes, cards, notice);
    // One card was there before and the 3-byte buffer gives three more, although 200 were asked
    // for. A negative count, tried next, adds none.
    EXPECT_EQ(cards.size(), 4u) << "appended to the list, at most the buffer";
    FromCharsToCards(-1, codes, sizeof codes, cards, notice);
    EXPECT_EQ(cards.size(), 4u);
    EXPECT_TRUE(notice.m_calls.empty());
}

TEST(WireCardTest, EncodingRules) {
    CRecordingNotice notice;
    uint8_t codes[60] = {};
    short count = 0;
    FromCardsToChars(count, codes, sizeof codes, {{2, 14}}, notice);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(codes[0], 6);

    // A list of 55 cards writes nothing and reports its length.
    std::vector<card> tooMany(55, card{0, 2});
    // A filler that is no card code and not the 0xFF error byte, so any write would show.
    std::fill(std::begin(codes), std::end(codes), 0xAA);
    FromCardsToChars(count, codes, sizeof codes, tooMany, notice);
    // The count is set even when nothing is written, so a caller can't take it as proof that the
    // buffer was filled.
    EXPECT_EQ(count, 55);
    EXPECT_EQ(codes[0], 0xAA);

    // More than the caller's buffer holds: nothing written either.
    FromCardsToChars(count, codes, 2, {{0, 2}, {0, 3}, {0, 4}}, notice);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(codes[0], 0xAA);
    EXPECT_TRUE(notice.m_calls.empty());

    // Cards without a code: reported with -1 and written as 0xFF, never as another card.
    FromCardsToChars(count, codes, sizeof codes, {{-1, -1}, {6, 5}, {0, 1}, {2, 15}, {1, 9}},
                     notice);
    // Bad cards still take their byte, which keeps the valid last card at index 4 with 9 * 4 + 1 =
    // 37. The card (0, 1) is refused because an ace must have value 14 here.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(codes[0], 0xFF);
    EXPECT_EQ(codes[1], 0xFF);
    EXPECT_EQ(codes[2], 0xFF);
    EXPECT_EQ(codes[3], 0xFF);
    EXPECT_EQ(codes[4], 37);
    ASSERT_EQ(notice.m_calls.size(), 4u);
    EXPECT_EQ(notice.m_calls[0], std::make_pair(EInvalidValue::kCardCode, -1));
    EXPECT_EQ(FormatInvalidValueText(EInvalidValue::kCardCode, -1),
              "FromCardsToChars:无效字符：-1");

    // Jokers by colour or by value.
    FromCardsToChars(count, codes, sizeof codes, {{4, 0}, {0, 17}, {5, 0}, {0, 18}}, notice);
    // Either half is enough: (4, 0) and (0, 17) both give 56, even though colour 0 alone would be
    // an ordinary suit.
    EXPECT_EQ(codes[0], 56);
    EXPECT_EQ(codes[1], 56);
    EXPECT_EQ(codes[2], 57);
    EXPECT_EQ(codes[3], 57);
}
