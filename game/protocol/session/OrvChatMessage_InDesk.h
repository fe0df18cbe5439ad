// COrvChatMessage_InDesk (3021 in a hand, 3819 from the system) and COrvChatMessage_InDesk_OnStart
// (3009 before the start): a chat head and its text.
#pragma once

#include "ChatMessageHeader.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CNetPacket;
struct CMessageHeader;

// Texts on the wire: at most 399 bytes and the terminating zero (400 bytes).
constexpr size_t kChatMaxTextBytes = 399;

class COrvChatMessage_InDesk {
public:
    virtual ~COrvChatMessage_InDesk() = default;

    // Text and its size on the wire (length + 1, at most 400); the head's text length follows.
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_sText; }
    // The body length: head + text size.
    size_t GetLength() const { return CChatMessageHeader::kSize + m_nTextSize; }

    // The frame: header.m_nMsgId set by the caller; head in network order, the text's first
    // size - 1 bytes and a zero, signed by the message's kind (3021 session, 3009 fixed).
    void Build(CNetPacket& packet, CMessageHeader& header);

    // A received body: the head (network order) and the text up to its first zero, read within
    // the body (its last byte counts as the terminator) and at most 399 bytes. A body shorter
    // than the head and one byte is rejected (false).
    bool Parse(const uint8_t* body, size_t length);

    CChatMessageHeader m_head;

private:
    std::string m_sText;
    size_t m_nTextSize = 1;
};

// 3009: the same body, fixed-signed (chosen by its id when built).
class COrvChatMessage_InDesk_OnStart : public COrvChatMessage_InDesk {};
