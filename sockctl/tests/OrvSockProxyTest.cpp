// Connecting through small proxies of the test's own on 127.0.0.1, one for each kind code: the
// handshake bytes the control sends, the tunnel that follows (the proxy plays the game server
// behind it), refused handshakes reported as a failed connect, and a password used only once.
#include "OrvSockTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Runs each kind of proxy handshake against a scripted server on loopback. Cases gives a table
// whose scripts run on a second thread, while the test thread drives the control and pumps
// messages for its events. A script's result decides whether the proxy thread goes on to read
// tunnelled bytes, and the problems it notes are read after the join. Two further tests run
// proxies of their own, one that never answers and one that records the password sent in two
// successive connects.
const long kServerPort = 4321;  // the game server's port as the proxy is asked for it

Bytes B(std::initializer_list<int> values) {
    Bytes bytes;
    for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// High byte first, as SOCKS sends a port: 4321 is 0x10E1, so the bytes are 0x10 and 0xE1.
const Bytes kTarget = B({kServerPort >> 8, kServerPort & 0xFF});
// Built from kTarget, which must stay declared above it because these constants are initialised in
// order. The request is ten bytes long, and the password test reads it by that size.
const Bytes kSocks5Connect = Cat(B({5, 1, 0, 1, 127, 0, 0, 1}), kTarget);
const Bytes kSocks5Granted = B({5, 0, 0, 1, 0, 0, 0, 0, 0, 0});

// Gives the loaded OrvSock.dll's connects a shorter limit than the shipped 30 s through its test
// export, while the object lives; the time-out is what the test checks, not its length.
class CShortConnectLimit {
public:
    explicit CShortConnectLimit(UINT milliseconds) : m_set(Find()) {
        if (m_set != nullptr) m_set(milliseconds);
    }
    ~CShortConnectLimit() {
        if (m_set != nullptr) m_set(0);
    }
    bool IsSet() const { return m_set != nullptr; }

private:
    using SetLimit = void(WINAPI*)(UINT);
    // GetModuleHandleW finds the DLL only if it is already loaded, so a CSocketHost must have
    // created the control first. Null means that the DLL or its export was not found, and IsSet
    // then tells the test.
    static SetLimit Find() {
        const HMODULE control = GetModuleHandleW(L"OrvSock.dll");
        if (control == nullptr) return nullptr;
        return reinterpret_cast<SetLimit>(
            reinterpret_cast<void*>(GetProcAddress(control, "OrvSockTestSetConnectTimeout")));
    }
    SetLimit m_set;
};

// A proxy's side of one handshake: checks what the control sent, answers, and says whether it
// opened the tunnel. Failures are collected and checked on the test thread.
using ProxyScript = std::function<bool(CPeer&, std::vector<std::string>& problems)>;

// Notes a mismatch and lets the script go on. A short read compares unequal too, so it also counts
// as a problem.
void Expect(CPeer& peer, const Bytes& expected, std::vector<std::string>& problems,
            const char* what) {
    if (peer.Receive(expected.size()) != expected) problems.push_back(what);
}

struct ProxyCase {
    const char* name;
    // Passed on as the kind: 1 is SOCKS4, 2 is SOCKS5 without a password, 3 is SOCKS5 with one and
    // 4 is HTTP CONNECT.
    short code;
    bool withAuth;  // SetProxyAuth rather than SetProxy
    const char* user;
    const char* password;
    ProxyScript script;
    // Must agree with what the script returns: the test sends "ping" only when this is true, and
    // the proxy reads it only when the script returned true.
    bool opens;
};

std::vector<ProxyCase> Cases() {
    return {
        {"SOCKS4", 1, false, "", "",
         [](CPeer& p, std::vector<std::string>& problems) {
             // SOCKS4 puts the port before the address and ends with the user id, here empty, so
             // only its closing zero is sent.
             Expect(p, Cat(Cat(B({4, 1}), kTarget), B({127, 0, 0, 1, 0})), problems, "request");
             // The grant and the server's first bytes in one segment.
             p.Send(Cat(B({0, 0x5A, 0, 0, 0, 0, 0, 0}), ToBytes("hi!")));
             return true;
         },
         true},
        {"SOCKS4 refused", 1, false, "", "",
         [](CPeer& p, std::vector<std::string>&) {
             // The whole request: 2 bytes of version and command, 2 of port, 4 of address and 1
             // closing zero.
             p.Receive(9);
             p.Send(B({0, 0x5B, 0, 0, 0, 0, 0, 0}));
             return false;
         },
         false},
        {"SOCKS5 without authentication", 2, true, "", "",
         [](CPeer& p, std::vector<std::string>& problems) {
             // Only method 0, no authentication, may be offered for kind 2, even though the case
             // goes through SetProxyAuth.
             Expect(p, B({5, 1, 0}), problems, "greeting");
             p.Send(B({5, 0}));
             Expect(p, kSocks5Connect, problems, "connect request");
             p.Send(kSocks5Granted);
             p.Send(ToBytes("hi!"));
             return true;
         },
         true},
        {"SOCKS5 with user and password", 3, true, "bob", "s3cret",
         [](CPeer& p, std::vector<std::string>& problems) {
             Expect(p, B({5, 2, 0, 2}), problems, "greeting");
             p.Send(B({5, 2}));
             // Each text follows its length: 1, 3, "bob", 6, "s3cret", which makes 12 bytes.
             Expect(p, Cat(Cat(B({1, 3}), ToBytes("bob")), Cat(B({6}), ToBytes("s3cret"))),
                    problems, "credentials");
             p.Send(B({1, 0}));
             Expect(p, kSocks5Connect, problems, "connect request");
             // The server's first bytes share a send with the ten-byte grant, so the control has
             // to split them off and keep them for the reader.
             p.Send(Cat(kSocks5Granted, ToBytes("hi!")));
             return true;
         },
         true},
        {"SOCKS5 password refused", 3, true, "bob", "wrong",
         [](CPeer& p, std::vector<std::string>&) {
             p.Receive(4);
             p.Send(B({5, 2}));
             // 1 version byte, 1 + 3 for "bob" and 1 + 5 for "wrong".
             p.Receive(11);
             // A status other than 0 refuses the credentials.
             p.Send(B({1, 1}));
             return false;
         },
         false},
        {"SOCKS5 no acceptable method", 2, true, "", "",
         [](CPeer& p, std::vector<std::string>&) {
             p.Receive(3);
             p.Send(B({5, 0xFF}));
             return false;
         },
         false},
        {"HTTP CONNECT", 4, false, "", "",
         [](CPeer& p, std::vector<std::string>& problems) {
             const std::string head = p.ReceiveUntil("\r\n\r\n");
             // The whole head is compared, so an additional header would fail the case as well.
             if (head != "CONNECT 127.0.0.1:4321 HTTP/1.1\r\nHost: 127.0.0.1:4321\r\n\r\n")
                 problems.push_back("request head: " + head);
             p.Send("HTTP/1.1 200 Connection established\r\n\r\nhi!");
             return true;
         },
         true},
        {"HTTP CONNECT with Basic authentication", 4, true, "bob", "s3cret",
         [](CPeer& p, std::vector<std::string>& problems) {
             const std::string head = p.ReceiveUntil("\r\n\r\n");
             // The line breaks on both sides are part of the search, so the header must stand as a
             // complete line with nothing after the value.
             if (head.find("\r\nProxy-Authorization: Basic Ym9iOnMzY3JldA==\r\n") ==
                 std::string::npos)
                 problems.push_back("no credentials: " + head);
             p.Send("HTTP/1.0 200 OK\r\n\r\n");
             p.Send("hi!");
             return true;
         },
         true},
        {"HTTP authentication refused", 4, true, "bob", "wrong",
         [](CPeer& p, std::vector<std::string>&) {
             p.ReceiveUntil("\r\n\r\n");
             p.Send("HTTP/1.1 407 Proxy Authentication Required\r\n\r\n");
             return false;
         },
         false},
        {"proxy hangs up during the handshake", 4, false, "", "",
         [](CPeer& p, std::vector<std::string>&) {
             p.ReceiveUntil("\r\n\r\n");
             p.Close();
             return false;
         },
         false},
    };
}

}  // namespace

TEST(OrvSockProxy, EachKindOpensTheTunnelOrReportsTheRefusal) {
    for (const ProxyCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        CSocketHost host;
        ASSERT_TRUE(host.IsReady());
        CLoopbackServer proxy;
        std::vector<std::string> problems;
        Bytes tunnelled;
        std::atomic<bool> proxyDone{false};
        std::thread proxyThread([&] {
            CPeer peer = proxy.Accept();
            if (c.script(peer, problems)) tunnelled = peer.Receive(4);
            // Set before the wait for the close, so that the test thread can learn that the bytes
            // were read while the connection is still open.
            proxyDone = true;
            peer.WaitClosed(3000);
        });
        if (c.withAuth)
            host.SetProxyAuth(c.code, "127.0.0.1", proxy.Port(), c.user, c.password);
        else
            host.SetProxy(c.code, "127.0.0.1", proxy.Port());
        host.Connect("127.0.0.1", kServerPort);
        ASSERT_TRUE(host.WaitConnected(1, 10000));
        // Comparing the whole list also shows that just one Connected event has come so far.
        EXPECT_EQ(host.connected, std::vector<short>{static_cast<short>(c.opens ? 1 : 0)});
        if (c.opens) {
            // Exactly the three bytes of "hi!": a handshake byte left in the stream would shift
            // them and fail the comparison.
            host.RequestRead(3);
            EXPECT_TRUE(host.WaitDeliveries(1));
            EXPECT_EQ(host.deliveries, std::vector<Bytes>{ToBytes("hi!")});
            host.Send(ToBytes("ping"));
            // Holds the connection open until the proxy has read "ping"; Close comes after that.
            PumpMessagesUntil([&] { return proxyDone.load(); }, 5000);
        }
        host.Close();
        // The proxy thread writes problems and tunnelled without a lock, so they may be read only
        // after this join.
        proxyThread.join();
        // The message is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        if (c.opens) {
            EXPECT_EQ(tunnelled, ToBytes("ping"));
        }
    }
}

TEST(OrvSockProxy, ASilentProxyEndsInAFailedConnectAfterTheTimeOut) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    // The connect (lookup, TCP and handshake) is given one limit in all: 30 s as shipped, 3 s here.
    CShortConnectLimit limit(3000);
    ASSERT_TRUE(limit.IsSet()) << "OrvSock.dll exports OrvSockTestSetConnectTimeout";
    CLoopbackServer proxy;
    std::atomic<bool> done{false};
    std::thread proxyThread([&] {
        CPeer peer = proxy.Accept();
        peer.WaitClosed(15000);  // reads the request, never answers
        done = true;
    });
    host.SetProxy(4, "127.0.0.1", proxy.Port());
    host.Connect("127.0.0.1", kServerPort);
    // Two of the three seconds pass first, to show that the failure is not reported early.
    host.PumpFor(2000);
    EXPECT_TRUE(host.connected.empty());
    // Ends at most about 10 s after the connect began, so the shipped 30 s limit could not pass
    // here.
    ASSERT_TRUE(host.WaitConnected(1, 8000));
    EXPECT_EQ(host.connected, std::vector<short>{0});
    // With the failure due at about 3 s, this wait is over by about 8 s, well before the peer's
    // own 15 s, so done means that the control closed its socket.
    EXPECT_TRUE(PumpMessagesUntil([&] { return done.load(); }, 5000)) << "the socket was closed";
    proxyThread.join();
}

TEST(OrvSockProxy, APasswordServesOneHandshakeOnly) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    CLoopbackServer proxy;
    std::vector<Bytes> credentials;
    std::thread proxyThread([&] {
        for (int attempt = 0; attempt < 2; ++attempt) {
            CPeer peer = proxy.Accept();
            peer.Receive(4);
            peer.Send(B({5, 2}));
            Bytes head = peer.Receive(2);  // version, user length
            if (head.size() < 2) return;
            // Reads the user and the password's length byte together: for "bob" head[1] is 3, so 4
            // bytes come and the last one is 6, the size of the next read.
            Bytes user = peer.Receive(head[1] + 1u);
            Bytes password = peer.Receive(user.empty() ? 0 : user.back());
            credentials.push_back(password);
            // Accepts whatever was sent, so the second connect succeeds too and only the recorded
            // password tells the two apart.
            peer.Send(B({1, 0}));
            peer.Receive(kSocks5Connect.size());
            peer.Send(kSocks5Granted);
            peer.WaitClosed(3000);
        }
    });
    host.SetProxyAuth(3, "127.0.0.1", proxy.Port(), "bob", "s3cret");
    host.Connect("127.0.0.1", kServerPort);
    ASSERT_TRUE(host.WaitConnected(1, 10000));
    host.Close();
    // The caller gives the password again before every connect; without it none is sent.
    host.Connect("127.0.0.1", kServerPort);
    // The count is 2 because connected keeps the first connect's event.
    ASSERT_TRUE(host.WaitConnected(2, 10000));
    host.Close();
    proxyThread.join();
    EXPECT_EQ(host.connected, (std::vector<short>{1, 1}));
    ASSERT_EQ(credentials.size(), 2u);
    EXPECT_EQ(credentials[0], ToBytes("s3cret"));
    EXPECT_TRUE(credentials[1].empty());
}
