// CChatMessageHeader and CChatTextStyle: defaults, style copies and the wire form.
#include "ChatMessageHeader.h"

#include "ByteOrder.h"
#include "WireReader.h"

#include <cstring>

namespace {
// Carries the look and sender of a chat line between the chat control's style record, a host-order
// head and 48 big-endian bytes. For sending, Init or CopyFrom fills the head and HostToNet writes
// it; for a received line, NetToHost fills the head and CopyTo hands its style on. CopyFrom leaves
// the head's seat, watch number and text length as they were, so those have to be set separately
// before HostToNet.
constexpr char kDefaultFace[] = "宋体";
constexpr int16_t kDefaultFontSize = 9;

void SetFace(char* face, const char* text) {
    CopyText(face, kChatFaceSize, text, std::strlen(text), kChatFaceSize - 1);
}
}  // namespace

void CChatTextStyle::Init() {
    *this = CChatTextStyle();
    SetFace(m_szFace, kDefaultFace);
    m_nSize = kDefaultFontSize;
}

void CChatMessageHeader::Init() {
    *this = CChatMessageHeader();
    SetFace(m_szFace, kDefaultFace);
    m_nSize = kDefaultFontSize;
}

void CChatMessageHeader::CopyFrom(const CChatTextStyle& style) {
    CopyText(m_szFace, sizeof m_szFace, style.m_szFace, sizeof style.m_szFace, kChatFaceSize - 1);
    m_nPersonId = style.m_nPersonId;
    // The cast keeps the 16 bits: 0xFFFF is held as -1 here, and CopyTo turns it back into 65535.
    m_nSize = static_cast<int16_t>(style.m_nSize);
    m_nColour = style.m_nColour;
    for (size_t i = 0; i < kChatStyleValues; ++i)
        m_nStyle[i] = static_cast<int16_t>(style.m_nStyle[i]);
}

void CChatMessageHeader::CopyTo(CChatTextStyle& style) const {
    CopyText(style.m_szFace, sizeof style.m_szFace, m_szFace, sizeof m_szFace, kChatFaceSize - 1);
    style.m_nPersonId = m_nPersonId;
    style.m_nSize = static_cast<uint16_t>(m_nSize);
    style.m_nColour = m_nColour;
    for (size_t i = 0; i < kChatStyleValues; ++i)
        style.m_nStyle[i] = static_cast<uint16_t>(m_nStyle[i]);
    style.m_nSeat = 0;
    style.m_nWatchNo = 0;
}

bool CChatMessageHeader::NetToHost(const uint8_t* data, size_t size) {
    // Longer input is accepted because the chat text follows the head in the same body; the reader
    // is still limited to the first 48 bytes.
    if (data == nullptr || size < kSize) return false;
    CWireReader in(data, kSize);
    m_nPersonId = in.U32(0);
    m_nSeat = in.I16(4);
    m_nWatchNo = in.I16(6);
    in.Text(8, kChatFaceSize, m_szFace, sizeof m_szFace, kChatFaceSize - 1);
    m_nColour = in.U32(28);
    m_nSize = in.I16(32);
    for (size_t i = 0; i < kChatStyleValues; ++i) m_nStyle[i] = in.I16(34 + 2 * i);
    m_nTextLength = in.I16(44);
    return true;
}

void CChatMessageHeader::HostToNet(uint8_t out[kSize]) const {
    // Clears the pad at 46 and 47, which none of the stores below reach.
    std::memset(out, 0, kSize);
    StoreBE32(out, m_nPersonId);
    StoreBE16(out + 4, static_cast<uint16_t>(m_nSeat));
    StoreBE16(out + 6, static_cast<uint16_t>(m_nWatchNo));
    std::memcpy(out + 8, m_szFace, kChatFaceSize);
    // Byte 27 is forced to zero, so even a face that fills its 20 bytes goes out terminated, cut
    // to 19.
    out[8 + kChatFaceSize - 1] = 0;
    StoreBE32(out + 28, m_nColour);
    StoreBE16(out + 32, static_cast<uint16_t>(m_nSize));
    for (size_t i = 0; i < kChatStyleValues; ++i)
        StoreBE16(out + 34 + 2 * i, static_cast<uint16_t>(m_nStyle[i]));
    StoreBE16(out + 44, static_cast<uint16_t>(m_nTextLength));
}
