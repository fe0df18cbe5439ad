// IRulesControl over the real rules engine (as the rules control wraps it), for the hand flow's
// native tests; its StartNewHand event goes to the given handler inside the call, as the table
// window routes it.
#pragma once

#include "Pig.h"
#include "PlayTableControls.h"
#include "RulesEvents.h"

#include <functional>

// Most methods hand their arguments straight to the engine, so the hand flow is tested against
// real rules and not scripted answers. The events base is private: only this class can pass itself
// as the sink.
class CEngineRulesControl : public IRulesControl, private IRulesEvents {
public:
    // The body runs after the members are built, so the handler member exists, though empty,
    // before the engine can raise an event.
    CEngineRulesControl() { m_rules.SetEventSink(this); }
    void SetSubType(short subtype) override { m_rules.SetSubType(subtype); }
    void StartOneHand(short trump, short head) override { m_rules.StartOneHand(trump, head); }
    void StartOneTrick(short loc) override { m_rules.StartOneTrick(loc); }
    void AddCardsToMyHand(short count, const card* cards) override {
        m_rules.AddCardsToMyHand(count, cards);
    }
    void SetRecvCards(short loc, short maxLoc, short nextLoc, short count,
                      const card* cards) override {
        m_rules.SetRecvCards(loc, maxLoc, nextLoc, count, cards);
    }
    short GetHandNo() override { return m_rules.GetHandNo(); }
    short GetTrickNo() override { return m_rules.GetTrickNo(); }
    short IsShowChoice(short loc) override { return m_rules.IsShowChoice(loc); }
    void SetHandNo(short hand) override { m_rules.SetHandNo(hand); }
    short IsExpose() override { return m_rules.IsExpose(); }
    void StartExpose() override { m_rules.StartExpose(); }
    void SetExposeCard(short loc, short count, const exposeinfo* infos) override {
        m_rules.SetExposeCard(loc, count, infos);
    }
    short IsChuPai(short count, const card* cards) override {
        return m_rules.IsChuPai(count, cards);
    }
    void SetMyReceiveCards(short loc, short count, const card* cards) override {
        m_rules.SetMyReceiveCards(loc, count, cards);
    }
    short GetNextPlayer() override { return m_rules.GetNextPlayer(); }
    short Compare(short myLoc) override { return m_rules.Compare(myLoc); }
    short GetLeftNum() override { return m_rules.GetLeftNum(); }
    // The engine reports success apart from the cards, while this interface has only the vector.
    // Whatever a failed call left in it is cleared, so a caller reads an empty result as no choice
    // made.
    std::vector<card> AutoSendCards() override {
        std::vector<card> chosen;
        if (!m_rules.AutoSendCards(chosen)) chosen.clear();
        return chosen;
    }
    void StartDeal(short trump, short banker, short detail) override {
        m_rules.StartDeal(trump, banker, detail);
    }
    void DeleteAllFromMyHand() override { m_rules.DeleteAllFromMyHand(); }
    void DeleteCardsFromMyHand(short count, const card* cards) override {
        m_rules.DeleteCardsFromMyHand(count, cards);
    }
    void StartOneHandInRecover() override { m_rules.StartOneHandInRecover(); }
    void SetSendedColor(short count, const int16_t* flags) override {
        m_rules.SetSendedColor(count, flags);
    }
    void StartOneTrickInRecover(short trick, short loc) override {
        m_rules.StartOneTrickInRecover(trick, loc);
    }
    void SetMaxLocInOneTrick(short loc) override { m_rules.SetMaxLocInOneTrick(loc); }
    void SetFirstSend(short colour) override { m_rules.SetFirstSend(colour); }
    void SetRecvCardsInRecover(short loc, short maxLoc, short nextLoc, short count,
                               const card* cards) override {
        m_rules.SetRecvCardsInRecover(loc, maxLoc, nextLoc, count, cards);
    }

    // The same engine the flow drives, so a test can set up or inspect a hand without going
    // through the interface.
    CPig& Engine() { return m_rules; }
    // May stay empty; the event is then dropped.
    std::function<void(short)> m_onStartNewHand;

private:
    // Runs while the engine call that raised it is still on the stack, so the handler may find
    // that call half done. The test for an empty handler is needed because calling an empty
    // std::function throws.
    void StartNewHand(int16_t loc) override {
        if (m_onStartNewHand) m_onStartNewHand(loc);
    }
    // This and the next event are required by the interface but have no effect here.
    void StartNewTrick(int16_t) override {}
    void OnReceiveCards(int16_t, int16_t) override {}

    CPig m_rules;
};
