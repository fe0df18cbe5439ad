// What the play table drives of its two hosted controls: the table control (which draws the
// table and reports clicks) and the rules control (which judges plays). The Windows side
// implements them over the controls' COM interfaces, checking every status; the native tests
// implement them as recording fakes. Arrays are read during the call only.
#pragma once

#include "Card.h"
#include "ScoreRow.h"

#include <cstdint>
#include <vector>

class ITableControl {
public:
    virtual ~ITableControl() = default;
    // Moves the control's window (z-order unchanged); false when the site has no window.
    virtual bool Move(int x, int y, int cx, int cy) = 0;

    // The card-table interface.
    virtual void SetBkColor(long colour) = 0;
    virtual void SetSubType(short subtype) = 0;
    virtual void SetTimerOut(long period, long count) = 0;
    virtual void SetCardBitmap(intptr_t cards, intptr_t back) = 0;
    virtual void InitPoke(short xInter, short yInter, short high, short size, long colour) = 0;
    virtual void SetBkBitmap(intptr_t bitmap) = 0;
    virtual void SetAdvUrl(const char* url) = 0;
    virtual void SetPokeSeparater(short separate) = 0;
    virtual void StartOneHand() = 0;
    virtual void ShowControlButtons(short show) = 0;
    virtual void HideStartSign() = 0;
    virtual void AddCardsToMyHandWithSort_InDeal(short count, const card* cards) = 0;
    virtual void SetRecvCards(short loc, short count, const card* cards, short isAuto, short isSend,
                              short isExchange, short isShuaiPai) = 0;
    virtual void StartChoice(short loc) = 0;
    virtual void StartOneTrick(short loc) = 0;
    virtual void SetLeftCards(short loc, short count, const card* cards) = 0;
    virtual void SetPersonLocation(short loc, intptr_t icon, const void* person) = 0;
    virtual void Setup() = 0;
    virtual void SetMyCardBitmap(intptr_t cards, intptr_t back) = 0;
    // The game's additions.
    virtual void InitTable_Avact(short seats, short isPlay, short pokeType, const char* path) = 0;
    virtual void SetListBitmap(intptr_t left, intptr_t mid, intptr_t right) = 0;
    virtual void SetJiaoBitmap(short count, const intptr_t* bitmaps) = 0;
    virtual void SetAvactItem(short loc, const void* item) = 0;
    virtual void PlayFlash(short sendLoc, short recvLoc, const void* item, const char* tip) = 0;
    // The hand flow.
    virtual void SetTrump(short trump, short sortWithColour) = 0;
    virtual void StartDeal() = 0;  // my start button
    virtual void HideStartButton() = 0;
    virtual void StartGame(short loc) = 0;  // the seat's ready sign
    virtual void ResetTable() = 0;
    virtual void StartExpose(short loc) = 0;
    virtual void SetExposeCard(short loc, short count, const exposeinfo* infos) = 0;
    virtual void EnableSend(short enable) = 0;
    // 0 when the call fails.
    virtual short GetHandNum() = 0;
    virtual void SetScoreInfo(short count, short index, const ScoreRow* row) = 0;
    virtual void SetPigLoc(short count, const int16_t* flags) = 0;
    virtual void ShowScoreInfo(short show) = 0;
    virtual void DeleteAllFromMyHand() = 0;
    virtual void AddCardsToMyHandWithSort(short count, const card* cards) = 0;
    virtual void SetAutoSend(short automatic) = 0;
    virtual void ClearAllSend() = 0;
    virtual void SetTrickNo(short trick) = 0;
    // Repaints the control's window.
    virtual void Repaint() = 0;
};

class IRulesControl {
public:
    virtual ~IRulesControl() = default;
    // The first call: it creates the rules object.
    virtual void SetSubType(short subtype) = 0;
    // May fire StartNewHand (the table window routes it to the play table) before it returns.
    virtual void StartOneHand(short trumpColour, short head) = 0;
    virtual void StartOneTrick(short loc) = 0;
    virtual void AddCardsToMyHand(short count, const card* cards) = 0;
    virtual void SetRecvCards(short loc, short maxLoc, short nextLoc, short count,
                              const card* cards) = 0;
    // The answers are 0 when the call fails.
    virtual short GetHandNo() = 0;
    virtual short GetTrickNo() = 0;
    virtual short IsShowChoice(short loc) = 0;
    // The hand flow.
    virtual void SetHandNo(short hand) = 0;
    virtual short IsExpose() = 0;
    virtual void StartExpose() = 0;
    virtual void SetExposeCard(short loc, short count, const exposeinfo* infos) = 0;
    virtual short IsChuPai(short count, const card* cards) = 0;
    virtual void SetMyReceiveCards(short loc, short count, const card* cards) = 0;
    virtual short GetNextPlayer() = 0;
    virtual short Compare(short myLoc) = 0;
    virtual short GetLeftNum() = 0;
    // The automatic play's cards (empty: none); the control's buffer is freed by the adapter.
    virtual std::vector<card> AutoSendCards() = 0;
    virtual void StartDeal(short trump, short banker, short detailBanker) = 0;
    virtual void DeleteAllFromMyHand() = 0;
    virtual void DeleteCardsFromMyHand(short count, const card* cards) = 0;
    virtual void StartOneHandInRecover() = 0;
    virtual void SetSendedColor(short count, const int16_t* flags) = 0;
    virtual void StartOneTrickInRecover(short trick, short firstLoc) = 0;
    virtual void SetMaxLocInOneTrick(short loc) = 0;
    virtual void SetFirstSend(short colour) = 0;
    virtual void SetRecvCardsInRecover(short loc, short maxLoc, short nextLoc, short count,
                                       const card* cards) = 0;
};
