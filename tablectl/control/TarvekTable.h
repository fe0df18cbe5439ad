// The table control's COM object: a composite control over dialog 104 that converts the COM
// arguments of ICommTable and ITarvekTable, checks the host's input and calls its table.
#pragma once

#include "CompositeControl.h"
#include "ConnectionPoint.h"
#include "ControlInterfaces.h"
#include "DispatchImpl.h"
#include "TableOperations.h"
#include "sembra.h"

#include <memory>
#include <string>
#include <vector>

class CTarvekTable : public CCompositeControl,
                     public CDispatchImpl<ITarvekTable>,
                     public CControlInterfaces {
public:
    // ICommTable
    STDMETHODIMP InitPoke(short xinter, short yinter, short high, short size,
                          ULONG bk_color) override;
    STDMETHODIMP InitTable(short num, short isplay, short poketype) override;
    STDMETHODIMP AddPersonInOtherDesk(short loc, LONG_PTR person) override;
    STDMETHODIMP Update(short locate) override;
    STDMETHODIMP SetTimerOut(LONG timerout, LONG timercount) override;
    STDMETHODIMP StartChoice(short loc) override;
    STDMETHODIMP ShowButtons() override;
    STDMETHODIMP HideButtons() override;
    STDMETHODIMP StartGame(short loc) override;
    STDMETHODIMP HideStartButton() override;
    STDMETHODIMP ClearAllSend() override;
    STDMETHODIMP SetTrickNo(short trickno) override;
    STDMETHODIMP SetAdvUrl(LONG_PTR str) override;
    STDMETHODIMP SetPokeSeparater(short isseparater) override;
    STDMETHODIMP HideStartSign() override;
    STDMETHODIMP AddCardsToMyHandWithSort(short count, card* cards) override;
    STDMETHODIMP SetRecvCards(short loc, short num, card* cards, short isauto, short issend,
                              short isexchange, short isshuaipai) override;
    STDMETHODIMP StartOneTrick(short loc) override;
    STDMETHODIMP AddCardsToMyHandWithoutSort(short count, card* cards) override;
    STDMETHODIMP DeleteAllFromMyHand() override;
    STDMETHODIMP EnableSend(short yes_no) override;
    STDMETHODIMP DeleteAllFromSend(short loc) override;
    STDMETHODIMP StartDeal() override;
    STDMETHODIMP SetPersonLocation(short loc, LONG_PTR icon, LONG_PTR per) override;
    STDMETHODIMP Setup() override;
    STDMETHODIMP SetBkColor(LONG color) override;
    STDMETHODIMP SetMyCardBitmap(LONG_PTR cardbit, LONG_PTR back) override;
    STDMETHODIMP SetCardBitmap(LONG_PTR card, LONG_PTR back) override;
    STDMETHODIMP SetUpPass(short value) override;
    STDMETHODIMP SetDlgTimeOut(LONG time) override;
    STDMETHODIMP SetDlgString(LONG_PTR str) override;
    STDMETHODIMP StartOneHand() override;
    STDMETHODIMP ResetTable() override;
    STDMETHODIMP ShowControlButtons(short isshow) override;
    STDMETHODIMP SetTrump(short trump, short is_sortwithcolor) override;
    STDMETHODIMP SetReviewStyle(short is_review) override;
    STDMETHODIMP SetLeftCards(short loc, short count, card* cards) override;
    STDMETHODIMP SetBkBitmap(LONG_PTR bitmap) override;
    STDMETHODIMP AddCardsToMyHandWithSort_InDeal(short count, card* cards) override;
    STDMETHODIMP SetSubType(short subtype) override;
    STDMETHODIMP ResetSound(short issound) override;
    // ITarvekTable: the stock properties, stored for the host only.
    STDMETHODIMP put_BackColor(OLE_COLOR clr) override;
    STDMETHODIMP get_BackColor(OLE_COLOR* pclr) override;
    STDMETHODIMP put_ForeColor(OLE_COLOR clr) override;
    STDMETHODIMP get_ForeColor(OLE_COLOR* pclr) override;
    STDMETHODIMP putref_Picture(IPictureDisp* pPicture) override;
    STDMETHODIMP put_Picture(IPictureDisp* pPicture) override;
    STDMETHODIMP get_Picture(IPictureDisp** ppPicture) override;
    // ITarvekTable
    STDMETHODIMP StartExpose(short loc) override;
    STDMETHODIMP SetAutoSend(short isauto) override;
    STDMETHODIMP SetScoreInfo(short num, short index, LONG_PTR info) override;
    STDMETHODIMP ShowScoreInfo(short isshow) override;
    STDMETHODIMP SetJiaoBitmap(short num, LONG_PTR bmps) override;
    STDMETHODIMP SetType(short type, short subtype) override;
    STDMETHODIMP SetExposeCard(short loc, short num, LONG_PTR infos) override;
    STDMETHODIMP SetCryBitmap(short num, LONG_PTR bmps) override;
    STDMETHODIMP SetPigLoc(short num, LONG_PTR locs) override;
    STDMETHODIMP SetControlButtonVisible(short isvisible) override;
    STDMETHODIMP SetListBitmap(LONG_PTR left, LONG_PTR mid, LONG_PTR right) override;
    STDMETHODIMP PreTrick() override;
    STDMETHODIMP NextTrick() override;
    STDMETHODIMP SetAvactItem(short loc, LONG_PTR pitem) override;
    STDMETHODIMP InitTable_Avact(short num, short isplay, short poketype, LONG_PTR path) override;
    STDMETHODIMP PlayFlash(short send_loc, short recv_loc, LONG_PTR item,
                           LONG_PTR con_str) override;
    STDMETHODIMP GetHandNum(short* num) override;

    // Most seats a table has.
    static constexpr short kMaxSeats = 4;

protected:
    CTarvekTable();
    ~CTarvekTable() override;

    IUnknown* FindInterface(REFIID iid) override;
    void FinalRelease() override;

    // The window: the table draws the background and follows the window's size.
    void OnDraw(HDC dc, const RECT& bounds) override;
    void OnSize(UINT type, int cx, int cy) override;

    // The window's input (TarvekTableInput.cpp): timers, clicks, the control bar's messages and
    // the table's WM_REQUESTSEND, each firing its event as its last step.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT keys, POINT point) override;
    void OnRButtonDown(UINT keys, POINT point) override;
    bool OnCommand(UINT id, UINT code, HWND control) override;

private:
    // Runs body(table) for a COM method; before InitTable_Avact there is no table and the method
    // does nothing. No exception leaves a method.
    template <class Body>
    HRESULT WithTable(Body&& body);
    bool IsSeat(short loc) const { return loc >= 0 && loc < m_seatCount; }
    // The table of InitTable_Avact (folder given) and InitTable (none): the old one goes first.
    // folder: the image folder's text (empty when none could be read), null for InitTable.
    HRESULT MakeTable(short num, short isplay, short poketype, const std::string* folder);
    void AddCards(short count, const card* cards, bool sorted);
    // The control window invalidated and erased, and (now) painted at once.
    void InvalidateWindow(bool now);

    // The click handlers; each does nothing without a table.
    void OnClickedSend();
    void OnClickedExpose();
    void OnClickedNoExpose();
    void OnClickedPrompt();
    void OnClickedStart();
    // Fires SendCard or RequestSend with the table's array, then frees it.
    void FireCards(DISPID dispid, short count, card* cards);
    void FireExpose(short count, const exposeinfo* infos);

    COLORREF m_bkColor = 0;
    short m_scoreListArgument = 1;  // handed to the score list, which ignores it
    short m_subtype = 1;
    short m_seatCount = 0;
    std::unique_ptr<ITableOperations> m_table;
    // Calls into the table now on the stack, and tables replaced meanwhile: a host may call
    // InitTable_Avact from an event the table itself caused (its StartChoice sends
    // WM_REQUESTSEND), and the old table's code is still running then.
    int m_nTableCalls = 0;
    std::vector<std::unique_ptr<ITableOperations>> m_retiredTables;

    OLE_COLOR m_backColor = 0;
    OLE_COLOR m_foreColor = 0;
    CInterfacePtr<IPictureDisp> m_picture;

    CConnectionPoint m_propertyNotify;  // offered to hosts; the stock properties notify nothing
};
