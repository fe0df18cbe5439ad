// Small blocking TCP peers on 127.0.0.1 for the socket control's tests: a listener on a free
// port and the accepted connection, each step bounded by a time-out. Used from a test thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

const UINT_PTR kNoSocket = ~static_cast<UINT_PTR>(0);  // INVALID_SOCKET

Bytes ToBytes(const std::string& text);

// One accepted connection; closed on destruction.
class CPeer {
public:
    CPeer() = default;
    explicit CPeer(UINT_PTR socket) : m_socket(socket) {}
    ~CPeer();
    CPeer(CPeer&& other) noexcept;
    CPeer& operator=(CPeer&& other) noexcept;
    CPeer(const CPeer&) = delete;
    CPeer& operator=(const CPeer&) = delete;

    bool IsOpen() const { return m_socket != kNoSocket; }
    // Reads exactly count bytes within timeoutMs; fewer when the time ran out or the peer closed.
    Bytes Receive(size_t count, int timeoutMs = 5000);
    // Reads until the bytes end with terminator (at most limit bytes).
    std::string ReceiveUntil(const std::string& terminator, size_t limit = 4096,
                             int timeoutMs = 5000);
    bool Send(const Bytes& bytes);
    bool Send(const std::string& text) { return Send(ToBytes(text)); }
    // True when the other side closed (or nothing came) within timeoutMs.
    bool WaitClosed(int timeoutMs = 5000);
    void Close();

private:
    UINT_PTR m_socket = kNoSocket;  // a SOCKET; Winsock stays out of this header
};

class CLoopbackServer {
public:
    CLoopbackServer();  // listens on 127.0.0.1 on a free port
    ~CLoopbackServer();
    CLoopbackServer(const CLoopbackServer&) = delete;
    CLoopbackServer& operator=(const CLoopbackServer&) = delete;

    long Port() const { return m_port; }
    // The next connection within timeoutMs, or a closed peer.
    CPeer Accept(int timeoutMs = 5000);

private:
    UINT_PTR m_listener = kNoSocket;
    long m_port = 0;
};

// A port on 127.0.0.1 on which nothing listens (bound for a moment, then released).
long ClosedPort();
