// Wire card codes: decoding the server's card bytes and encoding the local player's cards.
#include "WireCard.h"

#include "InvalidValueNotice.h"

namespace {
constexpr int kAceValue = 14;
constexpr card kUnknownCard = {-1, -1};
constexpr card kFirstJoker = {4, 17};
constexpr card kSecondJoker = {5, 18};
constexpr uint8_t kNoCode = 0xFF;
}  // namespace

bool DecodeWireCard(uint8_t code, card& out) {
    if (code == kWireCardUnknown) {
        out = kUnknownCard;
        return true;
    }
    if (code == kWireCardFirstJoker) {
        out = kFirstJoker;
        return true;
    }
    if (code == kWireCardSecondJoker) {
        out = kSecondJoker;
        return true;
    }
    if (code >= 4 && code <= 55) {
        int rank = code / 4;
        out.m_nColor = code % 4;
        out.m_nValue = rank == 1 ? kAceValue : rank;
        return true;
    }
    out = kUnknownCard;
    return false;
}

bool EncodeWireCard(const card& in, uint8_t& out) {
    if (in.m_nColor == kFirstJoker.m_nColor || in.m_nValue == kFirstJoker.m_nValue) {
        out = kWireCardFirstJoker;
        return true;
    }
    if (in.m_nColor == kSecondJoker.m_nColor || in.m_nValue == kSecondJoker.m_nValue) {
        out = kWireCardSecondJoker;
        return true;
    }
    // Rule: only colours 0 to 3 and values 2 to 14 have a code. Any other combination would,
    // by the bit arithmetic, come out as another card's code or as a byte the server rejects.
    if (in.m_nColor < 0 || in.m_nColor >= kColorCount || in.m_nValue < 2 ||
        in.m_nValue > kAceValue) {
        out = kNoCode;
        return false;
    }
    int rank = in.m_nValue == kAceValue ? 1 : in.m_nValue;
    out = static_cast<uint8_t>(4 * rank + in.m_nColor);
    return true;
}

void FromCharsToCards(short count, const uint8_t* codes, size_t codesSize, std::vector<card>& list,
                      IInvalidValueNotice& notice) {
    // Rule: a count below 0 appends nothing, and a count above the buffer stops at its end.
    size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    if (codes == nullptr) n = 0;
    if (n > codesSize) n = codesSize;
    list.reserve(list.size() + n);
    for (size_t i = 0; i < n; ++i) {
        card c;
        if (!DecodeWireCard(codes[i], c))
            notice.ShowInvalidValue(EInvalidValue::kCardByte, static_cast<int8_t>(codes[i]));
        list.push_back(c);
    }
}

void FromCardsToChars(short& count, uint8_t* codes, size_t codesCapacity,
                      const std::vector<card>& list, IInvalidValueNotice& notice) {
    count = list.size() > 0x7FFF ? static_cast<short>(0x7FFF) : static_cast<short>(list.size());
    // Rule: a list longer than kMaxWireCards, or than the caller's buffer, writes nothing.
    if (list.size() > static_cast<size_t>(kMaxWireCards) || list.size() > codesCapacity ||
        codes == nullptr)
        return;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!EncodeWireCard(list[i], codes[i]))
            notice.ShowInvalidValue(EInvalidValue::kCardCode, static_cast<int8_t>(codes[i]));
    }
}
