// Reading the pig game's recovery messages 641, 643 and 647.
#include "PigRecoverMessages.h"

#include <cstring>

#include "ByteOrder.h"

namespace {

int16_t I16(const uint8_t* p) { return static_cast<int16_t>(LoadBE16(p)); }

}  // namespace

// The hand has no count on the wire: the codes run up to the first zero byte, or fill all kWidth
// bytes when there is none. Bytes 5, 9, 0, 7 give a count of 2, and the 7 is ignored.
void CHandString::Read(const uint8_t* field) {
    const void* end = std::memchr(field, 0, kWidth);
    m_nCount = static_cast<int16_t>(end ? static_cast<const uint8_t*>(end) - field : kWidth);
    // Cleared first, so that reading a shorter hand into a used record leaves no old codes behind
    // the new ones.
    std::memset(m_codes, 0, sizeof m_codes);
    std::memcpy(m_codes, field, static_cast<size_t>(m_nCount));
}

bool CRecoverTableMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nHandNo = I16(body);
    for (int seat = 0; seat < kSeats; ++seat) m_nStartMarks[seat] = I16(body + 2 + 2 * seat);
    // Copied as raw bytes without byte order conversion, unlike the fields around it.
    std::memcpy(m_unread, body + 10, sizeof m_unread);
    for (int row = 0; row < kSeats; ++row)
        for (int seat = 0; seat < kSeats; ++seat)
            m_nRows[row][seat] = static_cast<int32_t>(LoadBE32(body + 12 + 16 * row + 4 * seat));
    return true;
}

bool CRecoverHandMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nHandNo = I16(body);
    m_hand.Read(body + 2);
    for (int i = 0; i < kSeats; ++i) m_expose[i].Read(body + 56 + CExposeMessage::kSize * i);
    return true;
}

bool CRecoverPlayMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nHandNo = I16(body);
    m_nTrickNo = I16(body + 2);
    // The records lie back to back from offset 4, ten bytes each, so four of them end at 44, where
    // m_nLeader starts. A change to CExposeMessage::kSize would break every offset after them.
    for (int i = 0; i < kSeats; ++i) m_expose[i].Read(body + 4 + CExposeMessage::kSize * i);
    m_nLeader = I16(body + 44);
    m_nHighest = I16(body + 46);
    m_nTurn = I16(body + 48);
    m_nLedColour = I16(body + 50);
    m_dealt.Read(body + 52);
    m_played.Read(body + 106);
    for (int colour = 0; colour < kSeats; ++colour)
        m_nColourDone[colour] = I16(body + 160 + 2 * colour);
    // Each Read bounds its own card count. Play slots start at 168, 182, 196 and 210, and the last
    // ends at 224, where the score records begin.
    for (int i = 0; i < kSeats; ++i) m_plays[i].Read(body + 168 + CPlayCardsMessage::kSize * i);
    for (int i = 0; i < kSeats; ++i) m_scores[i].Read(body + 224 + CScoreCardsMessage::kSize * i);
    return true;
}

// m_nHighest is stored as received, so this is the range check to use before indexing: a value of
// kSeats or more, or any negative one, comes back as -1.
int CRecoverPlayMessage::GetHighestPlay() const {
    return m_nHighest >= 0 && m_nHighest < kSeats ? m_nHighest : -1;
}
