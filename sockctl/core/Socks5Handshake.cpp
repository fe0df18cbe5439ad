// SOCKS5: method choice, the user name and password exchange when the proxy asks for it, then
// the CONNECT request and its reply (whose bound address is skipped).
#include "Socks5Handshake.h"

#include <utility>

namespace {

const uint8_t kVersion = 5;
const uint8_t kMethodNone = 0x00;
const uint8_t kMethodPassword = 0x02;
const uint8_t kPasswordVersion = 1;
const uint8_t kCommandConnect = 1;
const uint8_t kAddressIPv4 = 1;
const uint8_t kAddressName = 3;
const uint8_t kAddressIPv6 = 4;

}  // namespace

CSocks5Handshake::CSocks5Handshake(CProxyRequest request) : CProxyHandshake(std::move(request)) {
    if (m_request.user.empty()) {
        const uint8_t greeting[] = {kVersion, 1, kMethodNone};
        Send(greeting, sizeof(greeting));
        WipePassword();
    } else {
        const uint8_t greeting[] = {kVersion, 2, kMethodNone, kMethodPassword};
        Send(greeting, sizeof(greeting));
    }
}

CProxyHandshake::EResult CSocks5Handshake::Advance() {
    switch (m_step) {
        case EStep::kMethod:
            return OnMethod();
        case EStep::kAuthentication:
            return OnAuthentication();
        case EStep::kConnect:
            return OnConnectReply();
    }
    return Fail("proxy: SOCKS5 state lost");
}

CProxyHandshake::EResult CSocks5Handshake::OnMethod() {
    if (m_in.size() < 2) return EResult::kContinue;
    const uint8_t version = m_in[0];
    const uint8_t method = m_in[1];
    Consume(2);
    if (version != kVersion) return Fail("proxy: not a SOCKS5 reply");
    if (method == kMethodNone) {
        WipePassword();
        SendConnectRequest();
        m_step = EStep::kConnect;
        return OnConnectReply();
    }
    if (method == kMethodPassword && !m_request.user.empty()) {
        std::vector<uint8_t> message;
        message.push_back(kPasswordVersion);
        message.push_back(static_cast<uint8_t>(m_request.user.size()));
        message.insert(message.end(), m_request.user.begin(), m_request.user.end());
        message.push_back(static_cast<uint8_t>(m_request.password.Length()));
        message.insert(message.end(), m_request.password.Data(),
                       m_request.password.Data() + m_request.password.Length());
        Send(message.data(), message.size());
        WipeBytes(message.data(), message.size());
        WipePassword();
        m_step = EStep::kAuthentication;
        return OnAuthentication();
    }
    return Fail("proxy: SOCKS5 accepts none of the offered authentication methods");
}

CProxyHandshake::EResult CSocks5Handshake::OnAuthentication() {
    if (m_in.size() < 2) return EResult::kContinue;
    const uint8_t status = m_in[1];
    Consume(2);
    if (status != 0) return Fail("proxy: SOCKS5 user name or password refused");
    SendConnectRequest();
    m_step = EStep::kConnect;
    return OnConnectReply();
}

CProxyHandshake::EResult CSocks5Handshake::OnConnectReply() {
    if (m_in.size() < 5) return EResult::kContinue;
    if (m_in[0] != kVersion) return Fail("proxy: not a SOCKS5 reply");
    if (m_in[1] != 0)
        return Fail("proxy: SOCKS5 connect refused (code " + std::to_string(m_in[1]) + ")");
    size_t length = 0;
    switch (m_in[3]) {
        case kAddressIPv4:
            length = 4 + 4 + 2;
            break;
        case kAddressName:
            length = 4 + 1 + m_in[4] + 2;
            break;
        case kAddressIPv6:
            length = 4 + 16 + 2;
            break;
        default:
            return Fail("proxy: SOCKS5 reply with an unknown address type");
    }
    if (m_in.size() < length) return EResult::kContinue;
    Consume(length);
    return EResult::kDone;
}

void CSocks5Handshake::SendConnectRequest() {
    const uint8_t head[] = {kVersion, kCommandConnect, 0};
    Send(head, sizeof(head));
    uint8_t address[4];
    if (ParseIPv4(m_request.targetHost, address)) {
        Send(&kAddressIPv4, 1);
        Send(address, 4);
    } else {
        const uint8_t name[] = {kAddressName, static_cast<uint8_t>(m_request.targetHost.size())};
        Send(name, sizeof(name));
        Send(m_request.targetHost);
    }
    SendPort();
}
