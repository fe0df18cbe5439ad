// The digest kind of outgoing ids, the common frame build and line formatting.
#include "SessionWire.h"

#include "MessageDigest.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "NetPacket.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

// Chooses the digest kind by message id, completes the header and builds the packet from both, and
// formats bounded text lines.
bool IsFixedSigned(uint16_t id) {
    return id == kMsgLogin || id == kMsgQuitBeforeStart || id == kMsgChatOnStart;
}

void BuildMessagePacket(CNetPacket& packet, CMessageHeader& header, const uint8_t* body,
                        size_t size) {
    // Read before HostToNet converts the header in place.
    const uint16_t id = header.m_nMsgId;
    // A 12-byte body gives 29.
    header.m_nLength = static_cast<uint32_t>(size + kTrailerSize);
    header.HostToNet();
    if (IsFixedSigned(id))
        packet.BuildFixed(header, body, size);
    else
        packet.Build(header, body, size);
}

std::string FormatLine(size_t maxBytes, const char* format, ...) {
    // One byte beyond maxBytes holds the terminator; longer text is cut.
    std::vector<char> buffer(maxBytes + 1, '\0');
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    return std::string(buffer.data());
}
