// CBoardControl: the score-board stand-in: numbered rows shown in row-number order, each with its
// text and card items in the order they were made; cards drawn from the small card picture
// (13 columns by 5 rows). Row 0 exists from the start; a text for an item not made makes it.
// Cards shown in a card item add to those it shows (a seat's score cards come a trick at a
// time) until the item is cleared.
#pragma once

#include "RoomControlsLib.h"
#include "StandInControl.h"

#include "Card.h"

#include <map>
#include <string>
#include <vector>

class CBoardControl : public CStandInControl<IShowBoard> {
public:
    STDMETHODIMP CreateTextItem(long item, long row, long, long, long, long, long) override;
    STDMETHODIMP CreateCardItem(long item, long row, long a, long, long, long, long e,
                                long) override;
    STDMETHODIMP CreateRow(long row, long, long) override;
    STDMETHODIMP SetBoardColour(long colour, long value) override;
    STDMETHODIMP SetSkinModule(hyper module, long value) override;
    STDMETHODIMP ShowText(long row, long item, long length, hyper text) override;
    STDMETHODIMP SetCardBitmaps(hyper small, hyper back) override;
    STDMETHODIMP SetDisplayValue(long value) override { return Record(26, "%ld", value); }
    STDMETHODIMP Relay30() override { return Record(30); }
    STDMETHODIMP ShowCards(long item, long row, long count, hyper cards, long value) override;
    STDMETHODIMP ClearCards(long item, long row) override;
    STDMETHODIMP Relay33(long a, long b) override { return Record(33, "%ld %ld", a, b); }
    STDMETHODIMP Relay34(long item, long row, long c, long d) override {
        return Record(34, "%ld %ld %ld %ld", item, row, c, d);
    }
    STDMETHODIMP SetCardBitmaps38(hyper small, hyper back) override;
    STDMETHODIMP ShownItems(BSTR* items) override;

    STDMETHODIMP Unused7() override { return S_OK; }
    STDMETHODIMP Unused8() override { return S_OK; }
    STDMETHODIMP Unused9() override { return S_OK; }
    STDMETHODIMP Unused10() override { return S_OK; }
    STDMETHODIMP Unused11() override { return S_OK; }
    STDMETHODIMP Unused12() override { return S_OK; }
    STDMETHODIMP Unused13() override { return S_OK; }
    STDMETHODIMP Unused15() override { return S_OK; }
    STDMETHODIMP Unused16() override { return S_OK; }
    STDMETHODIMP Unused19() override { return S_OK; }
    STDMETHODIMP Unused23() override { return S_OK; }
    STDMETHODIMP Unused24() override { return S_OK; }
    STDMETHODIMP Unused27() override { return S_OK; }
    STDMETHODIMP Unused28() override { return S_OK; }
    STDMETHODIMP Unused29() override { return S_OK; }
    STDMETHODIMP Unused35() override { return S_OK; }
    STDMETHODIMP Unused36() override { return S_OK; }
    STDMETHODIMP Unused37() override { return S_OK; }

protected:
    CBoardControl();
    ~CBoardControl() override = default;

    void OnDraw(HDC dc, const RECT& bounds) override;

private:
    struct CItem {
        long m_nNumber = 0;
        bool m_bCards = false;
        std::wstring m_text;
        std::vector<card> m_cards;
    };
    using CRow = std::vector<CItem>;

    CItem& FindOrMake(long row, long item, bool cards);
    void DrawCards(HDC dc, int x, int y, const std::vector<card>& cards) const;

    std::map<long, CRow> m_rows;
    COLORREF m_colour = RGB(255, 255, 255);
    HBITMAP m_cardsSmall = nullptr;  // the caller's
    HBITMAP m_cardsBack = nullptr;
};
