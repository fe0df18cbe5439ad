// Shorthands the rules tests share: cards written as text, an event recorder, a state snapshot.
#pragma once

#include "Pig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

inline bool operator==(const card& a, const card& b) {
    return a.m_nColor == b.m_nColor && a.m_nValue == b.m_nValue;
}
inline bool operator==(const cardgroup& a, const cardgroup& b) {
    return a.m_nColor == b.m_nColor && a.m_nValue == b.m_nValue && a.m_nCount == b.m_nCount;
}
inline bool operator==(const exposeinfo& a, const exposeinfo& b) {
    return a.m_nColor == b.m_nColor && a.m_nExpose == b.m_nExpose;
}

std::string CardText(const card& c);
std::string CardsText(const std::vector<card>& cards);
std::string GroupsText(const std::vector<cardgroup>& groups);  // e.g. "5C*2 3D"

inline void PrintTo(const card& c, std::ostream* os) { *os << CardText(c); }
inline void PrintTo(const cardgroup& g, std::ostream* os) {
    *os << CardText(card{g.m_nColor, g.m_nValue}) << '*' << g.m_nCount;
}

// "10S QH 2D AC": value 2-10, J, Q, K, A, then the colour D, C, H or S. Unknown words fail the
// test.
std::vector<card> Cards(const std::string& text);

// Exposures as text: "S" exposes the spades queen (count 1), "H0" is a hearts entry of count 0.
std::vector<exposeinfo> Exposures(const std::string& text);

// Records the engine's notifications as text: "hand(2)", "trick(1)", "recv(3,-1)".
class CEventRecorder : public IRulesEvents {
public:
    void StartNewHand(int16_t firstloc) override {
        m_events.push_back("hand(" + std::to_string(firstloc) + ")");
    }
    void StartNewTrick(int16_t loc) override {
        m_events.push_back("trick(" + std::to_string(loc) + ")");
    }
    void OnReceiveCards(int16_t maxloc, int16_t nextloc) override {
        m_events.push_back("recv(" + std::to_string(maxloc) + "," + std::to_string(nextloc) + ")");
    }
    std::vector<std::string> m_events;
};

// Everything the engine holds, for "this call changed nothing" checks.
struct RulesSnapshot {
    std::vector<int>
        scalars;  // first, recv num, last, max, trick, hand, subtype, first send, 4 flags
    std::vector<card> myCards;
    std::vector<cardgroup> myGroups;
    std::vector<std::vector<card>> recvCards;
    std::vector<std::vector<cardgroup>> recvGroups;
    std::vector<exposeinfo> expose;

    bool operator==(const RulesSnapshot& o) const {
        return std::tie(scalars, myCards, myGroups, recvCards, recvGroups, expose) ==
               std::tie(o.scalars, o.myCards, o.myGroups, o.recvCards, o.recvGroups, o.expose);
    }
};
RulesSnapshot TakeSnapshot(const CPokeArithmetic& rules);
std::ostream& operator<<(std::ostream& os, const RulesSnapshot& s);

// Builds a position through the host's own calls: the hand, the exposures, the colours whose
// first trick is already complete, and the plays of the current trick so far.
struct Position {
    std::string hand;
    std::string exposed;    // as Exposures()
    std::string ledBefore;  // colours with a completed trick, e.g. "SH"
    int leader = 0;
    std::string trick;  // plays in order, "1:9C 2:10C 3:2C", a pair "1:9C+9C"; the winner is the
                        // highest of the led colour
};
void SetUpPosition(CPig& rules, const Position& position);

// Calls the play-recording operations with a vector.
inline void Record(CPokeArithmetic& rules, int loc, int maxloc, int nextloc,
                   const std::vector<card>& cards) {
    rules.SetRecvCards(static_cast<int16_t>(loc), static_cast<int16_t>(maxloc),
                       static_cast<int16_t>(nextloc), static_cast<int16_t>(cards.size()),
                       cards.data());
}
inline int16_t IsLegal(CPokeArithmetic& rules, const std::vector<card>& cards) {
    return rules.IsChuPai(static_cast<int16_t>(cards.size()), cards.data());
}
