// HTTP CONNECT through a web proxy, with Basic proxy authentication when a user is given.
#pragma once

#include "ProxyHandshake.h"

class CHttpConnectHandshake final : public CProxyHandshake {
public:
    // The longest reply head read before the proxy is given up (16 KiB).
    static constexpr size_t kMaxReplyHead = 16 * 1024;

    explicit CHttpConnectHandshake(CProxyRequest request);

private:
    EResult Advance() override;
};

// Standard base64 (with padding) of count bytes, written into out (which is replaced).
void EncodeBase64(const uint8_t* data, size_t count, std::string& out);
