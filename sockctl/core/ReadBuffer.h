// The receive side of the socket control: bytes from the stream wait here until a read request
// for an exact count can be served whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CReadBuffer {
public:
    // The largest count one read request may ask for (4 MiB). The stream is also read no further
    // ahead than this while nobody takes the bytes, so the buffer stays bounded.
    static constexpr size_t kMaxReadCount = 4u * 1024u * 1024u;

    // Bytes that arrived from the stream, kept in order.
    void Append(const uint8_t* data, size_t count);
    // Asks for the next count bytes. A request for the same count as the pending one changes
    // nothing; another count replaces it. False (and no request pending) when count is not in
    // 1..kMaxReadCount.
    bool Request(long long count);
    bool HasRequest() const { return m_requested != 0; }
    size_t RequestedCount() const { return m_requested; }
    // True when the pending request can be served now.
    bool IsReady() const { return m_requested != 0 && m_bytes.size() >= m_requested; }
    // Serves the pending request: out receives exactly the requested bytes and the request is
    // consumed. False (out untouched) when it cannot be served yet.
    bool TakeReady(std::vector<uint8_t>& out);
    // False once kMaxReadCount bytes wait: the owner stops reading the stream until some are taken.
    bool WantsMore() const { return m_bytes.size() < kMaxReadCount; }
    size_t BufferedCount() const { return m_bytes.size(); }
    // Drops the bytes and the request (the connection was closed).
    void Clear();

private:
    std::deque<uint8_t> m_bytes;
    size_t m_requested = 0;
};
