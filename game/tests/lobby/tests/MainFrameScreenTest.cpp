// The game's main frame as a person sees it on a display without a window manager: its X window
// covers the work area and the skinned table window covers it, every child where the frame's
// layout puts it (maximised and restored at 800 x 600), restoring gives the restored size at
// (10, 10), minimising keeps the table window's layout, the frame keeps its minimum size, and the
// caption's close button closes the table by the close rules.
#include "LobbyTesting.h"

#include "FrameGeometry.h"
#include "FrameIds.h"
#include "ScreenCapture.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "SkinPaintPlan.h"
#include "TableLayoutProbe.h"

#include <vector>

namespace {

RECT WorkArea() {
    RECT area = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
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

// The table window's child of that id, in the table window's coordinates (empty when none).
RECT ChildPlace(HWND table, UINT id) {
    RECT rect = {};
    const HWND child = GetDlgItem(table, id);
    if (child == nullptr) return rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, table, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT RectOf(const SFrameRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// A rectangle of the table window on the screen, shrunk by inset on each side.
RECT OnScreen(HWND table, RECT rect, int inset = 0) {
    InflateRect(&rect, -inset, -inset);
    MapWindowPoints(table, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The hosted controls of the table window: table control, score board, person list, chat.
constexpr UINT kTableControl = 32770, kScoreBoard = 32785, kPersonList = 32777, kChat = 32784;

// The frame's table window laid out as the frame classes lay it out over the default skin at
// its size: the strips, the advertisement pane, the table control and the three panes' controls;
// then the display: the advertisement pane in the column colour, the person-list bar's grip, the
// table area's border and the chat pane as they paint themselves (a PNG named shot).
void ExpectSkinnedWindow(HWND frame, const char* shot) {
    const HWND table = GetWindow(frame, GW_CHILD);
    ASSERT_NE(table, nullptr);
    RECT client = {};
    GetClientRect(frame, &client);
    const std::vector<RECT> places = TablePlaces(frame);
    ASSERT_FALSE(places.empty());
    EXPECT_TRUE(EqualRect(&places[0], &client)) << "the table window is the client area";

    const std::string skinPath = WindowsPath(std::string(TARVEK_SKIN_DIST) + "/vornel01.dll");
    CResourceLibrary skin;
    ASSERT_TRUE(skin.Open(skinPath.c_str())) << skinPath;
    CTableLayoutProbe probe;
    ASSERT_TRUE(probe.Open(skin.Get(), client.right, client.bottom));
    const STableFrameLayout& l = probe.GetLayout();
    const struct {
        UINT id;
        RECT expected;
    } children[] = {
        {kIdAdvertPane, RectOf(l.advert)},
        {kIdSetupStrip, RectOf(l.setupStrip)},
        {kIdCaptionStrip, RectOf(l.captionStrip)},
        {kTableControl, probe.TableControlRect()},
        {kScoreBoard, probe.PaneControlRect(kPaneTop)},
        {kPersonList, probe.PaneControlRect(kPaneMiddle)},
        {kChat, probe.PaneControlRect(kPaneBottom)},
    };
    for (const auto& c : children) {
        const RECT placed = ChildPlace(table, c.id);
        EXPECT_TRUE(EqualRect(&placed, &c.expected))
            << std::hex << c.id << std::dec << ": " << Text(placed) << " != " << Text(c.expected);
    }
    EXPECT_GT(l.setupStrip.Width(), 0) << "the setup strip's images beside the program";

    const COLORREF column = static_cast<COLORREF>(ReadSkinNumber(skin.Get(), kSkinColumnColour));
    const RECT advert = OnScreen(table, RectOf(l.advert), 2);
    const SFrameRect bar = l.bars[kPaneBottom];
    const SPlanRect g = PlanBarGrip(bar.left, bar.top, bar.Width());
    const RECT grip = OnScreen(table, RECT{g.left, g.top, g.right, g.bottom});
    const COLORREF gripColour = probe.GetGripColour();
    // The table area's left border, between the area's edge and the table control: the skin's
    // picture, neither the system's face nor an unpainted black.
    const RECT tableControl = probe.TableControlRect();
    const RECT border = OnScreen(table, RECT{l.tableArea.left, tableControl.top + 20,
                                             tableControl.left, tableControl.top + 60});
    // The chat pane's log, above its lines (they start at its bottom), in the control's white.
    const HWND chat = GetDlgItem(table, kChat);
    ASSERT_NE(chat, nullptr);
    const RECT chatOnScreen = ScreenRectOf(chat);
    const RECT chatSpot = {chatOnScreen.left + 10, chatOnScreen.top + 10, chatOnScreen.left + 40,
                           chatOnScreen.top + 30};
    const COLORREF white = RGB(255, 255, 255);
    auto painted = [&](const CScreenCapture& screen) {
        return screen.IsSolid(advert, column) && screen.IsSolid(grip, gripColour) &&
               screen.IsSolid(chatSpot, white);
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen(shot, painted);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.IsSolid(advert, column)) << screen.PngPath();
    EXPECT_TRUE(screen.IsSolid(grip, gripColour)) << screen.PngPath();
    EXPECT_TRUE(screen.IsSolid(chatSpot, white)) << screen.PngPath();
    ASSERT_GT(border.right, border.left) << "the skin's table inset";
    const int area = (border.right - border.left) * (border.bottom - border.top);
    EXPECT_EQ(screen.CountOtherThan(border, GetSysColor(COLOR_BTNFACE)), area) << screen.PngPath();
    EXPECT_EQ(screen.CountOtherThan(border, RGB(0, 0, 0)), area) << screen.PngPath();
}

bool SamePlaces(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!EqualRect(&a[i], &b[i])) return false;
    return true;
}

using MainFrameScreenTest = CGameServerTest;

TEST_F(MainFrameScreenTest, MaximisedFrameCoversTheWorkAreaWithTheSkinnedTableWindow) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(IsZoomed(frame));
    const RECT area = WorkArea();
    const RECT placed = ScreenRectOf(frame);
    EXPECT_TRUE(EqualRect(&placed, &area));
    ExpectSkinnedWindow(frame, "game_main_frame");
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

TEST_F(MainFrameScreenTest, RestoredAt800x600TheWindowFollowsAndTheCloseButtonClosesByTheRules) {
    CTestLobby lobby;
    const HWND frame = ShowTable(lobby, DefaultScenario());
    ASSERT_NE(frame, nullptr);
    // As the restore command would (the connecting notice may hold the frame disabled, and a
    // disabled window takes no system command).
    ShowWindow(frame, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(frame));
    const RECT area = WorkArea();
    const SMainFrameRect size = RestoredFrameRect({area.left, area.top, area.right, area.bottom},
                                                  GetSystemMetrics(SM_CXSCREEN) >= 1024);
    const RECT restored = ScreenRectOf(frame);
    EXPECT_EQ(restored.left, area.left + kRestoredFrameLeft);
    EXPECT_EQ(restored.top, area.top + kRestoredFrameTop);
    EXPECT_EQ(restored.right - restored.left, size.Width());
    EXPECT_EQ(restored.bottom - restored.top, size.Height());

    SetWindowPos(frame, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT small = ScreenRectOf(frame);
    EXPECT_EQ(small.right - small.left, 800);
    EXPECT_EQ(small.bottom - small.top, 600);
    EXPECT_EQ(small.left, area.left + kRestoredFrameLeft);
    ExpectSkinnedWindow(frame, "game_main_frame_restored");

    // The caption's close button (the last of its three cells) asks with the leave dialog
    // (unless the table is reconnecting meanwhile); before the first hand its "强制退出" closes
    // the frame.
    const HWND strip = GetDlgItem(GetWindow(frame, GW_CHILD), kIdCaptionStrip);
    ASSERT_NE(strip, nullptr);
    RECT cells = {};
    GetClientRect(strip, &cells);
    const LPARAM point = MAKELPARAM(cells.right * 5 / 6, cells.bottom / 2);
    PostMessageA(strip, WM_MOUSEMOVE, 0, point);
    PostMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(strip, WM_LBUTTONUP, 0, point);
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
    const SMainFrameSize minimum = MinimumFrameSize(GetSystemMetrics(SM_CXSCREEN) >= 1024);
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
        const RECT expectedTable = {0, 0, c.expectedCx, c.expectedCy};
        EXPECT_TRUE(EqualRect(&places[0], &expectedTable)) << c.cx << "x" << c.cy;
    }
    lobby.Release();
    EXPECT_TRUE(WaitForProcessEnd(m_game, 15000));
}

}  // namespace
