// The game's main frame as a person sees it on a display without a window manager: its X window
// covers the work area, its caption strip has the title and a close control drawn with lines,
// restoring gives the restored size at (10, 10), minimising keeps the table window's layout, the
// frame keeps its minimum size, and the close control closes the table.
#include "LobbyTesting.h"

#include "FrameGeometry.h"
#include "ScreenCapture.h"

#include <vector>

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

// The table window (the frame's only child, id 0x8100) and its own child windows, each in the
// frame's client coordinates.
std::vector<RECT> TablePlaces(HWND frame) {
    std::vector<RECT> places;
    const HWND table = GetWindow(frame, GW_CHILD);
    if (table == nullptr) return places;
    EXPECT_EQ(GetDlgCtrlID(table), 0x8100);
    auto place = [frame](HWND window) {
        RECT rect = {};
        GetWindowRect(window, &rect);
        MapWindowPoints(HWND_DESKTOP, frame, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    places.push_back(place(table));
    for (HWND child = GetWindow(table, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        places.push_back(place(child));
    return places;
}

bool SamePlaces(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!EqualRect(&a[i], &b[i])) return false;
    return true;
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

TEST_F(MainFrameScreenTest, RestoringGivesTheRestoredSizeAtTenTenAndTheCloseControlCloses) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    // As the restore command would (the connecting notice may hold the frame disabled, and a
    // disabled window takes no system command).
    ShowWindow(frame, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(frame));
    const RECT area = WorkArea();
    const SFrameRect size = RestoredFrameRect({area.left, area.top, area.right, area.bottom},
                                              GetSystemMetrics(SM_CXSCREEN) >= 1024);
    const SFrameRect expected = {area.left + kRestoredFrameLeft, area.top + kRestoredFrameTop,
                                 area.left + kRestoredFrameLeft + size.Width(),
                                 area.top + kRestoredFrameTop + size.Height()};
    const RECT restored = ScreenRectOf(frame);
    EXPECT_EQ(restored.left, expected.left);
    EXPECT_EQ(restored.top, expected.top);
    EXPECT_EQ(restored.right, expected.right);
    EXPECT_EQ(restored.bottom, expected.bottom);
    // The table window follows the frame's size.
    const std::vector<RECT> places = TablePlaces(frame);
    ASSERT_FALSE(places.empty());
    const SFrameRect table = TableWindowRect(size.Width(), size.Height());
    const RECT expectedTable = {table.left, table.top, table.right, table.bottom};
    EXPECT_TRUE(EqualRect(&places[0], &expectedTable));

    // On the display: the strip at the frame's new top-left corner and the table window below
    // it, at the left corners of the restored frame and in its middle.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int x = expected.left - area.left, y = expected.top - area.top;
    auto painted = [&](const CScreenCapture& screen) {
        return screen.IsSolid(Spot(x, y, kCaptionTitleMargin), kCaptionStripColour) &&
               screen.IsSolid(Spot(x + size.Width() / 2, y, kCaptionStripHeight),
                              kCaptionStripColour) &&
               screen.IsSolid(Spot(x, y + kCaptionStripHeight), face) &&
               screen.IsSolid(Spot(x + size.Width() / 2, y + kCaptionStripHeight), face) &&
               screen.IsSolid(Spot(x, y + size.Height() - 6), face);
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("game_main_frame_restored", painted);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(painted(screen)) << screen.PngPath();
    // Above and left of (10, 10) is the desktop, not the frame.
    EXPECT_EQ(screen.CountOtherThan(Spot(0, 0, kRestoredFrameLeft - 2), kCaptionStripColour),
              (kRestoredFrameLeft - 2) * (kRestoredFrameLeft - 2))
        << screen.PngPath();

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

TEST_F(MainFrameScreenTest, MinimisingKeepsTheLayoutAndTheMinimumSizeHolds) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    const std::vector<RECT> maximised = TablePlaces(frame);
    ASSERT_GE(maximised.size(), 4u) << "the table window and its panes";

    ShowWindow(frame, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(frame));
    EXPECT_TRUE(SamePlaces(TablePlaces(frame), maximised));
    // Back from the icon the frame is maximised again, laid out as before.
    ShowWindow(frame, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(frame));
    EXPECT_TRUE(SamePlaces(TablePlaces(frame), maximised));

    // Restored and then sized far below the limit, the frame stays at its minimum size, at
    // (10, 10), and the table window follows.
    ShowWindow(frame, SW_RESTORE);
    ASSERT_FALSE(IsZoomed(frame));
    const SFrameSize minimum = MinimumFrameSize(GetSystemMetrics(SM_CXSCREEN) >= 1024);
    const struct {
        int cx, cy;
        int expectedCx, expectedCy;
    } sizes[] = {
        {200, 100, minimum.cx, minimum.cy},
        {minimum.cx - 1, minimum.cy + 50, minimum.cx, minimum.cy + 50},
        {minimum.cx + 70, 1, minimum.cx + 70, minimum.cy},
        {minimum.cx, minimum.cy, minimum.cx, minimum.cy},
    };
    const RECT area = WorkArea();
    for (const auto& c : sizes) {
        SetWindowPos(frame, nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const RECT placed = ScreenRectOf(frame);
        EXPECT_EQ(placed.right - placed.left, c.expectedCx) << c.cx << "x" << c.cy;
        EXPECT_EQ(placed.bottom - placed.top, c.expectedCy) << c.cx << "x" << c.cy;
        EXPECT_EQ(placed.left, area.left + kRestoredFrameLeft) << c.cx << "x" << c.cy;
        EXPECT_EQ(placed.top, area.top + kRestoredFrameTop) << c.cx << "x" << c.cy;
        const std::vector<RECT> places = TablePlaces(frame);
        ASSERT_FALSE(places.empty());
        const SFrameRect table = TableWindowRect(c.expectedCx, c.expectedCy);
        const RECT expectedTable = {table.left, table.top, table.right, table.bottom};
        EXPECT_TRUE(EqualRect(&places[0], &expectedTable)) << c.cx << "x" << c.cy;
    }
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

}  // namespace
