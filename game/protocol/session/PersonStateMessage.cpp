// CPersonStateMessage: wire form, and the handlers of a person's state (3002) and a leaving
// referee.
#include "PersonStateMessage.h"

#include "ByteOrder.h"
#include "ChatMessageHeader.h"
#include "MessageHeader.h"
#include "OrvSessionDriver.h"
#include "PersonLeave.h"
#include "PersonRecord.h"
#include "SessionIds.h"
#include "SessionTexts.h"
#include "SessionWire.h"
#include "WireReader.h"

// Converts a person's state message to and from its wire form and applies it to the table. A
// received body is decoded into the fields first, and the handlers then work from those fields and
// the session. OnPersonEnter lets a failure flag end everything early; otherwise one state may
// pass several of its independent tests in turn. A leaving referee uses only the person id and
// goes through OnPersonLeaving.
bool CPersonStateMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nPersonId = in.U32(0);
    m_nSeat = in.I16(4);
    m_nState = in.I16(6);
    return true;
}

void CPersonStateMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    uint8_t body[kSize] = {};
    StoreBE32(body, m_nPersonId);
    // Fields are stored high byte first: id 7 with seat 1 begins 00 00 00 07 00 01, and the state
    // follows at offset 6.
    StoreBE16(body + 4, static_cast<uint16_t>(m_nSeat));
    StoreBE16(body + 6, static_cast<uint16_t>(m_nState));
    BuildMessagePacket(packet, header, body, kSize);
}

void CPersonStateMessage::OnPersonEnter(COrvSessionDriver& session) const {
    const CSessionPeers& peers = session.GetPeers();
    const bool mine = session.IsMe(m_nPersonId);
    const int16_t state = m_nState;

    // A failure flag ends the game whatever the state. The game-ending path sets leaving so
    // that the watchdogs stop reconnecting behind the message.
    if (m_nSeat == 1 || m_nSeat == 2) {
        session.SetLeaving();
        peers.m_pDriver->OnStartResult(0);
        return;
    }
    if (state >= kPersonStateWatcher && state <= kPersonStateWaitStart2)
        peers.m_pNotices->ClosePendingNotice();
    // One of these states answers the login, so the login watchdog must stop or it would reconnect
    // a working session.
    if (state == kPersonStatePlayer || state == kPersonStateWatcher || state == kPersonStateReferee)
        session.KillTimer(TIMER_LOGIN);
    if (state == kPersonStateBack) {
        if (mine) {
            peers.m_pDriver->OnStartResult(2);
            session.ClearReconnecting();
        } else {
            peers.m_pDriver->PlaySkinSound(kSoundOnline);
            peers.m_pNotices->ClosePendingNotice();
        }
    }
    // Watchers and referees are left out because OnWatcherEnter and OnRefereeEnter write their
    // chat lines. For other states a person not held gets no line.
    if (state != kPersonStateWatcher && state != kPersonStateReferee) {
        if (const CPersonRecord* person = session.FindPersonById(m_nPersonId)) {
            session.AddChatLine(
                kChatColourDefault,
                FormatLine(512, kFormatEntered, person->nickname, person->username).c_str());
        }
    }
    // Any other state of my own clears the mark, so it follows the latest message.
    if (mine)
        peers.m_pDriver->SetCountedPlayer(state == kPersonStatePlayer || state == kPersonStateBack);
}

// The text is fixed, so the callback ignores the record. If the id is my own, OnPersonLeaving
// closes the game and never calls it.
void CPersonStateMessage::OnRefereeLeave(COrvSessionDriver& session) const {
    OnPersonLeaving(session, m_nPersonId, [](const CPersonRecord&) {
        return std::make_pair(kChatColourReferee, std::string(kTextRefereeLeft));
    });
}
