// HTTP CONNECT: one request head, then the proxy's reply head; a 2xx status opens the tunnel.
#include "HttpConnectHandshake.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Queues the whole CONNECT request in the constructor, then waits in Advance for the empty line
// that ends the proxy's reply head. Only the status code of the first line decides the outcome;
// the other reply headers are dropped unread. Bytes behind the head stay in m_in, where
// TakeLeftover finds them.
const char kHeadEnd[] = "\r\n\r\n";

// The status code of a reply's first line ("HTTP/1.1 200 Connection established"), or -1.
int StatusCode(const std::string& statusLine) {
    if (statusLine.compare(0, 5, "HTTP/") != 0) return -1;
    size_t space = statusLine.find(' ');
    // Three characters must follow the space: "HTTP/1.1 200" has it at 8 and size 12, which
    // passes, while "HTTP/1.1 20" gives -1.
    if (space == std::string::npos || space + 4 > statusLine.size()) return -1;
    int code = 0;
    for (size_t i = space + 1; i < space + 4; ++i) {
        char c = statusLine[i];
        if (c < '0' || c > '9') return -1;
        code = code * 10 + (c - '0');
    }
    if (space + 4 < statusLine.size() && statusLine[space + 4] != ' ') return -1;
    return code;
}

}  // namespace

void EncodeBase64(const uint8_t* data, size_t count, std::string& out) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Filled with '=' first, so the loop makes padding by stepping o past places it does not
    // write: 4 bytes give 8 characters, the last two still '='.
    out.assign(((count + 2) / 3) * 4, '=');
    size_t o = 0;
    for (size_t i = 0; i < count; i += 3) {
        uint32_t group = static_cast<uint32_t>(data[i]) << 16;
        if (i + 1 < count) group |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (i + 2 < count) group |= data[i + 2];
        out[o++] = kAlphabet[(group >> 18) & 63];
        out[o++] = kAlphabet[(group >> 12) & 63];
        if (i + 1 < count) out[o] = kAlphabet[(group >> 6) & 63];
        ++o;
        if (i + 2 < count) out[o] = kAlphabet[group & 63];
        ++o;
    }
}

CHttpConnectHandshake::CHttpConnectHandshake(CProxyRequest request)
    : CProxyHandshake(std::move(request)) {
    const std::string authority = m_request.targetHost + ":" + std::to_string(m_request.targetPort);
    Send("CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n");
    if (!m_request.user.empty()) {
        // user:password, encoded; every copy of the credentials is wiped once it is on the wire.
        std::vector<uint8_t> credentials(m_request.user.begin(), m_request.user.end());
        credentials.push_back(':');
        credentials.insert(credentials.end(), m_request.password.Data(),
                           m_request.password.Data() + m_request.password.Length());
        std::string encoded;
        encoded.reserve(((credentials.size() + 2) / 3) * 4);
        EncodeBase64(credentials.data(), credentials.size(), encoded);
        Send("Proxy-Authorization: Basic ");
        Send(encoded);
        Send("\r\n");
        WipeBytes(credentials.data(), credentials.size());
        // Never empty here, since the credentials hold at least the colon.
        WipeBytes(&encoded[0], encoded.size());
    }
    Send("\r\n");
    WipePassword();
}

CProxyHandshake::EResult CHttpConnectHandshake::Advance() {
    // Searches from the start on each call, so a terminator split between two receives is still
    // found. The + 4 leaves out the literal's closing zero.
    auto end = std::search(m_in.begin(), m_in.end(), kHeadEnd, kHeadEnd + 4);
    if (end == m_in.end()) {
        if (m_in.size() > kMaxReplyHead) return Fail("proxy: HTTP reply head too long");
        return EResult::kContinue;
    }
    const size_t headLength = static_cast<size_t>(end - m_in.begin()) + 4;
    // Needed besides the check above, because one receive can bring the terminator together with
    // more bytes than the limit.
    if (headLength > kMaxReplyHead) return Fail("proxy: HTTP reply head too long");
    std::string head(m_in.begin(), end);
    // Removes the terminator too, so that m_in begins with the tunnel's first byte.
    Consume(headLength);
    const int code = StatusCode(head.substr(0, head.find("\r\n")));
    if (code < 0) return Fail("proxy: not an HTTP reply");
    if (code == 407) return Fail("proxy: HTTP proxy authentication refused (407)");
    if (code < 200 || code > 299)
        return Fail("proxy: HTTP CONNECT refused (" + std::to_string(code) + ")");
    return EResult::kDone;
}
