// One TCP connection of the socket control over Winsock, driven by a hidden message window on
// the user-interface thread: asynchronous lookup, connect and proxy handshake, a send queue that
// owns copies of the caller's bytes, and exact-count reads delivered one at a time.
#pragma once

#include "ProxyHandshake.h"
#include "ReadBuffer.h"
#include "Window.h"

#include <windows.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct CHostLookup;
struct sockaddr_in;

// Who hears the connection's outcomes: called from the message window's procedure, never from
// inside a call on the connection, so the handlers may call the connection back.
class ISocketEventSink {
public:
    virtual void OnSocketConnected(bool connected) = 0;
    // data holds count bytes, valid during the call only.
    virtual void OnSocketData(const uint8_t* data, size_t count) = 0;

protected:
    ~ISocketEventSink() = default;
};

class CSocketConnection final : public CWindow {
public:
    // The message window's class, registered under this module through the window layer, which
    // unregisters it when the module unloads (Module.cpp).
    static constexpr const char* kWindowClassName = "OrvSockMessageWindow";

    // Lookup, TCP connect and proxy handshake together must end within this time (30 s).
    static const UINT kConnectTimeoutMs = 30000;
    // Gives later connects of this module another limit, so that the tests need not wait the
    // shipped 30 s (0 restores it). Reached through the DLL's test export only.
    static void SetConnectTimeoutForTests(UINT milliseconds);

    // Made on the heap with new; ended only by Retire.
    explicit CSocketConnection(ISocketEventSink& sink);

    // Creates the message window; false when it could not be made or Winsock did not start.
    bool Open();
    // Closes the connection, forgets the sink and destroys the window; the object deletes itself
    // once no handler of its window is running any more (it may be inside one now).
    void Retire();

    // The proxy of later connects. kind kNone with usable true: connect directly; usable false:
    // a kind code that names no proxy was given, and connecting fails until another is set.
    // The password is kept until the next handshake has used it, then wiped.
    void SetProxy(EProxyKind kind, bool usable, std::string host, long port, std::string user,
                  CSecretText password);

    // Closes any connection, then starts one to host:port (through the proxy); the outcome comes
    // as OnSocketConnected. False when it failed at once (the failure is still announced).
    bool Connect(const std::string& host, long port);
    // Closes the connection, drops unsent and unread bytes and any pending read request. Safe
    // when nothing is open.
    void Close();
    // Copies count bytes for sending, in order. Gives the count taken: 0 when no connection is
    // open (the bytes are dropped).
    size_t Send(const uint8_t* data, size_t count);
    // The next delivery is exactly count bytes (see CReadBuffer::Request). False for a count
    // outside 1..CReadBuffer::kMaxReadCount.
    bool RequestRead(long long count);

    bool IsConnected() const { return m_state == EState::kOpen; }

protected:
    ~CSocketConnection() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnFinalMessage(HWND window) override;

private:
    static const UINT_PTR kNoSocket = ~static_cast<UINT_PTR>(0);  // INVALID_SOCKET

    enum class EState { kClosed, kResolving, kConnecting, kHandshaking, kOpen };

    struct CProxySetting {
        EProxyKind kind = EProxyKind::kNone;
        bool usable = true;
        std::string host;
        long port = 0;
        std::string user;
        CSecretText password;
    };

    void StartTcpConnect(const sockaddr_in& address);
    void OnResolved();
    void OnSelect(UINT_PTR socket, WORD event, WORD error);
    void OnTcpConnected();
    void OnHandshakeBytes(const uint8_t* data, size_t count);
    // Reads once from the socket (Winsock announces more with the next FD_READ).
    void ReadSome();
    void OnPeerClosed();
    void QueueOutgoing(const uint8_t* data, size_t count);
    void FlushOutgoing();
    // Ends a connect that has not come through: closes and announces the failure.
    void FailConnect(const char* reason);
    void BecomeOpen();
    void CloseSocket();
    void ScheduleDelivery();
    void Deliver();
    static void Trace(const std::string& text);

    ISocketEventSink* m_sink;  // null once retired
    bool m_winsockStarted = false;
    EState m_state = EState::kClosed;
    UINT_PTR m_socket = kNoSocket;  // a SOCKET; Winsock stays out of this header
    std::string m_targetHost;
    uint16_t m_targetPort = 0;
    CProxySetting m_proxy;
    std::shared_ptr<CHostLookup> m_lookup;
    uint16_t m_lookupPort = 0;  // network order: the port of the host being looked up
    std::unique_ptr<CProxyHandshake> m_handshake;

    std::deque<std::vector<uint8_t>> m_outgoing;  // each chunk wiped once sent
    size_t m_outgoingOffset = 0;                  // bytes of the front chunk already sent

    CReadBuffer m_readBuffer;
    bool m_readPaused = false;      // the buffer is full: reading waits for a delivery
    bool m_deliveryPosted = false;  // one WM_ORVSOCK_DELIVER at a time
    bool m_delivering = false;      // a DataArrived handler is running
};
