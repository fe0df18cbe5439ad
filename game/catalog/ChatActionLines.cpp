// The chat line about a received magic action.
#include "ChatActionLines.h"

#include "GbkText.h"

#include <cstring>

// Prepares the chat record of a received action. GbkUtf16Length steps through GBK text one
// character at a time, and FillChatActionLine uses it to turn the opening and the name into mark
// positions.
size_t GbkUtf16Length(std::string_view text) {
    size_t units = 0;
    while (!text.empty()) {
        text.remove_prefix(GbkCharLength(text));
        ++units;
    }
    return units;
}

void FillChatActionLine(CChatActionLine& record, std::string_view opening, std::string_view line,
                        std::string_view name, const CActionItem* item) {
    std::memset(static_cast<void*>(&record), 0, sizeof record);  // reserved bytes too
    record.m_nKind = 1;
    GbkCopy(record.m_szText, kChatActionMaxText + 1, line);
    const size_t first = GbkUtf16Length(opening) & 0xFFFF;
    // An opening of 20 units and a name of 4 give marks 20 and 34.
    const size_t second = (first + GbkUtf16Length(name) + 10) & 0xFFFF;
    // Going through uint16_t keeps the low 16 bits as they are: 40000 is stored as -25536.
    record.m_nFirstMark = static_cast<int16_t>(static_cast<uint16_t>(first));
    record.m_nSecondMark = static_cast<int16_t>(static_cast<uint16_t>(second));
    record.m_pItem = item;
}
