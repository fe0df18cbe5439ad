// The rules state of the running hand as the local player sees it, and the host's operations on it.
#pragma once

#include "Card.h"
#include "CardGroup.h"
#include "RulesEvents.h"

#include <array>
#include <cstdint>
#include <vector>

// Locations: 0 the local player, 1 to 3 the others in playing order, -1 none.
constexpr int16_t kNoLoc = -1;
constexpr int kLocCount = 4;

// The rules base: holds all the state and declares the card/group slots that CPig implements.
// The rules control owns one (a CPig, created by SetSubType) and forwards every COM method to the
// operation of the same name below; nothing here knows COM.
//
// Bad input from the host never corrupts the state. A call whose location is not 0..3 (for the
// leader, the winner and the fourth play: not -1..3) changes nothing and fires nothing; so does
// a count of 0 or less or a null array (DeleteCardsFromMyHand still regroups the hand). A card
// colour outside 0..3 is never used as an index: such a first play flags no colour, and exposure
// entries of such a colour are not kept.
class CPokeArithmetic {
public:
    CPokeArithmetic() = default;
    CPokeArithmetic(const CPokeArithmetic&) = delete;
    CPokeArithmetic& operator=(const CPokeArithmetic&) = delete;

    // Virtual slots, in this order.
    virtual ~CPokeArithmetic() = default;
    virtual void AddCardToGroups(cardgroup newGroup, std::vector<cardgroup>& groups) = 0;
    virtual void MakeGroups(const std::vector<card>& cards, std::vector<cardgroup>& groups) = 0;
    virtual void MergeCardToGroups(cardgroup newGroup, std::vector<cardgroup>& groups) = 0;
    virtual void NoOperation() = 0;  // unused
    virtual bool IsMyCardsBigger() = 0;
    virtual bool IsValidChuPai(const std::vector<card>& play,
                               const std::vector<cardgroup>& playGroups) = 0;
    virtual bool IsCardPairAllowed(const card& a, const card& b) = 0;  // unused; always true
    virtual bool IsBiggerCard(const cardgroup& a, const cardgroup& b) = 0;
    virtual bool IsSameCard(const cardgroup& a, const cardgroup& b) = 0;
    virtual cardgroup MergeGroup(cardgroup a, const cardgroup& b) = 0;

    // The owner's listener; may be null (no notifications). Not owned.
    void SetEventSink(IRulesEvents* events) { m_pEvents = events; }
    void SetSubType(int16_t subtype) { m_nSubType = subtype; }

    // Hand of the local player.
    void StartDeal(int16_t trump, int16_t banker, int16_t detailbanker);
    void DeleteAllFromMyHand();
    void AddCardsToMyHand(int16_t num, const card* cards);
    void AddCardsToMyHandWithoutShow(int16_t num, const card* cards);
    void DeleteCardsFromMyHand(int16_t count, const card* cards);
    int16_t GetLeftNum() const;
    int16_t IsExpose() const;

    // Hand and trick.
    void StartOneHand(int16_t trump_color, int16_t head);
    void StartOneHandInRecover();
    void StartOneTrick(int16_t loc);
    void StartOneTrickInRecover(int16_t trickno, int16_t firstloc);
    void SetRecvCards(int16_t loc, int16_t maxloc, int16_t nextloc, int16_t num, const card* cards);
    void SetRecvCardsInRecover(int16_t loc, int16_t maxloc, int16_t nextloc, int16_t num,
                               const card* cards);
    void SetMyReceiveCards(int16_t loc, int16_t num, const card* cards);
    int16_t GetNextPlayer() const;

    // Judgements (CPig's slots do the work).
    int16_t IsChuPai(int16_t count, const card* cards);  // 1 legal, 0 illegal
    int16_t Compare(int16_t myloc);  // 0 when my play beats the winner, else m_nMaxLoc

    // Exposed cards.
    void StartExpose();
    void SetExposeCard(int16_t loc, int16_t num, const exposeinfo* infos);

    // Setters used when a hand is restored, and plain accessors.
    void SetSendedColor(int16_t num, const int16_t* color);
    void SetFirstSend(int16_t firstcolor);
    void SetMaxLocInOneTrick(int16_t loc);
    void SetLastLocInOneTrick(int16_t loc);
    void SetFirstLocInRecover(int16_t loc);
    void SetTrickNo(int16_t trickno, int16_t firstloc);
    void SetHandNo(int16_t handno) { m_nHandNo = handno; }
    int16_t GetHandNo() const { return m_nHandNo; }
    int16_t GetTrickNo() const { return m_nTrickNo; }
    int16_t GetLastLocInOneTrick() const { return m_nLastLoc; }
    int16_t IsShowChoice(int16_t /*loc*/) const { return 1; }

    // Methods the host never relies on; they do nothing.
    void ExitOneTrick() {}
    void ExitOneHand(int16_t /*trump*/, int16_t /*realbanker*/, int16_t /*nobanker_trump*/) {}
    void ExitDeal() {}
    void SetPlayerScores(int32_t /*gamescore*/, int32_t /*wins*/, int32_t /*losts*/,
                         int32_t /*equals*/) {}

    // Read-only views of the state, for the rules control's tests and diagnostics.
    int16_t GetFirstLoc() const { return m_nFirstLoc; }
    int16_t GetRecvNum() const { return m_nRecvNum; }
    int16_t GetMaxLoc() const { return m_nMaxLoc; }
    int16_t GetSubType() const { return m_nSubType; }
    int16_t GetFirstSend() const { return m_nFirstSend; }
    int16_t GetSendedColor(int color) const {
        return IsRealColor(color) ? m_nSendedColor[color] : 0;
    }
    const std::vector<card>& GetMyCards() const { return m_vecMyCards; }
    const std::vector<cardgroup>& GetMyGroups() const { return m_vecMyGroups; }
    const std::vector<card>& GetRecvCards(int loc) const;  // empty for a location outside 0..3
    const std::vector<cardgroup>& GetRecvGroups(int loc) const;  // likewise
    const std::vector<exposeinfo>& GetExposeList() const { return m_vecExpose; }

    static bool IsValidLoc(int loc) { return loc >= 0 && loc < kLocCount; }
    static bool IsValidLocOrNone(int loc) { return loc == kNoLoc || IsValidLoc(loc); }

protected:
    void RebuildMyGroups();
    void SortMyCards();
    void RemoveSentFromMyCards();
    void ClearTrickRecords();
    // Removes the first card of the hand equal to `c`; false when there is none.
    bool RemoveOneFromMyCards(const card& c);

    int16_t m_nFirstLoc = kNoLoc;  // leader of the current trick
    int16_t m_nRecvNum = 0;        // plays recorded in the current trick
    int16_t m_nLastLoc = kNoLoc;   // location of the trick's fourth play, -1 before it
    int16_t m_nMaxLoc = kNoLoc;    // location winning the trick, as the host said
    int16_t m_nTrickNo = 0;
    int16_t m_nHandNo = 0;
    std::array<std::vector<card>, kLocCount> m_vecRecvCards;
    std::array<std::vector<cardgroup>, kLocCount> m_vecRecvGroups;
    std::vector<card> m_vecMyCards;
    std::vector<cardgroup> m_vecMyGroups;
    int16_t m_nSubType = 1;                             // kept, never consulted
    std::array<int16_t, kColorCount> m_nSendedColor{};  // 1 when the colour was led in this hand
    int16_t m_nFirstSend = -1;  // colour of this trick's lead when it is that colour's first trick
    std::vector<exposeinfo> m_vecExpose;  // exposures of all seats in this hand
    IRulesEvents* m_pEvents = nullptr;
};
