// Seats in a host window over the test table: texts, played cards, ready sign, exposes, clock
// and avatar rotation.
#include "Avact_Board.h"
#include "SeatTestTable.h"
#include "SembraLocation.h"

#include "PersonRecord.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Drives single seats through the calls a table would make and checks the rectangles they report,
// the pixels they draw and the timers they set. Each test gets its own table and host window from
// the fixture, and its seats are locals that go away before that table does. Drawing is checked on
// a separate canvas filled with a colour no seat uses, so untouched pixels can be told from
// painted ones. Timer messages arrive only in the rotation test, the one that pumps messages.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// All other fields start at zero. The strings are copied without a length check, so callers must
// pass names that fit the record's arrays.
CPersonRecord Person(const char* user, const char* nick) {
    CPersonRecord p{};
    std::strcpy(p.username, user);
    std::strcpy(p.nickname, nick);
    return p;
}

class SeatViewTest : public testing::Test {
protected:
    CSeatTestTable table;
    CPersonRecord person = Person("alice", "NICK");
};

TEST_F(SeatViewTest, NamesAreWhiteUnderTheBoardAndThePlayedCardsAreLeftAlone) {
    CSembraLocation seat(table.GetHwnd(), 4, 1, &table);
    seat.SetPerson(&person);
    seat.GetRow().Init(1, 15, 15, 0, 0, 0);
    seat.GetRow().AddCard(12, 3);
    seat.Layout();
    seat.RedrawCards(1);  // as the table does when the seat plays
    CTestCanvas canvas(kHostWidth, kHostHeight, RGB(1, 2, 3));
    // The back buffer goes under the texts' rectangles of the paint before: the second paint
    // shows them on the table's green.
    seat.Paint(canvas.DC());
    seat.Paint(canvas.DC());

    // The expected board is 120 x 160 with 220 pixels of the 600 high host above it and 220 below.
    EXPECT_EQ((RECT{5, 220, 125, 380}), seat.GetBoardRect());
    const RECT name = seat.GetNameRect();
    const RECT nick = seat.GetNickRect();
    EXPECT_EQ(380, name.top);
    // The nickname starts exactly where the name ends, with no gap and no overlap.
    EXPECT_EQ(name.bottom, nick.top);
    EXPECT_GT(name.bottom - name.top, 10);
    // White letters on the table's green, green in a corner of each text rectangle.
    EXPECT_GT(canvas.Count(name, kWhite), 20);
    // A count above 20 proves that letters were drawn without tying the test to the exact shapes
    // of the font.
    EXPECT_GT(canvas.Count(nick, kWhite), 20);
    EXPECT_EQ(kTableGreen, canvas.At(name.left, name.top));
    EXPECT_EQ(kTableGreen, canvas.At(nick.right - 1, nick.bottom - 1));
    // The played-card rectangle (beside the board, where the clock stands) is not drawn over.
    const RECT cards = seat.GetCardsRect();
    // This corner is 50 pixels right of the board's right edge at 125 and 20 below its top at 220.
    EXPECT_EQ(175, cards.left);
    EXPECT_EQ(240, cards.top);
    // The canvas's first fill must survive both paints here, although the green goes in around it.
    EXPECT_TRUE(canvas.IsSolid(cards, RGB(1, 2, 3)));
    // The DC's clip is back as it was: a fill now reaches the card rectangle.
    CBrush red(CreateSolidBrush(RGB(255, 0, 0)));
    FillRect(canvas.DC(), &cards, red.Get());
    EXPECT_TRUE(canvas.IsSolid(cards, RGB(255, 0, 0)));
}

TEST_F(SeatViewTest, EmptySeatOrMissingBackBufferPaintsNothing) {
    CSembraLocation empty(table.GetHwnd(), 4, 2, &table);
    CTestCanvas canvas(kHostWidth, kHostHeight, RGB(1, 2, 3));
    empty.Paint(canvas.DC());
    EXPECT_TRUE(canvas.IsSolid(RECT{0, 0, kHostWidth, kHostHeight}, RGB(1, 2, 3)));

    // The second seat has a person, so now only the missing back buffer can keep it from painting.
    // The canvas is still untouched and is used again.
    table.SetBackBuffer(false);
    CSembraLocation seated(table.GetHwnd(), 4, 2, &table);
    seated.SetPerson(&person);
    seated.Paint(canvas.DC());
    EXPECT_TRUE(canvas.IsSolid(RECT{0, 0, kHostWidth, kHostHeight}, RGB(1, 2, 3)));
}

TEST_F(SeatViewTest, SmallScreenAndNoClockPicture) {
    CSeatTestTable small(false);
    // One pixel less than the test table's default height of 768, which is enough to select the
    // small layout.
    small.SetScreenHeight(767);
    CSembraLocation seat(small.GetHwnd(), 4, 3, &small);
    seat.SetPerson(&person);
    // No Layout call comes before this: painting on the window must work out the rectangles
    // itself.
    seat.PaintOnWindowDC();
    EXPECT_EQ((RECT{680, 195, 800, 355}), seat.GetBoardRect());
    // Without a clock picture the rectangle keeps its position but has no width or height. It
    // stands 10 pixels left of the board and 5 below its top.
    EXPECT_EQ((RECT{670, 200, 670, 200}), seat.GetClockRect());
}

TEST_F(SeatViewTest, CardsRectangleWaitsForLayoutReady) {
    table.SetLayoutReady(false);
    CSembraLocation seat(table.GetHwnd(), 4, 0, &table);
    seat.SetPerson(&person);
    seat.GetRow().Init(1, 15, 15, 0, 0, 0);
    seat.GetRow().AddCard(12, 3);
    // The row already holds a card, so the empty rectangle checked next comes from the layout not
    // being ready, not from an empty row.
    seat.PaintOnWindowDC();
    EXPECT_EQ((RECT{0, 0, 0, 0}), seat.GetCardsRect());
    table.SetLayoutReady(true);
    // Becoming ready does not by itself give the rectangle; the test redraws the cards to have it
    // computed.
    seat.RedrawCards(1);
    EXPECT_EQ(498, seat.GetCardsRect().bottom);
    // Stopping the countdown with 0 also clears the played-card rectangle back to all zeros.
    seat.StopCountdown(0);
    EXPECT_EQ((RECT{0, 0, 0, 0}), seat.GetCardsRect());
}

TEST_F(SeatViewTest, ReadySignEmptiesExposesAndThePlainClearKeepsThem) {
    CSembraLocation seat(table.GetHwnd(), 4, 0, &table);
    // An entry is put in first, so the empty list below is the work of SetReadySign and not the
    // starting state.
    seat.GetExposedList().push_back(exposeinfo{3, 1});
    seat.SetReadySign(1);
    EXPECT_EQ(1, seat.GetReadySign());
    EXPECT_TRUE(seat.GetExposedList().empty());
    seat.GetExposedList().push_back(exposeinfo{0, 1});
    seat.ClearReadySign();
    EXPECT_EQ(0, seat.GetReadySign());
    EXPECT_EQ(1u, seat.GetExposedList().size());
}

TEST_F(SeatViewTest, ClockStartsFullForTheLocalPlayerOnlyOnTheSeatsTimer) {
    CSembraLocation local(table.GetHwnd(), 4, 0, &table);
    // Seat 3 gets the same call as seat 0, yet its count stays 0 while seat 0 takes the table's
    // full count of 20.
    CSembraLocation right(table.GetHwnd(), 4, 3, &table);
    local.StartCountdown();
    right.StartCountdown();
    EXPECT_EQ(20, local.GetClockCount());
    EXPECT_EQ(0, right.GetClockCount());
    // The table records each DrawClock call in order, so this shows one draw for each start,
    // including the seat whose count stays 0.
    EXPECT_EQ((std::vector<int16_t>{0, 3}), table.drawnClocks);
    // The timers are the seats' indexes; stopping kills them.
    local.StopCountdown(1);
    // KillTimer fails when the window has no timer with that id, so false proves seat 0's timer is
    // gone. True for seat 3 proves its timer was still running, and also ends it.
    EXPECT_FALSE(KillTimer(table.GetHwnd(), 0));
    EXPECT_TRUE(KillTimer(table.GetHwnd(), 3));
}

// Makes a board as a child of the seat's control window and ties it to the seat. The caller owns
// the result until it passes it to AddAvactBoard.
std::unique_ptr<CAvact_Board> Board(CSembraLocation& seat, const CAvact_Adv_Item* item) {
    auto board = std::make_unique<CAvact_Board>();
    EXPECT_TRUE(board->CreateBoard(seat.GetTable().ControlWindow()));
    board->SetItem(item);
    board->SetLocation(&seat);
    board->SetSide(1);
    return board;
}

TEST_F(SeatViewTest, FirstAvatarHidesTheOthersAndTheRotationTurnsThem) {
    CSembraLocation seat(table.GetHwnd(), 4, 2, &table);
    seat.SetPerson(&person);
    seat.Layout();
    CAvact_Adv_Item first;
    first.m_nPersonId = 7;
    // One second brings the first turn well inside the 5 second wait below, while the second
    // board's 60 seconds keep it from turning back during the test.
    first.m_nSeconds = 1;
    CAvact_Adv_Item second;
    second.m_nAlternateId = 9;
    second.m_nSeconds = 60;
    seat.AddAvactBoard(Board(seat, &first));
    seat.AddAvactBoard(Board(seat, &second));
    HWND a = seat.GetBoards()[0]->GetHwnd();
    HWND b = seat.GetBoards()[1]->GetHwnd();
    // A board is found by either id: 7 is the first item's person id, 9 the second item's
    // alternate id. 8 belongs to neither and gives null.
    EXPECT_EQ(seat.GetBoards()[0].get(), seat.FindAvactBoard(7));
    EXPECT_EQ(seat.GetBoards()[1].get(), seat.FindAvactBoard(9));
    EXPECT_EQ(nullptr, seat.FindAvactBoard(8));

    seat.ShowFirstAvact();
    EXPECT_TRUE(IsWindowVisible(a));
    EXPECT_FALSE(IsWindowVisible(b));
    RECT r = {};
    GetWindowRect(a, &r);
    // GetWindowRect answers in screen coordinates. The rectangle is passed as two points to bring
    // it into the host's client area, where a 120 wide board in the middle of 800 starts at 340.
    MapWindowPoints(nullptr, table.GetHwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ((RECT{340, 5, 460, 165}), r);

    // The table's timer handler: the rotation timer is killed, then the seat turns.
    bool turned = false;
    // Setting the handler after ShowFirstAvact is early enough, since timer messages are delivered
    // only once the pump below runs.
    table.onTimer = [&](UINT_PTR id) {
        // The seat's index is added to the base, so seat 2 answers to base + 2 and other timers
        // are ignored.
        if (id != kSeatRotationTimerBase + 2) return;
        // A window timer repeats until it is killed, so the old one ends before the seat turns.
        KillTimer(table.GetHwnd(), id);
        seat.RotateAvact();
        turned = true;
    };
    ASSERT_TRUE(PumpMessagesUntil([&] { return turned; }, 5000));
    // Board numbers start at 0, so 1 is the second board. The window checks confirm that the two
    // have changed places on the screen as well.
    EXPECT_EQ(1, seat.GetCurrentBoard());
    EXPECT_FALSE(IsWindowVisible(a));
    EXPECT_TRUE(IsWindowVisible(b));
}

}  // namespace
