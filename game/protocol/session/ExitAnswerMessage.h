// CExitAnswerMessage: the answer 3032 to another player's exit request.
#pragma once

#include <cstddef>
#include <cstdint>

class CNetPacket;
struct CMessageHeader;

// Wire layout (16 bytes): 0 answering person's id, 4 his seat, 6 pad, 8 requesting person's id,
// 12 his seat, 14 refuse flag (1 refuse, 0 agree). Received: no effect.
struct CExitAnswerMessage {
    static constexpr size_t kSize = 16;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // Session-signed; header.m_nMsgId is set to 3032 here.
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;

    uint32_t m_nAnswerId = 0;
    int16_t m_nAnswerSeat = 0;
    uint32_t m_nRequestId = 0;
    int16_t m_nRequestSeat = 0;
    int16_t m_nRefuse = 0;
};
