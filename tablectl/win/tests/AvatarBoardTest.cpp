// Avatar boards: what a board draws, animated and still avatars, and the double click.
#include "Avact_Board.h"
#include "AvatarBoardGeometry.h"
#include "MoviePlayerStandIn.h"
#include "SeatTestTable.h"
#include "SembraLocation.h"

#include "ScreenCapture.h"
#include "WinTesting.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <memory>
#include <string>

namespace {

// Drives avatar boards as child windows of a test table and checks what they paint, how frames
// advance and what a double click opens. AddBoard links the item, the board and the seat, then
// lays the seat out and shows the board. Capture sends the board an erase with a canvas DC, and
// the tests compare solid areas with known picture colours, often changing the seat in between. A
// 90 pixel avatar on a 120 pixel board leaves a strip of 30, where the ready sign and suit icons
// are expected.
class AvatarBoardTest : public testing::Test {
protected:
    // The core size is shared by all boards, not held by this fixture, so TearDown has to put 120
    // by 160 back for later tests.
    void SetUp() override { SetAvactCoreSize(90, 160); }
    void TearDown() override {
        SetAvactCoreSize(120, 160);
        CAvact_Board::SetShellOpenForTest(nullptr);
    }

    // The seat takes ownership of the board, but moving the unique_ptr leaves the object where it
    // is, so the returned reference stays valid while the seat keeps the board. The board gets the
    // address of the fixture's single item, so a second call would change the item of the first
    // board too.
    CAvact_Board& AddBoard(const char* imagePath, int16_t side = kBoardSideRight,
                           int32_t kind = kAvatarKindImage) {
        item.m_nKind = kind;
        item.SetImagePath(imagePath);
        auto board = std::make_unique<CAvact_Board>();
        EXPECT_TRUE(board->CreateBoard(table.GetHwnd()));
        board->SetItem(&item);
        board->SetLocation(&seat);
        board->SetSide(side);
        CAvact_Board& ref = *board;
        seat.AddAvactBoard(std::move(board));
        seat.Layout();
        seat.ShowFirstAvact();
        return ref;
    }

    // The board's picture as its erase paints it.
    static std::unique_ptr<CTestCanvas> Capture(CAvact_Board& board) {
        // The canvas starts in a colour that no check expects, so an area the board leaves
        // unpainted fails its IsSolid test.
        auto canvas = std::make_unique<CTestCanvas>(120, 160, RGB(1, 2, 3));
        SendMessageA(board.GetHwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas->DC()), 0);
        return canvas;
    }

    // Declared before the seat, which is built from the table's window and address, and so
    // destroyed after it.
    CSeatTestTable table;
    CSembraLocation seat{table.GetHwnd(), 4, 1, &table};
    CAvact_Adv_Item item;
};

TEST_F(AvatarBoardTest, BoardIdsAndPlacement) {
    CAvact_Board& first = AddBoard("none.png");
    CAvact_Board second;
    ASSERT_TRUE(second.CreateBoard(table.GetHwnd()));
    // The step of 10 leaves numbers free between boards; the Flash player's window uses the
    // board's id + 1.
    EXPECT_EQ(first.GetBoardId() + 10, second.GetBoardId());
    EXPECT_EQ(first.GetBoardId(), GetDlgCtrlID(first.GetHwnd()));
    char name[32] = {};
    GetClassNameA(first.GetHwnd(), name, sizeof name);
    EXPECT_STREQ("avactwnd", name);
}

TEST_F(AvatarBoardTest, ReadySignAndExposeIconsOverTheBoardPicture) {
    const std::string still = table.Folder() + "\\avatar.png";
    ASSERT_TRUE(WriteSolidImage(still, 90, 160, RGB(0, 255, 0), "png"));
    CAvact_Board& board = AddBoard(still.c_str());
    seat.SetReadySign(1);
    // The middle entry has no icon but still takes up its row. Rows are 16 pixels high, so the
    // third entry is expected at y 32 to 48, not directly under the first.
    seat.GetExposedList() = {exposeinfo{0, 1}, exposeinfo{-1, 0}, exposeinfo{3, 1}};
    const auto canvas = Capture(board);
    // Side 1: the avatar at the right edge (30..120), marks at x 0.
    EXPECT_TRUE(canvas->IsSolid(RECT{30, 0, 120, 160}, RGB(0, 255, 0)));
    EXPECT_TRUE(canvas->IsSolid(RECT{0, 0, 16, 16}, RGB(250, 128, 0)));   // diamond
    EXPECT_TRUE(canvas->IsSolid(RECT{0, 16, 16, 32}, RGB(0, 0, 200)));    // no icon: board
    EXPECT_TRUE(canvas->IsSolid(RECT{0, 32, 16, 48}, RGB(10, 10, 10)));   // spade
    EXPECT_TRUE(canvas->IsSolid(RECT{0, 136, 20, 160}, RGB(220, 0, 0)));  // hand.png
    // This area lies between the 20 pixel wide hand and the avatar's left edge at 30, and below
    // the icons, so only the board's picture can show there.
    EXPECT_TRUE(canvas->IsSolid(RECT{20, 60, 30, 100}, RGB(0, 0, 200)));  // board_left.png
    // A still image arms no frame timer.
    EXPECT_EQ(1, board.GetAnimation()->FrameCount());
    // KillTimer returns FALSE when the window has no timer with that id, which makes it a test for
    // a timer that was never set.
    EXPECT_FALSE(KillTimer(board.GetHwnd(), IDT_AVACTFRAME));

    // Clearing the sign has to remove the suit icons as well, so the full strip from x 0 to 30
    // must be bare board again.
    seat.SetReadySign(0);
    const auto cleared = Capture(board);
    EXPECT_TRUE(cleared->IsSolid(RECT{0, 0, 30, 160}, RGB(0, 0, 200)));
}

TEST_F(AvatarBoardTest, SideTwoPutsTheAvatarLeftAndMarksAfterIt) {
    const std::string still = table.Folder() + "\\left.png";
    ASSERT_TRUE(WriteSolidImage(still, 90, 160, RGB(0, 255, 0), "png"));
    CAvact_Board& board = AddBoard(still.c_str(), kBoardSideLeft);
    seat.GetExposedList() = {exposeinfo{2, 1}};
    const auto canvas = Capture(board);
    EXPECT_TRUE(canvas->IsSolid(RECT{0, 0, 90, 160}, RGB(0, 255, 0)));
    EXPECT_TRUE(canvas->IsSolid(RECT{90, 0, 106, 16}, RGB(255, 0, 128)));     // heart
    // Starts right of the 16 pixel icon, at 90 + 16 = 106, and runs to the board's edge.
    EXPECT_TRUE(canvas->IsSolid(RECT{106, 20, 120, 160}, RGB(0, 200, 200)));  // board_right.png
}

TEST_F(AvatarBoardTest, AnimatedAvatarChangesFramesOnItsTimer) {
    const std::string gif = table.Folder() + "\\wave.gif";
    // The 9 by 16 frames are enlarged ten times to fill 90 by 160. The checks below stay well
    // inside the avatar's place, away from edges that scaling may blend.
    ASSERT_TRUE(WriteAnimatedGif(gif, 9, 16, {RGB(255, 0, 0), RGB(255, 255, 0)}, {5, 5}));
    CAvact_Board& board = AddBoard(gif.c_str());
    const auto first = Capture(board);
    ASSERT_EQ(2, board.GetAnimation()->FrameCount());
    EXPECT_EQ(0, board.GetAnimation()->SelectedFrame());
    EXPECT_TRUE(first->IsSolid(RECT{40, 20, 110, 140}, RGB(255, 0, 0)));
    // WM_TIMER is delivered through the message loop, so the frame can advance while this pumps.
    // The captures before it send their message directly and still see frame 0.
    ASSERT_TRUE(PumpMessagesUntil([&] { return board.GetAnimation()->SelectedFrame() == 1; }));
    EXPECT_TRUE(Capture(board)->IsSolid(RECT{40, 20, 110, 140}, RGB(255, 255, 0)));
    // And on to frame 0 again.
    ASSERT_TRUE(PumpMessagesUntil([&] { return board.GetAnimation()->SelectedFrame() == 0; }));
}

TEST_F(AvatarBoardTest, UnreadableAvatarDrawsOnlyTheBoard) {
    // The file begins with a valid GIF signature but has no image data behind it, so it is found
    // and opened yet cannot be decoded.
    const std::string bad = table.Folder() + "\\bad.gif";
    FILE* f = std::fopen(bad.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fputs("GIF89a broken", f);
    std::fclose(f);
    CAvact_Board& board = AddBoard(bad.c_str());
    const auto canvas = Capture(board);
    EXPECT_FALSE(board.GetAnimation()->IsLoaded());
    EXPECT_TRUE(canvas->IsSolid(RECT{30, 0, 120, 160}, RGB(0, 0, 200)));
    EXPECT_FALSE(KillTimer(board.GetHwnd(), IDT_AVACTFRAME));
}

struct COpened {
    int calls = 0;
    std::string file;
    std::string parameter;
    bool bare = false;
};
// Global because the hook is a plain function, with no object to record into.
COpened g_opened;

void RecordOpen(HWND, const char* file, const char* parameter) {
    ++g_opened.calls;
    g_opened.file = file;
    // Kept apart from the text, since a null parameter and an empty string would both be stored as
    // "".
    g_opened.bare = parameter == nullptr;
    g_opened.parameter = parameter != nullptr ? parameter : "";
}

TEST_F(AvatarBoardTest, DoubleClickOpensOnlyWebLinksInTheBrowser) {
    CAvact_Board::SetShellOpenForTest(RecordOpen);
    CAvact_Board& board = AddBoard("none.png");
    const struct {
        const char* link;
        int calls;
        bool bare;
        const char* parameter;
    } cases[] = {
        {"http://example.test/me", 1, false, "\"http://example.test/me\""},
        {"", 1, true, ""},
        {"cmd.exe /c", 0, false, ""},
    };
    // A web link is passed on in quotes, an empty link opens the browser with no parameter, and
    // any other text must open nothing.
    for (const auto& c : cases) {
        g_opened = COpened{};
        item.SetLink(c.link);
        // The point (5, 5) lies in the strip left of the avatar, which starts at x 30, so the
        // click counts on the board outside the picture too.
        SendMessageA(board.GetHwnd(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(c.calls, g_opened.calls) << c.link;
        // Without a call the record holds only its defaults, so there is nothing further to
        // compare.
        if (c.calls == 0) continue;
        EXPECT_EQ("IExplore.exe", g_opened.file);
        EXPECT_EQ(c.bare, g_opened.bare);
        EXPECT_EQ(c.parameter, g_opened.parameter);
    }
}

TEST_F(AvatarBoardTest, FlashAvatarWithoutAPlayerDrawsTheBoardAndKeepsTrying) {
    item.m_nKind = kAvatarKindNotSet;
    auto board = std::make_unique<CAvact_Board>();
    ASSERT_TRUE(board->CreateBoard(table.GetHwnd()));
    board->SetItem(&item);
    board->SetLocation(&seat);
    board->SetSide(kBoardSideRight);
    CAvact_Board& ref = *board;
    seat.AddAvactBoard(std::move(board));
    seat.Layout();
    seat.ShowFirstAvact();
    // The second round shows that a failed attempt to make the player leaves the board painting
    // its own picture as before.
    for (int i = 0; i < 2; ++i) {
        const auto canvas = Capture(ref);
        EXPECT_FALSE(ref.HasFlashAvatar());
        EXPECT_TRUE(canvas->IsSolid(RECT{0, 0, 120, 160}, RGB(0, 0, 200)));
    }
}

// A Flash avatar (any kind but an image) is the movie player made by ProgID in the board, with
// the board's id + 1, at the avatar place over the board's picture, made once and kept.
TEST_F(AvatarBoardTest, FlashAvatarIsThePlayerInTheBoardShowingItsMovie) {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    {
        CMoviePlayerStandIn player;
        ASSERT_TRUE(player.IsLoaded()) << CMoviePlayerStandIn::DllPath();
        ASSERT_TRUE(WriteSquarePng(table.Folder() + "\\smile.png"));
        const std::string movie = table.Folder() + "\\smile.swf";
        CAvact_Board& board = AddBoard(movie.c_str(), kBoardSideRight, kAvatarKindNotSet);
        const auto canvas = Capture(board);
        ASSERT_TRUE(board.HasFlashAvatar());
        EXPECT_TRUE(canvas->IsSolid(RECT{0, 0, 30, 160}, RGB(0, 0, 200)));  // board_left.png
        const HWND own = GetDlgItem(board.GetHwnd(), board.GetBoardId() + 1);
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(IsWindowVisible(own));
        RECT place = {};
        GetWindowRect(own, &place);
        // GetWindowRect gives screen coordinates, while AvatarPlace works in the board's client
        // area. Passing two points converts both corners of the rectangle.
        MapWindowPoints(nullptr, board.GetHwnd(), reinterpret_cast<POINT*>(&place), 2);
        RECT client = {};
        GetClientRect(board.GetHwnd(), &client);
        const auto expected = AvatarPlace(kBoardSideRight, client.right, client.bottom, 90, 160);
        EXPECT_TRUE(place == (RECT{expected.left, expected.top, expected.right, expected.bottom}));

        // On the screen: the red square, scaled to the place's width (90) and centred in its
        // height, shows where the player is.
        GetWindowRect(own, &place);
        // The movie is scaled to 90 by 90 in a place 160 high, so it starts (160 - 90) / 2 = 35
        // pixels down. The area checked is the inner 40 by 40 part of it, from 25 to 65 each way.
        const int top = place.top + (160 - 90) / 2;
        const RECT square = {place.left + 25, top + 25, place.left + 65, top + 65};
        const CScreenCapture screen = CScreenCapture::TakeWhen(
            "avatar_board_flash",
            [&](const CScreenCapture& shot) { return shot.IsSolid(square, kSquareColour); });
        ASSERT_TRUE(screen.IsValid()) << screen.Error();
        EXPECT_TRUE(screen.IsSolid(square, kSquareColour)) << screen.PngPath();

        // The next paint keeps the player it has.
        Capture(board);
        // An equal window handle proves that the second paint did not replace the player.
        EXPECT_EQ(GetDlgItem(board.GetHwnd(), board.GetBoardId() + 1), own);
    }
    OleUninitialize();
}

}  // namespace
