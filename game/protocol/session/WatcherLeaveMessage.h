// CWatcherLeaveMessage: a watcher leaves the table (3027), sent and received.
#pragma once

#include <cstddef>
#include <cstdint>

class COrvSessionDriver;
class CNetPacket;
struct CMessageHeader;

// Wire layout (12 bytes): 0 person id, 4 joint seat, 6 watch number, 8 i16 (sent as 0), 10 pad.
struct CWatcherLeaveMessage {
    static constexpr size_t kSize = 12;
    static size_t GetSize() { return kSize; }

    bool NetToHost(const uint8_t* body, size_t size);
    // Session-signed; header.m_nMsgId is set to 3027 here.
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;
    // Received: my own id closes the game; another watcher leaves the lists with a green line.
    void OnWatcherLeave(COrvSessionDriver& session) const;

    uint32_t m_nPersonId = 0;
    int16_t m_nSeat = 0;
    int16_t m_nWatchNo = 0;
    int16_t m_nValue = 0;
};
