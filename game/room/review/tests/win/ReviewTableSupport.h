// Shared set-up of the review's Wine tests: Sembra.dll registered in the test's prefix, the
// table control hosted as the game hosts it with card faces of one solid colour, the review's
// table port over it, and picture checks of that colour.
#pragma once

#include "ControlContainer.h"
#include "Gdi.h"
#include "Handles.h"
#include "InterfacePtr.h"
#include "PlayRecord.h"
#include "ReviewPorts.h"
#include "ScreenCapture.h"
#include "sembra.h"

#include <windows.h>

#include <memory>
#include <vector>

// Every card face of the test's card bitmap, and the table's background: far from each other
// and from anything else the table draws.
constexpr COLORREF kFaceColour = RGB(230, 20, 170);
constexpr COLORREF kTableColour = RGB(0, 90, 40);
constexpr int kFaceWidth = 73;
constexpr int kFaceHeight = 98;
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;

// The review's table port over the control's interface, as the play table gives it.
class CControlReviewTable : public IReviewTable {
public:
    explicit CControlReviewTable(ITarvekTable* table) : m_table(table) {}
    void StartOneTrick(short loc) override;
    void SetRecvCards(short loc, long count, const card* cards, short a, short b, short c,
                      short d) override;
    void DeleteAllFromMyHand() override;
    void AddCardsToMyHandWithSort(long count, const card* cards) override;

private:
    ITarvekTable* m_table;
};

// The table control in a shown host window at the screen's top left, set up in the play
// table's order (colour, table, bitmaps, card layout), the four players seated (loc = seat),
// in review mode.
class CHostedReviewTable {
public:
    explicit CHostedReviewTable(const std::vector<CPersonRecord>& players);
    ~CHostedReviewTable();
    CHostedReviewTable(const CHostedReviewTable&) = delete;
    CHostedReviewTable& operator=(const CHostedReviewTable&) = delete;

    // False (and a test failure written) when the control could not be set up.
    bool IsReady() const { return m_port != nullptr; }
    IReviewTable* Port() const { return m_port.get(); }
    HWND Host() const { return m_host; }
    // The table's rectangle on the screen.
    RECT OnScreen() const;
    // The screen once at least minimumFacePixels of the face colour show on the table.
    CScreenCapture Take(const char* name, int minimumFacePixels) const;

private:
    HWND m_host = nullptr;
    std::unique_ptr<CControlContainer> m_controls;
    CInterfacePtr<ITarvekTable> m_table;
    CBitmap m_faces;
    std::vector<CPersonRecord> m_players;  // the table keeps their addresses
    std::unique_ptr<CControlReviewTable> m_port;
};

// One play of one card, in hand 1.
inline CPlayRecord ReviewPlay(int16_t trick, int16_t seat, card c) {
    CPlayRecord play;
    play.m_nHand = 1;
    play.m_nTrick = trick;
    play.m_nSeat = seat;
    play.m_cards = {c};
    return play;
}

// The bounding box of the face colour inside area (empty when none shows), and its pixel count.
RECT FaceBox(const CScreenCapture& shot, const RECT& area);
int FacePixels(const CScreenCapture& shot, const RECT& area);
