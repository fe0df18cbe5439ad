// Exact-count reads: requests are served whole however the stream was cut, repeated requests
// change nothing, and bad counts are refused without losing bytes.
#include "ReadBuffer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

std::vector<uint8_t> Bytes(uint8_t first, size_t count) {
    std::vector<uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

}  // namespace

TEST(ReadBuffer, ServesExactCountsAcrossSplitAndCoalescedPieces) {
    CReadBuffer buffer;
    const std::vector<uint8_t> stream = Bytes(0, 100);
    // A 32-byte header cut in three, then the body (60) and the next header's start coalesced.
    buffer.Append(stream.data(), 5);
    ASSERT_TRUE(buffer.Request(32));
    std::vector<uint8_t> out;
    EXPECT_FALSE(buffer.TakeReady(out));
    buffer.Append(stream.data() + 5, 20);
    EXPECT_FALSE(buffer.IsReady());
    buffer.Append(stream.data() + 25, 75);
    ASSERT_TRUE(buffer.TakeReady(out));
    EXPECT_EQ(out, std::vector<uint8_t>(stream.begin(), stream.begin() + 32));
    EXPECT_FALSE(buffer.HasRequest()) << "a request is served once";
    EXPECT_FALSE(buffer.TakeReady(out));

    ASSERT_TRUE(buffer.Request(60));
    ASSERT_TRUE(buffer.TakeReady(out));
    EXPECT_EQ(out, std::vector<uint8_t>(stream.begin() + 32, stream.begin() + 92));
    EXPECT_EQ(buffer.BufferedCount(), 8u) << "bytes beyond the request are kept";
    ASSERT_TRUE(buffer.Request(8));
    ASSERT_TRUE(buffer.TakeReady(out));
    EXPECT_EQ(out, std::vector<uint8_t>(stream.begin() + 92, stream.end()));
}

TEST(ReadBuffer, RepeatedRequestIsOneRequestAndAnotherCountReplacesIt) {
    CReadBuffer buffer;
    ASSERT_TRUE(buffer.Request(4));
    ASSERT_TRUE(buffer.Request(4));
    const std::vector<uint8_t> stream = Bytes(1, 12);
    buffer.Append(stream.data(), stream.size());
    std::vector<uint8_t> out;
    ASSERT_TRUE(buffer.TakeReady(out));
    EXPECT_EQ(out.size(), 4u);
    EXPECT_FALSE(buffer.TakeReady(out)) << "the repeated request was not queued";

    ASSERT_TRUE(buffer.Request(3));
    ASSERT_TRUE(buffer.Request(5));
    ASSERT_TRUE(buffer.TakeReady(out));
    EXPECT_EQ(out, std::vector<uint8_t>(stream.begin() + 4, stream.begin() + 9));
}

TEST(ReadBuffer, RefusesCountsOutsideOneToTheCapAndKeepsTheBytes) {
    CReadBuffer buffer;
    const std::vector<uint8_t> stream = Bytes(7, 10);
    buffer.Append(stream.data(), stream.size());
    for (long long bad : {0LL, -1LL, static_cast<long long>(CReadBuffer::kMaxReadCount) + 1,
                          0xFFFFFFFFLL, -2147483648LL}) {
        ASSERT_TRUE(buffer.Request(2));
        EXPECT_FALSE(buffer.Request(bad)) << bad;
        EXPECT_FALSE(buffer.HasRequest()) << bad;
    }
    EXPECT_EQ(buffer.BufferedCount(), stream.size());
    EXPECT_TRUE(buffer.Request(static_cast<long long>(CReadBuffer::kMaxReadCount)));
    ASSERT_TRUE(buffer.Request(10));
    std::vector<uint8_t> out;
    ASSERT_TRUE(buffer.TakeReady(out));
    EXPECT_EQ(out, stream);
}

TEST(ReadBuffer, StopsWantingBytesAtTheCapAndClearDropsEverything) {
    CReadBuffer buffer;
    std::vector<uint8_t> big(CReadBuffer::kMaxReadCount - 1, 0xAB);
    buffer.Append(big.data(), big.size());
    EXPECT_TRUE(buffer.WantsMore());
    buffer.Append(big.data(), 1);
    EXPECT_FALSE(buffer.WantsMore());
    ASSERT_TRUE(buffer.Request(static_cast<long long>(CReadBuffer::kMaxReadCount)));
    EXPECT_TRUE(buffer.IsReady()) << "a capped request can always be served once reading stops";
    buffer.Clear();
    EXPECT_EQ(buffer.BufferedCount(), 0u);
    EXPECT_FALSE(buffer.HasRequest());
}
