// CMagicActionMessage: the bounded words and the wire form.
#include "MagicActionMessage.h"

#include "ByteOrder.h"
#include "MessageHeader.h"
#include "MessageIds.h"
#include "SessionWire.h"
#include "WireReader.h"

#include <cstring>

// Holds the words and targets of a magic action and converts them to and from a fixed 228-byte
// body. SetText measures the copy, not the input, so 250 characters give a text length of 199.
// Code that writes m_szText directly must set m_nTextLength too, since HostToNet sends it as it
// stands.
void CMagicActionMessage::SetText(const char* words) {
    const size_t length = words != nullptr ? std::strlen(words) : 0;
    CopyText(m_szText, sizeof m_szText, words, length, kMagicMaxTextChars);
    m_nTextLength = static_cast<int16_t>(std::strlen(m_szText));
}

bool CMagicActionMessage::NetToHost(const uint8_t* body, size_t size) {
    if (body == nullptr || size < kSize) return false;
    CWireReader in(body, kSize);
    m_nSeat = in.I16(0);
    m_nTypeIndex = in.U32(4);
    m_nItemId = in.U32(8);
    m_bToAll = in.I16(12);
    m_nSenderId = in.U32(16);
    m_nReceiverId = in.U32(20);
    m_nKind = in.I16(24);
    m_nTextLength = in.I16(26);
    in.Text(28, kMagicTextSize, m_szText, sizeof m_szText, kMagicMaxTextChars);
    const int16_t arrived = static_cast<int16_t>(std::strlen(m_szText));
    // Keeps the length within the text held: with 12 characters arrived, an announced 500 or -1
    // becomes 12, while an announced 5 stays 5 and the text is not cut.
    if (m_nTextLength < 0 || m_nTextLength > arrived) m_nTextLength = arrived;
    return true;
}

void CMagicActionMessage::HostToNet(CNetPacket& packet, CMessageHeader& header) const {
    // The zeroed body covers the pads at 2 and 14 and what the text leaves free after offset 28.
    uint8_t body[kSize] = {};
    StoreBE16(body, static_cast<uint16_t>(m_nSeat));
    StoreBE32(body + 4, m_nTypeIndex);
    StoreBE32(body + 8, m_nItemId);
    StoreBE16(body + 12, static_cast<uint16_t>(m_bToAll));
    StoreBE32(body + 16, m_nSenderId);
    StoreBE32(body + 20, m_nReceiverId);
    StoreBE16(body + 24, static_cast<uint16_t>(m_nKind));
    StoreBE16(body + 26, static_cast<uint16_t>(m_nTextLength));
    CopyText(reinterpret_cast<char*>(body + 28), kMagicTextSize, m_szText, sizeof m_szText,
             kMagicMaxTextChars);
    header.m_nMsgId = kMsgMagicAction;
    BuildMessagePacket(packet, header, body, kSize);
}
