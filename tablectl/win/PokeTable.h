// CPokeTable: the generic card table painted into the control's window: back buffer and centre
// picture, the seats, the local player's hand, the clocks, the buttons, the score list, sounds
// and the centre magic action. The game's table (CPigPokeTable) makes the seats.
#pragma once

#include "HandPainter.h"
#include "PigTableModel.h"
#include "PokeHand.h"
#include "SeatTable.h"
#include "SembraLocation.h"
#include "TableList_Trans.h"

#include "Control_Buttons.h"
#include "ImageButton.h"

#include "Gdi.h"
#include "GdiPlus.h"

#include <ocidl.h>
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CActionItem;
class CFlashWnd;
struct ScoreRow;

// Not a window: it is given the control's window (dialog 104), paints into it, arms its timers
// on it and takes the dialog's buttons. The turn, trick and clock state is the portable model's
// (Model()); the clock counts are owned by the model's CTurnClock, and each seat's count is the
// copy last drawn, which ISeatTable::DrawClock paints.
class CPokeTable : public ISeatTable, protected ITableView, protected ITableTimers {
public:
    explicit CPokeTable(HWND controlWindow);
    // Kills the table's timers, destroys its child windows and gives the dialog items back.
    virtual ~CPokeTable();
    CPokeTable(const CPokeTable&) = delete;
    CPokeTable& operator=(const CPokeTable&) = delete;

    virtual void Update(short loc);
    virtual void StopChoice(short loc);
    virtual void StopAllChoices();
    virtual void InitLocation(short num, short poketype) = 0;
    virtual void ShowButtons();
    virtual void HideButtons();
    virtual void RedrawMyHand();
    virtual void CalcMyHandRect();
    virtual void DrawTable(HDC dc);
    virtual void BuildHandBackground() {}
    virtual void LayoutButtons() {}
    virtual void LayoutSeat(short) {}
    virtual void DrawSeats(HDC dc);
    virtual void Redraw();
    virtual void DrawSeat(short) {}
    virtual void PlaceControls() {}
    virtual void SetMyCardBitmap(HBITMAP face, HBITMAP back);
    virtual void StartChoice(short) {}
    virtual void StartOneHand();
    virtual void CreateButtons() {}
    virtual void Unnamed21() {}
    virtual void ShowStartButton(int show);
    virtual void Resize(const RECT* rect);
    virtual void ResizeDC(HDC dc, const RECT* rect);
    virtual void DrawBkPicture(HDC dc, const RECT* rect);
    virtual void ShowControlButtons(int) {}
    virtual void InitPoke(short, short, short, short, COLORREF) {}
    virtual void StartOneTrick(short) {}
    virtual void SetTimerOut(long period, long count);
    virtual void SetColors(COLORREF, COLORREF) {}
    virtual void SetTrump(short rank, short keep);
    virtual void Unnamed32() {}
    virtual void EnableSend(short) {}
    virtual void Unnamed34() {}
    virtual void EnablePass(short) {}
    virtual void SetSeatCards(short, short, card*) {}
    virtual long OnSeatTimer(UINT) { return 0; }
    virtual card* GetSelectedCards(short* n);
    virtual void SetRecvCards(short, short, card*, short) {}
    virtual void SetBkPicture(IPicture*) {}
    virtual void SetBkColor(COLORREF) {}
    virtual void SetCardBitmap(HBITMAP face, HBITMAP back);
    virtual void ResetTable();
    virtual void ClearAllSend();
    virtual void Unnamed45(HINSTANCE) {}
    virtual void CreateScoreList(short, short, HWND) {}
    virtual void LayoutScoreList() {}

    void DrawClock(int16_t seat) override;  // the seat's own count (ISeatTable)
    void PlayWave(HINSTANCE module, const char* name, int times);
    void SetScoreInfo(short num, short index, const ScoreRow* row);
    void ShowScoreInfo(BOOL show);
    void BlitBackBuffer(HDC dc, const RECT* rect) const;
    void RedrawFromBackBuffer(const RECT* rect);
    void InitFlash();
    // Centred over the control's client area, placed in screen coordinates (it is a pop-up).
    void PlayFlash(const CActionItem* item, const char* tip);

    // The control's timer handler: what it fires (Model().OnTimer), the clicks' table parts.
    ETableEvent OnTimer(UINT id) { return m_model.OnTimer(id); }

    // The image folder (InitTable_Avact's path); LoadImages reads the pictures of its image
    // subfolder and gives the score list that subfolder.
    void SetImageFolder(const char* folder) { m_strImageFolder = folder != nullptr ? folder : ""; }
    const std::string& GetImageFolder() const { return m_strImageFolder; }
    void LoadImages();
    // One picture of the image folder from its whole path, kept under its file name; a file that
    // does not load gives a picture that draws nothing.
    void LoadPicture(const char* path);
    // SetBkBitmap: a pattern brush at once and a new back buffer at the next resize.
    void SetBkBitmap(HBITMAP bitmap);
    void SetBackgroundColour(COLORREF colour) { m_crBkColor = colour; }
    void SetSeatCount(short count);
    void SetPlayMode(long player);
    void SetReviewMode(long on) { m_model.SetReviewMode(on != 0); }
    void SetAutoSend(long on);
    void SetSoundOn(long on) { m_nSoundOn = on; }
    void SetLayoutReady(long ready) { m_nLayoutReady = ready; }
    void SetSeatPaintingSuppressed(long on) { m_nSeatPaintSuppressed = on; }
    void SetJiaoBitmap(int index, HBITMAP bitmap);
    void SetAdvUrl(const char* url);
    void SetUpPass(short levelScore) { m_nLevelScore = levelScore; }

    // ISeatTable
    HWND ControlWindow() const override { return m_hWnd; }
    HDC BackBufferDC() const override;
    HFONT TextFont() const override { return m_textFont.Get(); }
    int32_t ScreenHeight() const override { return m_nScreenHeight; }
    bool IsLayoutReady() const override { return m_nLayoutReady != 0; }
    int16_t ClockFullCount() const override;
    UINT ClockPeriodMs() const override;
    int32_t ExposeRowTop() const override { return m_rcExposeRow.top; }
    int32_t SendButtonTop() const override { return m_rcSendButton.top; }
    const CGdiPlusImage* Picture(const char* fileName) const override;

    CPigTableModel& Model() { return m_model; }
    const CPigTableModel& Model() const { return m_model; }
    CPokeHand& GetHand() { return m_hand; }
    const CPokeHand& GetHand() const { return m_hand; }
    CHandPainter& GetHandPainter() { return m_handPainter; }
    short GetSeatCount() const { return m_nSeatCount; }
    CSembraLocation* GetSeat(short loc) const;
    CTableList_Trans& GetScoreList() { return m_list; }
    const RECT& GetMyHandRect() const { return m_rcMyHand; }
    SIZE GetBackBufferSize() const { return SIZE{m_nBackWidth, m_nBackHeight}; }
    SIZE GetCardSize() const { return SIZE{m_nCardWidth, m_nCardHeight}; }
    short GetMainRank() const { return m_nMainRank; }
    CFlashWnd* GetFlashWnd() const { return m_pFlash.get(); }

protected:
    bool IsSeat(short loc) const { return loc >= 0 && loc < static_cast<short>(m_seats.size()); }
    SIZE ClientSize() const;
    // Repaints a button at once, where its window exists.
    static void RepaintNow(const CWindow& button);
    static void EnableButton(CWindow& button, bool enabled);
    static void MoveButton(CWindow& button, const RECT& r);

    // ITableTimers: on the control window.
    void SetTimer(unsigned id, unsigned periodMs) override;
    void KillTimer(unsigned id) override;
    // ITableView: the model's outputs.
    void DrawClock(int16_t seat, int16_t count) override;
    void EraseClock(int16_t seat) override;
    void PlayPing() override;
    void SetSendButton(bool enabled) override;
    void DisableButtons(unsigned buttons) override;
    void ShowExposeButtons() override {}
    void HideExposeButtons() override {}
    bool RequestSendOfSelection() override;
    void TakePlayFromHand(const std::vector<card>& cards) override;
    void ShowRow(int16_t seat, const std::vector<card>& cards) override;
    void RedrawSeatCards(int16_t seat, int mode) override;
    void RepaintRowsOverLocalSeat(int16_t except) override;
    void ClearReadySigns() override;
    void RotateAvatar(int16_t seat) override;
    void HideSeatAction(int16_t seat) override;
    void HideCentreAction() override;
    void AdvancePigCry() override {}

    // Members in the order of the data model; the pictures of the image folder by file name.
    short m_nSeatCount = kMaxSeats;
    CBrush m_bkBrush;
    COLORREF m_crBkColor = RGB(0, 96, 48);
    CFont m_textFont;
    CFont m_clockFont;
    long m_nLayoutReady = 0;
    HBITMAP m_hFace = nullptr;
    HBITMAP m_hBack = nullptr;
    HBITMAP m_hMyBack = nullptr;
    HBITMAP m_hMyFace = nullptr;
    short m_nXStep = 15;
    short m_nYStep = 15;
    short m_nRaise = 25;
    short m_nCardWidth = 0;
    short m_nCardHeight = 0;
    short m_nCardBackWidth = 0;  // the card back bitmap's size
    short m_nCardBackHeight = 0;
    short m_nBackWidth = 0;  // the back buffer's
    short m_nBackHeight = 0;
    short m_nLevelScore = 0;
    long m_nAutoStartPeriod = kAutoStartPeriodMs;
    short m_nScreenHeight = 0;
    short m_nScreenWidth = 0;
    long m_nBkIsBitmap = 0;
    long m_nSeatPaintSuppressed = 0;
    long m_nSoundOn = 1;
    long m_nRebuild = 0;
    short m_nMainRank = 0;
    HWND m_hWnd;
    HWND m_hHandOwnerWnd;
    RECT m_rcExposeRow = {};
    RECT m_rcSendButton = {};
    RECT m_rcStartButton = {};
    RECT m_rcControlBar = {};
    RECT m_rcScoreList = {};
    RECT m_rcMyHand = {};
    RECT m_rcPrevMyHand = {};
    CPokeHand m_hand;
    CHandPainter m_handPainter;
    std::unique_ptr<CMemoryDC> m_backDC;  // holds m_backBuffer while it exists
    CBitmap m_backBuffer;
    HGDIOBJ m_hPreviousBitmap = nullptr;
    HBITMAP m_hBkBitmap = nullptr;
    HBITMAP m_hFallbackBitmap = nullptr;
    HBITMAP m_hJiao[5] = {};
    CImageButton m_sendButton;
    CImageButton m_passButton;
    CImageButton m_startButton;
    std::string m_strAdvUrl;
    std::string m_strImageFolder;
    CTableList_Trans m_list;
    std::vector<std::unique_ptr<CSembraLocation>> m_seats;
    std::map<std::string, CGdiPlusImage> m_pictures;
    CControl_Buttons m_controlBar;
    std::unique_ptr<CFlashWnd> m_pFlash;
    bool m_clockShown[kMaxSeats] = {};  // drawn and not erased: painted again after a resize
    CPigTableModel m_model{*this, *this};

private:
    void EnsureBrush();
};
