// Texts of the invalid-value message boxes.
#include "InvalidValueNotice.h"

#include <cstdio>

// Chooses the format by kind, with the card-byte text as the default, and prints the value into a
// buffer that snprintf cannot overrun.
std::string FormatInvalidValueText(EInvalidValue kind, int value) {
    const char* format = "FromCharsToCards:无效字符：%d";
    if (kind == EInvalidValue::kCardCode)
        format = "FromCardsToChars:无效字符：%d";
    else if (kind == EInvalidValue::kLocation)
        format = "GetSeatNoFromLoc: 无效loc:%d";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
