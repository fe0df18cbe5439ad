// The four seats of a table as a person sees them, taken from the X display and written as a PNG
// (screen-captures/seat_scene.png in the build tree): boards with avatars, names, a ready sign,
// exposed cards, a played card, a clock and a magic action over seat 2 played by the stand-in.
#include "ActionItem.h"
#include "Avact_Board.h"
#include "AvatarBoardGeometry.h"
#include "FlashWnd.h"
#include "MoviePlayerStandIn.h"
#include "SeatTestTable.h"
#include "SembraLocation.h"

#include "PersonRecord.h"
#include "ScreenCapture.h"
#include "WinTesting.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr COLORREF kIvory = RGB(250, 250, 240);
const std::array<COLORREF, 4> kAvatarColours = {RGB(0, 255, 0), RGB(255, 0, 255), RGB(0, 128, 255),
                                                RGB(255, 160, 160)};

// A bitmap of one colour, selected into no device context (the painter selects it).
CBitmap SolidBitmap(int width, int height, COLORREF colour) {
    CClientDC screen(nullptr);
    CBitmap bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
    CMemoryDC dc(screen.Get());
    CSelectObject select(dc.Get(), bitmap.Get());
    CBrush brush(CreateSolidBrush(colour));
    RECT all{0, 0, width, height};
    FillRect(dc.Get(), &all, brush.Get());
    return bitmap;
}

// The pixels of rect in white (a name's letters).
int WhiteCount(const CScreenCapture& screen, const RECT& rect) {
    const int area = (rect.right - rect.left) * (rect.bottom - rect.top);
    return area - screen.CountOtherThan(rect, RGB(255, 255, 255));
}

class SeatSceneTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        m_player = std::make_unique<CMoviePlayerStandIn>();
        ASSERT_TRUE(m_player->IsLoaded()) << CMoviePlayerStandIn::DllPath();
        SetAvactCoreSize(90, 160);
    }
    void TearDown() override {
        SetAvactCoreSize(120, 160);
        m_player.reset();
        OleUninitialize();
    }

    std::unique_ptr<CMoviePlayerStandIn> m_player;
};

TEST_F(SeatSceneTest, FourSeatsBoardsARowAClockAndTheActionOnTheScreen) {
    CSeatTestTable table;
    std::array<CPersonRecord, 4> people{};
    std::array<CAvact_Adv_Item, 4> items;
    std::vector<std::unique_ptr<CSembraLocation>> seats;
    for (int16_t i = 0; i < 4; ++i) {
        std::snprintf(people[i].username, sizeof people[i].username, "player%d", i);
        std::snprintf(people[i].nickname, sizeof people[i].nickname, "NICK%d", i);
        const std::string avatar = table.Folder() + "\\avatar" + std::to_string(i) + ".png";
        ASSERT_TRUE(WriteSolidImage(avatar, 90, 160, kAvatarColours[i], "png"));
        items[i].m_nPersonId = 100 + i;
        items[i].m_nKind = kAvatarKindImage;
        items[i].SetImagePath(avatar.c_str());
        auto seat = std::make_unique<CSembraLocation>(table.GetHwnd(), 4, i, &table);
        seat->SetPerson(&people[i]);
        auto board = std::make_unique<CAvact_Board>();
        ASSERT_TRUE(board->CreateBoard(table.GetHwnd()));
        board->SetItem(&items[i]);
        board->SetLocation(seat.get());
        board->SetSide(i == 3 ? kBoardSideLeft : kBoardSideRight);
        seat->AddAvactBoard(std::move(board));
        seat->Layout();
        seat->ShowFirstAvact();
        seats.push_back(std::move(seat));
    }
    seats[0]->SetReadySign(1);
    seats[3]->GetExposedList() = {exposeinfo{3, 1}, exposeinfo{2, 1}};

    // Seat 2 has played a card: an ivory face from a generated sheet.
    CBitmap face = SolidBitmap(13 * 71, 5 * 96, kIvory);
    CBitmap backBitmap = SolidBitmap(71, 96, RGB(0, 0, 128));
    InitPaintedHand(seats[2]->GetRow(), seats[2]->GetRowPainter(), 1, 15, 15, 0, kTableGreen,
                    backBitmap.Get(), face.Get());
    seats[2]->GetRow().AddCard(12, 3);

    // The table's clock for seat 1: clock.png in the seat's clock rectangle.
    table.onPaint = [&](HDC dc) {
        for (auto& seat : seats) seat->Paint(dc);
        const RECT c = seats[1]->GetClockRect();
        table.Picture("clock.png")->Draw(dc, c.left, c.top, c.right - c.left, c.bottom - c.top);
    };
    InvalidateRect(table.GetHwnd(), nullptr, TRUE);
    UpdateWindow(table.GetHwnd());
    seats[2]->RedrawCards(1);
    seats[2]->PaintOnWindowDC();
    for (auto& seat : seats)
        for (auto& board : seat->GetBoards())
            RedrawWindow(board->GetHwnd(), nullptr, nullptr,
                         RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpPendingMessages();
    Sleep(200);
    PumpPendingMessages();

    // Seat 2's magic action: the square movie in a layered pop-up over its board.
    ASSERT_TRUE(WriteSquarePng(table.Folder() + "\\smile.png"));
    CActionItem action;
    action.SetName("\xd0\xa6");  // one GBK character
    action.SetFlashPath((table.Folder() + "\\smile.swf").c_str());
    action.m_nShowWidth = kSquarePictureSize;
    action.m_nShowHeight = kSquarePictureSize;
    seats[2]->PlayFlash(&action, nullptr);
    ASSERT_NE(seats[2]->GetFlashWnd(), nullptr);
    ASSERT_TRUE(seats[2]->GetFlashWnd()->HasControl());
    const RECT popup = ScreenRectOf(seats[2]->GetFlashWnd()->GetHwnd());
    const RECT square = {popup.left + kOpaqueSquare.left + 2, popup.top + kOpaqueSquare.top + 2,
                         popup.left + kOpaqueSquare.right - 2,
                         popup.top + kOpaqueSquare.bottom - 2};

    // From the X display, as a person sees it; the host's client area starts at the origin.
    POINT origin = {0, 0};
    ClientToScreen(table.GetHwnd(), &origin);
    auto at = [&](const RECT& r) {
        return RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
    };
    const CScreenCapture screen =
        CScreenCapture::TakeWhen("seat_scene", [&](const CScreenCapture& shot) {
            return shot.IsSolid(square, kSquareColour) &&
                   shot.IsSolid(at(RECT{177, 242, 213, 288}), RGB(255, 255, 0));
        });
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    const std::string& png = screen.PngPath();

    // Avatars in their boards (side 1: right part; seat 3 side 2: left part).
    EXPECT_TRUE(screen.IsSolid(at(RECT{80, 430, 130, 540}), kAvatarColours[0])) << png;   // seat 0
    EXPECT_TRUE(screen.IsSolid(at(RECT{60, 240, 115, 360}), kAvatarColours[1])) << png;   // seat 1
    EXPECT_TRUE(screen.IsSolid(at(RECT{680, 240, 760, 360}), kAvatarColours[3])) << png;  // seat 3
    // The ready sign at seat 0's bottom left, the exposes down seat 3's board after the core.
    EXPECT_TRUE(screen.IsSolid(at(RECT{22, 543, 38, 563}), RGB(220, 0, 0))) << png;
    EXPECT_TRUE(screen.IsSolid(at(RECT{767, 222, 779, 234}), RGB(10, 10, 10))) << png;
    EXPECT_TRUE(screen.IsSolid(at(RECT{767, 238, 779, 250}), RGB(255, 0, 128))) << png;
    // Seat 1's clock; seat 2's card below its board; green table between.
    EXPECT_TRUE(screen.IsSolid(at(RECT{177, 242, 213, 288}), RGB(255, 255, 0))) << png;
    const RECT card = seats[2]->GetCardsRect();
    EXPECT_EQ(205, card.top);
    EXPECT_TRUE(screen.IsSolid(
        at(RECT{card.left + 5, card.top + 5, card.right - 5, card.bottom - 5}), kIvory))
        << png;
    EXPECT_TRUE(screen.IsSolid(at(RECT{300, 330, 500, 380}), kTableGreen)) << png;
    // White names under the boards.
    for (auto& seat : seats) EXPECT_GT(WhiteCount(screen, at(seat->GetNameRect())), 20) << png;
    // The action's picture over seat 2, where the pop-up was placed, and seat 2's avatar below
    // it. (The X display has no compositor: the movie's transparent pixels show black there.)
    EXPECT_TRUE(screen.IsSolid(square, kSquareColour)) << png;
    const RECT board2 = at(seats[2]->GetBoardRect());
    EXPECT_TRUE(screen.IsSolid(
        RECT{board2.right - 85, popup.bottom + 3, board2.right - 5, board2.bottom - 5},
        kAvatarColours[2]))
        << png;
}

}  // namespace
