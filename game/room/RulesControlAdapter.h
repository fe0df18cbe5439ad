// CRulesControlAdapter: IRulesControl over the hosted rules control's two interfaces (the
// generic ICommArithmetic and the game's IArithmetic); every status checked, a failure written to
// the debugger output with the interface and method that declare it.
#pragma once

#include "InterfacePtr.h"
#include "PlayTableControls.h"

#include "tarvek.h"

class CRulesControlAdapter : public IRulesControl {
public:
    CRulesControlAdapter(CInterfacePtr<IArithmetic> game, CInterfacePtr<ICommArithmetic> common);
    // The game's interface is released first.
    ~CRulesControlAdapter() override;

    void SetSubType(short subtype) override;
    void StartOneHand(short trumpColour, short head) override;
    void StartOneTrick(short loc) override;
    void AddCardsToMyHand(short count, const card* cards) override;
    void SetRecvCards(short loc, short maxLoc, short nextLoc, short count,
                      const card* cards) override;
    short GetHandNo() override;
    short GetTrickNo() override;
    short IsShowChoice(short loc) override;
    void SetHandNo(short hand) override;
    short IsExpose() override;
    void StartExpose() override;
    void SetExposeCard(short loc, short count, const exposeinfo* infos) override;
    short IsChuPai(short count, const card* cards) override;
    void SetMyReceiveCards(short loc, short count, const card* cards) override;
    short GetNextPlayer() override;
    short Compare(short myLoc) override;
    short GetLeftNum() override;
    // Frees the control's buffer whenever one was handed out, an empty one too.
    std::vector<card> AutoSendCards() override;
    void StartDeal(short trump, short banker, short detailBanker) override;
    void DeleteAllFromMyHand() override;
    void DeleteCardsFromMyHand(short count, const card* cards) override;
    void StartOneHandInRecover() override;
    void SetSendedColor(short count, const int16_t* flags) override;
    void StartOneTrickInRecover(short trick, short firstLoc) override;
    void SetMaxLocInOneTrick(short loc) override;
    void SetFirstSend(short colour) override;
    void SetRecvCardsInRecover(short loc, short maxLoc, short nextLoc, short count,
                               const card* cards) override;

private:
    CInterfacePtr<IArithmetic> m_game;
    CInterfacePtr<ICommArithmetic> m_common;
};
