// CPersonListControl: the person-list stand-in: the columns of method 24 over one row per person
// record of method 8 (its head icon first), kept by address until removed (23). A click selects
// a row and fires event 2, a right-click fires 1, a double-click 4, each with the record.
#pragma once

#include "RoomControlsLib.h"
#include "StandInControl.h"

#include <commctrl.h>

#include <string>
#include <vector>

struct CPersonRecord;

// A column record as the game hands it over: the title's address and the column number.
struct CListColumnRecord {
    const char* m_pszTitle;
    int32_t m_nNumber;
};

class CPersonListControl : public CStandInControl<IPersonList> {
public:
    STDMETHODIMP SetImageLists(hyper heads, hyper icons) override;
    STDMETHODIMP AddPerson(hyper person) override;
    STDMETHODIMP SetValue9(long value) override { return Record(9, "%ld", value); }
    STDMETHODIMP SetColour10(long colour) override;
    STDMETHODIMP SetColour11(long colour) override { return Record(11, "%ld", colour); }
    STDMETHODIMP SetColour12(long colour) override { return Record(12, "%ld", colour); }
    STDMETHODIMP SetValue13(long value) override { return Record(13, "%ld", value); }
    STDMETHODIMP SetValue14(long value) override { return Record(14, "%ld", value); }
    STDMETHODIMP SetValue15(long value) override { return Record(15, "%ld", value); }
    STDMETHODIMP Refresh() override;
    STDMETHODIMP Relay17(long value) override { return Record(17, "%ld", value); }
    STDMETHODIMP AddCommand(hyper command) override;
    STDMETHODIMP SelectPerson(hyper person) override;
    STDMETHODIMP SetSkinModule(hyper module, long value) override {
        return Record(22, "%d %ld", module != 0, value);
    }
    STDMETHODIMP RemovePerson(hyper person) override;
    STDMETHODIMP AddColumn(hyper column) override;
    STDMETHODIMP BeginColumns() override { return Record(25); }
    STDMETHODIMP Relay26() override { return Record(26); }
    STDMETHODIMP SetListBitmap(hyper bitmap) override { return Record(28, "%d", bitmap != 0); }
    STDMETHODIMP SetDoubleTable(long flag, long seats) override {
        return Record(29, "%ld %ld", flag, seats);
    }
    STDMETHODIMP SetUp(long value) override { return Record(30, "%ld", value); }

    STDMETHODIMP Unused19() override { return S_OK; }
    STDMETHODIMP Unused20() override { return S_OK; }
    STDMETHODIMP Unused27() override { return S_OK; }

    static constexpr int kRowHeight = 18;

protected:
    CPersonListControl();
    ~CPersonListControl() override = default;

    void OnLButtonDown(UINT keys, POINT point) override;
    void OnRButtonDown(UINT keys, POINT point) override;
    void OnLButtonDblClk(UINT keys, POINT point) override;
    void OnDraw(HDC dc, const RECT& bounds) override;

private:
    struct CColumn {
        std::wstring m_title;
        int32_t m_nNumber;
    };

    // The person of the row under the point, or null.
    CPersonRecord* PersonAt(POINT point) const;
    std::wstring CellText(const CPersonRecord& person, int32_t column) const;

    std::vector<CColumn> m_columns;
    std::vector<CPersonRecord*> m_persons;  // the game's records, not owned
    std::vector<hyper> m_commands;          // kept, never run
    CPersonRecord* m_pSelected = nullptr;
    HIMAGELIST m_heads = nullptr;  // the caller's
    COLORREF m_background = RGB(255, 255, 255);
};
