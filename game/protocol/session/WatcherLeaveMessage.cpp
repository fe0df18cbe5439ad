// CWatcherLeaveMessage: wire form and a watcher's leaving.
#include "WatcherLeaveMessage.h"

#include "ByteOrder.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "OrvSessionDriver.h"
#include "PersonLeave.h"
#include "PersonRecord.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "SessionWire.h"
#include "WireReader.h"

// Converts a watcher's leaving between its 12-byte body and the members, and handles a received
// one by giving OnPersonLeaving a callback that supplies the colour and text of the chat line.
bool CWatcherLeaveMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nPersonId = in.U32(0);
    m_nSeat = in.I16(4);
    m_nWatchNo = in.I16(6);
    m_nValue = in.I16(8);
    return true;
}

void CWatcherLeaveMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    // Zeroed first, so the pad bytes 10 and 11 go out as 0.
    uint8_t body[kSize] = {};
    StoreBE32(body, m_nPersonId);
    StoreBE16(body + 4, static_cast<uint16_t>(m_nSeat));
    StoreBE16(body + 6, static_cast<uint16_t>(m_nWatchNo));
    StoreBE16(body + 8, static_cast<uint16_t>(m_nValue));
    // Must precede BuildMessagePacket, which picks the digest kind from this id.
    header.m_nMsgId = kMsgWatcherLeave;
    BuildMessagePacket(packet, header, body, kSize);
}

void CWatcherLeaveMessage::OnWatcherLeave(COrvSessionDriver& session) const {
    // The line is built inside the callback because it needs the watcher's record, which
    // OnPersonLeaving supplies.
    OnPersonLeaving(session, m_nPersonId, [&session](const CPersonRecord& watcher) {
        // The watched seat's player: status 4 at the watcher's desk and seat.
        const CPersonRecord* player =
            session.GetPeers().m_pApp->FindPerson(watcher.deskno, watcher.seatno, kStatusPlaying);
        // With nobody playing at that seat, the shorter format leaves out the watched player's
        // name.
        std::string text =
            player != nullptr
                ? FormatLine(512, kFormatWatcherLeftAt, watcher.nickname, watcher.username,
                             player->nickname)
                : FormatLine(512, kFormatWatcherLeft, watcher.nickname, watcher.username);
        return std::make_pair(kChatColourWatcherLeft, text);
    });
}
