// CSembraLocation: the seat the card table creates: both layouts, the seat's texts, and what its
// avatar boards draw over it (ready sign, exposed cards).
#pragma once

#include "Location.h"

#include "Card.h"

#include <vector>

class CSembraLocation : public CLocation {
public:
    using CLocation::CLocation;
    ~CSembraLocation() override;

    // Empties the exposed list too; the table's plain clear (ClearReadySign) keeps it.
    void SetReadySign(int on) override;
    void Paint(HDC dc) override;
    void PaintOnWindowDC() override;
    void Layout() override;
    void CalcCardsRect() override;
    void CalcTextRects(std::string* name, std::string* nick) override;
    virtual void LayoutLarge();
    virtual void LayoutSmall();

    // The ready-sign clear of a new hand, a hidden start sign and a deal: exposes stay.
    void ClearReadySign();

    std::vector<exposeinfo>& GetExposedList() { return m_exposed; }
    const std::vector<exposeinfo>& GetExposedList() const { return m_exposed; }
    std::vector<card>& GetTrickCards() { return m_trickCards; }
    const RECT& GetCryRect() const { return m_rcCry; }
    int GetPlayedDuringPause() const { return m_bPlayedDuringPause; }
    void SetPlayedDuringPause(int played) { m_bPlayedDuringPause = played; }

private:
    void ApplyLayout();

    std::vector<exposeinfo> m_exposed;
    std::vector<card> m_trickCards;
    RECT m_rcCry = {};
    int m_bPlayedDuringPause = 0;
};
