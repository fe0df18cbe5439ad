// IInvalidValueNotice: how the seat and card conversions report an invalid value to the user.
#pragma once

#include <string>

enum class EInvalidValue {
    kCardByte,  // a received card byte that has no card (FromCharsToCards)
    kCardCode,  // a card that has no byte (FromCardsToChars)
    kLocation,  // a location outside the table (GetSeatNoFromLoc)
};

// The game program shows these in a message box (the Windows side implements it); tests record
// them. Processing goes on after the call.
class IInvalidValueNotice {
public:
    virtual void ShowInvalidValue(EInvalidValue kind, int value) = 0;

protected:
    ~IInvalidValueNotice() = default;
};

// The message box text, in GBK: "FromCharsToCards:无效字符：%d" and its siblings.
std::string FormatInvalidValueText(EInvalidValue kind, int value);
