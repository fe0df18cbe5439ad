// Whole hands played by four rules objects, one per seat, each seeing its own seat as location 0,
// fed the same random deals and plays. The test plays the host: it deals, relays every play to
// all four with locations turned to each seat's view, works out the trick's winner itself, and
// checks the answers against a plain model of the rules for single-card plays.
#include "RulesTestSupport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr int kSeats = 4;

int LocOf(int viewer, int seat) { return (seat - viewer + kSeats) % kSeats; }

// Answers StartNewHand by starting the first trick, as the game program does.
class CSeatSink : public CEventRecorder {
public:
    CPig* m_rules = nullptr;
    void StartNewHand(int16_t firstloc) override {
        CEventRecorder::StartNewHand(firstloc);
        m_rules->StartOneTrick(firstloc);
    }
};

bool IsBeforeAscending(const card& a, const card& b) {
    return IsBeforeDescending(b.m_nColor, b.m_nValue, a.m_nColor, a.m_nValue);
}

bool IsOneKind(const std::vector<card>& play) {
    return std::all_of(play.begin(), play.end(), [&](const card& c) { return c == play.front(); });
}

// The rules of single-card plays as a player would state them.
struct TableModel {
    std::array<std::vector<card>, kSeats> hands;
    std::array<bool, kColorCount> exposed{};    // that colour's exposable card was exposed
    std::array<bool, kColorCount> completed{};  // a trick led in that colour is complete
    std::vector<std::vector<card>> trick;       // plays of the current trick, in order

    int CountColor(int seat, int32_t color) const {
        return static_cast<int>(std::count_if(hands[seat].begin(), hands[seat].end(),
                                              [&](const card& c) { return c.m_nColor == color; }));
    }
    bool IsBarred(int seat, const card& c) const {
        return IsExposableCard(c.m_nColor, c.m_nValue) && exposed[c.m_nColor] &&
               !completed[c.m_nColor] && CountColor(seat, c.m_nColor) > 1;
    }
    // Leading a single card, or following a single-card lead.
    bool IsLegalSingle(int seat, const card& c) const {
        if (IsBarred(seat, c)) return false;
        if (trick.empty()) return true;
        const int32_t led = trick.front().front().m_nColor;
        return c.m_nColor == led || CountColor(seat, led) == 0;
    }
    // Leading or discarding: the lowest allowed card in ascending order; following: the highest
    // allowed card of the led colour.
    card ExpectedAutoChoice(int seat) const {
        std::vector<card> allowed;
        for (const card& c : hands[seat]) {
            if (IsLegalSingle(seat, c)) allowed.push_back(c);
        }
        std::sort(allowed.begin(), allowed.end(), IsBeforeAscending);
        const bool following =
            !trick.empty() && CountColor(seat, trick.front().front().m_nColor) > 0;
        return following ? allowed.back() : allowed.front();
    }
};

// The trick state one engine holds, turned into absolute seats, so the four can be compared.
std::string TrickStateBySeat(const CPig& rules, int viewer) {
    auto seatOf = [&](int loc) { return loc < 0 ? loc : (loc + viewer) % kSeats; };
    std::string text = "first " + std::to_string(seatOf(rules.GetFirstLoc())) + " max " +
                       std::to_string(seatOf(rules.GetMaxLoc())) + " last " +
                       std::to_string(seatOf(rules.GetLastLocInOneTrick())) + " num " +
                       std::to_string(rules.GetRecvNum()) + " trick " +
                       std::to_string(rules.GetTrickNo()) + " firstsend " +
                       std::to_string(rules.GetFirstSend()) + " led";
    for (int color = 0; color < kColorCount; ++color)
        text += " " + std::to_string(rules.GetSendedColor(color));
    for (int seat = 0; seat < kSeats; ++seat)
        text += " | " + CardsText(rules.GetRecvCards(LocOf(viewer, seat))) + " / " +
                GroupsText(rules.GetRecvGroups(LocOf(viewer, seat)));
    return text;
}

std::vector<card> Sorted(std::vector<card> cards) {
    SortDescending(cards);
    return cards;
}

class WholeHand : public ::testing::Test {
protected:
    void SetUp() override {
        for (int seat = 0; seat < kSeats; ++seat) {
            m_sinks[seat].m_rules = &m_rules[seat];
            m_rules[seat].SetSubType(1);
            m_rules[seat].SetEventSink(&m_sinks[seat]);
        }
    }

    void PlayDeals(int deals, int decks, uint32_t seed);
    void PlayDeal(uint32_t seed, int dealNo);
    void PlayOne(int order, int& winner, int leader);
    std::vector<card> ChooseLead(int seat, const std::vector<card>& automatic);
    std::vector<card> ChooseFollow(int seat, const std::vector<card>& automatic);
    bool HasLegalPlay(int seat, size_t size);
    void ExpectEnginesAgree(const char* when);

    int m_decks = 1;
    int m_handSize = 13;
    std::mt19937 m_rng;
    std::array<CPig, kSeats> m_rules;
    std::array<CSeatSink, kSeats> m_sinks;
    TableModel m_model;
    int m_noLegalPlay = 0;  // plays where the rules left no legal play (several decks only)
    int m_pairLeads = 0;
};

void WholeHand::ExpectEnginesAgree(const char* when) {
    const std::string seat0 = TrickStateBySeat(m_rules[0], 0);
    for (int seat = 1; seat < kSeats; ++seat)
        EXPECT_EQ(TrickStateBySeat(m_rules[seat], seat), seat0) << when << ", seat " << seat;
    for (int seat = 0; seat < kSeats; ++seat)
        EXPECT_EQ(Sorted(m_rules[seat].GetMyCards()), Sorted(m_model.hands[seat]))
            << when << ", seat " << seat;
}

void WholeHand::PlayDeals(int deals, int decks, uint32_t seed) {
    m_decks = decks;
    m_handSize = 13 * decks;
    for (int deal = 0; deal < deals; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        PlayDeal(seed + static_cast<uint32_t>(deal) * 7919u, deal);
        if (HasFailure()) return;
    }
}

void WholeHand::PlayDeal(uint32_t seed, int dealNo) {
    m_rng.seed(seed);
    std::vector<card> deck;
    for (int copy = 0; copy < m_decks; ++copy) {
        for (int32_t color = 0; color < kColorCount; ++color) {
            for (int32_t value = 2; value <= 14; ++value) deck.push_back(card{color, value});
        }
    }
    for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[m_rng() % (i + 1)]);

    m_model = TableModel{};
    std::array<std::vector<exposeinfo>, kSeats> announced;
    for (int seat = 0; seat < kSeats; ++seat) {
        m_model.hands[seat].assign(deck.begin() + seat * m_handSize,
                                   deck.begin() + (seat + 1) * m_handSize);
        for (const card& c : m_model.hands[seat]) {
            if (IsExposableCard(c.m_nColor, c.m_nValue) && m_rng() % 2 == 0) {
                announced[seat].push_back(exposeinfo{static_cast<int16_t>(c.m_nColor), 1});
                m_model.exposed[c.m_nColor] = true;
            }
        }
        if (m_rng() % 8 == 0)  // a stale entry of count 0 bars nothing
            announced[seat].push_back(exposeinfo{static_cast<int16_t>(m_rng() % kColorCount), 0});
    }
    int leader = static_cast<int>(m_rng() % kSeats);

    for (int seat = 0; seat < kSeats; ++seat) {
        CPig& rules = m_rules[seat];
        rules.StartDeal(0, 0, 0);
        rules.AddCardsToMyHand(static_cast<int16_t>(m_handSize), m_model.hands[seat].data());
        rules.StartExpose();
        for (int from = 0; from < kSeats; ++from) {
            rules.SetExposeCard(static_cast<int16_t>(LocOf(seat, from)),
                                static_cast<int16_t>(announced[from].size()),
                                announced[from].data());
        }
        rules.SetHandNo(static_cast<int16_t>(dealNo));
        m_sinks[seat].m_events.clear();
        rules.StartOneHand(0, static_cast<int16_t>(LocOf(seat, leader)));
        const std::string loc = std::to_string(LocOf(seat, leader));
        EXPECT_EQ(m_sinks[seat].m_events,
                  (std::vector<std::string>{"hand(" + loc + ")", "trick(" + loc + ")"}));
        const bool holdsExposable =
            std::any_of(m_model.hands[seat].begin(), m_model.hands[seat].end(),
                        [](const card& c) { return IsExposableCard(c.m_nColor, c.m_nValue); });
        EXPECT_EQ(rules.IsExpose(), holdsExposable ? 1 : 0);
    }
    ExpectEnginesAgree("after the deal");

    const int startTrickNo = m_rules[0].GetTrickNo();
    int tricks = 1;
    for (;;) {
        m_model.trick.clear();
        int winner = leader;
        for (int order = 0; order < kSeats && !HasFailure(); ++order)
            PlayOne(order, winner, leader);
        if (HasFailure()) return;

        // The fourth player can neither choose nor play again in this trick.
        const int lastSeat = (leader + kSeats - 1) % kSeats;
        std::vector<card> chosen;
        EXPECT_FALSE(m_rules[lastSeat].AutoSendCards(chosen));
        if (!m_model.hands[lastSeat].empty()) {
            EXPECT_EQ(IsLegal(m_rules[lastSeat], {m_model.hands[lastSeat][0]}), 0);
        }

        m_model.completed[m_model.trick.front().front().m_nColor] = true;
        leader = winner;
        if (m_model.hands[0].empty()) break;
        for (int seat = 0; seat < kSeats; ++seat)
            m_rules[seat].StartOneTrick(static_cast<int16_t>(LocOf(seat, leader)));
        ++tricks;
        ExpectEnginesAgree("after StartOneTrick");
        if (HasFailure()) return;
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        EXPECT_EQ(m_rules[seat].GetLeftNum(), 0);
        EXPECT_EQ(m_rules[seat].GetHandNo(), dealNo);
        EXPECT_EQ(m_rules[seat].GetTrickNo(), startTrickNo + tricks - 1);
    }
}

// Whether any play of `size` cards of the seat's hand is legal; used only when the automatic
// choice is not, to tell a fault from a position that leaves no legal play.
bool WholeHand::HasLegalPlay(int seat, size_t size) {
    const std::vector<card>& hand = m_model.hands[seat];
    for (size_t i = 0; i < hand.size(); ++i) {
        if (size == 1 && IsLegal(m_rules[seat], {hand[i]})) return true;
        for (size_t j = i + 1; size == 2 && j < hand.size(); ++j) {
            if (IsLegal(m_rules[seat], {hand[i], hand[j]})) return true;
        }
    }
    return false;
}

// The leader plays the automatic choice, a legal single card or, with several decks, now and
// then a legal pair of identical cards.
std::vector<card> WholeHand::ChooseLead(int seat, const std::vector<card>& automatic) {
    const std::vector<card>& hand = m_model.hands[seat];
    std::vector<std::vector<card>> plays;
    for (const card& c : hand) {
        const bool legal = m_model.IsLegalSingle(seat, c);
        EXPECT_EQ(IsLegal(m_rules[seat], {c}), legal ? 1 : 0) << CardText(c);
        if (legal) plays.push_back({c});
        if (std::count(hand.begin(), hand.end(), c) == 2) {
            EXPECT_EQ(IsLegal(m_rules[seat], {c, c}), m_model.IsBarred(seat, c) ? 0 : 1)
                << CardText(c);
            if (!m_model.IsBarred(seat, c) && m_rng() % 2 == 0) return {c, c};
        }
    }
    if (plays.empty() || m_rng() % 2 == 0) return automatic;
    return plays[m_rng() % plays.size()];
}

// A follower plays the automatic choice when it is legal, else (or half the time) another legal
// play of the led size; when the rules leave none, the first cards of the hand.
std::vector<card> WholeHand::ChooseFollow(int seat, const std::vector<card>& automatic) {
    const std::vector<card>& hand = m_model.hands[seat];
    const size_t size = m_model.trick.front().size();
    const bool automaticLegal = IsLegal(m_rules[seat], automatic) == 1;
    if (automaticLegal && m_rng() % 2 == 0) return automatic;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // `size` different cards of the hand, at random.
        std::vector<size_t> picked;
        while (picked.size() < size) {
            const size_t index = m_rng() % hand.size();
            if (std::find(picked.begin(), picked.end(), index) == picked.end())
                picked.push_back(index);
        }
        std::vector<card> play;
        for (size_t index : picked) play.push_back(hand[index]);
        if (IsLegal(m_rules[seat], play) == 1) return play;
    }
    if (automaticLegal) return automatic;
    return std::vector<card>(hand.begin(), hand.begin() + static_cast<long>(size));
}

// One play of the trick, by the seat `order` places after the leader.
void WholeHand::PlayOne(int order, int& winner, int leader) {
    const int seat = (leader + order) % kSeats;
    CPig& rules = m_rules[seat];
    SCOPED_TRACE("seat " + std::to_string(seat) + " play " + std::to_string(order) + " hand " +
                 CardsText(Sorted(m_model.hands[seat])));
    const size_t ledSize = order == 0 ? 1 : m_model.trick.front().size();

    EXPECT_EQ(IsLegal(rules, {}), 0);
    std::vector<card> automatic;
    ASSERT_TRUE(rules.AutoSendCards(automatic));
    if (IsLegal(rules, automatic) != 1) {
        EXPECT_FALSE(HasLegalPlay(seat, ledSize))
            << "automatic choice " << CardsText(automatic) << " is illegal";
        ++m_noLegalPlay;
    } else if (ledSize == 1) {
        ASSERT_EQ(automatic.size(), 1u);
        EXPECT_EQ(automatic[0], m_model.ExpectedAutoChoice(seat));
    }
    if (order > 0 && ledSize == 1) {
        for (const card& c : m_model.hands[seat])
            EXPECT_EQ(IsLegal(rules, {c}), m_model.IsLegalSingle(seat, c) ? 1 : 0) << CardText(c);
    }

    const std::vector<card> play =
        order == 0 ? ChooseLead(seat, automatic) : ChooseFollow(seat, automatic);
    ASSERT_FALSE(play.empty());
    if (order == 0 && play.size() == 2) ++m_pairLeads;

    rules.SetMyReceiveCards(0, static_cast<int16_t>(play.size()), play.data());
    EXPECT_EQ(rules.GetNextPlayer(), order < kSeats - 1 ? 1 : -1);
    // The host's own judgement: identical cards of the led colour, at least as high as the
    // winner's, take the trick.
    const bool beats =
        order == 0 ||
        (IsOneKind(play) && play.front().m_nColor == m_model.trick.front().front().m_nColor &&
         play.front().m_nValue >= m_model.trick[LocOf(leader, winner)].front().m_nValue);
    EXPECT_EQ(rules.Compare(0), beats ? 0 : LocOf(seat, winner)) << CardsText(play);
    if (beats) winner = seat;
    const int next = order < kSeats - 1 ? (seat + 1) % kSeats : -1;

    m_model.trick.push_back(play);
    auto& hand = m_model.hands[seat];
    for (const card& c : play) hand.erase(std::find(hand.begin(), hand.end(), c));
    for (int viewer = 0; viewer < kSeats; ++viewer) {
        const int16_t maxloc = static_cast<int16_t>(LocOf(viewer, winner));
        const int16_t nextloc = static_cast<int16_t>(next < 0 ? -1 : LocOf(viewer, next));
        m_sinks[viewer].m_events.clear();
        m_rules[viewer].SetRecvCards(static_cast<int16_t>(LocOf(viewer, seat)), maxloc, nextloc,
                                     static_cast<int16_t>(play.size()), play.data());
        EXPECT_EQ(m_sinks[viewer].m_events,
                  (std::vector<std::string>{"recv(" + std::to_string(maxloc) + "," +
                                            std::to_string(nextloc) + ")"}));
    }
    ExpectEnginesAgree("after a play");
}

TEST_F(WholeHand, OneDeckFourSeatsAgreeAndEveryAutomaticChoiceIsLegal) {
    PlayDeals(400, 1, 20261219u);
    EXPECT_EQ(m_noLegalPlay, 0);  // with one deck some play is always legal
}

TEST_F(WholeHand, TwoDecksWithPairLeadsFourSeatsAgree) {
    PlayDeals(200, 2, 7000001u);
    EXPECT_GT(m_pairLeads, 200) << "the pair paths were not exercised";
    RecordProperty("pair_leads", m_pairLeads);
    RecordProperty("plays_without_a_legal_choice", m_noLegalPlay);
}

}  // namespace
