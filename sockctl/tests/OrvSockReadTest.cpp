// Reading through the hosted control: exact counts however TCP cuts the stream, repeated
// requests, no nested DataArrived, Close inside the event, refused counts.
#include "OrvSockTestSupport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace {

Bytes Sequence(size_t count, uint8_t first = 0) {
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
    return Bytes(bytes.begin() + from, bytes.begin() + from + count);
}

// A connected host and the server side's peer, served by script on a thread of its own.
class OrvSockRead : public testing::Test {
protected:
    void Connect(std::function<void(CPeer&)> script) {
        ASSERT_TRUE(m_host.IsReady());
        m_peerThread = std::thread([this, script] {
            CPeer peer = m_server.Accept();
            script(peer);
            peer.WaitClosed(3000);
        });
        m_host.Connect("127.0.0.1", m_server.Port());
        ASSERT_TRUE(m_host.WaitConnected());
        ASSERT_EQ(m_host.connected, std::vector<short>{1});
    }
    void TearDown() override {
        m_host.Close();
        if (m_peerThread.joinable()) m_peerThread.join();
    }

    CSocketHost m_host;
    CLoopbackServer m_server;
    std::thread m_peerThread;
};

}  // namespace

TEST_F(OrvSockRead, DeliversExactCountsAcrossSplitAndCoalescedSegments) {
    const Bytes stream = Sequence(200);
    Connect([=](CPeer& peer) {
        // A header cut in three segments, then a body and two headers in one segment.
        peer.Send(Slice(stream, 0, 5));
        Sleep(100);
        peer.Send(Slice(stream, 5, 20));
        Sleep(100);
        peer.Send(Slice(stream, 25, 175));
    });
    // The driver's pattern: 32 for a header, then the body, each asked for inside the event.
    const long kCounts[] = {32, 60, 32, 32, 44};
    size_t next = 1;
    m_host.onData = [&](const Bytes&) {
        if (next < std::size(kCounts)) m_host.RequestRead(kCounts[next++]);
    };
    ASSERT_TRUE(m_host.RequestRead(kCounts[0]));
    ASSERT_TRUE(m_host.WaitDeliveries(std::size(kCounts)));
    size_t offset = 0;
    for (size_t i = 0; i < std::size(kCounts); ++i) {
        EXPECT_EQ(m_host.deliveries[i], Slice(stream, offset, kCounts[i])) << i;
        offset += kCounts[i];
    }
    EXPECT_EQ(offset, stream.size());
}

TEST_F(OrvSockRead, RepeatedRequestDeliversOnceAndBytesWaitForTheNextRequest) {
    const Bytes stream = Sequence(12, 50);
    Connect([=](CPeer& peer) { peer.Send(stream); });
    m_host.RequestRead(4);
    m_host.RequestRead(4);
    ASSERT_TRUE(m_host.WaitDeliveries(1));
    m_host.PumpFor(300);
    ASSERT_EQ(m_host.deliveries.size(), 1u) << "a repeated request is one request";
    EXPECT_EQ(m_host.deliveries[0], Slice(stream, 0, 4));
    // Nothing is lost while nobody asks.
    m_host.RequestRead(8);
    ASSERT_TRUE(m_host.WaitDeliveries(2));
    EXPECT_EQ(m_host.deliveries[1], Slice(stream, 4, 8));
}

TEST_F(OrvSockRead, NeverNestsDataArrivedWhenTheHandlerRunsAMessageLoop) {
    const Bytes stream = Sequence(40);
    Connect([=](CPeer& peer) { peer.Send(stream); });
    bool pumped = false;
    m_host.onData = [&](const Bytes&) {
        if (pumped) return;
        pumped = true;
        // A modal dialog's loop inside the event, with the next read already asked for.
        m_host.RequestRead(8);
        m_host.PumpFor(400);
        EXPECT_EQ(m_host.deliveries.size(), 1u) << "delivered while the first was handled";
    };
    m_host.RequestRead(32);
    ASSERT_TRUE(m_host.WaitDeliveries(2));
    EXPECT_EQ(m_host.maxNesting, 1);
    EXPECT_EQ(m_host.deliveries[1], Slice(stream, 32, 8));
}

TEST_F(OrvSockRead, CloseInsideTheEventEndsTheConnectionAndDropsTheRest) {
    const Bytes stream = Sequence(64);
    Connect([=](CPeer& peer) { peer.Send(stream); });
    m_host.onData = [&](const Bytes&) {
        m_host.RequestRead(16);  // asked for, then the handler closes
        m_host.Close();
        m_host.Close();
    };
    m_host.RequestRead(16);
    ASSERT_TRUE(m_host.WaitDeliveries(1));
    m_host.PumpFor(300);
    EXPECT_EQ(m_host.deliveries.size(), 1u);
    EXPECT_FALSE(m_host.RequestRead(0));
    EXPECT_TRUE(m_host.RequestRead(16));
    m_host.PumpFor(200);
    EXPECT_EQ(m_host.deliveries.size(), 1u) << "the closed connection's bytes are gone";
}

TEST_F(OrvSockRead, TheControlMayBeDestroyedInsideItsOwnEvent) {
    const Bytes stream = Sequence(64);
    Connect([=](CPeer& peer) { peer.Send(stream); });
    m_host.onData = [&](const Bytes&) {
        m_host.RequestRead(16);
        m_host.DestroyControl();  // the table window closes while handling the data
    };
    m_host.RequestRead(16);
    ASSERT_TRUE(m_host.WaitDeliveries(1));
    m_host.PumpFor(300);
    EXPECT_EQ(m_host.deliveries.size(), 1u);
    EXPECT_FALSE(m_host.Controls().HasControl(kSocketControlId));
}

TEST_F(OrvSockRead, KeepsWhatArrivedBeforeThePeerClosed) {
    const Bytes stream = Sequence(10);
    Connect([=](CPeer& peer) {
        peer.Send(stream);
        peer.Close();
    });
    m_host.PumpFor(300);  // the stream ends before anything is asked for
    m_host.RequestRead(10);
    ASSERT_TRUE(m_host.WaitDeliveries(1));
    EXPECT_EQ(m_host.deliveries[0], stream);
}

TEST_F(OrvSockRead, StopsReadingAheadAtTheCapAndLosesNothing) {
    // More than the 4 MiB the control reads ahead while nobody asks.
    const size_t kTotal = 5 * 1024 * 1024 + 7;
    Bytes stream(kTotal);
    for (size_t i = 0; i < kTotal; ++i) stream[i] = static_cast<uint8_t>(i * 7 + i / 251);
    Connect([=](CPeer& peer) { peer.Send(stream); });
    m_host.PumpFor(500);
    const long kCap = 4 * 1024 * 1024;
    ASSERT_TRUE(m_host.RequestRead(kCap));
    ASSERT_TRUE(m_host.WaitDeliveries(1, 10000));
    ASSERT_TRUE(m_host.RequestRead(static_cast<long>(kTotal) - kCap));
    ASSERT_TRUE(m_host.WaitDeliveries(2, 10000));
    Bytes joined = m_host.deliveries[0];
    joined.insert(joined.end(), m_host.deliveries[1].begin(), m_host.deliveries[1].end());
    EXPECT_TRUE(joined == stream);
}

TEST_F(OrvSockRead, RefusesCountsOutsideTheCapWithoutHarm) {
    const Bytes stream = Sequence(8);
    Connect([=](CPeer& peer) { peer.Send(stream); });
    // The largest count is 4 MiB; what the header of a hostile frame may ask is refused.
    for (long bad : {0L, -1L, 4L * 1024 * 1024 + 1, 0x7FFFFFFFL, static_cast<long>(0x80000000u)})
        EXPECT_FALSE(m_host.RequestRead(bad)) << bad;
    m_host.PumpFor(200);
    EXPECT_TRUE(m_host.deliveries.empty());
    EXPECT_TRUE(m_host.RequestRead(8));
    ASSERT_TRUE(m_host.WaitDeliveries(1));
    EXPECT_EQ(m_host.deliveries[0], stream);
}
