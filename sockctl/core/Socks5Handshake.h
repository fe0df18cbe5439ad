// SOCKS5 CONNECT, without authentication or with user name and password.
#pragma once

#include "ProxyHandshake.h"

class CSocks5Handshake final : public CProxyHandshake {
public:
    explicit CSocks5Handshake(CProxyRequest request);

private:
    enum class EStep { kMethod, kAuthentication, kConnect };

    EResult Advance() override;
    EResult OnMethod();
    EResult OnAuthentication();
    EResult OnConnectReply();
    void SendConnectRequest();

    EStep m_step = EStep::kMethod;
};
