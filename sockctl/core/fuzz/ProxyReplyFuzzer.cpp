// Feeds arbitrary proxy replies, cut at arbitrary points, to every handshake kind and to the
// read buffer: nothing may crash, and a finished handshake stays finished.
#include "ProxyHandshake.h"
#include "ReadBuffer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const EProxyKind kinds[] = {EProxyKind::kSocks4, EProxyKind::kSocks5, EProxyKind::kHttpConnect};
    const EProxyKind kind = kinds[data[0] % 3];
    const size_t cut = data[1];
    data += 2;
    size -= 2;

    CProxyRequest request;
    request.kind = kind;
    request.targetHost = (cut & 1) ? "127.0.0.1" : "game.example";
    request.targetPort = 4000;
    if (cut & 2) {
        request.user = "user";
        request.password.Assign("secret", 6);
    }
    std::string error;
    auto handshake = CProxyHandshake::Create(std::move(request), error);
    if (!handshake) __builtin_trap();
    const size_t first = size == 0 ? 0 : cut % (size + 1);
    CProxyHandshake::EResult result = handshake->OnReceived(data, first);
    handshake->ClearOutgoing();
    if (result == CProxyHandshake::EResult::kContinue)
        result = handshake->OnReceived(data + first, size - first);
    if (result != CProxyHandshake::EResult::kContinue &&
        handshake->OnReceived(data, size) != result)
        __builtin_trap();

    CReadBuffer buffer;
    buffer.Append(data, size);
    std::vector<uint8_t> out;
    for (size_t i = 0; i < size && i < 64; ++i) {
        buffer.Request(static_cast<long long>(data[i]) - 8);
        if (buffer.TakeReady(out) && out.size() != static_cast<size_t>(data[i]) - 8)
            __builtin_trap();
    }
    return 0;
}
