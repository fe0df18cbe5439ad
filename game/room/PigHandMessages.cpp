// Reading and building the pig game's hand messages 601 to 637.
#include "PigHandMessages.h"

#include <algorithm>
#include <cstring>

#include "ByteOrder.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "SessionWire.h"

namespace {

// The cast back to signed matters: bytes FF FF load as 65535 and become -1, the seat value that
// IsEmptyRecord tests for and that marks a completed trick in m_nNextSeat.
int16_t I16(const uint8_t* p) { return static_cast<int16_t>(LoadBE16(p)); }

// A count from the server, bounded by the code field it counts.
int16_t BoundedCount(int16_t count, int16_t fieldCapacity) {
    // Raising to zero and then capping keeps the result within 0 to fieldCapacity: with a capacity
    // of 4, a count of -3 gives 0 and 9 gives 4. An out-of-range count is therefore cut to fit,
    // and the message is still accepted.
    return std::min<int16_t>(std::max<int16_t>(count, 0), fieldCapacity);
}

void StoreI16(uint8_t* p, int16_t value) { StoreBE16(p, static_cast<uint16_t>(value)); }

}  // namespace

bool CHandStartMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nUnused = I16(body);
    m_nHandNo = I16(body + 2);
    m_nOk = I16(body + 4);
    return true;
}

bool CSeatCommandMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nSeat = I16(body);
    m_nCommand = I16(body + 2);
    return true;
}

// The caller's header is changed here: its message id is overwritten before BuildMessagePacket
// takes it together with the body, so the id need not be set beforehand.
void CSeatCommandMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    uint8_t body[kSize] = {};
    StoreI16(body, m_nSeat);
    StoreI16(body + 2, m_nCommand);
    header.m_nMsgId = kMsgSeatCommand;
    BuildMessagePacket(packet, header, body, kSize);
}

bool CDealMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nUnused = I16(body);
    m_nCount = BoundedCount(I16(body + 2), kMaxCards);
    // The whole code field is copied whatever the count, so entries from m_nCount on hold whatever
    // bytes arrived and must not be read as cards. The copy covers bytes 4 to 57 and ends exactly
    // at kSize.
    std::memcpy(m_codes, body + 4, sizeof m_codes);
    return true;
}

// Does no size check of its own, so the caller must guarantee kSize readable bytes. The colour
// counts follow the seat at two-byte steps: colour 3 is at offset 8, the last two bytes of the
// record.
void CExposeMessage::Read(const uint8_t* record) {
    m_nSeat = I16(record);
    for (int colour = 0; colour < kColours; ++colour)
        m_nExpose[colour] = I16(record + 2 + 2 * colour);
}

bool CExposeMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    Read(body);
    return true;
}

void CExposeMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    uint8_t body[kSize] = {};
    StoreI16(body, m_nSeat);
    for (int colour = 0; colour < kColours; ++colour)
        StoreI16(body + 2 + 2 * colour, m_nExpose[colour]);
    header.m_nMsgId = kMsgExpose;
    BuildMessagePacket(packet, header, body, kSize);
}

bool CStartPlayMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    m_nSeat = I16(body);
    return true;
}

void CPlayCardsMessage::Read(const uint8_t* record) {
    m_nSeat = I16(record);
    m_nCount = BoundedCount(I16(record + 2), kMaxCards);
    // Four codes fill bytes 4 to 7, which is why the next field starts at 8; a larger kMaxCards
    // would overrun the fields after it.
    std::memcpy(m_codes, record + 4, sizeof m_codes);
    m_nMaxSeat = I16(record + 8);
    m_nNextSeat = I16(record + 10);
    m_nLeft = I16(record + 12);
}

bool CPlayCardsMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    Read(body);
    return true;
}

void CPlayCardsMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    uint8_t body[kSize] = {};
    StoreI16(body, m_nSeat);
    StoreI16(body + 2, m_nCount);
    // The sender fills m_nCount directly, without BoundedCount, so it is clamped before it becomes
    // a memcpy length, where a negative value would turn into a huge size. At most bytes 4 to 6
    // are written, and byte 7 keeps the zero of the initialiser.
    const int codes = std::min<int>(std::max<int>(m_nCount, 0), kMaxSentCodes);
    std::memcpy(body + 4, m_codes, static_cast<size_t>(codes));
    StoreI16(body + 8, m_nMaxSeat);
    StoreI16(body + 10, m_nNextSeat);
    StoreI16(body + 12, m_nLeft);
    header.m_nMsgId = kMsgPlayCards;
    BuildMessagePacket(packet, header, body, kSize);
}

void CScoreCardsMessage::Read(const uint8_t* record) {
    m_nSeat = I16(record);
    m_nCount = BoundedCount(I16(record + 2), kMaxCards);
    std::memcpy(m_codes, record + 4, sizeof m_codes);
}

bool CScoreCardsMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    Read(body);
    return true;
}

bool CHandScoreMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    // The values are stored row by row, 16 bytes for four seats: row 2, seat 3 is read at 32 + 12
    // = 44, and the last value starts at 92 and ends at kSize.
    for (int row = 0; row < kRows; ++row)
        for (int seat = 0; seat < kSeats; ++seat)
            m_nValues[row][seat] = static_cast<int32_t>(LoadBE32(body + 16 * row + 4 * seat));
    return true;
}
