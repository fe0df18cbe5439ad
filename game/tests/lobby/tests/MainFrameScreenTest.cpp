// The game's main frame as a person sees it on a display without a window manager: its X window
// covers the work area, its caption strip has the title and a close control drawn with lines,
// restoring gives the restored rectangle, and the close control closes the table.
#include "LobbyTesting.h"

#include "FrameGeometry.h"
#include "ScreenCapture.h"

namespace {

RECT WorkArea() {
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// A small square of the picture at (x, y) of the work area, clipped to it.
RECT Spot(int x, int y, int size = 6) {
    const RECT area = WorkArea();
    RECT spot = {area.left + x, area.top + y, area.left + x + size, area.top + y + size};
    IntersectRect(&spot, &spot, &area);
    return spot;
}

using MainFrameScreenTest = CGameServerTest;

TEST_F(MainFrameScreenTest, MaximisedFrameCoversTheWorkAreaOnTheDisplay) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsZoomed(frame));
    const RECT area = WorkArea();
    const RECT placed = ScreenRectOf(frame);
    EXPECT_TRUE(EqualRect(&placed, &area));
    const int width = area.right - area.left, height = area.bottom - area.top;

    const COLORREF table = GetSysColor(COLOR_BTNFACE);
    const COLORREF strip = kCaptionStripColour, ink = kCaptionInkColour;
    const SCaptionStrip layout = CaptionStripLayout(width);
    const int crossCentre = layout.close.left + kCaptionStripHeight / 2;
    auto painted = [&](const CScreenCapture& screen) {
        // The table window reaches the corners of the work area below the strip: the X window
        // is as large as the work area. The right column's panes cover its right edge, so the
        // table area is checked at its left corners and at the middle of the screen.
        return screen.IsSolid(Spot(0, kCaptionStripHeight), table) &&
               screen.IsSolid(Spot(width / 2, kCaptionStripHeight), table) &&
               screen.IsSolid(Spot(0, height - 6), table) &&
               screen.IsSolid(Spot(width / 2, height - 6), table) &&
               screen.IsSolid(Spot(0, 0, kCaptionTitleMargin), strip);
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("game_main_frame", painted);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    EXPECT_TRUE(painted(screen)) << screen.PngPath();
    // The strip: its colour from the left margin to past the middle (the title is short), and
    // a cross of lines in the close control, whose corners keep the strip's colour.
    EXPECT_TRUE(screen.IsSolid(Spot(width / 2, 0, kCaptionStripHeight), strip)) << screen.PngPath();
    EXPECT_GT(screen.CountOtherThan(Spot(kCaptionTitleMargin, 4, 40), strip), 0)
        << "no title drawn: " << screen.PngPath();
    const int left = layout.close.left, right = layout.close.right;
    EXPECT_EQ(screen.Pixel(area.left + crossCentre, area.top + kCaptionStripHeight / 2), ink)
        << screen.PngPath();
    for (const RECT& corner :
         {Spot(left + 1, 1, 4), Spot(right - 5, 1, 4), Spot(left + 1, kCaptionStripHeight - 5, 4),
          Spot(right - 5, kCaptionStripHeight - 5, 4)})
        EXPECT_TRUE(screen.IsSolid(corner, strip)) << screen.PngPath();
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

TEST_F(MainFrameScreenTest, RestoringGivesTheRestoredRectangleAndTheCloseControlCloses) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    // As the restore command would (the connecting notice may hold the frame disabled, and a
    // disabled window takes no system command).
    ShowWindow(frame, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(frame));
    const RECT area = WorkArea();
    const SFrameRect expected = RestoredFrameRect({area.left, area.top, area.right, area.bottom},
                                                  GetSystemMetrics(SM_CXSCREEN) >= 1024);
    const RECT restored = ScreenRectOf(frame);
    EXPECT_EQ(restored.left, expected.left);
    EXPECT_EQ(restored.top, expected.top);
    EXPECT_EQ(restored.right, expected.right);
    EXPECT_EQ(restored.bottom, expected.bottom);

    // A click on the close control asks with the leave dialog (unless the table is reconnecting
    // meanwhile); before the first hand its "强制退出" closes the frame.
    const SCaptionStrip layout = CaptionStripLayout(expected.Width());
    const LPARAM point = MAKELPARAM(layout.close.left + kCaptionStripHeight / 2, 10);
    PostMessageA(frame, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(frame, WM_LBUTTONUP, 0, point);
    PumpMessagesFor(10000, [frame] { return !IsWindow(frame) || PressLeaveDialogForceExit(); });
    EXPECT_TRUE(PumpMessagesFor(10000, [frame] { return !IsWindow(frame); }));
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
    EXPECT_EQ(State()["phase"], "exit");
}

}  // namespace
