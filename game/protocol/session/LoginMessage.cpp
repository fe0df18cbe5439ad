// CLoginMessage: the wire form of the login.
#include "LoginMessage.h"

#include "ByteOrder.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "SessionWire.h"
#include "WireReader.h"

// Converts the login between host-order fields and a 16-byte big-endian body: one 32-bit id and
// six 16-bit values, which fill it without padding. A short or null body is rejected before a
// field changes. In the other direction HostToNet sets the message id in the caller's header and
// builds the packet; a desk, seat or watch number left at -1 goes out as 0xFFFF.
bool CLoginMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nPersonId = in.U32(0);
    m_nDeskNo = in.I16(4);
    m_nSeatNo = in.I16(6);
    m_nWatchNo = in.I16(8);
    m_nServiceType = in.I16(10);
    m_nGameType = in.I16(12);
    m_nSubType = in.I16(14);
    return true;
}

void CLoginMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    uint8_t body[kSize] = {};
    StoreBE32(body, m_nPersonId);
    StoreBE16(body + 4, static_cast<uint16_t>(m_nDeskNo));
    StoreBE16(body + 6, static_cast<uint16_t>(m_nSeatNo));
    StoreBE16(body + 8, static_cast<uint16_t>(m_nWatchNo));
    StoreBE16(body + 10, static_cast<uint16_t>(m_nServiceType));
    StoreBE16(body + 12, static_cast<uint16_t>(m_nGameType));
    StoreBE16(body + 14, static_cast<uint16_t>(m_nSubType));
    header.m_nMsgId = kMsgLogin;
    BuildMessagePacket(packet, header, body, kSize);
}
