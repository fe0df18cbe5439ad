// The handshake base: byte bookkeeping, request checks and the choice of the kind's handshake.
#include "ProxyHandshake.h"

#include "HttpConnectHandshake.h"
#include "Socks4Handshake.h"
#include "Socks5Handshake.h"

#include <cstdlib>
#include <utility>

namespace {

// Checks a request, builds the handshake for its kind and keeps the byte buffers that handshake
// works on. OnReceived gathers input in m_in and lets Advance judge it; the first result other
// than kContinue is final. Credentials are wiped on refusal, on completion and in the destructor.
const size_t kMaxHostLength = 255;
const size_t kMaxCredentialLength = 255;
// The longest CONNECT head fits: two authorities of 261 bytes, 684 of base64 for 511 credential
// bytes and the fixed text make 1264.
const size_t kOutgoingCapacity = 2048;

bool HasControlCharacters(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

std::unique_ptr<CProxyHandshake> CProxyHandshake::Create(CProxyRequest request,
                                                         std::string& error) {
    error.clear();
    // The host goes unescaped into the CONNECT line and the Host header, where a space or line
    // break would change the request's structure.
    if (request.targetHost.empty() || request.targetHost.size() > kMaxHostLength ||
        HasControlCharacters(request.targetHost) ||
        request.targetHost.find_first_of(" /@") != std::string::npos) {
        error = "proxy: the server's host name cannot be sent";
    } else if (request.targetPort == 0) {
        error = "proxy: no server port";
    } else if (request.user.size() > kMaxCredentialLength ||
               request.password.Length() > kMaxCredentialLength) {
        error = "proxy: user name or password too long";
    } else if (request.kind == EProxyKind::kSocks4 &&
               request.user.find('\0') != std::string::npos) {
        error = "proxy: user id holds a zero byte";
    }
    if (!error.empty()) {
        request.password.Wipe();
        return nullptr;
    }
    switch (request.kind) {
        case EProxyKind::kSocks4:
            return std::make_unique<CSocks4Handshake>(std::move(request));
        case EProxyKind::kSocks5:
            return std::make_unique<CSocks5Handshake>(std::move(request));
        case EProxyKind::kHttpConnect:
            return std::make_unique<CHttpConnectHandshake>(std::move(request));
        case EProxyKind::kNone:
            break;
    }
    request.password.Wipe();
    error = "proxy: unknown proxy kind";
    return nullptr;
}

CProxyHandshake::CProxyHandshake(CProxyRequest request) : m_request(std::move(request)) {
    // Room for the longest message (an HTTP head with a 255-byte host and encoded credentials),
    // so that appending never leaves a stray copy of credentials in freed memory.
    m_out.reserve(kOutgoingCapacity);
}

CProxyHandshake::~CProxyHandshake() {
    ClearOutgoing();
    if (!m_in.empty()) WipeBytes(m_in.data(), m_in.size());
}

void CProxyHandshake::ClearOutgoing() {
    // Wiped before clear, which drops the elements without overwriting them but keeps the reserved
    // capacity.
    if (!m_out.empty()) WipeBytes(m_out.data(), m_out.size());
    m_out.clear();
}

CProxyHandshake::EResult CProxyHandshake::OnReceived(const uint8_t* data, size_t count) {
    // Later bytes are not stored and the first outcome is repeated. It is told from m_failure, so
    // a reason given to Fail must not be empty.
    if (m_finished) return m_failure.empty() ? EResult::kDone : EResult::kFailed;
    m_in.insert(m_in.end(), data, data + count);
    EResult result = Advance();
    if (result != EResult::kContinue) {
        m_finished = true;
        WipePassword();
    }
    return result;
}

std::vector<uint8_t> CProxyHandshake::TakeLeftover() { return std::exchange(m_in, {}); }

// Drops unsent bytes as well; the handshake counts as finished only when Advance returns this
// result to OnReceived.
CProxyHandshake::EResult CProxyHandshake::Fail(std::string reason) {
    m_failure = std::move(reason);
    ClearOutgoing();
    return EResult::kFailed;
}

// count must not exceed m_in.size().
void CProxyHandshake::Consume(size_t count) {
    m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(count));
}

void CProxyHandshake::SendPort() {
    // High byte first: 443 goes out as 0x01, 0xBB.
    const uint8_t port[2] = {static_cast<uint8_t>(m_request.targetPort >> 8),
                             static_cast<uint8_t>(m_request.targetPort & 0xFF)};
    Send(port, 2);
}

bool ParseIPv4(const std::string& text, uint8_t (&address)[4]) {
    size_t position = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (position >= text.size() || text[position] != '.') return false;
            ++position;
        }
        size_t start = position;
        unsigned value = 0;
        // At most three digits a part, so value cannot overflow; in "1234" the fourth digit then
        // fails the test for a dot or the end.
        while (position < text.size() && text[position] >= '0' && text[position] <= '9' &&
               position - start < 3) {
            value = value * 10 + static_cast<unsigned>(text[position] - '0');
            ++position;
        }
        if (position == start || value > 255) return false;
        // Parts are stored as they are read, so address may be partly overwritten when the result
        // is false.
        address[part] = static_cast<uint8_t>(value);
    }
    return position == text.size();
}
