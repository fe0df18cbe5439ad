// The chat line about a received magic action, as the chat control takes it (CChatActionLine).
#pragma once

#include "ChatActionLine.h"

#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 units of GBK text: one per character (every GBK character lies in the basic plane; a
// malformed lead byte counts as one), as MultiByteToWideChar counts them for code page 936.
size_t GbkUtf16Length(std::string_view text);

// The record zero-filled, kind 1, the line cut to 510 bytes at a character boundary, first mark
// the opening's UTF-16 length, second mark first mark + the name's UTF-16 length + 10 (both
// modulo 65536), the item.
void FillChatActionLine(CChatActionLine& record, std::string_view opening, std::string_view line,
                        std::string_view name, const CActionItem* item);
