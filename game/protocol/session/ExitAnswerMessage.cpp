// CExitAnswerMessage: the wire form of an exit answer.
#include "ExitAnswerMessage.h"

#include "ByteOrder.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "SessionWire.h"
#include "WireReader.h"

// Converts an exit answer between host-order fields and its 16-byte big-endian body. Reading
// checks the size before it touches a field, so a false return leaves the object unchanged.
// Writing starts from a zeroed body, which keeps the pad at 6 zero, and puts the message id into
// the caller's header before the packet is built from both.
bool CExitAnswerMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nAnswerId = in.U32(0);
    m_nAnswerSeat = in.I16(4);
    m_nRequestId = in.U32(8);
    m_nRequestSeat = in.I16(12);
    m_nRefuse = in.I16(14);
    return true;
}

void CExitAnswerMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    uint8_t body[kSize] = {};
    StoreBE32(body, m_nAnswerId);
    StoreBE16(body + 4, static_cast<uint16_t>(m_nAnswerSeat));
    StoreBE32(body + 8, m_nRequestId);
    StoreBE16(body + 12, static_cast<uint16_t>(m_nRequestSeat));
    StoreBE16(body + 14, static_cast<uint16_t>(m_nRefuse));
    header.m_nMsgId = kMsgExitAnswer;
    BuildMessagePacket(packet, header, body, kSize);
}
