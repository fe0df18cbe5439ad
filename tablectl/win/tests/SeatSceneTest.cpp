// The four seats of a table as a person sees them, taken from the screen and written as a PNG:
// boards with avatars, names, a ready sign, exposed cards, a played card and a clock.
#include "Avact_Board.h"
#include "AvatarBoardGeometry.h"
#include "SeatTestTable.h"
#include "SembraLocation.h"

#include "PersonRecord.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <gdiplus.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

namespace Gp = Gdiplus::DllExports;

constexpr COLORREF kIvory = RGB(250, 250, 240);
const std::array<COLORREF, 4> kAvatarColours = {RGB(0, 255, 0), RGB(255, 0, 255), RGB(0, 128, 255),
                                                RGB(255, 160, 160)};

// Writes the canvas's bitmap as a PNG beside the test program.
bool WritePng(HBITMAP bitmap, const std::string& path) {
    static const CLSID kPngEncoder = {
        0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
    Gdiplus::GpBitmap* image = nullptr;
    if (Gp::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) != Gdiplus::Ok) return false;
    std::wstring wide(path.begin(), path.end());
    const bool ok =
        Gp::GdipSaveImageToFile(image, wide.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
    Gp::GdipDisposeImage(image);
    return ok;
}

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

std::string BesideTheProgram(const char* name) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + name;
}

TEST(SeatSceneTest, FourSeatsWithBoardsARowAndAClockOnTheScreen) {
    SetAvactCoreSize(90, 160);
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

    // From the screen, as a person sees it.
    CTestCanvas screen(kHostWidth, kHostHeight, RGB(1, 2, 3));
    {
        CClientDC desktop(nullptr);
        BitBlt(screen.DC(), 0, 0, kHostWidth, kHostHeight, desktop.Get(), 0, 0, SRCCOPY);
    }
    const std::string png = BesideTheProgram("seat-scene.png");
    EXPECT_TRUE(WritePng(static_cast<HBITMAP>(GetCurrentObject(screen.DC(), OBJ_BITMAP)), png))
        << png;

    // Avatars in their boards (side 1: right part; seat 3 side 2: left part).
    EXPECT_TRUE(screen.IsSolid(RECT{80, 430, 130, 540}, kAvatarColours[0]));   // seat 0
    EXPECT_TRUE(screen.IsSolid(RECT{60, 240, 115, 360}, kAvatarColours[1]));   // seat 1
    EXPECT_TRUE(screen.IsSolid(RECT{390, 20, 450, 150}, kAvatarColours[2]));   // seat 2
    EXPECT_TRUE(screen.IsSolid(RECT{680, 240, 760, 360}, kAvatarColours[3]));  // seat 3
    // The ready sign at seat 0's bottom left, the exposes down seat 3's board after the core.
    EXPECT_TRUE(screen.IsSolid(RECT{22, 543, 38, 563}, RGB(220, 0, 0)));
    EXPECT_TRUE(screen.IsSolid(RECT{767, 222, 779, 234}, RGB(10, 10, 10)));
    EXPECT_TRUE(screen.IsSolid(RECT{767, 238, 779, 250}, RGB(255, 0, 128)));
    // Seat 1's clock; seat 2's card below its board; green table between.
    EXPECT_TRUE(screen.IsSolid(RECT{177, 242, 213, 288}, RGB(255, 255, 0)));
    const RECT card = seats[2]->GetCardsRect();
    EXPECT_EQ(205, card.top);
    EXPECT_TRUE(
        screen.IsSolid(RECT{card.left + 5, card.top + 5, card.right - 5, card.bottom - 5}, kIvory));
    EXPECT_TRUE(screen.IsSolid(RECT{300, 330, 500, 380}, kTableGreen));
    // White names under the boards.
    for (auto& seat : seats) EXPECT_GT(screen.Count(seat->GetNameRect(), RGB(255, 255, 255)), 20);
    SetAvactCoreSize(120, 160);
}

}  // namespace
