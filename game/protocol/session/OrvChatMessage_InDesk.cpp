// Chat bodies: the bounded text, the frame build and the bounded parse.
#include "OrvChatMessage_InDesk.h"

#include "GbkText.h"
#include "MessageHeader.h"
#include "NetPacket.h"
#include "SessionWire.h"

#include <cstring>
#include <vector>

// Holds a chat line as a head plus text and converts it to and from a body of variable length.
// SetText keeps the stored text, its wire size and the head's text length in step; Build relies on
// them.
void COrvChatMessage_InDesk::SetText(const std::string& text) {
    m_sText = GbkTruncate(text, kChatMaxTextBytes);
    m_nTextSize = m_sText.size() + 1;
    m_head.m_nTextLength = static_cast<int16_t>(m_sText.size());
}

void COrvChatMessage_InDesk::Build(CNetPacket& packet, CMessageHeader& header) {
    // The zero fill supplies the terminator: "hi" gives 48 + 2 + 1 = 51 bytes, and the last stays
    // zero.
    std::vector<uint8_t> body(GetLength(), 0);
    m_head.HostToNet(body.data());
    std::memcpy(body.data() + CChatMessageHeader::kSize, m_sText.data(), m_sText.size());
    BuildMessagePacket(packet, header, body.data(), body.size());
}

bool COrvChatMessage_InDesk::Parse(const uint8_t* body, size_t length) {
    if (body == nullptr || length < CChatMessageHeader::kSize + 1) return false;
    if (!m_head.NetToHost(body, length)) return false;
    const char* text = reinterpret_cast<const char*>(body + CChatMessageHeader::kSize);
    // A 49-byte body leaves 0 and so an empty text. The head's text length is not consulted; the
    // scan below finds the end itself.
    size_t available = length - CChatMessageHeader::kSize - 1;  // the last byte is the terminator
    if (available > kChatMaxTextBytes) available = kChatMaxTextBytes;
    size_t textLength = 0;
    while (textLength < available && text[textLength] != '\0') ++textLength;
    m_sText.assign(text, textLength);
    m_nTextSize = textLength + 1;
    return true;
}
