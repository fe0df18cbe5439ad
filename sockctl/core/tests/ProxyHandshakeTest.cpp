// The proxy handshakes against scripted proxy replies: the exact bytes each kind sends, the
// replies that open the tunnel, the refusals, and the stream bytes that follow a handshake.
#include "HttpConnectHandshake.h"
#include "ProxyHandshake.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::unique_ptr<CProxyHandshake> Make(EProxyKind kind, const std::string& host, uint16_t port,
                                      const std::string& user = "",
                                      const std::string& password = "") {
    CProxyRequest request;
    request.kind = kind;
    request.targetHost = host;
    request.targetPort = port;
    request.user = user;
    request.password.Assign(password.data(), password.size());
    std::string error;
    auto handshake = CProxyHandshake::Create(std::move(request), error);
    EXPECT_TRUE(handshake) << error;
    return handshake;
}

// Takes what the handshake sends now.
Bytes Sent(CProxyHandshake& handshake) {
    Bytes sent = handshake.Outgoing();
    handshake.ClearOutgoing();
    return sent;
}

CProxyHandshake::EResult Reply(CProxyHandshake& handshake, const Bytes& bytes) {
    return handshake.OnReceived(bytes.data(), bytes.size());
}

using R = CProxyHandshake::EResult;

}  // namespace

TEST(ProxyKind, CodesMapToTheKinds) {
    EXPECT_EQ(ProxyKindFromCode(1), EProxyKind::kSocks4);
    EXPECT_EQ(ProxyKindFromCode(2), EProxyKind::kSocks5);
    EXPECT_EQ(ProxyKindFromCode(3), EProxyKind::kSocks5);
    EXPECT_EQ(ProxyKindFromCode(4), EProxyKind::kHttpConnect);
    for (short other : {0, 5, -1, 255}) EXPECT_EQ(ProxyKindFromCode(other), EProxyKind::kNone);
}

TEST(Socks4Handshake, SendsNumericAndNamedRequestsAndReadsTheReply) {
    auto numeric = Make(EProxyKind::kSocks4, "10.1.2.3", 0x1F90, "me");
    EXPECT_EQ(Sent(*numeric),
              Cat(B({4, 1, 0x1F, 0x90, 10, 1, 2, 3}), Text(std::string("me\0", 3))));
    // Granted, with the first server byte in the same segment.
    EXPECT_EQ(Reply(*numeric, B({0, 0x5A, 0, 0, 0, 0, 0, 0, 0x42})), R::kDone);
    EXPECT_EQ(numeric->TakeLeftover(), B({0x42}));

    auto named = Make(EProxyKind::kSocks4, "game.example", 80);
    EXPECT_EQ(Sent(*named),
              Cat(B({4, 1, 0, 80, 0, 0, 0, 1, 0}), Text(std::string("game.example\0", 13))));
    EXPECT_EQ(Reply(*named, B({0, 0x5A, 0})), R::kContinue) << "reply split";
    EXPECT_EQ(Reply(*named, B({0, 0, 0, 0, 0})), R::kDone);
    EXPECT_TRUE(named->TakeLeftover().empty());
}

TEST(Socks4Handshake, RefusalsFail) {
    for (const Bytes& reply : {B({0, 0x5B, 0, 0, 0, 0, 0, 0}), B({4, 0x5A, 0, 0, 0, 0, 0, 0})}) {
        auto handshake = Make(EProxyKind::kSocks4, "127.0.0.1", 1000);
        EXPECT_EQ(Reply(*handshake, reply), R::kFailed);
        EXPECT_FALSE(handshake->Failure().empty());
        EXPECT_TRUE(handshake->Outgoing().empty());
    }
}

TEST(Socks5Handshake, WithoutAuthenticationConnectsByAddressOrName) {
    auto handshake = Make(EProxyKind::kSocks5, "127.0.0.1", 5000);
    EXPECT_EQ(Sent(*handshake), B({5, 1, 0}));
    EXPECT_EQ(Reply(*handshake, B({5, 0})), R::kContinue);
    EXPECT_EQ(Sent(*handshake), B({5, 1, 0, 1, 127, 0, 0, 1, 0x13, 0x88}));
    // A reply with a named bound address, split inside the name, followed by server bytes.
    EXPECT_EQ(Reply(*handshake, B({5, 0, 0, 3, 4, 'a', 'b'})), R::kContinue);
    EXPECT_EQ(Reply(*handshake, B({'c', 'd', 0, 1, 9, 9})), R::kDone);
    EXPECT_EQ(handshake->TakeLeftover(), B({9, 9}));

    auto named = Make(EProxyKind::kSocks5, "srv", 1);
    Sent(*named);
    // Method choice and connect reply in one segment.
    EXPECT_EQ(Reply(*named, B({5, 0, 5, 0, 0, 1, 0, 0, 0, 0, 0, 0})), R::kDone);
    EXPECT_EQ(Sent(*named), B({5, 1, 0, 3, 3, 's', 'r', 'v', 0, 1}));
}

TEST(Socks5Handshake, SendsUserAndPasswordWhenAsked) {
    auto handshake = Make(EProxyKind::kSocks5, "127.0.0.1", 80, "bob", "pw1");
    EXPECT_EQ(Sent(*handshake), B({5, 2, 0, 2}));
    EXPECT_EQ(Reply(*handshake, B({5, 2})), R::kContinue);
    EXPECT_EQ(Sent(*handshake), B({1, 3, 'b', 'o', 'b', 3, 'p', 'w', '1'}));
    EXPECT_EQ(Reply(*handshake, B({1, 0})), R::kContinue);
    EXPECT_EQ(Sent(*handshake), B({5, 1, 0, 1, 127, 0, 0, 1, 0, 80}));
    EXPECT_EQ(
        Reply(*handshake, B({5, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
        R::kDone);
}

TEST(Socks5Handshake, RefusalsFail) {
    struct {
        const char* what;
        std::string user;
        std::vector<Bytes> replies;
    } const kCases[] = {
        {"no acceptable method", "", {B({5, 0xFF})}},
        {"password asked but no user", "", {B({5, 2})}},
        {"not SOCKS5", "", {B({4, 0})}},
        {"password refused", "u", {B({5, 2}), B({1, 1})}},
        {"connect refused", "", {B({5, 0}), B({5, 5, 0, 1, 0, 0, 0, 0, 0, 0})}},
        {"unknown address type", "", {B({5, 0}), B({5, 0, 0, 9, 0})}},
    };
    for (const auto& c : kCases) {
        auto handshake =
            Make(EProxyKind::kSocks5, "127.0.0.1", 80, c.user, c.user.empty() ? "" : "p");
        R result = R::kContinue;
        for (const Bytes& reply : c.replies) result = Reply(*handshake, reply);
        EXPECT_EQ(result, R::kFailed) << c.what;
        EXPECT_FALSE(handshake->Failure().empty()) << c.what;
    }
}

TEST(HttpConnectHandshake, SendsConnectWithBasicAuthenticationAndReadsTheHead) {
    auto plain = Make(EProxyKind::kHttpConnect, "127.0.0.1", 8000);
    EXPECT_EQ(Sent(*plain),
              Text("CONNECT 127.0.0.1:8000 HTTP/1.1\r\nHost: 127.0.0.1:8000\r\n\r\n"));
    EXPECT_EQ(Reply(*plain, Text("HTTP/1.1 200 Connection established\r\n")), R::kContinue);
    EXPECT_EQ(Reply(*plain, Text("Via: x\r\n\r\nAB")), R::kDone);
    EXPECT_EQ(plain->TakeLeftover(), Text("AB"));

    auto withUser = Make(EProxyKind::kHttpConnect, "srv", 80, "Aladdin", "open sesame");
    EXPECT_EQ(Sent(*withUser),
              Text("CONNECT srv:80 HTTP/1.1\r\nHost: srv:80\r\n"
                   "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n\r\n"));
    EXPECT_EQ(Reply(*withUser, Text("HTTP/1.0 200\r\n\r\n")), R::kDone);
}

TEST(HttpConnectHandshake, RefusalsAndNonsenseFail) {
    for (const std::string& reply :
         {std::string("HTTP/1.1 407 Proxy Authentication Required\r\n\r\n"),
          std::string("HTTP/1.1 403 Forbidden\r\n\r\n"), std::string("SSH-2.0\r\n\r\n"),
          std::string("HTTP/1.1 2000 x\r\n\r\n")}) {
        auto handshake = Make(EProxyKind::kHttpConnect, "srv", 80);
        EXPECT_EQ(Reply(*handshake, Text(reply)), R::kFailed) << reply;
    }
    auto endless = Make(EProxyKind::kHttpConnect, "srv", 80);
    Bytes junk(CHttpConnectHandshake::kMaxReplyHead + 1, 'x');
    EXPECT_EQ(Reply(*endless, junk), R::kFailed);
}

TEST(Base64, EncodesEveryPaddingLength) {
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& c : kCases) {
        std::string out;
        EncodeBase64(reinterpret_cast<const uint8_t*>(c.first.data()), c.first.size(), out);
        EXPECT_EQ(out, c.second) << c.first;
    }
}

TEST(ProxyHandshake, RequestsThatCannotBeSentAreRefused) {
    struct {
        EProxyKind kind;
        std::string host;
        uint16_t port;
        std::string user;
    } const kCases[] = {
        {EProxyKind::kNone, "srv", 80, ""},
        {EProxyKind::kHttpConnect, "", 80, ""},
        {EProxyKind::kHttpConnect, "srv\r\nX-Injected: 1", 80, ""},
        {EProxyKind::kHttpConnect, "srv 80", 80, ""},
        {EProxyKind::kSocks5, std::string(256, 'a'), 80, ""},
        {EProxyKind::kSocks5, "srv", 0, ""},
        {EProxyKind::kSocks5, "srv", 80, std::string(256, 'u')},
        {EProxyKind::kSocks4, "srv", 80, std::string("a\0b", 3)},
    };
    for (const auto& c : kCases) {
        CProxyRequest request;
        request.kind = c.kind;
        request.targetHost = c.host;
        request.targetPort = c.port;
        request.user = c.user;
        std::string error;
        EXPECT_EQ(CProxyHandshake::Create(std::move(request), error), nullptr) << c.host;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ParseIPv4, AcceptsOnlyStrictDottedQuads) {
    uint8_t address[4];
    EXPECT_TRUE(ParseIPv4("192.168.0.255", address));
    EXPECT_EQ(address[0], 192);
    EXPECT_EQ(address[3], 255);
    for (const char* bad :
         {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "a.b.c.d", "1.2.3.4 ", "0001.2.3.4"})
        EXPECT_FALSE(ParseIPv4(bad, address)) << bad;
}

TEST(SecretText, WipesOnWipeAndOnReassignment) {
    CSecretText secret("hunter2", 7);
    EXPECT_EQ(secret.Length(), 7u);
    secret.Assign("x", 1);
    EXPECT_EQ(std::string(secret.Data(), secret.Length()), "x");
    secret.Wipe();
    EXPECT_TRUE(secret.IsEmpty());
    char buffer[4] = {'a', 'b', 'c', 'd'};
    WipeBytes(buffer, sizeof(buffer));
    for (char c : buffer) EXPECT_EQ(c, 0);
}
