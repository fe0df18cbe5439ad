// The rules of the pig game: grouping, legality under follow-suit and the expose rule,
// comparison with the trick's winner and the automatic play.
#pragma once

#include "PokeArithmetic.h"

#include <vector>

// Implements every slot of CPokeArithmetic and adds the automatic choice. No fields of its own.
// Grouping and comparison: Pig.cpp; legality and the expose rule: PigLegality.cpp; the automatic
// play: PigAutoChoice.cpp.
class CPig : public CPokeArithmetic {
public:
    CPig() = default;
    ~CPig() override = default;

    void AddCardToGroups(cardgroup newGroup, std::vector<cardgroup>& groups) override;
    void MakeGroups(const std::vector<card>& cards, std::vector<cardgroup>& groups) override;
    void MergeCardToGroups(cardgroup newGroup, std::vector<cardgroup>& groups) override;
    void NoOperation() override {}
    bool IsMyCardsBigger() override;
    bool IsValidChuPai(const std::vector<card>& play,
                       const std::vector<cardgroup>& playGroups) override;
    bool IsCardPairAllowed(const card&, const card&) override { return true; }
    bool IsBiggerCard(const cardgroup& a, const cardgroup& b) override;
    bool IsSameCard(const cardgroup& a, const cardgroup& b) override;
    cardgroup MergeGroup(cardgroup a, const cardgroup& b) override;

    // Chooses the play for the local player into `out` (emptied first); may choose none.
    virtual void AutoChooseCards(std::vector<card>& out);

    // The rules control's AutoSendCards: false when the choice is skipped (the local player made
    // the trick's fourth play; the COM method then allocates no buffer); otherwise true with the
    // chosen cards in `chosen` (possibly none), after which the hand is sorted.
    bool AutoSendCards(std::vector<card>& chosen);

    // The expose rule. An exposed card may not be led, followed with or discarded until a trick
    // led in its colour has been completed in this hand, unless it is its colour's only card in
    // the hand.
    bool IsColorSended(int32_t color) const;
    int GetColorNumInHand(int32_t color) const;
    bool IsExposedCard(const card& c) const;
    bool CanSendCard(const card& c) const;
    bool IsExposeRuleOK(const std::vector<card>& play) const;

private:
    // The led colour and count from the leader's first group; false without a recorded lead.
    bool GetLead(int32_t& color, int32_t& count) const;
    void ChooseLead(std::vector<card>& out) const;
    void ChooseFollow(int32_t color, int32_t count, std::vector<card>& out) const;
};
