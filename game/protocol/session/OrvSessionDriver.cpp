// COrvSessionDriver: connecting, logging in and the two-step receive loop with its checks.
#include "OrvSessionDriver.h"

#include "ChatMessageHeader.h"
#include "FrameCheck.h"
#include "LoginMessage.h"
#include "MessageDigest.h"
#include "MessageHeader.h"
#include "NetPacket.h"
#include "PersonRecord.h"
#include "SessionIds.h"
#include "SessionTexts.h"

#include <string>

namespace {
// Counts a notice on screen for as long as its call runs.
class CNoticeScope {
public:
    // The count is held by reference and lowered in the destructor, so every way out of the notice
    // call restores it. A count, unlike a flag, stays right when notices nest: an inner one takes
    // it from 1 to 2 and back to 1, and the outer notice still counts.
    explicit CNoticeScope(int& depth) : m_depth(depth) { ++m_depth; }
    ~CNoticeScope() { --m_depth; }
    CNoticeScope(const CNoticeScope&) = delete;
    CNoticeScope& operator=(const CNoticeScope&) = delete;

private:
    int& m_depth;
};
}  // namespace

// Keeps copies of the three structs, but the peers inside are plain pointers, so the components
// must outlive this object. No connection is made here; that takes a call to ConnectServer.
COrvSessionDriver::COrvSessionDriver(const CSessionPeers& peers, const CSessionSettings& settings,
                                     const CServerAddress& address)
    : m_peers(peers), m_settings(settings), m_address(address) {
    // One table per process: a new table starts the protocol from scratch.
    ResetProtocolState();
}

// The result of the connect call is dropped on purpose of the design: success or failure arrives
// later in OnSockConnect, and the receive watchdog covers the case where neither comes.
void COrvSessionDriver::ConnectServer() {
    if (!m_settings.m_bReviewMode) ConnectGameServer(m_address);
}

bool COrvSessionDriver::ConnectGameServer(const CServerAddress& address) {
    // Counted before the old socket closes, so that a ReadBody still running further up the stack
    // sees a different number and requests no header on the new connection.
    ++m_nConnection;
    m_peers.m_pSocket->Close();
    if (address.m_bUseProxy) {
        const CProxyCall call =
            SelectProxyCall(address.m_nProxyKind, address.m_bProxyNeedsPassword != 0);
        // Three cases: a proxy kind without authentication, one with the stored user and password,
        // and one that needs the authenticating call but gets an empty user and password.
        if (!call.m_bWithAuth)
            m_peers.m_pSocket->SetProxy(call.m_nKindCode, address.m_sProxyHost,
                                        address.m_nProxyPort);
        else if (call.m_bCredentials)
            m_peers.m_pSocket->SetProxyAuth(call.m_nKindCode, address.m_sProxyHost,
                                            address.m_nProxyPort, address.m_sProxyUser,
                                            address.m_sProxyPassword.Get());
        else
            m_peers.m_pSocket->SetProxyAuth(call.m_nKindCode, address.m_sProxyHost,
                                            address.m_nProxyPort, std::string(), std::string());
    }
    // A connect that never completes, or a server that stays silent, is noticed by the receive
    // watchdog and goes the normal way of a reconnection attempt.
    SetTimer(TIMER_RECEIVE, kReceivePeriod);
    return m_peers.m_pSocket->Connect(address.m_sHost, address.m_nPort);
}

// Success starts the session in a fixed order: reset the read state, send the login, then ask for
// the first header. A failure only shows a notice; the next attempt comes from the receive
// watchdog armed in ConnectGameServer.
void COrvSessionDriver::OnSockConnect(short result) {
    if (result == 1) {
        m_peers.m_pSocket->SetOption(kSocketOptionValue);
        // The attempt limit therefore applies to attempts in a row without an established
        // connection. m_bReconnecting stays set until ClearReconnecting is called.
        m_nReconnectCount = 0;
        // The previous connection may have ended between a header and its body; without this the
        // first header would be taken for a body.
        m_bHeaderPhase = 1;
        SendLogin();
        m_peers.m_pSocket->RequestRead(static_cast<long>(kMessageHeaderSize));
        // OnPersonEnter kills this timer when a player, watcher or referee state arrives; if none
        // does, its expiry leads to a reconnection attempt.
        SetTimer(TIMER_LOGIN, kLoginPeriod);
    } else if (result == 0) {
        ShowConnectFailedNotice();
    }
}

void COrvSessionDriver::SendLogin() {
    CLoginMessage login;
    // Without a record of my own the login is still sent, with the person, desk, seat and watch
    // fields as CLoginMessage initialises them.
    if (const CPersonRecord* me = GetMe()) {
        login.m_nPersonId = me->id;
        login.m_nDeskNo = m_peers.m_pDriver->GetRealDeskNo(me->deskno, me->seatno);
        login.m_nSeatNo = m_peers.m_pDriver->GetJointSeatNo(me->deskno, me->seatno);
        login.m_nWatchNo = me->watchno;
    }
    login.m_nServiceType = m_settings.m_nServiceType;
    login.m_nGameType = m_settings.m_nGameType;
    login.m_nSubType = m_settings.m_nSubType;
    CMessageHeader header;
    CNetPacket packet;
    login.HostToNet(packet, header);
    Send(packet);
}

// Any data event re-arms the receive watchdog, even one whose content is then rejected. The phase
// flag alone decides how the bytes are read, so each RequestRead must match the phase set with it.
void COrvSessionDriver::OnReceiveData(const uint8_t* data, size_t length) {
    SetTimer(TIMER_RECEIVE, kReceivePeriod);
    if (m_bHeaderPhase)
        ReadHeader(data, length);
    else
        ReadBody(data, length);
}

void COrvSessionDriver::ReadHeader(const uint8_t* data, size_t length) {
    CMessageHeader header;
    if (ReadMessageHeader(data, length, header) != EHeaderResult::kOk) {
        DebugOutput("session: unreadable frame header");
        OnFramingFailure();
        return;
    }
    m_nRecvId = header.m_nMsgId;
    m_nRecvLength = header.m_nLength;
    if (!CheckMessageSeq(m_nLastRecvSeq, header.m_nSeq)) {
        // The frame is dropped: its body is never requested; the reconnection starts afresh.
        OnSequenceFailure();
        return;
    }
    // A length of 0 means that not even a trailer follows, so nothing is dispatched. A message
    // with an empty body is different: its length is kTrailerSize and it takes the body step.
    if (m_nRecvLength == 0) {
        RequestHeader();
        return;
    }
    // Set before the read is requested, so that the event answering it goes to ReadBody. The
    // requested length includes the trailer: 8 body bytes arrive as 25.
    m_bHeaderPhase = 0;
    m_peers.m_pSocket->RequestRead(static_cast<long>(m_nRecvLength));
}

void COrvSessionDriver::ReadBody(const uint8_t* data, size_t length) {
    // Nothing of the body reaches a handler before this check has passed; a rejected frame ends
    // the connection instead of being skipped.
    if (!VerifyMessageDigest(m_nRecvId, m_nRecvLength, data, length, m_nLastRecvSeq)) {
        DebugOutput("session: frame body rejected");
        OnFramingFailure();
        return;
    }
    // Must precede the test after Dispatch: with the flag still 0 no further header would be
    // requested and reading would stop.
    m_bHeaderPhase = 1;
    // A local copy to compare after the handler: if it was 7 and the handler reconnected, the
    // member is now at least 8 and this call leaves the new connection alone.
    const unsigned connection = m_nConnection;
    // The subtraction is unsigned, so it needs a length field of at least kTrailerSize; a length
    // of 25 gives 8 body bytes.
    Dispatch(m_nRecvId, m_nRecvLength, data, m_nRecvLength - kTrailerSize);
    // A handler may have closed the connection or started another one, which reads its own
    // first header; otherwise the next data event must be exactly the next header.
    if (connection == m_nConnection && m_bHeaderPhase) RequestHeader();
}

void COrvSessionDriver::RequestHeader() {
    m_bHeaderPhase = 1;
    m_peers.m_pSocket->RequestRead(static_cast<long>(kMessageHeaderSize));
}

// Unlike OnSequenceFailure, this path neither raises m_nReconnectCount nor sets m_bReconnecting.
// The notice comes first, and the socket is replaced once it returns.
void COrvSessionDriver::OnFramingFailure() {
    m_bHeaderPhase = 1;
    ShowConnectionNotice(kTextReconnecting, ENoticeLook::kPlain, false);
    // Counting and closing here matters in review mode, where ConnectServer returns without doing
    // either.
    ++m_nConnection;
    m_peers.m_pSocket->Close();
    ConnectServer();
}

// Closes the connection before showing a notice, then either reconnects or gives the game up. It
// shares m_nReconnectCount with ReconnectAttempt, so failures found by a watchdog and by the
// sequence check use up the same limit.
void COrvSessionDriver::OnSequenceFailure() {
    ++m_nConnection;
    m_peers.m_pSocket->Close();
    KillTimer(TIMER_KEEPALIVE);
    ++m_nReconnectCount;
    m_bReconnecting = 1;
    // The count was raised first, so exactly kMaxReconnectAttempts attempts are made and the next
    // failure gives up.
    if (m_nReconnectCount <= kMaxReconnectAttempts) {
        ShowConnectionNotice(kTextReconnecting, ENoticeLook::kTableColours, false);
        ConnectServer();
        return;
    }
    m_nReconnectCount = 0;
    // Set before the modal notice, so that timers expiring in its nested loop are killed by
    // OnTableTimer instead of starting a connection.
    m_bLeaving = 1;
    KillTimer(TIMER_KEEPALIVE);
    ShowConnectionNotice(kTextCannotConnect, ENoticeLook::kTableColours, true);
    m_peers.m_pDriver->CloseGame();
}

void COrvSessionDriver::ShowConnectionNotice(const char* text, ENoticeLook look,
                                             bool closeMainOnOk) {
    CNoticeScope scope(m_nConnectionNotices);
    m_peers.m_pNotices->ShowModalMessage(text, look, closeMainOnOk);
}

void COrvSessionDriver::ShowConnectFailedNotice() {
    CNoticeScope scope(m_nConnectionNotices);
    m_peers.m_pNotices->ShowTimedNotice(kTextConnectFailed, kConnectFailedNoticeMs);
}

void COrvSessionDriver::Send(const CNetPacket& packet) {
    m_peers.m_pSocket->Send(packet.GetData(), packet.GetSize());
}

CPersonRecord* COrvSessionDriver::GetMe() const { return m_peers.m_pDriver->GetMe(); }

// Without a record of my own no id counts as mine, so callers treat everybody as another person.
bool COrvSessionDriver::IsMe(uint32_t personId) const {
    const CPersonRecord* me = GetMe();
    return me != nullptr && me->id == personId;
}

CPersonRecord* COrvSessionDriver::FindPersonById(uint32_t personId) const {
    return m_peers.m_pApp->FindPersonById(personId);
}

short COrvSessionDriver::GetMyDesk() const {
    const CPersonRecord* me = GetMe();
    return me != nullptr ? me->deskno : -1;
}

void COrvSessionDriver::AddChatLine(unsigned colour, const char* text) {
    CChatTextStyle style;
    style.Init();
    // Comes after Init, so that the requested colour replaces the default one.
    style.m_nColour = colour;
    m_peers.m_pDriver->AddChatLine(style, text);
}

// The leading :: picks the free function; the bare name would find this one-argument member. It is
// given the same m_nLastRecvSeq that ReadHeader checks frames against.
void COrvSessionDriver::SetSessionInfo(const CSessionInfo& info) {
    ::SetSessionInfo(info, m_nLastRecvSeq);
}

void COrvSessionDriver::SetTimer(unsigned id, unsigned period) {
    m_peers.m_pTimers->SetTimer(id, period);
}

void COrvSessionDriver::KillTimer(unsigned id) { m_peers.m_pTimers->KillTimer(id); }

void COrvSessionDriver::DebugOutput(const char* text) {
    m_peers.m_pNotices->WriteDebugOutput(text);
}
