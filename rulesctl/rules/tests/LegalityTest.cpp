// Tests of the legality of a proposed play (follow suit, lead size, the expose rule) and of the
// comparison of the local player's play with the trick's winner.
#include "RulesTestSupport.h"

namespace {

// A position, a play proposed by location 0 and the answer expected from IsChuPai, 1 or 0.
struct LegalityCase {
    const char* name;
    Position position;
    const char* play;
    int16_t legal;
};

// An exposed card is barred until a trick of its colour has been completed, unless it is the only
// card of that colour in hand. The trick in progress does not count: with AH 3H held, hearts
// exposed and 5H just led, AH gives 0 and 3H gives 1. On a pair lead two singles are refused to a
// hand with two pairs of the led colour, such as 7C 7C 5C 5C, but allowed to one with a single
// pair.
const LegalityCase kLegalityCases[] = {
    // Leading.
    {"single card lead", {"5C 9H 2D", "", "", 0, ""}, "9H", 1},
    {"empty lead", {"5C 9H 2D", "", "", 0, ""}, "", 0},
    {"two different cards led", {"5C 9H 2D", "", "", 0, ""}, "5C 9H", 0},
    {"identical cards led together", {"5C 5C 2D", "", "", 0, ""}, "5C 5C", 1},
    {"exposed queen led among spades, spades never led", {"QS 5S 3S 2D", "S", "", 0, ""}, "QS", 0},
    {"other spade led beside the exposed queen", {"QS 5S 3S 2D", "S", "", 0, ""}, "5S", 1},
    {"exposed queen is the only spade", {"QS 2D 3D", "S", "", 0, ""}, "QS", 1},
    {"exposed queen after a completed spades trick", {"QS 5S 3S 2D", "S", "S", 0, ""}, "QS", 1},
    {"exposed entry of count 0 bars nothing", {"QS 5S 3S 2D", "S0", "", 0, ""}, "QS", 1},
    {"queen not exposed, hearts ace exposed", {"QS 5S AH 2H", "H", "", 0, ""}, "QS", 1},
    // Following a single card.
    {"follows suit", {"5C 2D", "", "", 1, "1:9C"}, "5C", 1},
    {"other colour while holding the led one", {"5C 2D", "", "", 1, "1:9C"}, "2D", 0},
    {"discard without the led colour", {"2D 7S", "", "", 1, "1:9C"}, "7S", 1},
    {"two cards on a one-card lead", {"5C 6C", "", "", 1, "1:9C"}, "5C 6C", 0},
    {"empty follow", {"5C 6C", "", "", 1, "1:9C"}, "", 0},
    {"card not in the hand follows all the same", {"2D", "", "", 2, "2:9C 3:10C"}, "AS", 1},
    {"third play of the trick", {"5C 2D", "", "", 2, "2:9C 3:10C"}, "5C", 1},
    {"exposed ace in the first hearts trick, another heart held",
     {"AH 3H 2C", "H", "", 1, "1:5H"},
     "AH",
     0},
    {"other heart in the first hearts trick", {"AH 3H 2C", "H", "", 1, "1:5H"}, "3H", 1},
    {"exposed ace once a hearts trick is complete", {"AH 3H 2C", "H", "H", 1, "1:5H"}, "AH", 1},
    {"exposed ace as the only heart in the first hearts trick",
     {"AH 2C", "H", "", 1, "1:5H"},
     "AH",
     1},
    {"exposed ace discarded, hearts never led, two hearts held",
     {"AH 3H 2S", "H", "", 1, "1:5C"},
     "AH",
     0},
    {"other heart discarded instead", {"AH 3H 2S", "H", "", 1, "1:5C"}, "3H", 1},
    {"exposed ace discarded as the only heart", {"AH 2S", "H", "", 1, "1:5C"}, "AH", 1},
    {"exposed jack of diamonds discarded, clubs led before",
     {"JD 3D", "D", "C", 1, "1:5C"},
     "JD",
     0},
    // Following a lead of identical cards (several decks).
    {"pair on a pair lead", {"7C 7C 5C 2D", "", "", 1, "1:9C+9C"}, "7C 7C", 1},
    {"two singles while holding two pairs", {"7C 7C 5C 5C 2D", "", "", 1, "1:9C+9C"}, "5C 7C", 0},
    {"one of the two pairs", {"7C 7C 5C 5C 2D", "", "", 1, "1:9C+9C"}, "5C 5C", 1},
    {"two singles while holding one pair", {"7C 7C 5C 2D", "", "", 1, "1:9C+9C"}, "5C 7C", 1},
    {"last club and a discard", {"5C 2D 3D", "", "", 1, "1:9C+9C"}, "5C 2D", 1},
    {"discards while holding a club", {"5C 2D 3D", "", "", 1, "1:9C+9C"}, "2D 3D", 0},
    {"one card on a pair lead", {"5C 6C", "", "", 1, "1:9C+9C"}, "5C", 0},
    {"club and discard while holding two clubs", {"5C 6C 2D", "", "", 1, "1:9C+9C"}, "5C 2D", 0},
    {"discard pair without clubs, exposed queen among three spades",
     {"QS 5S 3S", "S", "", 1, "1:9C+9C"},
     "QS 5S",
     0},
};

// Judging a play must leave no trace, because the host may ask about several plays before one is
// made. Each row therefore compares the full state before and after the question.
TEST(Legality, TableOfCases) {
    for (const LegalityCase& c : kLegalityCases) {
        CPig rules;
        SetUpPosition(rules, c.position);
        const RulesSnapshot before = TakeSnapshot(rules);
        EXPECT_EQ(IsLegal(rules, Cards(c.play)), c.legal) << c.name;
        EXPECT_EQ(TakeSnapshot(rules), before) << c.name << ": IsChuPai changed the state";
    }
}

TEST(Legality, NothingIsLegalAfterMyFourthPlayUntilTheNextTrick) {
    CPig rules;
    // Locations 1, 2 and 3 have played, so the next play recorded for location 0 is the fourth and
    // ends the trick.
    SetUpPosition(rules, {"5C 6C 2D", "", "", 1, "1:9C 2:10C 3:2C"});
    EXPECT_EQ(IsLegal(rules, Cards("5C")), 1);
    // The winner is location 2 with 10C, and -1 says that nobody plays next.
    Record(rules, 0, 2, -1, Cards("5C"));
    EXPECT_EQ(rules.GetLastLocInOneTrick(), 0);
    // Even 6C, which follows the clubs lead, is refused: the recorded fourth play closes the trick
    // before suit is considered.
    EXPECT_EQ(IsLegal(rules, Cards("6C")), 0);
    EXPECT_EQ(IsLegal(rules, Cards("2D")), 0);
    // Starting a trick forgets the fourth play, which makes judging possible again.
    rules.StartOneTrick(2);
    Record(rules, 2, 2, 3, Cards("KC"));
    EXPECT_EQ(IsLegal(rules, Cards("6C")), 1);
}

// Follows one exposed ace through two hearts tricks. The hand also has 4H, so after 3H is played
// AH is still not the only heart, and it becomes legal purely because a hearts trick has been
// completed.
TEST(Legality, ExposedAceBecomesLegalInTheNextHeartsTrick) {
    CPig rules;
    SetUpPosition(rules, {"AH 3H 4H 2C", "H", "", 1, "1:5H 2:6H 3:7H"});
    EXPECT_EQ(IsLegal(rules, Cards("AH")), 0);
    // This fourth play completes the first hearts trick, won by location 3 with 7H.
    Record(rules, 0, 3, -1, Cards("3H"));
    rules.StartOneTrick(3);
    // Hearts are led for the second time, so this lead is no longer the first of its colour and
    // the bar on AH is gone.
    Record(rules, 3, 3, 0, Cards("KH"));
    EXPECT_EQ(IsLegal(rules, Cards("AH")), 1);
}

// The expected value is 0 when my play wins and otherwise the location of the present winner, so 0
// never stands for a losing comparison in these rows.
struct CompareCase {
    const char* name;
    Position position;  // the trick so far; its winner is the highest of the led colour
    const char* mine;   // recorded for location 0 with SetMyReceiveCards; "" records nothing
    int16_t whobigger;
};

// After 9C from location 1 and QC from 2 the winner is 2. My 10C is below 12 and gives 2, while my
// own QC is equal and gives 0. KC AC does not form one group of identical cards, so it loses to a
// single 9C despite the higher values.
const CompareCase kCompareCases[] = {
    {"I lead", {"5C", "", "", 0, ""}, "5C", 0},
    {"other colour", {"5H", "", "", 1, "1:9C 2:QC"}, "5H", 2},
    {"higher in colour", {"KC", "", "", 1, "1:9C 2:QC"}, "KC", 0},
    {"lower in colour", {"10C", "", "", 1, "1:9C 2:QC"}, "10C", 2},
    {"equal value counts as bigger", {"QC", "", "", 1, "1:9C 2:QC"}, "QC", 0},
    {"leader still winning", {"10C", "", "", 3, "3:JC"}, "10C", 3},
    {"two different cards", {"KC AC", "", "", 1, "1:9C"}, "KC AC", 1},
    {"pair over a pair", {"KC KC", "", "", 1, "1:9C+9C"}, "KC KC", 0},
    {"nothing recorded for me: the winner stands", {"KC", "", "", 1, "1:9C"}, "", 1},
};

TEST(Compare, TableOfCases) {
    for (const CompareCase& c : kCompareCases) {
        CPig rules;
        SetUpPosition(rules, c.position);
        const std::vector<card> mine = Cards(c.mine);
        // For an empty text the count is 0 and the call is ignored, which leaves location 0 with
        // no recorded play, as that row needs.
        rules.SetMyReceiveCards(0, static_cast<int16_t>(mine.size()), mine.data());
        EXPECT_EQ(rules.Compare(0), c.whobigger) << c.name;
    }
}

// 5H on a clubs lead would normally lose for its colour. With the winner set to -1 there is
// nothing to compare with, so the answer is 0.
TEST(Compare, WinnerUnknownMeansMyPlayIsBigger) {
    CPig rules;
    SetUpPosition(rules, {"5H", "", "", 1, "1:9C"});
    rules.SetMaxLocInOneTrick(-1);
    rules.SetMyReceiveCards(0, 1, Cards("5H").data());
    EXPECT_EQ(rules.Compare(3), 0);
}

// KC would beat the 9C of location 1, but the winner is moved to location 2, which has not played.
// Without cards to compare, the named winner is returned.
TEST(Compare, WinnerWithoutARecordedPlayStands) {
    CPig rules;
    SetUpPosition(rules, {"KC", "", "", 1, "1:9C"});
    rules.SetMaxLocInOneTrick(2);
    rules.SetMyReceiveCards(0, 1, Cards("KC").data());
    EXPECT_EQ(rules.Compare(0), 2);
}

}  // namespace
