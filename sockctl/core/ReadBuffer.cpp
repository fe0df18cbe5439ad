// Exact-count reads over the buffered stream.
#include "ReadBuffer.h"

#include <algorithm>
#include <iterator>

// Keeps received bytes in order until the one pending request can be met in full; a new request
// replaces the old one, and serving it or clearing the buffer sets it back to zero.
void CReadBuffer::Append(const uint8_t* data, size_t count) {
    if (count == 0) return;
    m_bytes.insert(m_bytes.end(), data, data + count);
}

bool CReadBuffer::Request(long long count) {
    if (count <= 0 || static_cast<unsigned long long>(count) > kMaxReadCount) {
        // A refused count also cancels the request pending before.
        m_requested = 0;
        return false;
    }
    m_requested = static_cast<size_t>(count);
    return true;
}

bool CReadBuffer::TakeReady(std::vector<uint8_t>& out) {
    if (!IsReady()) return false;
    auto end = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_requested);
    out.assign(m_bytes.begin(), end);
    m_bytes.erase(m_bytes.begin(), end);
    m_requested = 0;
    return true;
}

void CReadBuffer::Clear() {
    m_bytes.clear();
    m_requested = 0;
}
