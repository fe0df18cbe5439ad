// Benchmark: our MD5 against OpenSSL's in the same run (64 B and 4 KiB), and one play frame
// built and then checked as the receiving side checks it.
#define OPENSSL_API_COMPAT 0x10100000L
#include <benchmark/benchmark.h>
#include <openssl/md5.h>

#include <vector>

#include "FrameCheck.h"
#include "IntegrityKeys.h"
#include "Md5Checksum.h"
#include "MessageDigest.h"
#include "MessageIds.h"
#include "NetPacket.h"
#include "ProtocolState.h"

namespace {

// Byte i is (31 * i + 7) mod 256, so a buffer starts 7, 38, 69. The pattern is the same on every
// call, so both MD5 benchmarks hash identical bytes at each size.
std::vector<uint8_t> Input(size_t size) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    return data;
}

void BM_OurMd5(benchmark::State& state) {
    std::vector<uint8_t> data = Input(static_cast<size_t>(state.range(0)));
    uint8_t digest[kMd5DigestSize];
    for (auto _ : state) {
        CalcMD5(data.data(), data.size(), digest);
        // Keeps the digest observable, so the compiler can't drop the hashing as unused work.
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_OpenSslMd5(benchmark::State& state) {
    std::vector<uint8_t> data = Input(static_cast<size_t>(state.range(0)));
    unsigned char digest[MD5_DIGEST_LENGTH];
    for (auto _ : state) {
        MD5(data.data(), data.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// One 622 play frame (14-byte body): header conversion and digest, session-signed packet, then
// the receiving side's header step, sequence rule and body check.
void BM_PlayFrameBuildAndVerify(benchmark::State& state) {
    CIntegrityKeys keys;
    keys.m_headerTag = {'B', 'N', 'C', 'H'};
    keys.m_nSharedConstant = 0x01020304u;
    keys.m_nOpeningConstant = 0x05060708u;
    keys.m_nClosingConstant = 0x090A0B0Cu;
    InstallIntegrityKeys(keys);
    ResetProtocolState();
    // Set after ResetProtocolState, which zeroes the session value. In the other order the frames
    // would be signed with 0.
    g_nSessionValue = 0xCAFEBABEu;
    const uint8_t body[14] = {0, 2, 0, 1, 6, 0, 0, 0, 0, 3, 0xFF, 0xFF, 0, 12};
    // Declared outside the loop so that the sequence state carries over from one iteration's frame
    // to the next.
    uint32_t lastRecvSeq = 0;

    for (auto _ : state) {
        CMessageHeader out;
        out.m_nMsgId = kMsgPlayCards;
        // 14 + 17 = 31. It must be set before HostToNet, because Build expects a converted header.
        // The packet is then 49 + 14 = 63 bytes, and the 31 after the header go to the digest
        // check.
        out.m_nLength = sizeof body + kTrailerSize;
        out.HostToNet();
        CNetPacket packet;
        packet.Build(out, body, sizeof body);

        CMessageHeader in;
        bool ok =
            ReadMessageHeader(packet.GetData(), packet.GetSize(), in) == EHeaderResult::kOk &&
            CheckMessageSeq(lastRecvSeq, in.m_nSeq) &&
            VerifyMessageDigest(in.m_nMsgId, in.m_nLength, packet.GetData() + kMessageHeaderSize,
                                packet.GetSize() - kMessageHeaderSize, lastRecvSeq) == 1;
        // A rejected frame leaves the && chain early, so its time would be too short. The error
        // keeps it from passing as a result.
        if (!ok) state.SkipWithError("frame rejected");
        benchmark::DoNotOptimize(ok);
    }
}

}  // namespace

// Arg supplies state.range(0). Both MD5 benchmarks need the same sizes for their rows to be
// comparable.
BENCHMARK(BM_OurMd5)->Arg(64)->Arg(4096);
BENCHMARK(BM_OpenSslMd5)->Arg(64)->Arg(4096);
BENCHMARK(BM_PlayFrameBuildAndVerify);

BENCHMARK_MAIN();
