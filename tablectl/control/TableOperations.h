// ITableOperations: everything the table control calls on its card table. The control checks the
// host's input (seat indexes, counts, addresses, texts) before it calls; the table is made by the
// module's table maker when the host asks for a table.
#pragma once

#include "Card.h"
#include "PigTableModel.h"

#include <windows.h>

class CActionItem;
class CAvact_Adv_Item;
class CPersonRecord;
struct ScoreRow;

// The ten pictures of the image folder that a new table loads.
enum class TableImage {
    Centre,      // image\center.png
    BoardLeft,   // image\board_left.png
    BoardRight,  // image\board_right.png
    Board,       // image\board.png
    Diamond,     // image\diamond_a.png
    Club,        // image\club_a.png
    Heart,       // image\heart_a.png
    Spade,       // image\spade_a.png
    Clock,       // image\clock.png
    Hand,        // image\hand.png
};

class ITableOperations {
public:
    virtual ~ITableOperations() = default;

    // Set-up of a new table, in the order the control calls them.
    virtual void SetImageFolder(const char* folder) = 0;
    virtual void SetBackColor(COLORREF colour) = 0;
    virtual void CreateButtons(HINSTANCE module) = 0;
    virtual void CreateScoreList(short listArgument, short subtype, HWND parent) = 0;
    virtual void InitLocation(short seats, short isplay, short poketype) = 0;
    virtual void SetScoreListImageFolder(const char* folder) = 0;
    // path: a whole file path; a file that does not load gives a picture that draws nothing.
    virtual void LoadImage(TableImage image, const char* path) = 0;

    // The control window.
    virtual void Resize(const RECT& client) = 0;
    virtual void Redraw() = 0;
    virtual void DrawTable(HDC dc) = 0;

    // Buttons.
    virtual void ShowButtons() = 0;
    virtual void HideButtons() = 0;
    virtual void HideExposeButtons() = 0;
    virtual void ShowStartButton(bool show) = 0;
    virtual void EnableSendButton(short enable) = 0;
    // Send and pass disabled and the auto-send flag set (true), or the flag cleared (false).
    virtual void SetAutoSend(bool on) = 0;

    // The local hand.
    // Hands the face and back bitmaps to every hand and marks the layout ready.
    virtual void InitPoke(short xinter, short yinter, short high, short size, COLORREF colour) = 0;
    virtual void SetSeparate(bool on) = 0;
    virtual void SuppressSeatPainting(bool on) = 0;
    // false: the hand's raise height 0 while cards are added; true: the table's raise height.
    virtual void SetHandRaised(bool raised) = 0;
    virtual void AddCardToHand(const card& added, bool sorted) = 0;
    virtual void RedrawMyHand() = 0;
    virtual void ClearHand() = 0;
    virtual short HandCount() const = 0;
    virtual void SetTrump(short trump, short sortWithColour) = 0;

    // Seats (seat: 0 to the seat count - 1).
    virtual void Update(short seat) = 0;
    virtual void SetReadySign(short seat, bool on) = 0;
    // The seat's row of played cards cleared and repainted.
    virtual void ClearSeatRow(short seat) = 0;
    virtual void ClearExposed(short seat) = 0;
    virtual void SetPerson(short seat, HICON icon, const CPersonRecord* person) = 0;
    virtual void SetOtherDeskPerson(short seat, const void* person) = 0;
    virtual void SetExposeCardOfSeat(short seat, short count, const exposeinfo* infos) = 0;
    // Gives the item to the seat's board for its id, or to a new board of the seat.
    virtual void SetAvactItem(short seat, CAvact_Adv_Item* item) = 0;
    virtual void ShowFirstAvact(short seat) = 0;
    // seat -1: in the middle of the table.
    virtual void PlayFlash(short seat, const CActionItem& item, const char* tip) = 0;

    // Turns, tricks and hands.
    virtual void SetTimerOut(long period, long count) = 0;
    // loc: a seat, or -1 to stop every clock.
    virtual void StartChoice(short loc) = 0;
    virtual void StopAllChoices() = 0;
    virtual void ClearAllSend() = 0;
    // When it differs: the trick number, send-allowed and my-turn cleared, review offset 0.
    virtual void SetTrickNumber(short trickno) = 0;
    virtual void SetRecvCards(short seat, short count, const card* cards, short issend) = 0;
    virtual void StartOneTrick(short seat) = 0;
    virtual void StartOneHand() = 0;
    // Expose phase 1 and the expose buttons shown (the local turn starts).
    virtual void StartExposePhase() = 0;
    virtual void ResetTable() = 0;
    virtual void SetReviewMode(short review) = 0;
    virtual void SetLevelScore(short value) = 0;
    virtual void SetSoundOn(bool on) = 0;

    // The four pig flags: all -1, one set to 1, and the crying pig shown for them.
    virtual void ResetPigFlags() = 0;
    virtual void SetPigFlag(int index) = 0;
    virtual void ShowPigCry() = 0;

    // Pictures the host owns, and the score list.
    virtual void SetMyCardBitmap(HBITMAP faces, HBITMAP back) = 0;
    virtual void SetCardBitmap(HBITMAP faces, HBITMAP back) = 0;
    virtual void SetBackgroundBitmap(HBITMAP bitmap) = 0;
    virtual void SetCornerBitmap(int index, HBITMAP bitmap) = 0;
    virtual void SetListBitmaps(HBITMAP left, HBITMAP mid, HBITMAP right) = 0;
    virtual void SetScoreInfo(short num, short index, const ScoreRow* row) = 0;
    virtual void ShowScoreInfo(bool show) = 0;
    virtual void SetAdvertisementUrl(const char* url) = 0;

    // The control window's input: the table's part of each; the control fires what they give.
    // Card arrays come from CoTaskMemAlloc and the control frees them after its event.
    virtual ETableEvent OnTimer(UINT id) = 0;
    // 出牌: the selection to send, null (and *n 0) when the click does nothing.
    virtual card* OnClickedSend(short* n) = 0;
    // A right click sends as 出牌 does only on a legal selection in the local turn.
    virtual bool RightClickSends() = 0;
    // 亮牌 and 不亮: false when they do nothing; else the clock is stopped and their buttons
    // disabled, and 亮牌 gives *num 4 with the entries filled, or 0 without a selection.
    virtual bool OnClickedExpose(short* num, exposeinfo entries[4]) = 0;
    virtual bool OnClickedNoExpose() = 0;
    virtual void OnClickedPrompt() = 0;
    // 开始 and the auto-start timer: false for a watcher; else the start button and score list
    // are hidden, timers 103 and 108 killed and the rows cleared.
    virtual bool OnClickedStart() = 0;
    // A left click at a client point: the selection after it, null when none is selected.
    virtual card* OnHandClicked(POINT point, short* n) = 0;
    virtual void ReviewPrevTrick() = 0;
    virtual void ReviewNextTrick() = 0;
};

// Makes the control's table over its window; null when none can be made.
using TableMaker = ITableOperations* (*)(HWND controlWindow);
// The maker the module uses; its own makes the pig card table.
TableMaker GetTableMaker();
void SetTableMaker(TableMaker maker);
