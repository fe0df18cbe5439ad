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

private:
    CInterfacePtr<IArithmetic> m_game;
    CInterfacePtr<ICommArithmetic> m_common;
};
