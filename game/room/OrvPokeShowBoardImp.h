// COrvPokeShowBoardImp: a show board pane, a board of numbered rows and items in an outside
// control. Items: 139 the hand and trick line (row 0), 450 the status line, and per seat s:
// row 300 + s with its card item 150 + s and text item 400 + s; 500 + s further per-seat lines.
#pragma once

#include "RoomControls.h"
#include "VRoomImp.h"

#include <cstdint>
#include <memory>
#include <string>

class COrvPokeShowBoardImp : public VRoomImp {
public:
    static constexpr int kSeats = 4;
    static constexpr long kHeaderItem = 139;
    static constexpr long kStatusItem = 450;
    static constexpr long CardItem(int seat) { return 150 + seat; }
    static constexpr long SeatRow(int seat) { return 300 + seat; }
    static constexpr long TextItem(int seat) { return 400 + seat; }
    static constexpr long ExtraItem(int seat) { return 500 + seat; }

    COrvPokeShowBoardImp() = default;
    ~COrvPokeShowBoardImp() override = default;
    COrvPokeShowBoardImp(const COrvPokeShowBoardImp&) = delete;
    COrvPokeShowBoardImp& operator=(const COrvPokeShowBoardImp&) = delete;

    // ApplySkin, CreateBoardControl, then InitBoard; 0 when there is no control.
    int Create(IRoomHost& host) override;
    void Move(int x, int y, int cx, int cy) override;

    virtual bool CreateBoardControl() = 0;
    virtual intptr_t GetCardsLarge() { return 0; }
    virtual intptr_t GetCardsBack();
    virtual intptr_t GetCardsSmall();
    virtual void InitBoard() = 0;
    // Clears the cards and texts of the seat rows in use.
    virtual void ClearSeatLines();
    // The next seat row (after those in use) with a text and cards; nothing after the last seat.
    virtual void ShowPlayLine(const char* text, long count, const card* cards);
    virtual void ShowCardsOfSeat(int seat, long count, const card* cards);  // 31
    virtual void SetColour(long colour, long value);                        // 20
    virtual void ShowHandNo(int hand);
    virtual void ShowHandTrickNo(int hand, int trick);
    virtual void Call30();
    // The seat's name: a text longer than 10 bytes without "(剩余牌)" shows its first five
    // characters.
    virtual void SetSeatText(int seat, const char* text);
    // The further per-seat lines of the first seatNum seats are emptied.
    virtual void ClearLines(int seatNum);
    virtual void Call33(long a, long b);
    virtual void Call34(int a, int b, long c, long d);
    virtual void ShowPlayState(bool playing);
    virtual void SetSeatTextPlain(int seat, const char* text);
    // As ShowPlayLine, the text going to the seat's further line (500 + s) instead.
    virtual void ShowPlayLineEx(const char* text, long count, const card* cards);

    bool IsSeatRowMade(int seat) const { return IsSeat(seat) && m_rowMade[seat]; }
    int GetRowsInUse() const;
    IBoardControl* GetControl() const { return m_pControl.get(); }

protected:
    static bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }
    // The seat's row with its text and card items, made on its first use.
    void MakeSeatRow(int seat);
    bool Checked(bool ok, const char* what);
    void Debug(const char* text);

    IRoomHost* m_pHost = nullptr;
    std::unique_ptr<IBoardControl> m_pControl;
    bool m_rowMade[kSeats] = {};
    bool m_rowInUse[kSeats] = {};
};
