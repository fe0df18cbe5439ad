// CLocation: one seat of the card table as the local player sees it: its played cards, clock,
// avatar boards and texts, painted into the control's window (a seat is not a window).
#pragma once

#include "HandPainter.h"
#include "PokeHand.h"

#include "Gdi.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CActionItem;
class CAvact_Board;
class CFlashWnd;
class ISeatTable;
struct CPersonRecord;

// Timer ids on the control window, each plus the seat index: the clock (the index itself), the
// avatar rotation and the magic action's hide timer.
constexpr UINT_PTR kSeatRotationTimerBase = 240;
constexpr UINT_PTR kSeatActionTimerBase = 250;

class CLocation {
public:
    CLocation(HWND controlWindow, int16_t seatCount, int16_t seatIndex, ISeatTable* table);
    virtual ~CLocation();
    CLocation(const CLocation&) = delete;
    CLocation& operator=(const CLocation&) = delete;

    virtual void RedrawCards(int show);
    virtual void ShowTrickRow(short row);
    virtual void SetReadySign(int on);
    virtual void StartCountdown();
    virtual void StopCountdown(int keep);
    virtual void SetCardBitmaps(HBITMAP face, HBITMAP back);
    virtual void Paint(HDC dc);
    virtual void PaintOnWindowDC();
    virtual void Layout();
    virtual void CalcCardsRect();
    virtual void CalcTextRects(std::string* name, std::string* nick);

    // Height of text word-wrapped into width pixels with the table's text font.
    int MeasureText(short width, const std::string& text);
    CAvact_Board* FindAvactBoard(long id);
    void ShowFirstAvact();
    void RotateAvact();
    // The seat's magic-action window, made at the first action.
    void InitFlash();
    // Plays the action in a pop-up beside the seat's avatar board (screen coordinates) and arms
    // the hide timer (250 + index); nothing shows without a player.
    void PlayFlash(const CActionItem* item, const char* tip);
    // The hide timer's expiry: the window is hidden and stops drawing until the next action.
    void HideFlash();
    CFlashWnd* GetFlashWnd() const { return m_pFlashWnd.get(); }

    // The boards are made by the control and owned here from then on.
    void AddAvactBoard(std::unique_ptr<CAvact_Board> board);
    const std::vector<std::unique_ptr<CAvact_Board>>& GetBoards() const { return m_boards; }

    void SetPerson(const CPersonRecord* person) { m_pPerson = person; }
    const CPersonRecord* GetPerson() const { return m_pPerson; }
    void SetHeadIcon(HICON icon) { m_hHeadIcon = icon; }
    void SetOtherDeskPerson(const void* person) { m_pOtherDeskPerson = person; }

    ISeatTable& GetTable() const { return *m_pTable; }
    int16_t GetIndex() const { return m_nSeatIndex; }
    int GetReadySign() const { return m_nReadySign; }
    int16_t GetClockCount() const { return m_nClockCount; }
    void SetClockCount(int16_t count) { m_nClockCount = count; }
    CPokeHand& GetRow() { return m_row; }
    CHandPainter& GetRowPainter() { return m_rowPainter; }
    const RECT& GetBoardRect() const { return m_rcBoard; }
    const RECT& GetClockRect() const { return m_rcClock; }
    const RECT& GetCardsRect() const { return m_rcCards; }
    const RECT& GetPrevCardsRect() const { return m_rcPrevCards; }
    const RECT& GetNameRect() const { return m_rcName; }
    const RECT& GetNickRect() const { return m_rcNick; }
    int16_t GetCurrentBoard() const { return m_nCurrentBoard; }

protected:
    void ShowOnlyBoard(size_t shown);
    // Copies the table's back buffer over r of dc.
    void RestoreBackground(HDC dc, const RECT& r) const;

    ISeatTable* m_pTable;
    HWND m_hControlWnd;
    HWND m_hHandOwnerWnd;
    int16_t m_nSeatCount;
    int16_t m_nSeatIndex;
    RECT m_rcClock = {};
    RECT m_rcCards = {};
    RECT m_rcPrevCards = {};
    RECT m_rcName = {};
    RECT m_rcNick = {};
    CPokeHand m_row;
    CHandPainter m_rowPainter;
    int16_t m_nClockCount = 0;
    int m_nReadySign = 0;
    HICON m_hHeadIcon = nullptr;
    const CPersonRecord* m_pPerson = nullptr;
    const void* m_pOtherDeskPerson = nullptr;
    std::vector<std::unique_ptr<CAvact_Board>> m_boards;
    RECT m_rcBoard = {};
    int16_t m_nBoardHeight = 160;
    int16_t m_nBoardWidth = 120;
    int16_t m_nTextWidth = 120;
    int16_t m_nCurrentBoard = 0;
    std::optional<CMemoryDC> m_measureDC;
    std::unique_ptr<CFlashWnd> m_pFlashWnd;
};
