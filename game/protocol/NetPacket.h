// CNetPacket: one outgoing frame (header, body, 17-byte trailer) assembled for the socket control.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "MessageHeader.h"

// Every Build takes a header already converted with CMessageHeader::HostToNet, whose length
// field is the body length + 17. The buffer holds header, body and trailer contiguously, followed
// by one zero byte that is not sent; GetSize is the count handed to the socket's send.
class CNetPacket {
public:
    // Header followed by a session-signed trailer over an empty body (the keep-alive 3011).
    void BuildEmpty(const CMessageHeader& header);
    // Header, body, session-signed trailer over the body.
    void Build(const CMessageHeader& header, const uint8_t* body, size_t bodyLength);
    // Header, body, fixed-signed trailer.
    void BuildFixed(const CMessageHeader& header, const uint8_t* body, size_t bodyLength);
    // Header, part 1, part 2 and a session-signed trailer over both parts as one range (a chat
    // head followed by its text).
    void Build2(const CMessageHeader& header, const uint8_t* part1, size_t length1,
                const uint8_t* part2, size_t length2);
    // The same with a fixed-signed trailer.
    void Build2Fixed(const CMessageHeader& header, const uint8_t* part1, size_t length1,
                     const uint8_t* part2, size_t length2);

    const uint8_t* GetData() const { return m_buffer.data(); }
    // 49 + body length: the bytes to send (the extra zero byte excluded).
    size_t GetSize() const { return m_buffer.empty() ? 0 : m_buffer.size() - 1; }

private:
    enum class EDigestKind { kSession, kFixed };
    void Assemble(const CMessageHeader& header, const uint8_t* part1, size_t length1,
                  const uint8_t* part2, size_t length2, EDigestKind kind);

    std::vector<uint8_t> m_buffer;
};
