// One whole pig hand through the hand flow on the real rules engine: the server's side kept by
// the test (a seeded deal, three players that follow suit, the tricks' max and next seats), its
// messages built as the server sends them and read by the records, my plays made as the table
// control reports a person's clicks, and every frame I send checked in bytes.
#include "PigHandFlow.h"
#include "PigHandMessages.h"
#include "PigMessageExecute.h"
#include "PlayTableFakes.h"
#include "EngineRulesControl.h"

#include "IntegrityKeys.h"
#include "MessageHeader.h"
#include "NetPacket.h"
#include "ProtocolState.h"
#include "SessionWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kSeats = 4;
constexpr short kMySeat = 2;  // locations: 0 me, 1 seat 3, 2 seat 0, 3 seat 1
constexpr int kHearts = 2;

bool Has(const CallLog& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Where the card is among the cards (end when it is not).
std::vector<card>::const_iterator Find(const std::vector<card>& cards, const card& c) {
    return std::find_if(cards.begin(), cards.end(), [&](const card& x) {
        return x.m_nColor == c.m_nColor && x.m_nValue == c.m_nValue;
    });
}
bool Holds(const std::vector<card>& cards, const card& c) { return Find(cards, c) != cards.end(); }

// The four cards that may be exposed, by their colour index in 611 (J♦, 10♣, A♥, Q♠).
const std::vector<card> kExposable = {{0, 11}, {1, 10}, {2, 14}, {3, 12}};

bool Scores(const card& c) { return c.m_nColor == kHearts || Holds(kExposable, c); }

// A record's body as the server sends it: its frame as the record builds it, without the
// header and the trailer.
template <class Record>
Bytes BodyOf(const Record& record) {
    CMessageHeader header;
    CNetPacket packet;
    record.HostToNet(packet, header);
    const uint8_t* frame = packet.GetData();
    return Bytes(frame + kMessageHeaderSize, frame + kMessageHeaderSize + Record::kSize);
}

Bytes HandStartBody(short hand) {
    Bytes body(CHandStartMessage::kSize, 0);
    Put16(body, 2, hand);
    Put16(body, 4, 1);
    return body;
}

Bytes SeatCommandBody(short seat) {
    CSeatCommandMessage ready;
    ready.m_nSeat = seat;
    ready.m_nCommand = CSeatCommandMessage::kCommandReady;
    return BodyOf(ready);
}

Bytes DealBody(const std::vector<card>& hand) {
    Bytes body(CDealMessage::kSize, 0);
    Put16(body, 2, static_cast<int>(hand.size()));
    for (size_t i = 0; i < hand.size(); ++i) body[4 + i] = Code(hand[i].m_nColor, hand[i].m_nValue);
    return body;
}

Bytes StartPlayBody(short seat) {
    Bytes body(4, 0);  // the receive loop copies four bytes
    Put16(body, 0, seat);
    return body;
}

Bytes ScoreCardsBody(short seat, const std::vector<card>& cards) {
    Bytes body(CScoreCardsMessage::kSize, 0);
    Put16(body, 0, seat);
    Put16(body, 2, static_cast<int>(cards.size()));
    for (size_t i = 0; i < cards.size(); ++i)
        body[4 + i] = Code(cards[i].m_nColor, cards[i].m_nValue);
    return body;
}

// The server's hand: the deal, each seat's cards, the trick under way.
class CServerHand {
public:
    // A seeded shuffle of the 52 cards, 13 a seat.
    explicit CServerHand(uint32_t seed) {
        std::vector<card> deck;
        for (int colour = 0; colour < 4; ++colour)
            for (int value = 2; value <= 14; ++value) deck.push_back(card{colour, value});
        for (size_t i = deck.size() - 1; i > 0; --i) {
            seed = seed * 1103515245u + 12345u;
            std::swap(deck[i], deck[(seed >> 8) % (i + 1)]);
        }
        for (int seat = 0; seat < kSeats; ++seat)
            m_hands[seat].assign(deck.begin() + 13 * seat, deck.begin() + 13 * (seat + 1));
    }

    const std::vector<card>& Hand(short seat) const { return m_hands[seat]; }
    short HolderOf(const card& c) const {
        for (short seat = 0; seat < kSeats; ++seat)
            if (Holds(m_hands[seat], c)) return seat;
        return -1;
    }
    void StartTrick(short leader) {
        m_leader = leader;
        m_trick.clear();
    }
    // Seats go upwards from the leader; -1 once four cards are down.
    short NextSeat() const {
        return m_trick.size() == kSeats ? -1 : static_cast<short>((m_leader + m_trick.size()) % 4);
    }
    // The seat holding the trick: the highest card of the led colour.
    short MaxSeat() const {
        short best = -1;
        for (size_t i = 0; i < m_trick.size(); ++i) {
            const card& c = m_trick[i];
            if (c.m_nColor != m_trick[0].m_nColor) continue;
            if (best < 0 || c.m_nValue > m_trick[(best - m_leader + 4) % 4].m_nValue)
                best = static_cast<short>((m_leader + i) % 4);
        }
        return best;
    }
    // A practice player's card: the lowest of the led colour, else its highest card (the
    // lowest when leading).
    card Choose(short seat) const {
        std::vector<card> hand = m_hands[seat];
        std::sort(hand.begin(), hand.end(),
                  [](const card& a, const card& b) { return a.m_nValue < b.m_nValue; });
        if (m_trick.empty()) return hand.front();
        for (const card& c : hand)
            if (c.m_nColor == m_trick[0].m_nColor) return c;
        return hand.back();
    }
    // The play applied; its 622 body as the server sends it.
    Bytes Play(short seat, const card& c) {
        CPlayCardsMessage play;
        play.m_nSeat = seat;
        play.m_nCount = 1;
        play.m_codes[0] = Code(c.m_nColor, c.m_nValue);
        play.m_nLeft = static_cast<int16_t>(m_hands[seat].size());
        m_trick.push_back(c);
        std::vector<card>& hand = m_hands[seat];
        hand.erase(Find(hand, c));
        play.m_nMaxSeat = MaxSeat();
        play.m_nNextSeat = NextSeat();
        return BodyOf(play);
    }
    const std::vector<card>& Trick() const { return m_trick; }

private:
    std::array<std::vector<card>, kSeats> m_hands;
    std::vector<card> m_trick;
    short m_leader = -1;
};

// Me, a counted player at seat 2, on the real rules engine; the table control's hand count
// follows my plays as the real one drops the card a click sends.
class PigWholeHand : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProtocolState();
        InstallIntegrityKeys(SessionTestKeys());
        m_host.m_pMe = m_host.m_app.Add(1000, "me", "Me", 4, kMySeat);
        m_host.m_app.Add(1001, "east", "East", 4, 3);
        m_host.m_app.Add(1002, "north", "North", 4, 0);
        m_host.m_app.Add(1003, "west", "West", 4, 1);
        m_host.m_makeRules = [this] {
            auto rules = std::make_unique<CEngineRulesControl>();
            m_engine = rules.get();
            rules->m_onStartNewHand = [this](short loc) { m_table.StartOneTrick(loc); };
            return rules;
        };
        CPlayTableSetup setup;
        setup.m_bPlayer = true;
        m_table.SetSetup(setup);
        ASSERT_EQ(m_table.Create(), 1);
        ASSERT_NE(m_engine, nullptr);
        m_host.m_log.clear();
    }

    void Receive(uint16_t id, const Bytes& body) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ExecutePigMessage(m_flow, id, body.data(), body.size()),
                  EPigMessageOutcome::kHandled);
    }
    // The frames I sent since the last call, each checked for its id and size.
    std::vector<Bytes> TakeSent(uint16_t id, size_t frameSize) {
        std::vector<Bytes> bodies;
        for (const Bytes& frame : m_host.m_socket.m_sent) {
            EXPECT_EQ(LoadBE16(frame.data()), id);
            EXPECT_EQ(frame.size(), frameSize);
            if (frame.size() < kMessageHeaderSize + kTrailerSize) continue;
            bodies.emplace_back(frame.begin() + kMessageHeaderSize, frame.end() - kTrailerSize);
        }
        m_host.m_socket.m_sent.clear();
        return bodies;
    }
    // My turn as the table control reports a person's clicks: the first card the rules let me
    // play is selected (RequestSend, the table asks whether 出牌 may light) and sent (SendCard).
    card PlayMyTurn(std::vector<card>& hand) {
        const auto legal = std::find_if(hand.begin(), hand.end(), [&](const card& c) {
            return m_engine->IsChuPai(1, &c) != 0;
        });
        EXPECT_NE(legal, hand.end()) << "the rules let me play none of my cards";
        if (legal == hand.end()) return card{-1, -1};
        const card chosen = *legal;
        m_host.m_log.clear();
        m_flow.OnPlayRequest(1, &chosen);
        EXPECT_EQ(m_host.m_log.back(), "table.EnableSend(1)");
        m_flow.OnSendCard(1, &chosen);
        hand.erase(legal);
        m_host.m_pTable->m_nHandNum = static_cast<short>(hand.size());
        return chosen;
    }

    CFakePlayTableHost m_host;
    CPlayTable m_table{m_host};
    CallLog m_pigLog;
    class CPigHost : public IPigHandHost {
    public:
        explicit CPigHost(CallLog& log) : m_log(log) {}
        void Reconnect() override { m_log.push_back("Reconnect"); }
        void SetLeaving() override { m_log.push_back("SetLeaving"); }
        void CloseAfterFailedStart() override { m_log.push_back("CloseAfterFailedStart"); }
        void EndRecovery() override {}
        void OnHandStarted() override {}
        short GetJointSeatNo(short desk, short seat) override { return desk * 4 + seat; }
        void PlayOwnWave(unsigned id) override { m_log.push_back("Wave" + std::to_string(id)); }
        void ShowHandNo(short) override {}
        void ShowHandTrickNo(short, short) override {}
        void ClearScoreLines() override {}
        void ShowScoreLine(const char*, short, short, const card*) override {}
        void RefreshPersonList() override {}
        void EndForVersionAlarm(const char*) override { m_log.push_back("EndForVersionAlarm"); }
        bool IsReviewMode() override { return false; }
        bool AppendToFile(const std::string&, const std::string&) override { return true; }

    private:
        CallLog& m_log;
    } m_pig{m_pigLog};
    CPigHandFlow m_flow{m_table, m_host, m_pig, "x"};
    CEngineRulesControl* m_engine = nullptr;
};

// Dealt, exposed and played through all 13 tricks: 602, 611 and thirteen 622 go out, each
// play with the trick's max and next seats as the server works them out (-1 on a fourth play)
// and the cards I held; after the last trick's 623 and the 637 both hands are empty, nothing
// was played for me and nothing reconnected.
TEST_F(PigWholeHand, DealtExposedAndPlayedThroughThirteenTricks) {
    CServerHand server(20261219);
    std::vector<card> mine = server.Hand(kMySeat);
    // The deal gives me the A♥ to expose: my first hearts trick then bars it.
    ASSERT_TRUE(Holds(mine, card{2, 14}));

    Receive(601, HandStartBody(1));
    EXPECT_TRUE(Has(m_host.m_log, "table.StartDeal()")) << "开始 shows";
    m_flow.OnRequestDeal();  // 开始 clicked
    const std::vector<Bytes> ready = TakeSent(602, 53);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0], SeatCommandBody(7 * 4 + kMySeat)) << "my joint seat: desk 7";
    for (short seat = 0; seat < kSeats; ++seat) Receive(602, SeatCommandBody(seat));

    m_host.m_log.clear();
    Receive(606, DealBody(mine));
    m_host.m_pTable->m_nHandNum = 13;
    EXPECT_EQ(m_engine->GetLeftNum(), 13);
    EXPECT_TRUE(Has(m_host.m_log, "table.StartExpose(0)")) << "I hold cards to expose";
    EXPECT_TRUE(m_table.IsInHand());

    // 提示 and 亮牌: every exposable card I hold.
    std::vector<exposeinfo> exposed;
    CExposeMessage myExpose;
    myExpose.m_nSeat = kMySeat;
    for (int16_t colour = 0; colour < 4; ++colour) {
        if (!Holds(mine, kExposable[colour])) continue;
        exposed.push_back(exposeinfo{colour, 1});
        myExpose.m_nExpose[colour] = 1;
    }
    m_flow.SendExpose(static_cast<short>(exposed.size()), exposed.data());
    const std::vector<Bytes> expose = TakeSent(611, 59);
    ASSERT_EQ(expose.size(), 1u);
    EXPECT_EQ(expose[0], BodyOf(myExpose));
    for (short seat = 0; seat < kSeats; ++seat) {
        CExposeMessage record;
        record.m_nSeat = seat;
        if (seat == kMySeat) record = myExpose;
        Receive(611, BodyOf(record));
    }

    short leader = server.HolderOf(card{1, 2});  // ♣2 leads the first hand
    Receive(621, StartPlayBody(leader));
    int myLeads = 0, myFourthPlays = 0;
    for (int trick = 1; trick <= 13; ++trick) {
        SCOPED_TRACE("trick " + std::to_string(trick));
        server.StartTrick(leader);
        for (int n = 0; n < kSeats; ++n) {
            const short seat = server.NextSeat();
            if (seat != kMySeat) {
                m_host.m_log.clear();
                Receive(622, server.Play(seat, server.Choose(seat)));
                if (server.NextSeat() == kMySeat) {
                    EXPECT_TRUE(Has(m_host.m_log, "table.StartChoice(0)")) << "my turn's clock";
                }
                continue;
            }
            const short held = static_cast<short>(mine.size());
            const card played = PlayMyTurn(mine);
            const Bytes echo = server.Play(kMySeat, played);
            const std::vector<Bytes> sent = TakeSent(622, 63);
            ASSERT_EQ(sent.size(), 1u);
            CPlayCardsMessage mySend;
            ASSERT_TRUE(mySend.NetToHost(sent[0].data(), sent[0].size()));
            EXPECT_EQ(mySend.m_nSeat, kMySeat);
            EXPECT_EQ(mySend.m_nCount, 1);
            EXPECT_EQ(mySend.m_codes[0], Code(played.m_nColor, played.m_nValue));
            EXPECT_EQ(mySend.m_codes[1], 0);
            EXPECT_EQ(mySend.m_nMaxSeat, server.MaxSeat());
            EXPECT_EQ(mySend.m_nNextSeat, server.NextSeat());
            EXPECT_EQ(mySend.m_nLeft, held) << "the played card counted";
            EXPECT_EQ(sent[0], echo) << "the server's own record of my play";
            myLeads += n == 0;
            myFourthPlays += n == 3;
            Receive(622, echo);
        }
        const short winner = server.MaxSeat();
        std::vector<card> scoring;
        for (const card& c : server.Trick())
            if (Scores(c)) scoring.push_back(c);
        m_host.m_log.clear();
        Receive(623, ScoreCardsBody(winner, scoring));
        const short winnerLoc = static_cast<short>((winner - kMySeat + 4) % 4);
        EXPECT_TRUE(Has(m_host.m_log, "table.StartOneTrick(" + std::to_string(winnerLoc) + ")"));
        leader = winner;
    }
    EXPECT_GT(myLeads, 0);
    EXPECT_GT(myFourthPlays, 0);
    EXPECT_EQ(m_engine->GetLeftNum(), 0);
    EXPECT_EQ(m_host.m_pTable->m_nHandNum, 0);
    EXPECT_EQ(m_table.GetPlayRecords().size(), 52u);

    Bytes scores(CHandScoreMessage::kSize, 0);
    const int32_t totals[kSeats] = {-40, 100, 250, -310};
    for (int seat = 0; seat < kSeats; ++seat) {
        Put32(scores, 16 * CHandScoreMessage::kRowHand + 4 * seat,
              static_cast<uint32_t>(totals[seat]));
        Put32(scores, 16 * CHandScoreMessage::kRowTotal + 4 * seat,
              static_cast<uint32_t>(totals[seat]));
    }
    m_host.m_log.clear();
    Receive(637, scores);
    EXPECT_EQ(Only(m_host.m_log, "table.SetScoreInfo").size(), 4u);
    EXPECT_EQ(m_host.m_pMe->gamescore, 250);
    EXPECT_FALSE(m_table.IsInHand());

    EXPECT_EQ(m_table.GetAutoPlayCount(), 0);
    EXPECT_TRUE(m_host.m_socket.m_sent.empty());
    EXPECT_EQ(std::count(m_pigLog.begin(), m_pigLog.end(), "Reconnect"), 0);
    EXPECT_TRUE(m_host.m_notices.empty());
}

}  // namespace
