// Shorthands the rules tests share (see RulesTestSupport.h).
#include "RulesTestSupport.h"

#include <algorithm>
#include <map>

namespace {

// The position of a letter is its colour number: D is 0, C is 1, H is 2 and S is 3. Reading and
// writing of card text both depend on this order.
const char kColorLetters[] = "DCHS";

// Values without a letter are written as numbers, so an unusual one stays readable in a failure
// message.
std::string ValueText(int32_t value) {
    switch (value) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(value);
    }
}

// The loop is bounded by the number of colours, so the string's closing zero is never matched. A
// letter that names no colour gives -1.
int32_t ColorFromLetter(char letter) {
    for (int32_t color = 0; color < kColorCount; ++color) {
        if (kColorLetters[color] == letter) return color;
    }
    return -1;
}

}  // namespace

std::string CardText(const card& c) {
    // A colour outside 0..3 has no letter to index, so such a card is written as its raw pair:
    // {5,18} for colour 5, value 18.
    if (!IsRealColor(c.m_nColor))
        return "{" + std::to_string(c.m_nColor) + "," + std::to_string(c.m_nValue) + "}";
    return ValueText(c.m_nValue) + kColorLetters[c.m_nColor];
}

std::string CardsText(const std::vector<card>& cards) {
    std::string text;
    for (const card& c : cards) text += (text.empty() ? "" : " ") + CardText(c);
    return text;
}

std::string GroupsText(const std::vector<cardgroup>& groups) {
    std::string text;
    for (const cardgroup& g : groups) {
        text += (text.empty() ? "" : " ") + CardText(card{g.m_nColor, g.m_nValue});
        // A count of 1 is left out, so 5C is a single card and 5C*3 a group of three; a count of 0
        // would show as *0.
        if (g.m_nCount != 1) text += "*" + std::to_string(g.m_nCount);
    }
    return text;
}

// Turns words such as 10C into cards, in the order written. The last character is the colour and
// everything before it the value, which lets the two-digit ten work like the others.
std::vector<card> Cards(const std::string& text) {
    static const std::map<std::string, int32_t> kValues = {
        {"2", 2}, {"3", 3},   {"4", 4},  {"5", 5},  {"6", 6},  {"7", 7}, {"8", 8},
        {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"A", 14}};
    std::vector<card> cards;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const int32_t color = ColorFromLetter(word.back());
        auto value = kValues.find(word.substr(0, word.size() - 1));
        // A bad word marks the test as failed but does not stop it; the word is skipped and the
        // remaining ones are still read.
        if (color < 0 || value == kValues.end()) {
            ADD_FAILURE() << "bad card text " << word;
            continue;
        }
        cards.push_back(card{color, value->second});
    }
    return cards;
}

std::vector<exposeinfo> Exposures(const std::string& text) {
    std::vector<exposeinfo> infos;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const int32_t color = ColorFromLetter(word[0]);
        EXPECT_GE(color, 0) << "bad exposure text " << word;
        // A letter alone means one exposed card, while a number after it sets the count: S gives 1
        // and S0 gives 0.
        const int16_t count = word.size() > 1 ? static_cast<int16_t>(std::stoi(word.substr(1))) : 1;
        infos.push_back(exposeinfo{static_cast<int16_t>(color), count});
    }
    return infos;
}

// Copies the state through the public views, so later calls on the engine do not alter a snapshot
// already taken. A new state field has to be added here, or the tests that demand an unchanged
// state will not notice it.
RulesSnapshot TakeSnapshot(const CPokeArithmetic& rules) {
    RulesSnapshot s;
    s.scalars = {rules.GetFirstLoc(), rules.GetRecvNum(),  rules.GetLastLocInOneTrick(),
                 rules.GetMaxLoc(),   rules.GetTrickNo(),  rules.GetHandNo(),
                 rules.GetSubType(),  rules.GetFirstSend()};
    for (int color = 0; color < kColorCount; ++color)
        s.scalars.push_back(rules.GetSendedColor(color));
    s.myCards = rules.GetMyCards();
    s.myGroups = rules.GetMyGroups();
    for (int loc = 0; loc < kLocCount; ++loc) {
        s.recvCards.push_back(rules.GetRecvCards(loc));
        s.recvGroups.push_back(rules.GetRecvGroups(loc));
    }
    s.expose = rules.GetExposeList();
    return s;
}

// Lets the test library print readable snapshots when a comparison fails. Exposures appear as a
// number only, so two snapshots that differ just in those entries can print alike.
std::ostream& operator<<(std::ostream& os, const RulesSnapshot& s) {
    os << "scalars";
    for (int v : s.scalars) os << ' ' << v;
    os << " | hand " << CardsText(s.myCards) << " | groups " << GroupsText(s.myGroups);
    for (size_t loc = 0; loc < s.recvCards.size(); ++loc)
        os << " | loc" << loc << ' ' << CardsText(s.recvCards[loc]) << " / "
           << GroupsText(s.recvGroups[loc]);
    os << " | exposed " << s.expose.size();
    return os;
}

// Builds a position through the engine's ordinary operations, in the order of a real hand: deal,
// exposures, start of hand, start of trick, plays. The cards come before StartOneHand because that
// call groups them.
void SetUpPosition(CPig& rules, const Position& position) {
    rules.StartDeal(0, 0, 0);
    const std::vector<card> hand = Cards(position.hand);
    rules.AddCardsToMyHand(static_cast<int16_t>(hand.size()), hand.data());
    rules.StartExpose();
    const std::vector<exposeinfo> exposed = Exposures(position.exposed);
    rules.SetExposeCard(0, static_cast<int16_t>(exposed.size()), exposed.data());
    rules.StartOneHand(0, static_cast<int16_t>(position.leader));
    int16_t flags[kColorCount] = {};
    // The letter's colour is used directly as an index, so this text must hold only D, C, H and S,
    // without spaces.
    for (char letter : position.ledBefore) flags[ColorFromLetter(letter)] = 1;
    rules.SetSendedColor(kColorCount, flags);
    rules.StartOneTrick(static_cast<int16_t>(position.leader));

    // Plays are separated by spaces and the cards of one play by a plus: 1:9C+9C is location 1
    // playing two nines.
    std::istringstream plays(position.trick);
    std::string play;
    int winner = position.leader;
    card best{};
    bool first = true;
    while (plays >> play) {
        const int loc = play[0] - '0';
        std::string cardText = play.substr(2);
        std::replace(cardText.begin(), cardText.end(), '+', ' ');
        const std::vector<card> cards = Cards(cardText);
        // The first play sets the led colour, and later only a higher card of that colour takes
        // over, so an equal card leaves the earlier winner in place. One card stands for the whole
        // play.
        if (first || (cards[0].m_nColor == best.m_nColor && cards[0].m_nValue > best.m_nValue)) {
            best = cards[0];
            winner = loc;
        }
        first = false;
        // The winner so far is passed with each play, as the host would do. The next location
        // wraps round, so 0 follows 3.
        Record(rules, loc, winner, (loc + 1) % kLocCount, cards);
    }
}
