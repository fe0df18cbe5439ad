// COrvSessionDriver: the table's connection to the game server: connect and login, the two-step
// receive loop with its checks, dispatch by id, keep-alive, watchdogs and reconnection.
#pragma once

#include "ProtocolState.h"
#include "ServerAddress.h"
#include "SessionPeers.h"
#include "SessionTransport.h"

#include <cstddef>
#include <cstdint>

class CNetPacket;
struct CPersonRecord;

// The components the session works with; the table driver fills it when it creates the session.
// Chat and person list are absent in review mode.
struct CSessionPeers {
    IOrvSock* m_pSocket = nullptr;
    ITableTimers* m_pTimers = nullptr;
    ITableNotices* m_pNotices = nullptr;
    IOrvPokeVelmot* m_pDriver = nullptr;
    IVelmotApp* m_pApp = nullptr;
    IOrvChat* m_pChat = nullptr;
    IOrvPersonList* m_pPersonList = nullptr;
    IAvact_Manager* m_pAvatars = nullptr;
    IAction_Manager* m_pActions = nullptr;
};

// The game manager's table settings the session needs (g_bReviewMode, g_nSeatNum and the
// lobby's service, game and sub type).
struct CSessionSettings {
    bool m_bReviewMode = false;
    int16_t m_nSeatNum = 4;
    int16_t m_nServiceType = 0;
    int16_t m_nGameType = 0;
    int16_t m_nSubType = 0;
};

// Owned by the table driver (COrvPokeVelmotImp), which forwards the socket control's events, its
// table-window timers and its session operations here. Everything runs on the user-interface
// thread; the modal notices run nested loops that may call back in, so no state is cached across
// a notice, and while a notice about the connection itself is up its timers are held off.
class COrvSessionDriver {
public:
    COrvSessionDriver(const CSessionPeers& peers, const CSessionSettings& settings,
                      const CServerAddress& address);
    COrvSessionDriver(const COrvSessionDriver&) = delete;
    COrvSessionDriver& operator=(const COrvSessionDriver&) = delete;

    // The first connection (after the table driver is created) and every reconnection; nothing
    // in review mode.
    void ConnectServer();
    // Closes the socket, gives it the proxy, arms the receive watchdog and connects.
    bool ConnectGameServer(const CServerAddress& address);

    // The socket control's Connected event: 1 connected, 0 failed; other values are ignored.
    void OnSockConnect(short result);
    // The socket control's DataArrived event: a 32-byte header, or a body with its trailer.
    void OnReceiveData(const uint8_t* data, size_t length);
    // The session messages of an accepted frame; true when the id is one of them. length is the
    // frame's length field, body the bodySize = length - 17 bytes before the trailer.
    bool OnReceiveMessage(uint16_t id, uint32_t length, const uint8_t* body, size_t bodySize);

    // Every table-window timer the window does not keep; true when the id was served here.
    bool OnTableTimer(unsigned id);
    // The session's own timers 201, 203, 204, 205 and 212; false for any other id.
    bool OnTimer(unsigned id);
    // Kills and re-arms TIMER_KEEPALIVE: every sender calls it.
    void RestartKeepAlive();

    // Hands a built frame to the socket control.
    void Send(const CNetPacket& packet);
    // An empty 3011, as the keep-alive timer and the reply to 3010 send it.
    void SendKeepAlive();

    // Table-driver state that the session's rules read.
    void SetRecovering(bool recovering) { m_bRecovering = recovering ? 1 : 0; }
    bool IsRecovering() const { return m_bRecovering != 0; }
    // The table is ending: timers other than TIMER_CLOSE are killed at their next expiry.
    void SetLeaving() { m_bLeaving = 1; }
    bool IsLeaving() const { return m_bLeaving != 0; }
    // A failed hand start: leaving, and the main window closes when TIMER_CLOSE expires.
    void CloseAfterFailedStart();
    // An exit request was sent: no other until TIMER_EXITREQUEST expires.
    void ArmExitRequestTimer();
    bool IsExitRequestAllowed() const { return m_bExitRequestAllowed != 0; }
    void ClearReconnecting() { m_bReconnecting = 0; }
    bool IsReconnecting() const { return m_bReconnecting != 0; }
    short GetReconnectCount() const { return m_nReconnectCount; }
    bool IsHeaderPhase() const { return m_bHeaderPhase != 0; }
    uint32_t GetLastRecvSeq() const { return m_nLastRecvSeq; }

    // For the session message handlers.
    const CSessionPeers& GetPeers() const { return m_peers; }
    const CSessionSettings& GetSettings() const { return m_settings; }
    CPersonRecord* GetMe() const;
    bool IsMe(uint32_t personId) const;
    CPersonRecord* FindPersonById(uint32_t personId) const;
    // My desk number (-1 without a record of my own).
    short GetMyDesk() const;
    // A local chat line in the default style with that colour.
    void AddChatLine(unsigned colour, const char* text);
    // Message 3010: the session values (sequence numbers and session value).
    void SetSessionInfo(const CSessionInfo& info);
    void SetTimer(unsigned id, unsigned period);
    void KillTimer(unsigned id);
    void DebugOutput(const char* text);

private:
    void ReadHeader(const uint8_t* data, size_t length);
    void ReadBody(const uint8_t* data, size_t length);
    void Dispatch(uint16_t id, uint32_t length, const uint8_t* body, size_t bodySize);
    bool DispatchList(uint16_t id, uint32_t length, const uint8_t* body, size_t bodySize);
    void DispatchGameMessage(uint16_t id, const uint8_t* body, size_t bodySize);
    // Back to the header step of the same connection with a read of the next header.
    void RequestHeader();
    void SendLogin();
    // A frame that cannot be read further (bad length, short delivery, rejected digest).
    void OnFramingFailure();
    void OnSequenceFailure();
    void ReconnectAttempt(unsigned timerId);
    // The session's own notices about its connection ("网络故障,重连服务器", connect failed,
    // cannot connect). They are modal; while one is up the connection timers are held off.
    void ShowConnectionNotice(const char* text, ENoticeLook look, bool closeMainOnOk);
    void ShowConnectFailedNotice();
    // True for the keep-alive and the three watchdogs, which start, close and count connections.
    static bool IsConnectionTimer(unsigned id);

    CSessionPeers m_peers;
    CSessionSettings m_settings;
    CServerAddress m_address;

    int m_bHeaderPhase = 1;
    short m_nReconnectCount = 0;
    int m_bReconnecting = 0;
    int m_bLeaving = 0;
    int m_bRecovering = 0;
    int m_bExitRequestAllowed = 1;
    uint32_t m_nLastRecvSeq = 0;
    // Id and length field of the header being read, kept from the header step for the body step.
    uint16_t m_nRecvId = 0;
    uint32_t m_nRecvLength = 0;
    // Counts connections started or closed, so that a read is never requested for a connection
    // that a handler has closed or replaced meanwhile.
    unsigned m_nConnection = 0;
    // Connection notices on screen (nested loops). A watchdog firing inside one would connect
    // under it, and the code after the notice would tear that connection down again or go on
    // after the game was given up; so their expiries are dropped meanwhile (the timers stay
    // armed and serve again after the notice).
    int m_nConnectionNotices = 0;
};
