// CSocketConnection: the connect sequence (lookup, TCP, proxy handshake) and the connection's
// life on its message window.
#include <winsock2.h>  // before any header that brings in windows.h

#include "SocketConnection.h"

#include "HostResolver.h"
#include "SocketMessages.h"

#include <ws2tcpip.h>

#include <cstring>
#include <utility>

namespace {

// Ports arrive as signed long, so both ends are tested before the cast to 16 bits: 65536 would
// otherwise turn into 0.
const long kLowestPort = 1;
const long kHighestPort = 65535;

// Shared by all connections of the module and read when Connect sets its timer, so a change does
// not affect an attempt already running.
UINT g_connectTimeoutMs = CSocketConnection::kConnectTimeoutMs;

}  // namespace

void CSocketConnection::SetConnectTimeoutForTests(UINT milliseconds) {
    g_connectTimeoutMs = milliseconds != 0 ? milliseconds : kConnectTimeoutMs;
}

CSocketConnection::CSocketConnection(ISocketEventSink& sink) : m_sink(&sink) {
    WSADATA data;
    // A constructor cannot return a failure, so the result is kept: Open refuses without Winsock,
    // and the destructor calls WSACleanup only to match a successful start.
    m_winsockStarted = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

CSocketConnection::~CSocketConnection() {
    // The socket has to be closed while Winsock is still started.
    CloseSocket();
    if (m_winsockStarted) WSACleanup();
}

bool CSocketConnection::Open() {
    if (!m_winsockStarted || !RegisterWindowClass(kWindowClassName, 0, nullptr, nullptr))
        return false;
    // A child of HWND_MESSAGE is a message-only window: it is never shown and serves only to
    // receive the socket, lookup and timer messages.
    return Create(HWND_MESSAGE, RECT{0, 0, 0, 0}, "OrvSock", 0, 0, 0, kWindowClassName);
}

void CSocketConnection::Retire() {
    // Cleared first, so that nothing below can call back into an owner that is going away.
    m_sink = nullptr;
    Close();
    if (m_hWnd == nullptr) {
        delete this;
        return;
    }
    DestroyWindow();  // OnFinalMessage deletes the object, maybe only after this returns
}

void CSocketConnection::OnFinalMessage(HWND) { delete this; }

void CSocketConnection::SetProxy(EProxyKind kind, bool usable, std::string host, long port,
                                 std::string user, CSecretText password) {
    // These values are only stored; the next Connect checks them. OnTcpConnected reads them again,
    // so a call during a pending connect also changes what the handshake will use.
    m_proxy.kind = kind;
    m_proxy.usable = usable;
    m_proxy.host = std::move(host);
    m_proxy.port = port;
    m_proxy.user = std::move(user);
    m_proxy.password = std::move(password);
}

bool CSocketConnection::Connect(const std::string& host, long port) {
    // The earlier connection ends even if the new arguments turn out to be bad.
    Close();
    if (!m_hWnd) return false;
    if (port < kLowestPort || port > kHighestPort || host.empty()) {
        FailConnect("OrvSock: connect without a host or with a bad port");
        return false;
    }
    m_targetHost = host;
    m_targetPort = static_cast<uint16_t>(port);
    std::string destination = host;
    long destinationPort = port;
    // An unusable proxy may have the kind kNone, so the second test is needed to keep it from
    // being taken for a direct connection.
    if (m_proxy.kind != EProxyKind::kNone || !m_proxy.usable) {
        if (!m_proxy.usable || m_proxy.port < kLowestPort || m_proxy.port > kHighestPort ||
            m_proxy.host.empty()) {
            FailConnect("OrvSock: the proxy setting cannot be used");
            return false;
        }
        destination = m_proxy.host;
        destinationPort = m_proxy.port;
    }
    // One timer spans the lookup, the TCP connect and the proxy handshake together. BecomeOpen or
    // CloseSocket stops it.
    SetTimer(kConnectTimerId, g_connectTimeoutMs);

    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(destinationPort));
    // A dotted IPv4 address is used directly; any other text counts as a name and goes to the
    // lookup thread.
    if (inet_pton(AF_INET, destination.c_str(), &address.sin_addr) == 1) {
        StartTcpConnect(address);
        // StartTcpConnect returns nothing; a failure shows only in the state, which FailConnect
        // leaves at kClosed.
        return m_state != EState::kClosed;
    }
    m_state = EState::kResolving;
    m_lookup = std::make_shared<CHostLookup>();
    m_lookup->host = destination;
    m_lookup->window = m_hWnd;
    // Already in network order, so OnResolved must not convert it again.
    m_lookupPort = address.sin_port;
    if (!StartHostLookup(m_lookup)) {
        FailConnect("OrvSock: no thread for the host lookup");
        return false;
    }
    return true;
}

void CSocketConnection::StartTcpConnect(const sockaddr_in& address) {
    m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_socket == kNoSocket) return FailConnect("OrvSock: no socket");
    BOOL noDelay = TRUE;  // frames are small and answered at once
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
               sizeof(noDelay));
    // This also makes the socket non-blocking, which is why WSAEWOULDBLOCK from connect below is
    // the normal case. It comes before connect so that the outcome is announced as FD_CONNECT.
    if (WSAAsyncSelect(m_socket, m_hWnd, WM_ORVSOCK_SELECT,
                       FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE) != 0)
        return FailConnect("OrvSock: no socket notices");
    m_state = EState::kConnecting;
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        WSAGetLastError() != WSAEWOULDBLOCK)
        return FailConnect("OrvSock: connect refused at once");
}

void CSocketConnection::OnResolved() {
    // The message names no lookup, so one from a dropped lookup can arrive while a newer one runs.
    // The finished test ignores it then, and the newer lookup's own message follows.
    if (m_state != EState::kResolving || !m_lookup || !m_lookup->finished.load()) return;
    // Moved out of the member, so a further message finds no lookup, while the local pointer keeps
    // the result alive to the end of this method.
    std::shared_ptr<CHostLookup> lookup = std::exchange(m_lookup, nullptr);
    if (!lookup->succeeded) return FailConnect("OrvSock: host name not found");
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = m_lookupPort;
    address.sin_addr.s_addr = lookup->address;
    StartTcpConnect(address);
}

void CSocketConnection::OnSelect(UINT_PTR socket, WORD event, WORD error) {
    if (socket != m_socket || m_socket == kNoSocket) return;  // a closed socket's notice
    switch (event) {
        case FD_CONNECT:
            if (m_state != EState::kConnecting) return;
            if (error != 0) return FailConnect("OrvSock: connect failed");
            return OnTcpConnected();
        case FD_READ:
            return ReadSome();
        case FD_WRITE:
            return FlushOutgoing();
        case FD_CLOSE:
            return OnPeerClosed();
        default:
            return;
    }
}

void CSocketConnection::OnTcpConnected() {
    if (m_proxy.kind == EProxyKind::kNone) return BecomeOpen();
    CProxyRequest request;
    request.kind = m_proxy.kind;
    request.targetHost = m_targetHost;
    request.targetPort = m_targetPort;
    request.user = m_proxy.user;
    // The stored password goes into the handshake and is wiped with it.
    request.password = std::move(m_proxy.password);
    m_proxy.password.Wipe();
    std::string error;
    m_handshake = CProxyHandshake::Create(std::move(request), error);
    if (!m_handshake) return FailConnect(("OrvSock: " + error).c_str());
    m_state = EState::kHandshaking;
    QueueOutgoing(m_handshake->Outgoing().data(), m_handshake->Outgoing().size());
    // OnHandshakeBytes queues whatever Outgoing holds, so without clearing it the first request
    // would be sent twice.
    m_handshake->ClearOutgoing();
    FlushOutgoing();
}

void CSocketConnection::OnHandshakeBytes(const uint8_t* data, size_t count) {
    const CProxyHandshake::EResult result = m_handshake->OnReceived(data, count);
    if (!m_handshake->Outgoing().empty()) {
        QueueOutgoing(m_handshake->Outgoing().data(), m_handshake->Outgoing().size());
        m_handshake->ClearOutgoing();
        FlushOutgoing();
        // A failed send has gone through CloseSocket, which resets m_handshake; going on would use
        // a null pointer.
        if (m_state != EState::kHandshaking) return;  // the send failed
    }
    if (result == CProxyHandshake::EResult::kContinue) return;
    if (result == CProxyHandshake::EResult::kFailed)
        return FailConnect(("OrvSock: " + m_handshake->Failure()).c_str());
    // Bytes behind the proxy's answer are the server's first bytes.
    std::vector<uint8_t> leftover = m_handshake->TakeLeftover();
    m_handshake.reset();
    // Appended before BecomeOpen, so that the delivery scheduled there finds these bytes ahead of
    // anything read later.
    m_readBuffer.Append(leftover.data(), leftover.size());
    BecomeOpen();
}

void CSocketConnection::BecomeOpen() {
    KillTimer(kConnectTimerId);
    m_state = EState::kOpen;
    ScheduleDelivery();
    if (m_sink) m_sink->OnSocketConnected(true);  // last: the handler may close or reconnect
}

void CSocketConnection::FailConnect(const char* reason) {
    Trace(reason);
    // Must come before the post below: CloseSocket removes queued WM_ORVSOCK_FAILED messages and
    // would otherwise swallow this one.
    CloseSocket();
    // Announced from the window procedure, never inside the caller's Connect.
    if (m_hWnd) PostMessageW(m_hWnd, WM_ORVSOCK_FAILED, 0, 0);
}

void CSocketConnection::Close() {
    CloseSocket();
    // CloseSocket alone leaves received bytes in the buffer; only a full Close discards them and
    // lifts the pause.
    m_readBuffer.Clear();
    m_readPaused = false;
}

void CSocketConnection::CloseSocket() {
    if (m_hWnd) KillTimer(kConnectTimerId);
    // This does not stop the lookup thread, which holds its own reference. Its message may still
    // come and is sorted out by OnResolved.
    m_lookup.reset();
    m_handshake.reset();
    if (m_socket != kNoSocket) {
        closesocket(m_socket);
        m_socket = kNoSocket;
    }
    // Notices of the closed socket, and a failure of an earlier connect, that are still queued
    // must not reach the next connection.
    MSG stale;
    if (m_hWnd) {
        while (PeekMessageW(&stale, m_hWnd, WM_ORVSOCK_SELECT, WM_ORVSOCK_SELECT, PM_REMOVE)) {
        }
        while (PeekMessageW(&stale, m_hWnd, WM_ORVSOCK_FAILED, WM_ORVSOCK_FAILED, PM_REMOVE)) {
        }
    }
    // Queued chunks can hold handshake bytes with the proxy password, so they are wiped before
    // their memory is freed.
    for (std::vector<uint8_t>& chunk : m_outgoing) SecureZeroMemory(chunk.data(), chunk.size());
    m_outgoing.clear();
    m_outgoingOffset = 0;
    m_state = EState::kClosed;
}

void CSocketConnection::OnTimer(UINT_PTR id) {
    if (id != kConnectTimerId) return;
    // A window timer repeats until it is killed, so the first tick ends it.
    KillTimer(kConnectTimerId);
    // A tick that was already queued when KillTimer ran can still arrive, so an open or closed
    // connection has to ignore it.
    if (m_state == EState::kResolving || m_state == EState::kConnecting ||
        m_state == EState::kHandshaking)
        FailConnect("OrvSock: connect timed out");
}

LRESULT CSocketConnection::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ORVSOCK_SELECT:
            OnSelect(static_cast<UINT_PTR>(wParam), WSAGETSELECTEVENT(lParam),
                     WSAGETSELECTERROR(lParam));
            return 0;
        case WM_ORVSOCK_RESOLVED:
            OnResolved();
            return 0;
        case WM_ORVSOCK_DELIVER:
            Deliver();
            return 0;
        case WM_ORVSOCK_FAILED:
            // The sink is null once Retire has begun.
            if (m_sink) m_sink->OnSocketConnected(false);
            return 0;
        default:
            return CWindow::WindowProc(message, wParam, lParam);
    }
}

void CSocketConnection::Trace(const std::string& text) {
    OutputDebugStringA((text + "\n").c_str());
}
