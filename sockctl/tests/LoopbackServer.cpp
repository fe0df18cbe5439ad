// The tests' loopback peers over blocking Winsock with select() time-outs.
#include <winsock2.h>  // before any header that brings in windows.h

#include "LoopbackServer.h"

#include <ws2tcpip.h>

#include <utility>

namespace {

bool WaitReadable(UINT_PTR socket, int timeoutMs) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    timeval timeout = {timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return select(0, &set, nullptr, nullptr, &timeout) == 1;
}

sockaddr_in Loopback(long port) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

CPeer::~CPeer() { Close(); }

CPeer::CPeer(CPeer&& other) noexcept : m_socket(std::exchange(other.m_socket, kNoSocket)) {}

CPeer& CPeer::operator=(CPeer&& other) noexcept {
    if (this != &other) {
        Close();
        m_socket = std::exchange(other.m_socket, kNoSocket);
    }
    return *this;
}

Bytes CPeer::Receive(size_t count, int timeoutMs) {
    Bytes bytes;
    const DWORD start = GetTickCount();
    while (bytes.size() < count && IsOpen()) {
        const int left = timeoutMs - static_cast<int>(GetTickCount() - start);
        if (left <= 0 || !WaitReadable(m_socket, left)) break;
        char chunk[4096];
        const int want = static_cast<int>(std::min(count - bytes.size(), sizeof(chunk)));
        const int got = recv(m_socket, chunk, want, 0);
        if (got <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::string CPeer::ReceiveUntil(const std::string& terminator, size_t limit, int timeoutMs) {
    std::string text;
    const DWORD start = GetTickCount();
    while (text.size() < limit && IsOpen()) {
        if (text.size() >= terminator.size() &&
            text.compare(text.size() - terminator.size(), terminator.size(), terminator) == 0)
            break;
        const int left = timeoutMs - static_cast<int>(GetTickCount() - start);
        if (left <= 0 || !WaitReadable(m_socket, left)) break;
        char c;
        if (recv(m_socket, &c, 1, 0) != 1) break;
        text.push_back(c);
    }
    return text;
}

bool CPeer::Send(const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const int sent = send(m_socket, reinterpret_cast<const char*>(bytes.data() + done),
                              static_cast<int>(bytes.size() - done), 0);
        if (sent <= 0) return false;
        done += static_cast<size_t>(sent);
    }
    return true;
}

bool CPeer::WaitClosed(int timeoutMs) {
    const DWORD start = GetTickCount();
    while (IsOpen()) {
        const int left = timeoutMs - static_cast<int>(GetTickCount() - start);
        if (left <= 0) return false;
        if (!WaitReadable(m_socket, left)) return false;
        char chunk[256];
        if (recv(m_socket, chunk, sizeof(chunk), 0) <= 0) return true;
    }
    return true;
}

void CPeer::Close() {
    if (m_socket != kNoSocket) closesocket(std::exchange(m_socket, kNoSocket));
}

CLoopbackServer::CLoopbackServer() {
    m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = Loopback(0);
    if (m_listener == kNoSocket ||
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_listener, 4) != 0)
        return;
    int length = sizeof(address);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

CLoopbackServer::~CLoopbackServer() {
    if (m_listener != kNoSocket) closesocket(m_listener);
}

CPeer CLoopbackServer::Accept(int timeoutMs) {
    if (m_listener == kNoSocket || !WaitReadable(m_listener, timeoutMs)) return CPeer();
    return CPeer(accept(m_listener, nullptr, nullptr));
}

long ClosedPort() {
    CLoopbackServer probe;
    return probe.Port();  // released when probe goes
}
