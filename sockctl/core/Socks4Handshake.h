// SOCKS4 CONNECT (SOCKS4a when the server is named rather than numbered).
#pragma once

#include "ProxyHandshake.h"

class CSocks4Handshake final : public CProxyHandshake {
public:
    explicit CSocks4Handshake(CProxyRequest request);

private:
    EResult Advance() override;
};
