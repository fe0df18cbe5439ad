// The one-byte wire code of a card in table messages, and the conversions to and from `card`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Card.h"

class IInvalidValueNotice;

// Byte 0 is the unknown card; 4 to 55 are colour + 4 x rank with the ace as rank 1; 56 and 57 the
// two jokers. A 0 byte also ends a hand string.
constexpr uint8_t kWireCardUnknown = 0;
constexpr uint8_t kWireCardFirstJoker = 56;
constexpr uint8_t kWireCardSecondJoker = 57;
// The most codes FromCardsToChars writes; a longer list writes nothing.
constexpr short kMaxWireCards = 54;

// Appends one card per code byte for the first count bytes. Rules: count is clamped to 0 to
// codesSize, so no byte past the buffer is read; a byte without a card is reported (kCardByte,
// the byte as a signed value) and appends the unknown card {-1, -1}.
void FromCharsToCards(short count, const uint8_t* codes, size_t codesSize, std::vector<card>& list,
                      IInvalidValueNotice& notice);

// Writes the codes of the list: count := the list's length; when it is above kMaxWireCards or
// above codesCapacity nothing is written. A card without a code (colour outside 0 to 3 that is no
// joker, value outside 2 to 14) is reported (kCardCode, -1) and written as 0xFF, the code the
// unknown card {-1, -1} has always had; it is never written as some other card's code.
void FromCardsToChars(short& count, uint8_t* codes, size_t codesCapacity,
                      const std::vector<card>& list, IInvalidValueNotice& notice);

// The card of one code byte; false for a byte without a card (then out is {-1, -1}).
bool DecodeWireCard(uint8_t code, card& out);
// The code of one card; false for a card without a code (then out is 0xFF).
bool EncodeWireCard(const card& in, uint8_t& out);
