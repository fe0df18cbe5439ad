// Fuzz target: the pig game's received records read from arbitrary bodies. The first byte picks
// the record; the rest is its body. Every count a record gives must lie within its code field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "PigHandMessages.h"
#include "PigRecoverMessages.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

void CheckPlay(const CPlayCardsMessage& play) {
    Expect(play.m_nCount >= 0 && play.m_nCount <= CPlayCardsMessage::kMaxCards);
}

void CheckScore(const CScoreCardsMessage& score) {
    Expect(score.m_nCount >= 0 && score.m_nCount <= CScoreCardsMessage::kMaxCards);
}

void CheckHandString(const CHandString& hand) {
    Expect(hand.m_nCount >= 0 && hand.m_nCount <= static_cast<int16_t>(CHandString::kWidth));
    for (int i = 0; i < hand.m_nCount; ++i) Expect(hand.m_codes[i] != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 11) {
        case 0: {
            CHandStartMessage m;
            m.NetToHost(body, length);
            break;
        }
        case 1: {
            CSeatCommandMessage m;
            m.NetToHost(body, length);
            break;
        }
        case 2: {
            CDealMessage m;
            if (m.NetToHost(body, length))
                Expect(m.m_nCount >= 0 && m.m_nCount <= CDealMessage::kMaxCards);
            break;
        }
        case 3: {
            CExposeMessage m;
            m.NetToHost(body, length);
            break;
        }
        case 4: {
            CStartPlayMessage m;
            m.NetToHost(body, length);
            break;
        }
        case 5: {
            CPlayCardsMessage m;
            if (m.NetToHost(body, length)) CheckPlay(m);
            break;
        }
        case 6: {
            CScoreCardsMessage m;
            if (m.NetToHost(body, length)) CheckScore(m);
            break;
        }
        case 7: {
            CHandScoreMessage m;
            m.NetToHost(body, length);
            break;
        }
        case 8: {
            CRecoverTableMessage m;
            m.NetToHost(body, length);
            break;
        }
        case 9: {
            CRecoverHandMessage m;
            if (m.NetToHost(body, length)) CheckHandString(m.m_hand);
            break;
        }
        default: {
            CRecoverPlayMessage m;
            if (!m.NetToHost(body, length)) break;
            CheckHandString(m.m_dealt);
            CheckHandString(m.m_played);
            const int highest = m.GetHighestPlay();
            Expect(highest >= -1 && highest < CRecoverPlayMessage::kSeats);
            for (const CPlayCardsMessage& play : m.m_plays) CheckPlay(play);
            for (const CScoreCardsMessage& score : m.m_scores) CheckScore(score);
            break;
        }
    }
    return 0;
}
