// CMagicActionMessage: a magic action (3040), sent by the action dialogs and relayed by the server.
#pragma once

#include <cstddef>
#include <cstdint>

class CNetPacket;
struct CMessageHeader;

constexpr size_t kMagicTextSize = 200;
constexpr size_t kMagicMaxTextChars = 199;
constexpr uint32_t kMagicToEverybody = 0xFFFFFFFFu;

// Wire layout (228 bytes): 0 sender's seat, 2 pad, 4 item type index, 8 item id, 12 to-all flag,
// 14 pad, 16 sender's person id, 20 receiver's person id (-1 everybody), 24 kind, 26 text length,
// 28 text (200 bytes, zero-terminated, at most 199 characters).
class CMagicActionMessage {
public:
    static constexpr size_t kSize = 228;
    static size_t GetSize() { return kSize; }

    // The words, at most 199 characters; the text length follows, the rest stays zero.
    void SetText(const char* words);

    // The text is read bounded and zero-terminated; a text length that is negative or longer
    // than the text that arrived becomes the length of that text.
    bool NetToHost(const uint8_t* body, size_t size);
    // Session-signed; header.m_nMsgId is set to 3040 here.
    void HostToNet(CNetPacket& packet, CMessageHeader& header) const;

    int16_t m_nSeat = 0;
    uint32_t m_nTypeIndex = 0;
    uint32_t m_nItemId = 0;
    int16_t m_bToAll = 0;
    uint32_t m_nSenderId = 0;
    uint32_t m_nReceiverId = 0;
    int16_t m_nKind = 0;
    int16_t m_nTextLength = 0;
    char m_szText[kMagicTextSize] = {};
};
