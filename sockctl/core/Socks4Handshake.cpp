// SOCKS4: one request (version 4, command 1, port, address, user id), one 8-byte reply.
#include "Socks4Handshake.h"

#include <utility>

namespace {

const uint8_t kVersion = 4;
const uint8_t kCommandConnect = 1;
const uint8_t kReplyGranted = 0x5A;
const size_t kReplyLength = 8;

}  // namespace

CSocks4Handshake::CSocks4Handshake(CProxyRequest request) : CProxyHandshake(std::move(request)) {
    const uint8_t head[2] = {kVersion, kCommandConnect};
    Send(head, 2);
    SendPort();
    uint8_t address[4];
    const bool numeric = ParseIPv4(m_request.targetHost, address);
    if (!numeric) {
        // SOCKS4a: an address 0.0.0.x (x not 0) asks the proxy to resolve the name sent last.
        address[0] = address[1] = address[2] = 0;
        address[3] = 1;
    }
    Send(address, 4);
    Send(m_request.user);
    Send(std::string(1, '\0'));
    if (!numeric) {
        Send(m_request.targetHost);
        Send(std::string(1, '\0'));
    }
    WipePassword();  // SOCKS4 has no password
}

CProxyHandshake::EResult CSocks4Handshake::Advance() {
    if (m_in.size() < kReplyLength) return EResult::kContinue;
    const uint8_t version = m_in[0];
    const uint8_t status = m_in[1];
    Consume(kReplyLength);
    if (version != 0) return Fail("proxy: not a SOCKS4 reply");
    if (status != kReplyGranted)
        return Fail("proxy: SOCKS4 request refused (code " + std::to_string(status) + ")");
    return EResult::kDone;
}
