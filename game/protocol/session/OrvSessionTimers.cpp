// COrvSessionDriver: timer routing, keep-alive, watchdogs and reconnection attempts.
#include "MessageDigest.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "OrvSessionDriver.h"
#include "SessionIds.h"
#include "SessionTexts.h"

// Routes each timer expiry through a fixed series of filters before serving it. The close timer
// comes first, so it still works once the table is leaving; in review mode or while leaving, other
// timers are killed, except that the review step runs until OnReviewStep returns false. Connection
// timers are ignored during a connection notice, and the rest reach OnTimer. Its watchdogs end in
// ReconnectAttempt, which shares the attempt count and the leaving flag with the receive side.
bool COrvSessionDriver::OnTableTimer(unsigned id) {
    if (id == TIMER_CLOSE) {
        KillTimer(TIMER_CLOSE);
        m_peers.m_pDriver->CloseGame();
        return true;
    }
    if (m_settings.m_bReviewMode || m_bLeaving) {
        if (id == TIMER_REVIEWSTEP) {
            if (!m_peers.m_pDriver->OnReviewStep()) KillTimer(TIMER_REVIEWSTEP);
        } else {
            KillTimer(id);
        }
        return true;
    }
    // A connection notice is on screen: its nested loop must not connect under it.
    if (m_nConnectionNotices > 0 && IsConnectionTimer(id)) return true;
    return OnTimer(id);
}

bool COrvSessionDriver::IsConnectionTimer(unsigned id) {
    return id == TIMER_KEEPALIVE || id == TIMER_STARTWAIT || id == TIMER_LOGIN ||
           id == TIMER_RECEIVE;
}

bool COrvSessionDriver::OnTimer(unsigned id) {
    switch (id) {
        case TIMER_KEEPALIVE:
            SendKeepAlive();
            RestartKeepAlive();
            return true;
        case TIMER_STARTWAIT:
        case TIMER_LOGIN:
        case TIMER_RECEIVE:
            ReconnectAttempt(id);
            return true;
        case TIMER_EXITREQUEST:
            KillTimer(TIMER_EXITREQUEST);
            m_bExitRequestAllowed = 1;
            return true;
        default:
            return false;
    }
}

void COrvSessionDriver::RestartKeepAlive() {
    KillTimer(TIMER_KEEPALIVE);
    SetTimer(TIMER_KEEPALIVE, kKeepAlivePeriod);
}

void COrvSessionDriver::SendKeepAlive() {
    CMessageHeader header;
    header.m_nMsgId = kMsgKeepAlive;
    // The length field counts the trailer even when there is no body, so an empty message carries
    // kTrailerSize and not 0.
    header.m_nLength = static_cast<uint32_t>(kTrailerSize);
    CNetPacket packet;
    header.BuildEmptyPacket(packet);
    Send(packet);
}

void COrvSessionDriver::ReconnectAttempt(unsigned timerId) {
    if (timerId == TIMER_RECEIVE) KillTimer(TIMER_KEEPALIVE);
    ++m_nReconnectCount;
    m_bReconnecting = 1;
    if (m_nReconnectCount <= kMaxReconnectAttempts) {
        ConnectServer();
        // Only the timer that fired is armed again here; the receive watchdog needs no branch
        // because ConnectGameServer arms it for every connection.
        if (timerId == TIMER_STARTWAIT)
            SetTimer(TIMER_STARTWAIT, kStartWaitPeriod);
        else if (timerId == TIMER_LOGIN)
            SetTimer(TIMER_LOGIN, kLoginPeriod);
        return;
    }
    m_nReconnectCount = 0;
    // From here on OnTableTimer kills the remaining timers as they expire, so no watchdog starts
    // another connection.
    m_bLeaving = 1;
    KillTimer(timerId);
    // The last attempt has failed: nothing more may arrive on this connection.
    ++m_nConnection;
    m_peers.m_pSocket->Close();
    m_peers.m_pNotices->ShowTableMessage(kTextCannotConnect);
}

// Leaving does not block the close timer, which OnTableTimer tests before the flag.
void COrvSessionDriver::CloseAfterFailedStart() {
    m_bLeaving = 1;
    SetTimer(TIMER_CLOSE, kClosePeriod);
}

void COrvSessionDriver::ArmExitRequestTimer() {
    m_bExitRequestAllowed = 0;
    SetTimer(TIMER_EXITREQUEST, kExitRequestPeriod);
}
