// CHandTableShowBoardImp: the hand show board meant for hand review. The game manager constructs
// it but never creates its control.
#pragma once

#include "OrvPokeShowBoardImp.h"

class CHandTableShowBoardImp : public COrvPokeShowBoardImp {
public:
    static constexpr long kColour = 0xFFE359;
    static constexpr long kDisplayValue = 40;

    bool CreateBoardControl() override { return false; }
    // Pictures, the colour 0xFFE359 and 40 (never runs: there is no control).
    void InitBoard() override {
        if (!m_pControl) return;
        Checked(m_pControl->SetCardBitmaps(25, GetCardsSmall(), GetCardsBack()), "pictures");
        Checked(m_pControl->SetCardBitmaps(38, GetCardsSmall(), GetCardsBack()), "pictures");
        Checked(m_pControl->SetBoardColour(kColour, 0), "colour");
        Checked(m_pControl->SetDisplayValue(kDisplayValue), "display value");
    }
};
