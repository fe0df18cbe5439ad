// CSocketConnection: the byte streams of an open connection (send queue, reads, delivery of
#include <winsock2.h>  // before any header that brings in windows.h

// exact counts one at a time).
#include "SocketConnection.h"

#include "SocketMessages.h"

namespace {

const size_t kReadChunk = 64 * 1024;

}  // namespace

size_t CSocketConnection::Send(const uint8_t* data, size_t count) {
    if (m_state != EState::kOpen || data == nullptr || count == 0) return 0;
    QueueOutgoing(data, count);
    FlushOutgoing();
    return count;
}

void CSocketConnection::QueueOutgoing(const uint8_t* data, size_t count) {
    if (count == 0) return;
    m_outgoing.emplace_back(data, data + count);
}

void CSocketConnection::FlushOutgoing() {
    while (!m_outgoing.empty() && m_socket != kNoSocket) {
        std::vector<uint8_t>& chunk = m_outgoing.front();
        const size_t left = chunk.size() - m_outgoingOffset;
        const int sent =
            send(m_socket, reinterpret_cast<const char*>(chunk.data() + m_outgoingOffset),
                 static_cast<int>(left), 0);
        if (sent == SOCKET_ERROR) {
            if (WSAGetLastError() == WSAEWOULDBLOCK) return;  // FD_WRITE brings the rest
            if (m_state == EState::kOpen) {
                // The connection is broken; the session's watchdog notices the silence.
                Trace("OrvSock: send failed, connection closed");
                CloseSocket();
                return;
            }
            return FailConnect("OrvSock: send to the proxy failed");
        }
        m_outgoingOffset += static_cast<size_t>(sent);
        if (m_outgoingOffset == chunk.size()) {
            SecureZeroMemory(chunk.data(), chunk.size());
            m_outgoing.pop_front();
            m_outgoingOffset = 0;
        }
    }
}

bool CSocketConnection::RequestRead(long long count) {
    if (!m_readBuffer.Request(count)) {
        Trace("OrvSock: read request refused (count out of range)");
        return false;
    }
    ScheduleDelivery();
    return true;
}

void CSocketConnection::ReadSome() {
    if (m_socket == kNoSocket) return;
    if (m_state == EState::kOpen && !m_readBuffer.WantsMore()) {
        m_readPaused = true;  // resumed by the next delivery
        return;
    }
    std::vector<uint8_t> chunk(kReadChunk);
    const int got =
        recv(m_socket, reinterpret_cast<char*>(chunk.data()), static_cast<int>(chunk.size()), 0);
    if (got == 0) return OnPeerClosed();
    if (got == SOCKET_ERROR) {
        if (WSAGetLastError() == WSAEWOULDBLOCK) return;
        return OnPeerClosed();
    }
    if (m_state == EState::kHandshaking) {
        OnHandshakeBytes(chunk.data(), static_cast<size_t>(got));
        SecureZeroMemory(chunk.data(), static_cast<size_t>(got));
        return;
    }
    if (m_state != EState::kOpen) return;
    m_readBuffer.Append(chunk.data(), static_cast<size_t>(got));
    ScheduleDelivery();
}

void CSocketConnection::OnPeerClosed() {
    if (m_state != EState::kOpen)
        return FailConnect("OrvSock: closed by the other side while connecting");
    // Bytes still in the socket belong to the stream: keep them before closing.
    std::vector<uint8_t> chunk(kReadChunk);
    for (;;) {
        const int got = recv(m_socket, reinterpret_cast<char*>(chunk.data()),
                             static_cast<int>(chunk.size()), 0);
        if (got <= 0) break;
        m_readBuffer.Append(chunk.data(), static_cast<size_t>(got));
    }
    CloseSocket();
    ScheduleDelivery();
}

void CSocketConnection::ScheduleDelivery() {
    if (m_deliveryPosted || m_delivering || !m_sink || !m_hWnd || !m_readBuffer.IsReady()) return;
    m_deliveryPosted = PostMessageW(m_hWnd, WM_ORVSOCK_DELIVER, 0, 0) != FALSE;
}

void CSocketConnection::Deliver() {
    m_deliveryPosted = false;
    if (m_delivering || !m_sink) return;
    std::vector<uint8_t> bytes;
    if (!m_readBuffer.TakeReady(bytes)) return;
    // One delivery at a time: a handler that runs a message loop gets no second DataArrived
    // until it has returned; what it asks for meanwhile is served afterwards.
    m_delivering = true;
    m_sink->OnSocketData(bytes.data(), bytes.size());
    m_delivering = false;
    if (m_readPaused && m_readBuffer.WantsMore() && m_socket != kNoSocket) {
        m_readPaused = false;
        ReadSome();
    }
    ScheduleDelivery();
}
