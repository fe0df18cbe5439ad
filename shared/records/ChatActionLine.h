// CChatActionLine: a prepared chat line (a magic action's line) as the chat control takes it.
#pragma once

#include <cstddef>
#include <cstdint>

class CActionItem;

constexpr size_t kChatActionTextSize = 512;
constexpr size_t kChatActionMaxText = 510;

// Little-endian, in process: the item pointer is 8 bytes wide in a 64-bit process, after 4
// reserved bytes that keep it aligned.
struct CChatActionLine {
    uint8_t m_nKind = 1;
    uint8_t m_reserved1[3] = {};
    uint32_t m_nZero = 0;
    uint8_t m_reserved2[8] = {};
    char m_szText[kChatActionTextSize] = {};
    int16_t m_nFirstMark = -1;
    int16_t m_nSecondMark = -1;
    uint8_t m_reserved3[4] = {};
    const CActionItem* m_pItem = nullptr;
};

static_assert(offsetof(CChatActionLine, m_szText) == 16 &&
                  offsetof(CChatActionLine, m_nFirstMark) == 528 &&
                  offsetof(CChatActionLine, m_nSecondMark) == 530,
              "the chat control's offsets");
static_assert(sizeof(void*) != 8 ||
                  (offsetof(CChatActionLine, m_pItem) == 536 && sizeof(CChatActionLine) == 544),
              "the item pointer at 536 in a 64-bit process");
