// CTableControlAdapter: ITableControl over the hosted table control's two interfaces (the card
// table's ICommTable and the game's ITarvekTable); every status checked, a failure written to the
// debugger output with the interface and method that declare it.
#pragma once

#include "InterfacePtr.h"
#include "PlayTableControls.h"

#include "sembra.h"

#include <windows.h>

// Lets the rest of the program drive the hosted table control through ITableControl without
// touching its COM interfaces. Card table calls go to m_common and the game's own calls to m_game,
// while Move and Repaint act on the control's window, found through the container by its id. Calls
// return nothing about a failure, except that Move gives false and GetHandNum gives 0. Arrays,
// records and texts are passed on by address, so they must stay valid during the call.
class CControlContainer;

class CTableControlAdapter : public ITableControl {
public:
    CTableControlAdapter(CInterfacePtr<ITarvekTable> game, CInterfacePtr<ICommTable> common,
                         CControlContainer& controls, UINT controlId);
    // The game's interface is released first.
    ~CTableControlAdapter() override;

    // False when the control has no window or the system refuses the new position; nothing is
    // retried.
    bool Move(int x, int y, int cx, int cy) override;
    void SetBkColor(long colour) override;
    void SetSubType(short subtype) override;
    void SetTimerOut(long period, long count) override;
    void SetCardBitmap(intptr_t cards, intptr_t back) override;
    void InitPoke(short xInter, short yInter, short high, short size, long colour) override;
    void SetBkBitmap(intptr_t bitmap) override;
    void SetAdvUrl(const char* url) override;
    void SetPokeSeparater(short separate) override;
    void StartOneHand() override;
    void ShowControlButtons(short show) override;
    void HideStartSign() override;
    // Goes to a different control method than AddCardsToMyHandWithSort, so the two can't be
    // exchanged freely.
    void AddCardsToMyHandWithSort_InDeal(short count, const card* cards) override;
    void SetRecvCards(short loc, short count, const card* cards, short isAuto, short isSend,
                      short isExchange, short isShuaiPai) override;
    void StartChoice(short loc) override;
    void StartOneTrick(short loc) override;
    void SetLeftCards(short loc, short count, const card* cards) override;
    void SetPersonLocation(short loc, intptr_t icon, const void* person) override;
    void Setup() override;
    void SetMyCardBitmap(intptr_t cards, intptr_t back) override;
    void InitTable_Avact(short seats, short isPlay, short pokeType, const char* path) override;
    void SetListBitmap(intptr_t left, intptr_t mid, intptr_t right) override;
    void SetJiaoBitmap(short count, const intptr_t* bitmaps) override;
    void SetAvactItem(short loc, const void* item) override;
    void PlayFlash(short sendLoc, short recvLoc, const void* item, const char* tip) override;
    void SetTrump(short trump, short sortWithColour) override;
    void StartDeal() override;
    void HideStartButton() override;
    void StartGame(short loc) override;
    void ResetTable() override;
    void StartExpose(short loc) override;
    void SetExposeCard(short loc, short count, const exposeinfo* infos) override;
    void EnableSend(short enable) override;
    short GetHandNum() override;
    void SetScoreInfo(short count, short index, const ScoreRow* row) override;
    void SetPigLoc(short count, const int16_t* flags) override;
    void ShowScoreInfo(short show) override;
    void DeleteAllFromMyHand() override;
    void AddCardsToMyHandWithSort(short count, const card* cards) override;
    void SetAutoSend(short automatic) override;
    void ClearAllSend() override;
    void SetTrickNo(short trick) override;
    void Repaint() override;

    // Not part of ITableControl, so it is reachable only through the adapter type itself. May
    // return null.
    HWND Window() const;

private:
    // Declared before m_common, which alone would make it the last of the two to be released; the
    // destructor reverses that.
    CInterfacePtr<ITarvekTable> m_game;
    CInterfacePtr<ICommTable> m_common;
    // A reference, not ownership: the container has to live longer than the adapter.
    CControlContainer& m_controls;
    UINT m_nControlId;
};
