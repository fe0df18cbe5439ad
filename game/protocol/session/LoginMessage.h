// CLoginMessage: the login 3001, the first message after every connect.
#pragma once

#include <cstddef>
#include <cstdint>

class CNetPacket;
struct CMessageHeader;

// Wire layout (16 bytes): 0 my person id, 4 server desk number, 6 seat on the joined table,
// 8 my watch number, 10 service type, 12 game type, 14 sub type.
struct CLoginMessage {
    static constexpr size_t kSize = 16;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // Fixed-signed; header.m_nMsgId is set to 3001 here.
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;

    uint32_t m_nPersonId = 0;
    int16_t m_nDeskNo = -1;
    int16_t m_nSeatNo = -1;
    int16_t m_nWatchNo = -1;
    int16_t m_nServiceType = 0;
    int16_t m_nGameType = 0;
    int16_t m_nSubType = 0;
};
