// The conversation with a proxy that opens the tunnel to the game server, as bytes in and out:
// the socket control sends what Outgoing() holds and feeds every received byte to OnReceived
// until the handshake is done or has failed.
#pragma once

#include "ProxyKind.h"
#include "SecretText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Where the tunnel leads and who asks for it. The password is wiped with the handshake.
struct CProxyRequest {
    EProxyKind kind = EProxyKind::kNone;
    std::string targetHost;  // a dotted IPv4 address or a host name the proxy resolves
    uint16_t targetPort = 0;
    std::string user;
    CSecretText password;
};

class CProxyHandshake {
public:
    enum class EResult { kContinue, kDone, kFailed };

    // The handshake for request (its password is moved in), or null with the reason in error
    // when the request cannot be expressed (no kind, empty or over-long host or credentials,
    // control characters in the host).
    static std::unique_ptr<CProxyHandshake> Create(CProxyRequest request, std::string& error);

    virtual ~CProxyHandshake();
    CProxyHandshake(const CProxyHandshake&) = delete;
    CProxyHandshake& operator=(const CProxyHandshake&) = delete;

    // Bytes to send now. The caller copies them and calls ClearOutgoing, which wipes them.
    const std::vector<uint8_t>& Outgoing() const { return m_out; }
    void ClearOutgoing();
    // Bytes from the proxy. kContinue: more bytes are needed (Outgoing may hold an answer).
    EResult OnReceived(const uint8_t* data, size_t count);
    // Why it failed, for diagnostics (never holds a credential).
    const std::string& Failure() const { return m_failure; }
    // Bytes received after the handshake ended: the first bytes of the server's stream.
    std::vector<uint8_t> TakeLeftover();

protected:
    explicit CProxyHandshake(CProxyRequest request);

    // Reads what it can of m_in (consuming it), may append to m_out.
    virtual EResult Advance() = 0;
    EResult Fail(std::string reason);
    void Send(const uint8_t* data, size_t count) { m_out.insert(m_out.end(), data, data + count); }
    void Send(const std::string& text) {
        Send(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    void Consume(size_t count);
    // The target port in network order and the host as the wire needs it.
    void SendPort();
    // Wipes the password once it has been put on the wire (or is no longer needed).
    void WipePassword() { m_request.password.Wipe(); }

    CProxyRequest m_request;
    std::vector<uint8_t> m_in;

private:
    std::vector<uint8_t> m_out;
    std::string m_failure;
    bool m_finished = false;
};

// Reads a strict dotted IPv4 address ("127.0.0.1"); false for anything else.
bool ParseIPv4(const std::string& text, uint8_t (&address)[4]);
