// Fuzz target: the pig game's received records read from arbitrary bodies. The first byte picks
// the record; the rest is its body. Every count a record gives must lie within its code field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "PigHandMessages.h"
#include "PigRecoverMessages.h"

namespace {

// Aborts instead of using assert, so the checks also work in builds with NDEBUG, and the fuzzer
// records the input as a crash.
void Expect(bool condition) {
    if (!condition) std::abort();
}

// A full record is allowed: the count may equal kMaxCards. CheckRecoverPlay applies the same rule
// to the plays inside a recover record.
void CheckPlay(const CPlayCardsMessage& play) {
    Expect(play.m_nCount >= 0 && play.m_nCount <= CPlayCardsMessage::kMaxCards);
}

void CheckScore(const CScoreCardsMessage& score) {
    Expect(score.m_nCount >= 0 && score.m_nCount <= CScoreCardsMessage::kMaxCards);
}

// The counted codes must all be non-zero: with codes 5, 9, 0 a count of 2 passes and 3 aborts. The
// range is checked first because it keeps the loop inside the code field.
void CheckHandString(const CHandString& hand) {
    Expect(hand.m_nCount >= 0 && hand.m_nCount <= static_cast<int16_t>(CHandString::kWidth));
    for (int i = 0; i < hand.m_nCount; ++i) Expect(hand.m_codes[i] != 0);
}

// Reads body into a fresh record and, when it is taken, checks what it holds.
template <class Record, class Check>
void Read(const uint8_t* body, size_t size, Check check) {
    // A new record for each input, so nothing from an earlier run can influence the result. A
    // refused body is a normal outcome, not a failure.
    Record record;
    if (record.NetToHost(body, size)) check(record);
}

// For records with no count to check. NetToHost still runs on the body, so a read past its end
// shows up under a sanitizer.
template <class Record>
void Read(const uint8_t* body, size_t size) {
    Read<Record>(body, size, [](const Record&) {});
}

void CheckRecoverPlay(const CRecoverPlayMessage& m) {
    CheckHandString(m.m_dealt);
    CheckHandString(m.m_played);
    const int highest = m.GetHighestPlay();
    // The result may be -1 or a seat index below kSeats; kSeats itself is out of range.
    Expect(highest >= -1 && highest < CRecoverPlayMessage::kSeats);
    for (const CPlayCardsMessage& play : m.m_plays) CheckPlay(play);
    for (const CScoreCardsMessage& score : m.m_scores) CheckScore(score);
}

}  // namespace

// The remainder by 11 maps every first byte to a record: 23 gives 1, a CSeatCommandMessage. A new
// record needs both a new case and a larger divisor, which also changes what existing inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // With a one-byte input this points just past the data and length is 0, so each NetToHost must
    // check the size before reading.
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 11) {
        case 0:
            Read<CHandStartMessage>(body, length);
            break;
        case 1:
            Read<CSeatCommandMessage>(body, length);
            break;
        case 2:
            Read<CDealMessage>(body, length, [](const CDealMessage& m) {
                Expect(m.m_nCount >= 0 && m.m_nCount <= CDealMessage::kMaxCards);
            });
            break;
        case 3:
            Read<CExposeMessage>(body, length);
            break;
        case 4:
            Read<CStartPlayMessage>(body, length);
            break;
        case 5:
            Read<CPlayCardsMessage>(body, length, CheckPlay);
            break;
        case 6:
            Read<CScoreCardsMessage>(body, length, CheckScore);
            break;
        case 7:
            Read<CHandScoreMessage>(body, length);
            break;
        case 8:
            Read<CRecoverTableMessage>(body, length);
            break;
        case 9:
            Read<CRecoverHandMessage>(
                body, length, [](const CRecoverHandMessage& m) { CheckHandString(m.m_hand); });
            break;
        // Reached only by remainder 10.
        default:
            Read<CRecoverPlayMessage>(body, length, CheckRecoverPlay);
            break;
    }
    return 0;
}
