// Header conversion and the header digest.
#include "MessageHeader.h"

#include <cstring>

#include "ByteOrder.h"
#include "IntegrityKeys.h"
#include "NetPacket.h"
#include "ProtocolState.h"

void CMessageHeader::HostToNet() {
    m_nMsgId = SwapHostNet16(m_nMsgId);
    m_nLength = SwapHostNet32(m_nLength);
    m_nSeq = SwapHostNet32(NextMessageSeq());

    // The digested block: id (2), length (4), sequence (4), all as sent, then the header tag (4).
    uint8_t block[14];
    std::memcpy(block, &m_nMsgId, 2);
    std::memcpy(block + 2, &m_nLength, 4);
    std::memcpy(block + 6, &m_nSeq, 4);
    std::memcpy(block + 10, GetIntegrityKeys().m_headerTag.data(), 4);
    CalcMD5(block, sizeof block, m_digest);
}

void CMessageHeader::NetToHost() {
    m_nMsgId = SwapNetHost16(m_nMsgId);
    m_nLength = SwapNetHost32(m_nLength);
    m_nSeq = SwapNetHost32(m_nSeq);
}

void CMessageHeader::BuildEmptyPacket(CNetPacket& packet) {
    HostToNet();
    packet.BuildEmpty(*this);
}

uint32_t CMessageHeader::GetNetSeq() const { return SwapNetHost32(m_nSeq); }
