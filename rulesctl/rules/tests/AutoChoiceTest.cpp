// Tests of the automatic play: leading, following, discarding, under the expose rule.
#include "RulesTestSupport.h"

namespace {

// One position and the cards AutoSendCards must pick in it. The expected text is compared with
// CardsText, so the order of the cards counts too; an empty text means that nothing is picked,
// which still goes with a true return.
struct AutoChoiceCase {
    const char* name;
    Position position;
    const char* chosen;
};

// A colour led for the first time in the present trick does not yet count as completed. With 10C
// 10C JC JC KC in hand, clubs exposed and 9C+9C led, the tens are therefore barred and the next
// pair up, JC JC, is picked.
const AutoChoiceCase kAutoChoiceCases[] = {
    // Leading: the lowest card of the lowest colour the expose rule allows.
    {"lowest diamond before an exposed queen", {"QS 5S 2D 9S", "S", "", 0, ""}, "2D"},
    {"only spades, queen exposed, spades never led", {"AS QS KS", "S", "", 0, ""}, "KS"},
    {"only spades, spades trick completed", {"AS QS KS", "S", "S", 0, ""}, "QS"},
    {"lowest of the lowest colour", {"AS 3H 9C 4C", "", "", 0, ""}, "4C"},
    {"no leader known leads too", {"AS 3H", "", "", -1, ""}, "3H"},
    {"nothing allowed: identical exposed queens", {"QS QS", "S", "", 0, ""}, ""},
    // Following a single card.
    {"highest of the led colour", {"KH 3H 2D", "", "", 1, "1:9H"}, "KH"},
    {"exposed ace kept back in the first hearts trick", {"AH 3H", "H", "", 1, "1:9H"}, "3H"},
    {"exposed ace once hearts are completed", {"AH 3H", "H", "H", 1, "1:9H"}, "AH"},
    {"the one card of the led colour", {"AS 3H 2D", "", "", 2, "2:9H 3:10H"}, "3H"},
    {"the one card of the led colour although exposed", {"AH 2D 3D", "H", "", 1, "1:9H"}, "AH"},
    {"discard: lowest of the lowest colour", {"2D 9S", "", "", 1, "1:9H"}, "2D"},
    {"discard skips the exposed jack", {"JD QD 9S", "D", "", 1, "1:9H"}, "QD"},
    // Following a lead of identical cards (several decks).
    {"the only pair", {"5C 5C 8C 2D", "", "", 1, "1:9C+9C"}, "5C 5C"},
    {"the lowest of two pairs", {"7C 7C 5C 5C 2D", "", "", 1, "1:9C+9C"}, "5C 5C"},
    {"lowest pair barred, next pair", {"10C 10C JC JC KC", "C", "", 1, "1:9C+9C"}, "JC JC"},
    {"the only pair barred: highest allowed clubs",
     {"10C 10C KC QC 2D", "C", "", 1, "1:9C+9C"},
     "KC QC"},
    {"no pair: highest clubs", {"KC 8C 5C", "", "", 1, "1:9C+9C"}, "KC 8C"},
    {"exactly as many clubs as led", {"8C 5C 2D", "", "", 1, "1:9C+9C"}, "8C 5C"},
    {"too few clubs: then from the top", {"8C 3S 2D 4H", "", "", 1, "1:9C+9C"}, "8C 3S"},
    {"too few clubs: exposed queen passed over", {"8C QS 3S", "S", "", 1, "1:9C+9C"}, "8C 3S"},
    {"the lowest triple on a triple lead",
     {"7C 7C 7C 5C 5C 5C KC", "", "", 1, "1:9C+9C+9C"},
     "5C 5C 5C"},
    {"no triple: highest clubs", {"7C 7C 5C 5C KC", "", "", 1, "1:9C+9C+9C"}, "KC 7C 7C"},
    // No lead recorded although another player leads.
    {"leader has not played", {"5C 2D", "", "", 1, ""}, ""},
};

TEST(AutoChoice, TableOfCases) {
    for (const AutoChoiceCase& c : kAutoChoiceCases) {
        CPig rules;
        SetUpPosition(rules, c.position);
        // A play is put at location 0 first, so that the check for an empty record below proves it
        // was cleared.
        rules.SetMyReceiveCards(0, 1, Cards("AD").data());  // emptied by the choice
        // Filled beforehand, so a row that expects no cards also proves that old content is
        // dropped.
        std::vector<card> chosen = Cards("2C");
        ASSERT_TRUE(rules.AutoSendCards(chosen)) << c.name;
        EXPECT_EQ(CardsText(chosen), c.chosen) << c.name;
        EXPECT_TRUE(rules.GetRecvCards(0).empty()) << c.name;
        // IsChuPai answers 0 for an empty play, so a row without a choice has no legality to
        // check.
        if (!chosen.empty()) {
            EXPECT_EQ(IsLegal(rules, chosen), 1) << c.name << ": the choice is not legal";
        }
        // The choice must leave the hand in descending order, whatever order the position gave it
        // in.
        std::vector<card> sorted = rules.GetMyCards();
        SortDescending(sorted);
        EXPECT_EQ(rules.GetMyCards(), sorted) << c.name << ": hand not sorted";
    }
}

// Location 0 plays fourth here. Once that play is recorded the trick has nothing left to choose,
// so the call returns false and empties the list; starting the next trick makes it choose again.
TEST(AutoChoice, SkippedAfterMyFourthPlay) {
    CPig rules;
    SetUpPosition(rules, {"5C 6C", "", "", 1, "1:9C 2:10C 3:2C"});
    Record(rules, 0, 2, -1, Cards("5C"));
    std::vector<card> chosen = Cards("2C");
    EXPECT_FALSE(rules.AutoSendCards(chosen));
    EXPECT_TRUE(chosen.empty());
    rules.StartOneTrick(2);
    Record(rules, 2, 2, 3, Cards("KC"));
    EXPECT_TRUE(rules.AutoSendCards(chosen));
    EXPECT_EQ(CardsText(chosen), "6C");
}

// An empty hand gives true with no cards, unlike the false that follows the fourth play.
TEST(AutoChoice, EmptyHandChoosesNothing) {
    CPig rules;
    SetUpPosition(rules, {"", "", "", 0, ""});
    std::vector<card> chosen;
    EXPECT_TRUE(rules.AutoSendCards(chosen));
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
