// CChatMessageHeader: the 48-byte head of the chat bodies 3009, 3021 and 3819, and CChatTextStyle,
// the style record the chat control exchanges with a line.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kChatFaceSize = 20;
constexpr size_t kChatStyleValues = 5;

// The chat control's style record (44 bytes, host byte order), handed over with a line to send
// and received with a line to show.
struct CChatTextStyle {
    uint32_t m_nPersonId = 0;
    uint16_t m_nSeat = 0;
    uint16_t m_nWatchNo = 0;
    char m_szFace[kChatFaceSize] = {};
    uint32_t m_nColour = 0;
    uint16_t m_nSize = 0;
    uint16_t m_nStyle[kChatStyleValues] = {};

    // Face "宋体", colour 0, size 9, the style values 0 (the state every local line starts from).
    void Init();
};

static_assert(sizeof(CChatTextStyle) == 44, "the chat control's style record is 44 bytes");
static_assert(offsetof(CChatTextStyle, m_szFace) == 8 &&
                  offsetof(CChatTextStyle, m_nColour) == 28 &&
                  offsetof(CChatTextStyle, m_nSize) == 32 &&
                  offsetof(CChatTextStyle, m_nStyle) == 34,
              "style fields at the chat control's offsets");

// Wire layout: 0 sender id, 4 joint seat, 6 watch number, 8 face (20 bytes, zero-terminated),
// 28 colour, 32 font size, 34 five style values, 44 text length, 46 pad. Held in host order.
struct CChatMessageHeader {
    static constexpr size_t kSize = 48;
    static size_t GetSize() { return kSize; }

    // Face "宋体", colour 0, the five style values 0, size 9; sender fields and text length 0.
    void Init();
    // Face, sender id, size, colour and style values from a style record.
    void CopyFrom(const CChatTextStyle& style);
    // Face, sender id, size, colour and style values to a style record; its seat and watch
    // number become 0.
    void CopyTo(CChatTextStyle& style) const;
    // Reads the 48 bytes (big-endian); false when fewer arrived. The face is read bounded and
    // zero-terminated.
    bool NetToHost(const uint8_t* data, size_t size);
    // Writes the 48 bytes in network order; the pad is zero.
    void HostToNet(uint8_t out[kSize]) const;

    uint32_t m_nPersonId = 0;
    int16_t m_nSeat = 0;
    int16_t m_nWatchNo = 0;
    char m_szFace[kChatFaceSize] = {};
    uint32_t m_nColour = 0;
    int16_t m_nSize = 0;
    int16_t m_nStyle[kChatStyleValues] = {};
    int16_t m_nTextLength = 0;
};
