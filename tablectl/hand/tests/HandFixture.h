// Test helper: a fixture that starts every test from the start-up sort settings, and card helpers.
#pragma once

#include "Card.h"
#include "PokeHand.h"
#include "SortSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Card faces of 71 x 96 pixels: the sheet the tests hand to Init.
constexpr int16_t kCardWidth = 71;
constexpr int16_t kCardHeight = 96;
constexpr int32_t kSheetWidth = 13 * kCardWidth;
constexpr int32_t kSheetHeight = 5 * kCardHeight;

inline card C(int32_t color, int32_t value) { return card{color, value}; }

// "S14" style names: D, C, H, S for the colours 0 to 3, "J4:" / "J5:" for 4 and 5, else "#n:".
std::string CardName(const card& c);
std::string CardNames(const std::vector<card>& cards);

class HandTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSortSettings(); }
    void TearDown() override { ResetSortSettings(); }

    // A hand as the card table sets it up: Init, then separation (1 on).
    static void InitHand(CPokeHand& hand, int16_t pokeType, int16_t xStep = 13,
                         int16_t separate = 1) {
        hand.Init(pokeType, xStep, 15, 25, kSheetWidth, kSheetHeight);
        hand.SetSeparate(separate);
    }
    // The pig game's hand: poke type 1, trump suit 3 (set by the card table), main rank -1
    // (set by the host at every hand, keeping the colour flag), gaps on.
    static void InitPigHand(CPokeHand& hand) {
        InitHand(hand, 1);
        hand.SetTrumpSuit(3);
        hand.SetMainRank(-1, 1);
    }
    static void AddAll(CPokeHand& hand, const std::vector<card>& cards) {
        for (const card& c : cards) {
            hand.AddCard(static_cast<int16_t>(c.m_nValue), static_cast<int16_t>(c.m_nColor));
        }
    }
    static std::vector<card> CardsOf(const CPokeHand& hand) {
        std::vector<card> cards;
        for (int16_t i = 0; i < hand.GetCount(); ++i) {
            int16_t value = 0;
            int16_t color = 0;
            hand.GetCard(i, &value, &color);
            cards.push_back(card{color, value});
        }
        return cards;
    }
};
