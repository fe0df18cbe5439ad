// Connecting, sending and closing through the hosted control: Connected arrives on the
// user-interface thread for success and failure, Send copies before it returns, Close is safe
// in every state.
#include "OrvSockTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(OrvSockConnect, ReportsSuccessOnTheUserInterfaceThreadAndSendsInOrder) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    EXPECT_EQ(host.Controls().ControlWindow(kSocketControlId), nullptr) << "nothing to see";
    CLoopbackServer server;
    Bytes received;
    std::thread peerThread([&] {
        CPeer peer = server.Accept();
        received = peer.Receive(65 + 49);
        peer.Send(ToBytes("reply"));
        peer.WaitClosed();
    });

    host.onConnected = [&](short result) {
        if (result != 1) return;
        host.SetOption(60000);
        // The login, from a buffer that is overwritten and freed right after the call.
        Bytes login(65);
        for (size_t i = 0; i < login.size(); ++i) login[i] = static_cast<uint8_t>(i);
        EXPECT_EQ(host.Send(login), 65);
        std::fill(login.begin(), login.end(), 0xEE);
        host.RequestRead(5);
    };
    EXPECT_TRUE(host.Connect("127.0.0.1", server.Port()));
    EXPECT_TRUE(host.connected.empty()) << "the outcome is never announced inside Connect";
    ASSERT_TRUE(host.WaitConnected());
    EXPECT_EQ(host.connected, std::vector<short>{1});
    Bytes keepAlive(49, 0x31);
    EXPECT_EQ(host.Send(keepAlive), 49);
    ASSERT_TRUE(host.WaitDeliveries(1));
    EXPECT_EQ(host.deliveries[0], ToBytes("reply"));
    for (DWORD thread : host.eventThreads) EXPECT_EQ(thread, GetCurrentThreadId());

    host.Close();
    peerThread.join();
    ASSERT_EQ(received.size(), 114u);
    for (size_t i = 0; i < 65; ++i) EXPECT_EQ(received[i], static_cast<uint8_t>(i)) << i;
    EXPECT_EQ(Bytes(received.begin() + 65, received.end()), keepAlive);
}

TEST(OrvSockConnect, ReportsFailureForAClosedPortABadPortAndAnUnusableProxy) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    host.Connect("127.0.0.1", ClosedPort());
    ASSERT_TRUE(host.WaitConnected(1, 20000));
    EXPECT_EQ(host.connected, std::vector<short>{0});

    size_t expected = 1;
    for (long badPort : {0L, -1L, 65536L}) {
        EXPECT_FALSE(host.Connect("127.0.0.1", badPort));
        ASSERT_TRUE(host.WaitConnected(++expected));
    }
    EXPECT_FALSE(host.Connect("", 80));
    ASSERT_TRUE(host.WaitConnected(5));
    EXPECT_EQ(host.connected, std::vector<short>(5, 0));
    // The failure of a connect that a newer one replaced is not announced.
    host.Connect("127.0.0.1", 0);
    host.Connect("127.0.0.1", 0);
    host.PumpFor(200);
    EXPECT_EQ(host.connected, std::vector<short>(6, 0));

    // A kind code that names no proxy: connecting through it fails rather than going direct.
    CLoopbackServer server;
    host.SetProxy(9, "127.0.0.1", server.Port());
    EXPECT_FALSE(host.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(host.WaitConnected(7));
    EXPECT_EQ(host.connected.back(), 0);
    // Code 0 clears the proxy: the next connect goes direct.
    host.SetProxy(0, "", 0);
    EXPECT_TRUE(host.Connect("127.0.0.1", server.Port()));
    CPeer peer = server.Accept();
    EXPECT_TRUE(peer.IsOpen());
    ASSERT_TRUE(host.WaitConnected(8));
    EXPECT_EQ(host.connected.back(), 1);
}

TEST(OrvSockConnect, ResolvesHostNamesWithoutBlocking) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    CLoopbackServer server;
    EXPECT_TRUE(host.Connect("localhost", server.Port()));
    EXPECT_TRUE(host.connected.empty());
    ASSERT_TRUE(host.WaitConnected(1, 10000));
    EXPECT_EQ(host.connected, std::vector<short>{1});
    CPeer peer = server.Accept(1000);
    EXPECT_TRUE(peer.IsOpen());
}

TEST(OrvSockConnect, CloseIsSafeInEveryStateAndDropsAPendingConnect) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    host.Close();
    host.Close();
    EXPECT_EQ(host.LastResult(), S_OK);
    EXPECT_EQ(host.Send(Bytes(3, 1)), 0) << "nothing is open: nothing is taken";

    CLoopbackServer server;
    host.Connect("127.0.0.1", server.Port());
    host.Close();  // before the connect has come through
    host.PumpFor(300);
    EXPECT_TRUE(host.connected.empty()) << "a closed connect announces nothing";

    // A reconnect replaces the earlier connection; only the new one's outcome is announced.
    host.Connect("127.0.0.1", ClosedPort());
    host.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(host.WaitConnected(1, 20000));
    host.PumpFor(300);
    EXPECT_EQ(host.connected, std::vector<short>{1});
    host.Close();
    host.Close();
}

TEST(OrvSockConnect, SendsLargeBuffersWholeAndInOrder) {
    CSocketHost host;
    ASSERT_TRUE(host.IsReady());
    CLoopbackServer server;
    const size_t kChunks = 64;
    const size_t kChunkSize = 30000;  // under the short count limit
    Bytes received;
    std::atomic<bool> peerDone{false};
    std::thread peerThread([&] {
        CPeer peer = server.Accept();
        // Read slowly at first so that the control's queue has to hold the rest.
        Sleep(300);
        received = peer.Receive(kChunks * kChunkSize, 20000);
        peerDone = true;
    });
    host.Connect("127.0.0.1", server.Port());
    ASSERT_TRUE(host.WaitConnected());
    for (size_t i = 0; i < kChunks; ++i) {
        Bytes chunk(kChunkSize, static_cast<uint8_t>(i));
        ASSERT_EQ(host.Send(chunk), static_cast<short>(kChunkSize));
    }
    // The queue drains as the peer reads: FD_WRITE comes through the message loop.
    EXPECT_TRUE(PumpMessagesUntil([&] { return peerDone.load(); }, 25000));
    peerThread.join();
    ASSERT_EQ(received.size(), kChunks * kChunkSize);
    for (size_t i = 0; i < kChunks; ++i)
        ASSERT_EQ(received[i * kChunkSize + kChunkSize - 1], static_cast<uint8_t>(i)) << i;
}
