// The rules control's COM object: converts the COM arguments of ICommArithmetic and IArithmetic,
// forwards every call to the rules engine it owns, and fires the engine's notifications as the
// events of _IArithmeticEvents.
#pragma once

#include "ConnectionPoint.h"
#include "ControlBase.h"
#include "ControlInterfaces.h"
#include "DispatchImpl.h"
#include "Pig.h"
#include "RulesEvents.h"
#include "tarvek.h"

#include <memory>
#include <vector>

class CArithmetic : public CControlBase,
                    public CDispatchImpl<IArithmetic>,
                    public CControlInterfaces,
                    private IRulesEvents {
public:
    // ICommArithmetic
    STDMETHODIMP Compare(short myloc, short* whobigger) override;
    STDMETHODIMP IsChuPai(short count, card* cards, short* yes_no, short* isshuaipai) override;
    STDMETHODIMP StartOneHand(short trump_color, short head) override;
    STDMETHODIMP AddCardsToMyHand(short num, card* cards) override;
    STDMETHODIMP StartOneTrick(short loc) override;
    STDMETHODIMP SetRecvCards(short loc, short maxloc, short nextloc, short num,
                              card* cards) override;
    STDMETHODIMP ExitOneTrick() override;
    STDMETHODIMP ExitOneHand(short trump, short realbanker, short nobanker_trump) override;
    STDMETHODIMP StartDeal(short trump, short banker, short detailbanker) override;
    STDMETHODIMP ExitDeal() override;
    STDMETHODIMP GetNextPlayer(short* loc) override;
    STDMETHODIMP SetMyReceiveCards(short loc, short num, card* cards) override;
    STDMETHODIMP DeleteCardsFromMyHand(short count, LONG_PTR cards) override;
    STDMETHODIMP AutoSendCards(short* count, LONG_PTR* cards) override;
    STDMETHODIMP SetPlayerScores(LONG gamescore, LONG wins, LONG losts, LONG equals) override;
    STDMETHODIMP GetPlayerScores(LONG* gamescore, LONG* wins, LONG* losts, LONG* equals) override;
    STDMETHODIMP GetHandNo(short* handno) override;
    STDMETHODIMP SetRecvCardsInRecover(short loc, short maxloc, short nextloc, short num,
                                       card* cards) override;
    STDMETHODIMP SetTrickNo(short trickno, short firstloc) override;
    STDMETHODIMP GetTrickNo(short* trickno) override;
    STDMETHODIMP SetHandNo(short handno) override;
    STDMETHODIMP GetLastLocInOneTrick(short* loc) override;
    STDMETHODIMP SetFirstLocInRecover(short loc) override;
    STDMETHODIMP GetDealStatus(short* status) override;
    STDMETHODIMP AddCardsToMyHandWithoutShow(short num, card* cards) override;
    STDMETHODIMP SetLastLocInOneTrick(short loc) override;
    STDMETHODIMP SetMaxLocInOneTrick(short loc) override;
    STDMETHODIMP IsShowChoice(short loc, short* IsShowChoice) override;
    STDMETHODIMP DeleteAllFromMyHand() override;
    STDMETHODIMP SetSubType(short subtype) override;
    // IArithmetic
    STDMETHODIMP StartExpose() override;
    STDMETHODIMP StartOneHandInRecover() override;
    STDMETHODIMP IsExpose(short* IsExpose) override;
    STDMETHODIMP GetLeftNum(short* num) override;
    STDMETHODIMP SetSendedColor(short num, LONG_PTR color) override;
    STDMETHODIMP SetExposeCard(short loc, short num, LONG_PTR infos) override;
    STDMETHODIMP SetFirstSend(short firstcolor) override;
    STDMETHODIMP StartOneTrickInRecover(short trickno, short firstloc) override;

protected:
    CArithmetic();
    ~CArithmetic() override;

    IUnknown* FindInterface(REFIID iid) override;
    void FinalRelease() override;

private:
    // IRulesEvents: the engine's notifications, fired as COM events.
    void StartNewHand(int16_t firstloc) override;
    void StartNewTrick(int16_t loc) override;
    void OnReceiveCards(int16_t maxloc, int16_t nextloc) override;

    // Runs body(rules) for a COM method; before SetSubType there are no rules and the method
    // does nothing. body may return an HRESULT or nothing (success).
    template <class Body>
    HRESULT WithRules(const char* method, Body&& body);

    // The rules object (a CPig): made by SetSubType, deleted in FinalRelease.
    std::unique_ptr<CPig> m_pPokeArithmetic;
    // Rules objects replaced by a SetSubType made inside one of their own calls (from an event
    // handler): kept until that call has returned.
    std::vector<std::unique_ptr<CPig>> m_retiredRules;
    int m_callDepth = 0;

    CConnectionPoint m_propertyNotify;  // offered to hosts; the control has no properties to notify
};
