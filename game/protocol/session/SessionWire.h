// Shared steps of the session records: the digest kind of an outgoing id and the frame build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CNetPacket;
struct CMessageHeader;

// 3001 login, 3005 quit before the start and 3009 chat outside a hand are fixed-signed (they may
// go out before the session message 3010); every other outgoing message is session-signed.
bool IsFixedSigned(uint16_t id);

// The record's last step: header.m_nMsgId is set by the caller; fills the length field (body +
// 17), converts the header (new sequence number, header digest) and builds the packet with the
// id's digest kind over the body bytes, already in network order.
void BuildMessagePacket(CNetPacket& packet, CMessageHeader& header, const uint8_t* body,
                        size_t size);

// A chat or notice line from a constant format of the session's texts and its arguments (server
// strings go in only as arguments). The result is cut to maxBytes.
std::string FormatLine(size_t maxBytes, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
