// The table window frame under Wine: a test frame hosting a COrvTableWnd3_Adv6 subclass whose
// panes are coloured windows, with both default skins; children, layout, pictures of the X
// display, real mouse input, the setup strip, skin reloads and the command-button frame.
#include "FrameIds.h"
#include "FrameTesting.h"
#include "ScreenCapture.h"
#include "SkinIds.h"
#include "SkinPaintPlan.h"
#include "WidgetMessages.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A child's rectangle in its parent's client coordinates.
SFrameRect ChildRect(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    // A null source window stands for the screen, where GetWindowRect measures. The count of 2
    // maps the RECT as two points, its top-left and bottom-right corners.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

// Gives failure messages a readable rectangle, as in "(6,28,986,1018)".
std::string Text(const SFrameRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Keeps colour checks away from a rectangle's edges. Nothing is clamped, so a side shorter than
// twice the inset would come out reversed; the advert pane, 100 high, leaves 96 with an inset of
// 2.
RECT Inset(const SFrameRect& r, int by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Takes client coordinates of the window and works on a copy, because MapWindowPoints overwrites
// its input. The result holds until the window moves.
RECT OnScreenRect(HWND window, const RECT& r) {
    RECT s = r;
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&s), 2);
    return s;
}

// Gives each test both skin libraries and a table and frame that have no windows yet. A test calls
// Open first, since the layout, the child windows and the handle are read from the opened table.
class TableFrameTest : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so googletest skips the test's body and no test runs with
    // a missing skin.
    void SetUp() override {
        ASSERT_TRUE(m_skin0.Open(SkinLibraryPath(0).c_str())) << SkinLibraryPath(0);
        ASSERT_TRUE(m_skin1.Open(SkinLibraryPath(1).c_str())) << SkinLibraryPath(1);
    }

    // A null skin means skin 0. The frame is placed at the screen's origin, so points beyond cx or
    // cy are outside it until a test moves it.
    bool Open(int cx, int cy, HINSTANCE skin = nullptr) {
        return m_frame.Open(m_table, skin != nullptr ? skin : m_skin0.Get(), RECT{0, 0, cx, cy});
    }
    HWND Table() const { return m_table.GetHwnd(); }
    // The skin's number is taken as a COLORREF unchanged, so it can be compared directly with
    // pixels and with the colours the table reports.
    COLORREF Colour(HINSTANCE skin, UINT id) const {
        return static_cast<COLORREF>(ReadSkinNumber(skin, id));
    }

    // Members are destroyed in reverse order, so the frame goes first, then the table it points
    // to, and last the library objects whose handles both were given. Keep the libraries declared
    // first.
    CResourceLibrary m_skin0;
    CResourceLibrary m_skin1;
    CTestTableWnd m_table;
    CTestFrame m_frame;
};

// The same button ids are looked up in the command-button frame's test, where the windows must
// exist; here their absence is the point.
TEST_F(TableFrameTest, ChildrenAreTheAdvertPaneStripsAndHiddenDragLineButNoCommandButtons) {
    ASSERT_TRUE(Open(800, 600));
    for (UINT id : {kIdAdvertPane, kIdSetupStrip, kIdCaptionStrip, kIdDragLine})
        EXPECT_NE(nullptr, GetDlgItem(Table(), id)) << std::hex << id;
    for (UINT id = 0x9010; id <= 0x9014; ++id)
        EXPECT_EQ(nullptr, GetDlgItem(Table(), id)) << std::hex << id;
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Table(), kIdDragLine)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Table(), kIdSetupStrip)));
    // The upper half of the style is compared exactly: WS_CHILD, WS_VISIBLE, WS_CLIPSIBLINGS and
    // WS_CLIPCHILDREN add up to 0x56000000. A border, caption or scroll bar bit would therefore
    // fail too. The lower half is masked off.
    EXPECT_EQ(0x56000000u, static_cast<DWORD>(GetWindowLongA(Table(), GWL_STYLE)) & 0xFFFF0000u);
    EXPECT_EQ(1, m_table.calls.initPanes);
    // This class still has the button object, but no window was created for it.
    EXPECT_EQ(nullptr, m_table.GetButton(COrvTableWnd3_Adv4::kExit).GetHwnd());
    // The skin folder beside the program and the grip colour of the skin.
    EXPECT_NE(std::string::npos, m_table.GetSkinFolder().rfind("\\skin"));
    EXPECT_EQ(Colour(m_skin0.Get(), kSkinGripColour), m_table.GetGripColour());
    EXPECT_EQ(24, m_table.GetBarHeight());
}

// Runs LayoutTableFrame a second time on values read back from the table, then compares the result
// with the stored layout and with where the child windows really are. Going from the larger size
// to the smaller one also covers shrinking.
TEST_F(TableFrameTest, ChildRectanglesAreThoseOfThePureLayout) {
    ASSERT_TRUE(Open(1280, 1024));
    for (const SIZE size : {SIZE{1280, 1024}, SIZE{800, 600}}) {
        m_frame.Resize(size.cx, size.cy);
        PumpPendingMessages();
        const std::string where = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        // The layout the frame made, computed again from the skin it read.
        STableFrameInput in;
        in.cx = size.cx;
        in.cy = size.cy;
        in.columnWidth = m_table.GetColumnWidth();
        in.barHeight = m_table.GetBarHeight();
        // Pane heights are an input of the layout, not a result, so they are taken from the table
        // as it stands after the resize.
        for (int i = 0; i < 3; ++i) in.paneHeights[i] = m_table.GetPanes().heights[i];
        in.frameWidth = GetSystemMetrics(SM_CXFRAME);
        // The strip sizes are written out rather than read from the windows, so a strip of the
        // wrong size shows up as a difference.
        in.setupStrip = {112, 22};
        in.captionStrip = {48, 16};
        const STableFrameLayout expected = LayoutTableFrame(m_table.GetSkinGeometry(), in);
        const STableFrameLayout& l = m_table.GetLayout();
        EXPECT_EQ(expected.tableArea, l.tableArea) << where;
        // Fixed numbers catch a mistake that both layout results would share. At 1280 x 1024 the
        // area is (6,28,986,1018), since 6 + 1280 - 300 = 986; at 800 x 600 it is (6,28,506,594).
        EXPECT_EQ((SFrameRect{6, 28, 6 + size.cx - 300, size.cy - 6}), l.tableArea)
            << where << Text(l.tableArea);
        EXPECT_EQ(132, l.panes[0].top) << where;
        EXPECT_EQ(expected.advert, ChildRect(GetDlgItem(Table(), kIdAdvertPane))) << where;
        EXPECT_EQ(100, expected.advert.Height());
        EXPECT_EQ(expected.setupStrip, ChildRect(GetDlgItem(Table(), kIdSetupStrip))) << where;
        EXPECT_EQ(expected.captionStrip, ChildRect(GetDlgItem(Table(), kIdCaptionStrip))) << where;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(expected.panes[i], l.panes[i]) << where << " pane " << i;
            // The pane's window is smaller than the pane: it starts 24 lower, which is the bar's
            // height, so the bar stays uncovered.
            const RECT r = m_table.PaneWindowRect(i);
            EXPECT_EQ((SFrameRect{r.left, r.top, r.right, r.bottom}),
                      ChildRect(m_table.PaneWindow(i)))
                << where;
            EXPECT_EQ(expected.panes[i].top + 24, r.top);
        }
        // The back buffer must equal the client size exactly, so it has to shrink with the window
        // as well as grow.
        EXPECT_EQ(size.cx, m_table.GetBackBufferSize().cx) << where;
        EXPECT_EQ(size.cy, m_table.GetBackBufferSize().cy) << where;
    }
}

TEST_F(TableFrameTest, TheDisplayShowsBordersBarsAdvertPaneAndStrips) {
    for (const SIZE size : {SIZE{1280, 1024}, SIZE{800, 600}}) {
        // Each size gets a fresh table and frame, so the picture shows a first opening and not a
        // resize. The frame keeps a plain pointer to the table, so the table is declared first and
        // outlives it.
        CTestTableWnd table;
        CTestFrame frame;
        ASSERT_TRUE(frame.Open(table, m_skin0.Get(), RECT{0, 0, size.cx, size.cy}));
        const STableFrameLayout& l = table.GetLayout();
        const HWND window = table.GetHwnd();
        const COLORREF felt = Colour(m_skin0.Get(), kSkinTableColour);
        const COLORREF column = Colour(m_skin0.Get(), kSkinColumnColour);
        const SFrameRect bar1 = l.bars[1];
        const SPlanRect grip = PlanBarGrip(bar1.left, bar1.top, bar1.Width());
        const RECT gripRect =
            OnScreenRect(window, RECT{grip.left, grip.top, grip.right, grip.bottom});
        // The bar's pixel (24,12) has to show the bitmap's pixel (8,12): the columns are 16 apart
        // and the rows match. A bitmap drawn from another starting column would show a different
        // one.
        const POINT tile = OnScreen(window, bar1.left + 24, bar1.top + 12);
        const COLORREF tileColour = BitmapPixel(m_skin0.Get(), "IDB_BORDER42", 8, 12);
        const RECT tableInside = OnScreenRect(window, Inset(l.tableArea, 20));
        const RECT advert = OnScreenRect(window, Inset(l.advert, 2));
        // The condition handed to TakeWhen for the picture. The same parts are checked one by one
        // afterwards, so that a failure names the part that is wrong.
        auto shown = [&](const CScreenCapture& s) {
            return s.IsSolid(tableInside, felt) && s.IsSolid(advert, column) &&
                   s.IsSolid(gripRect, table.GetGripColour()) &&
                   s.Pixel(tile.x, tile.y) == tileColour;
        };
        const std::string name =
            "frame_adv6_" + std::to_string(size.cx) + "x" + std::to_string(size.cy);
        const CScreenCapture screen = CScreenCapture::TakeWhen(name, shown);
        ASSERT_TRUE(screen.IsValid()) << screen.Error();
        EXPECT_TRUE(screen.IsSolid(tableInside, felt)) << screen.PngPath();
        EXPECT_TRUE(screen.IsSolid(advert, column)) << screen.PngPath();
        EXPECT_TRUE(screen.IsSolid(gripRect, table.GetGripColour())) << screen.PngPath();
        EXPECT_EQ(tileColour, screen.Pixel(tile.x, tile.y)) << screen.PngPath();
        for (int i = 0; i < 3; ++i) {
            RECT pane = OnScreenRect(window, table.PaneWindowRect(i));
            // Negative amounts shrink the rectangle, here by 2 on each side.
            InflateRect(&pane, -2, -2);
            EXPECT_TRUE(screen.IsSolid(pane, kPaneColours[i])) << screen.PngPath() << " pane " << i;
        }
        // The caption strip shows on the display what it paints itself, not the frame.
        const HWND strip = GetDlgItem(window, kIdCaptionStrip);
        const RECT stripOnScreen = ScreenRectOf(strip);
        EXPECT_EQ(0, screen.CountDifferences(CCapture(strip, PRF_CLIENT | PRF_ERASEBKGND),
                                             stripOnScreen.left, stripOnScreen.top))
            << screen.PngPath();
        // A strip that painted nothing but felt could still match its own capture above, so at
        // least one pixel has to differ from the felt.
        EXPECT_GT(screen.CountOtherThan(stripOnScreen, felt), 0) << screen.PngPath();
        EXPECT_EQ(48, stripOnScreen.right - stripOnScreen.left);
    }
}

TEST_F(TableFrameTest, SetupStripCellsReachShopHelpSettingsAndExit) {
    ASSERT_TRUE(Open(1024, 768));
    const HWND strip = GetDlgItem(Table(), kIdSetupStrip);
    const SFrameRect r = m_table.GetLayout().setupStrip;
    ASSERT_EQ(112, r.Width());
    // A cell is 112 / 4 = 28 wide, so the clicks land in the middle of the cells at x = 14, 42, 70
    // and 98.
    const int cell = r.Width() / 4;
    for (int i = 0; i < 4; ++i) MouseClick(OnScreen(strip, cell * i + cell / 2, r.Height() / 2));
    // If the exit count does not arrive within the limit, the wait ends and the checks below
    // report it. Counts of exactly one also show that no click was counted twice.
    PumpMessagesUntil([&] { return m_table.calls.exit == 1; }, 2000);
    EXPECT_EQ(1, m_table.calls.shop);
    EXPECT_EQ(1, m_table.calls.help);
    EXPECT_EQ(1, m_table.calls.setup);
    EXPECT_EQ(1, m_table.calls.exit);
    // The messages themselves, as the strip sends them.
    for (UINT message = WM_SETUP_SHOP; message <= WM_SETUP_EXIT; ++message)
        EXPECT_EQ(0, SendMessageA(Table(), message, 0, 0));
    // The messages sent directly come on top of the clicks, so each count goes from 1 to 2.
    EXPECT_EQ(2, m_table.calls.setup);
    EXPECT_EQ(2, m_table.calls.exit);
}

TEST_F(TableFrameTest, ASplitterDraggedByTheMouseMovesThePanes) {
    ASSERT_TRUE(Open(1024, 768));
    // Saved as a number before the drag, because the layout read afterwards describes the moved
    // panes.
    const int upper = m_table.GetLayout().panes[1].top;
    const int x = (m_table.GetLayout().bars[1].left + m_table.GetLayout().bars[1].right) / 2;
    // The press is 22 below the pane's top, low in the 24-high bar, where it takes hold of the
    // splitter. A press at 4 below the top toggles the pane instead, as the restored-window test
    // shows.
    MouseDrag(OnScreen(Table(), x, upper + 22), OnScreen(Table(), x, upper + 22 + 60), 6);
    PumpMessagesUntil([&] { return m_table.calls.upperMoved > 0; }, 2000);
    EXPECT_EQ(1, m_table.calls.upperMoved);
    // The two panes must still meet: pane 0 ends exactly where pane 1 begins, with no gap or
    // overlap.
    EXPECT_EQ(upper + 60, m_table.GetPanes().rects[1].top);
    EXPECT_EQ(upper + 60, m_table.GetPanes().rects[0].bottom);
    EXPECT_EQ(upper + 60 + 24, ChildRect(m_table.PaneWindow(1)).top);
    // The pointer rests over the bar where it landed: hovering, no drag.
    EXPECT_EQ(kHoverMiddleBar, m_table.GetDragState());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Table(), kIdDragLine)));
    // Capture has to be given up after the release, or the table would go on receiving mouse input
    // meant for other windows.
    EXPECT_NE(Table(), GetCapture());

    // The vertical splitter: the table area's right edge lands where the line was.
    const SFrameRect zone = m_table.GetLayout().verticalSplitter;
    // The press is 2 inside the zone and the release is 90 further left. The edge moves by the
    // distance dragged, not to the pointer, so the 2 does not appear in the result.
    MouseDrag(OnScreen(Table(), zone.left + 2, 500), OnScreen(Table(), zone.left + 2 - 90, 500), 6);
    PumpPendingMessages();
    EXPECT_EQ(zone.left - 90, m_table.GetLayout().tableArea.right);
    // Moving the edge left widens the column by the same amount: 300 + 90 = 390.
    EXPECT_EQ(390, m_table.GetColumnWidth());
    EXPECT_EQ(zone.left - 90 + 6, ChildRect(m_table.PaneWindow(0)).left);
}

TEST_F(TableFrameTest, InARestoredWindowABarClickTogglesAndABodyPressMovesTheWindow) {
    ASSERT_TRUE(Open(900, 700));
    const SFrameRect p1 = m_table.GetLayout().panes[1];
    MouseClick(OnScreen(Table(), (p1.left + p1.right) / 2, p1.top + 4));
    // Collapsing pane 1 moves the boundary beneath it, so the change is reported through the lower
    // splitter's call.
    PumpMessagesUntil([&] { return m_table.calls.lowerMoved > 0; }, 2000);
    EXPECT_FALSE(m_table.GetPanes().expanded[1]);
    // A collapsed pane keeps just its 24-high bar.
    EXPECT_EQ(p1.top + 24, m_table.GetPanes().rects[1].bottom);

    RECT before;
    GetWindowRect(m_frame.GetHwnd(), &before);
    // Both points are turned into screen coordinates before the drag begins, so they stay fixed
    // while the window moves under the pointer.
    MouseDrag(OnScreen(Table(), 300, 400), OnScreen(Table(), 340, 430), 4);
    PumpMessagesUntil(
        [&] {
            RECT now;
            GetWindowRect(m_frame.GetHwnd(), &now);
            return now.left != before.left;
        },
        2000);
    RECT after;
    GetWindowRect(m_frame.GetHwnd(), &after);
    // The frame moves by the pointer's own distance, 340 - 300 = 40 across and 430 - 400 = 30
    // down. The unchanged width shows a move and not a resize.
    EXPECT_EQ(before.left + 40, after.left);
    EXPECT_EQ(before.top + 30, after.top);
    EXPECT_EQ(before.right - before.left, after.right - after.left);
    // The press ended with the move: the next move with the button up is no drag.
    MouseMoveTo(after.left + 310, after.top + 410);
    EXPECT_EQ(kDragNone, m_table.GetDragState());
}

TEST_F(TableFrameTest, ErasesCopyTheBackBufferExceptWhileAHorizontalSplitterIsDragged) {
    ASSERT_TRUE(Open(1024, 768));
    const COLORREF felt = Colour(m_skin0.Get(), kSkinTableColour);
    const COLORREF marker = RGB(1, 2, 3);
    // Has the table erase into a bitmap of the test's own, with a marker pixel set beforehand.
    // Felt afterwards means the back buffer was copied over the marker; the marker still there
    // means the erase drew nothing at that point.
    auto erasedPixel = [&] {
        const CClientDC screen(Table());
        const CMemoryDC memory(screen.Get());
        // The bitmap is made from the screen's DC, because one compatible with a new memory DC
        // would be monochrome and lose the colours.
        const CBitmap bitmap(CreateCompatibleBitmap(screen.Get(), 1024, 768));
        // Declared last and so destroyed first, while the bitmap and the memory DC still exist.
        const CSelectObject selected(memory.Get(), bitmap.Get());
        SetPixel(memory.Get(), 300, 300, marker);
        SendMessageA(Table(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory.Get()), 0);
        return GetPixel(memory.Get(), 300, 300);
    };
    EXPECT_EQ(felt, erasedPixel());
    // A copy rather than a reference, so the old position is still at hand after the drop has
    // changed the layout.
    const SFrameRect p2 = m_table.GetLayout().panes[2];
    const int x = (p2.left + p2.right) / 2;
    // The messages are sent directly instead of using real input, so the test can stop in the
    // middle of the drag and look at the state.
    SendMessageA(Table(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, p2.top + 22));
    SendMessageA(Table(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, p2.top + 22 - 20));
    EXPECT_EQ(kDragLower, m_table.GetDragState());
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Table(), kIdDragLine)));
    // The line's top runs 5 above the place where the pane's top would land, here 20 higher than
    // before.
    EXPECT_EQ(p2.top - 5 - 20, ChildRect(GetDlgItem(Table(), kIdDragLine)).top);
    EXPECT_EQ(marker, erasedPixel()) << "no copy while the drag line moves";
    // The release is at the last move's height, 22 - 20 = 2, so pane 2 ends up 20 higher.
    SendMessageA(Table(), WM_LBUTTONUP, 0, MAKELPARAM(x, p2.top + 2));
    EXPECT_EQ(felt, erasedPixel());
    EXPECT_EQ(p2.top - 20, m_table.GetPanes().rects[2].top);
}

TEST_F(TableFrameTest, ReloadingTheSkinChangesTheSpotsAndWithoutALibraryNothing) {
    ASSERT_TRUE(Open(1024, 768));
    const HWND window = Table();
    // Measured before the reload and used on the picture taken after it, so the check relies on
    // the table area and advert pane staying in place.
    const RECT tableInside = OnScreenRect(window, Inset(m_table.GetLayout().tableArea, 20));
    const RECT advert = OnScreenRect(window, Inset(m_table.GetLayout().advert, 2));
    const COLORREF grip = m_table.GetGripColour();

    SendMessageA(window, WM_RELOAD_SKIN, 0, 0);  // no library: nothing
    EXPECT_EQ(0, m_table.calls.skinReloaded);
    // With no library to load, the advert pane keeps the first skin's column colour.
    EXPECT_EQ(Colour(m_skin0.Get(), kSkinColumnColour), m_table.GetBrowser().GetColor());

    m_table.SetReloadLibrary(m_skin1.Get());
    EXPECT_EQ(0, SendMessageA(window, WM_RELOAD_SKIN, 0, 0));
    EXPECT_EQ(1, m_table.calls.skinReloaded);
    const COLORREF felt1 = Colour(m_skin1.Get(), kSkinTableColour);
    const COLORREF column1 = Colour(m_skin1.Get(), kSkinColumnColour);
    // If both skins had the same felt, the picture could not prove that anything changed, so the
    // test stops here.
    ASSERT_NE(Colour(m_skin0.Get(), kSkinTableColour), felt1);
    const SFrameRect bar1 = m_table.GetLayout().bars[1];
    const POINT tile = OnScreen(window, bar1.left + 24, bar1.top + 12);
    const COLORREF tile1 = BitmapPixel(m_skin1.Get(), "IDB_BORDER42", 8, 12);
    auto shown = [&](const CScreenCapture& s) {
        return s.IsSolid(tableInside, felt1) && s.IsSolid(advert, column1) &&
               s.Pixel(tile.x, tile.y) == tile1;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("frame_adv6_reloaded", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(shown(screen)) << screen.PngPath();
    EXPECT_EQ(grip, m_table.GetGripColour()) << "the grip colour stays";
    // The single call came from opening the window; a reload must not set up the panes again.
    EXPECT_EQ(1, m_table.calls.initPanes);
}

TEST_F(TableFrameTest, AWindowGrownAfterItsFirstLayoutPaintsWhole) {
    ASSERT_TRUE(Open(640, 480));
    m_frame.Resize(1200, 900);
    PumpPendingMessages();
    const COLORREF felt = Colour(m_skin0.Get(), kSkinTableColour);
    EXPECT_EQ(1200, m_table.GetBackBufferSize().cx);
    // Also inside the grown table area, which ends at 6 + 1200 - 300 = 906 across and 900 - 6 =
    // 894 down. A buffer still at its first size could not fill this rectangle.
    const RECT beyond = OnScreenRect(Table(), RECT{700, 600, 880, 880});  // outside 640 x 480
    auto shown = [&](const CScreenCapture& s) { return s.IsSolid(beyond, felt); };
    const CScreenCapture screen = CScreenCapture::TakeWhen("frame_adv6_grown", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(shown(screen)) << screen.PngPath();
}

TEST_F(TableFrameTest, CursorIsTheFramesOverItselfOnly) {
    ASSERT_TRUE(Open(1024, 768));
    const SFrameRect bar = m_table.GetLayout().bars[1];
    // The answer to WM_SETCURSOR depends on the hover state, so the pointer has to be reported
    // over the bar first.
    SendMessageA(Table(), WM_MOUSEMOVE, 0, MAKELPARAM((bar.left + bar.right) / 2, bar.top + 10));
    EXPECT_EQ(kHoverMiddleBar, m_table.GetDragState());
    EXPECT_EQ(TRUE, SendMessageA(Table(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Table()),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    // LoadCursor with a null instance returns a shared system cursor, so comparing handles is
    // enough.
    EXPECT_EQ(LoadCursor(nullptr, IDC_SIZENS), GetCursor());
    // Over a child the child's own cursor rules.
    EXPECT_EQ(FALSE,
              SendMessageA(Table(), WM_SETCURSOR, reinterpret_cast<WPARAM>(m_table.PaneWindow(0)),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    // A leave while the cursor is still over the window changes nothing; away from it, the state
    // is dropped.
    MouseMoveTo((bar.left + bar.right) / 2, bar.top + 10);
    // The real pointer was placed on the bar first because the message alone does not decide: the
    // cursor's actual position does.
    SendMessageA(Table(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(kHoverMiddleBar, m_table.GetDragState());
    // This point is outside the 1024 x 768 frame at the screen's origin, so the next leave is a
    // real one.
    MouseMoveTo(1200, 1000);
    SendMessageA(Table(), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(kDragNone, m_table.GetDragState());
}

TEST_F(TableFrameTest, OnASmallScreenTheAdvertPaneIs80HighUntilAReload) {
    CTestTableWnd table;
    // Set before Open, so that the first layout already uses the small screen's height.
    table.SetScreenHeightForTest(600);
    CTestFrame frame;
    ASSERT_TRUE(frame.Open(table, m_skin0.Get(), RECT{0, 0, 800, 600}));
    EXPECT_EQ(80, table.GetLayout().advert.Height());
    EXPECT_EQ(80, ChildRect(GetDlgItem(table.GetHwnd(), kIdAdvertPane)).Height());
    // The same skin is loaded again, so the change from 80 to 100 comes from the reload and not
    // from other skin values.
    table.SetReloadLibrary(m_skin0.Get());
    SendMessageA(table.GetHwnd(), WM_RELOAD_SKIN, 0, 0);
    EXPECT_EQ(100, table.GetLayout().advert.Height());
}

TEST(WebBrowser2Test, KeepsOnlyWebAddressesAndPaintsTheColumnColour) {
    CColourPane parent(RGB(0, 0, 0));
    ASSERT_TRUE(parent.Create(nullptr, RECT{0, 0, 100, 100}, "", WS_POPUP | WS_VISIBLE));
    CWebBrowser2 browser;
    // The rectangle is 60 wide and 40 high, which is the whole area checked for the colour below.
    ASSERT_TRUE(browser.Create(RECT{10, 10, 70, 50}, parent.GetHwnd(), kIdAdvertPane));
    EXPECT_EQ(browser.GetHwnd(), GetDlgItem(parent.GetHwnd(), kIdAdvertPane));
    browser.SetColor(RGB(0x24, 0x45, 0x2E));
    EXPECT_TRUE(CCapture(browser.GetHwnd()).IsSolid(RECT{0, 0, 60, 40}, RGB(0x24, 0x45, 0x2E)));
    EXPECT_TRUE(browser.GetLocationURL().empty());
    EXPECT_TRUE(browser.Navigate("http://127.0.0.1/adv/table.htm"));
    // Another scheme, a null pointer and an address with a space are each refused. The check at
    // the end shows that a refusal leaves the last accepted address in place.
    EXPECT_FALSE(browser.Navigate("file:///c:/windows/win.ini"));
    EXPECT_FALSE(browser.Navigate(nullptr));
    EXPECT_FALSE(browser.Navigate("http://x/a b"));
    EXPECT_EQ("http://127.0.0.1/adv/table.htm", browser.GetLocationURL());
}

TEST(TableFrameAdv4Test, SixButtonsShowOnlyWhenTheSkinShowsTheLabels) {
    // The libraries are declared before the table and frame, so their objects are destroyed after
    // them.
    CResourceLibrary skin0(SkinLibraryPath(0).c_str());
    CResourceLibrary labels(LabelSkinPath().c_str());
    ASSERT_TRUE(skin0.IsOpen());
    ASSERT_TRUE(labels.IsOpen()) << LabelSkinPath();
    CTestAdv4TableWnd table;
    CTestFrame frame;
    ASSERT_TRUE(frame.Open(table, skin0.Get(), RECT{0, 0, 1024, 768}));
    const HWND window = table.GetHwnd();
    EXPECT_EQ(nullptr, GetDlgItem(window, kIdDragLine)) << "this frame has no drag line";
    for (UINT id = 0x9010; id <= 0x9014; ++id) {
        ASSERT_NE(nullptr, GetDlgItem(window, id)) << std::hex << id;
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, id))) << std::hex << id;
    }
    EXPECT_FALSE(table.ShowsLabels());
    // Each button carries its skin icon, the automatic-play button is an unpressed toggle.
    for (int i = 0; i < COrvTableWnd3_Adv4::kButtonCount; ++i)
        EXPECT_NE(0u, table.GetButton(i).GetIcons()[0]) << i;
    EXPECT_FALSE(table.GetButton(COrvTableWnd3_Adv4::kAutoSend).GetCheck());
    // A click on the exit label's place asks to exit even while the labels are hidden.
    const SFrameRect exit = table.GetLayout().exitLabel;
    // The press is 20 to the right of the label's edge and still counts, so the sensitive area
    // reaches beyond the label. No release is sent: the press alone asks to exit.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(exit.right + 20, exit.top + 2));
    EXPECT_EQ(1, table.exits);

    // Drag feedback without a drag line does nothing and the drag still lands.
    const SFrameRect p1 = table.GetLayout().panes[1];
    const int x = (p1.left + p1.right) / 2;
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, p1.top + 22));
    SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, p1.top + 52));
    EXPECT_EQ(kDragUpper, table.GetDragState());
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, p1.top + 52));
    // The pane moves by the pointer's distance, 52 - 22 = 30.
    EXPECT_EQ(p1.top + 30, table.GetPanes().rects[1].top);

    // A library with nothing but the label strings: every other value becomes 0.
    table.reloadLibrary = labels.Get();
    SendMessageA(window, WM_RELOAD_SKIN, 0, 0);
    EXPECT_TRUE(table.ShowsLabels());
    for (UINT id = 0x9010; id <= 0x9014; ++id)
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, id))) << std::hex << id;
    // Once shown, the exit and settings buttons have to cover their label rectangles exactly.
    EXPECT_EQ(table.GetLayout().exitLabel, ChildRect(GetDlgItem(window, kIdButtonExit)));
    EXPECT_EQ(table.GetLayout().settingsLabel, ChildRect(GetDlgItem(window, kIdButtonSetup)));
    const SFrameRect row = table.GetLayout().buttonRow;
    // Buttons in the row are 24 x 24, and this one takes the second place, from 24 to 48.
    EXPECT_EQ((SFrameRect{row.left + 24, row.top, row.left + 48, row.top + 24}),
              ChildRect(GetDlgItem(window, kIdButtonNextTrick)));
    // The notification a button sends its parent when clicked: the id in the low word, BN_CLICKED
    // in the high word and the button's handle in lParam.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIdButtonPreTrick, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, kIdButtonPreTrick)));
    EXPECT_EQ(1, table.preTricks);
}

TEST(TableFrameAdv3Test, ToggleBoxCaptionIconsAndTheCloseButton) {
    CResourceLibrary skin0(SkinLibraryPath(0).c_str());
    ASSERT_TRUE(skin0.IsOpen());
    CTestAdv3TableWnd table;
    CTestFrame frame;
    ASSERT_TRUE(frame.Open(table, skin0.Get(), RECT{0, 0, 1024, 768}));
    const HWND window = table.GetHwnd();
    EXPECT_NE(nullptr, GetDlgItem(window, kIdAdvertPane));
    EXPECT_NE(nullptr, GetDlgItem(window, kIdDragLine));
    EXPECT_EQ(nullptr, GetDlgItem(window, kIdSetupStrip));
    EXPECT_EQ(0, SendMessageA(window, WM_CTLCOLORSTATIC, 0, 0)) << "no brush";

    // The three caption icons are drawn where the buttons are hit: each differs from the title
    // bar beside the buttons, row by row.
    table.PaintCaption();
    const CScreenCapture screen("frame_adv3_caption");
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    // The column 3 to the left of the first button serves as plain title bar. Comparing within one
    // row keeps a background that changes from row to row from counting as an icon.
    const RECT minimize = OnScreenRect(window, table.GetCaptionButtonRect(0));
    for (int i = 0; i < 3; ++i) {
        const RECT r = OnScreenRect(window, table.GetCaptionButtonRect(i));
        EXPECT_EQ(16, r.right - r.left);
        int differing = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                differing += screen.Pixel(x, y) != screen.Pixel(minimize.left - 3, y);
        // A button is 16 wide, so more than one full row's worth of pixels has to differ.
        EXPECT_GT(differing, 16) << screen.PngPath() << " button " << i;
    }

    // The toggle box: 16 x 16 a third across pane 0's top collapses pane 0.
    const SFrameRect p0 = table.GetLayout().panes[0];
    const int boxX = p0.left + p0.Width() / 3;
    // An offset of 15 is the last pixel of the 16 x 16 box in both directions, so this also tests
    // the box's far corner.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(boxX + 15, p0.top + 15));
    // The press just records the toggle; the pane collapses on the release.
    EXPECT_EQ(kDragToggleTop, table.GetDragState());
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(boxX + 15, p0.top + 15));
    EXPECT_FALSE(table.GetPanes().expanded[0]);
    EXPECT_EQ(p0.top + 24, table.GetPanes().rects[1].top);
    EXPECT_EQ(1, table.upperMoved);
    // The close button asks to exit and starts nothing.
    const RECT close = table.GetCaptionButtonRect(2);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(close.left + 2, close.top + 2));
    EXPECT_EQ(1, table.exits);
    EXPECT_EQ(kDragNone, table.GetDragState());
    EXPECT_NE(window, GetCapture());
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(close.left + 2, close.top + 2));
    // The release after the close button's press must not toggle anything, so the count stays at
    // the one from the toggle box.
    EXPECT_EQ(1, table.upperMoved);
}

TEST(TableFrameAdv4Test, ASkinWithoutMostStringsGivesEmptyButUprightRectangles) {
    CResourceLibrary skin0(SkinLibraryPath(0).c_str());
    CResourceLibrary labels(LabelSkinPath().c_str());
    ASSERT_TRUE(skin0.IsOpen() && labels.IsOpen());
    CTestAdv4TableWnd table;
    CTestFrame frame;
    ASSERT_TRUE(frame.Open(table, labels.Get(), RECT{0, 0, 640, 480}));
    EXPECT_EQ(0, table.GetBarHeight()) << "no bar bitmap: the bar height of a missing bitmap";
    const STableFrameLayout& l = table.GetLayout();
    // Subtracting margins from sizes of 0 could push an edge past the opposite one. Empty
    // rectangles pass, reversed ones do not.
    for (const SFrameRect& r : {l.tableArea, l.panes[0], l.panes[1], l.panes[2], l.bars[0],
                                l.advert, l.captionButtons[2], l.setupStrip}) {
        EXPECT_LE(r.left, r.right) << Text(r);
        EXPECT_LE(r.top, r.bottom) << Text(r);
    }
    EXPECT_EQ(0, l.captionButtons[2].Width());
    // Presses and drags on such a frame do nothing harmful.
    SendMessageA(table.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400, 10));
    SendMessageA(table.GetHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 60));
    SendMessageA(table.GetHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(400, 60));
    // The release has to end whatever the press began, even where the bars have no height.
    EXPECT_EQ(kDragNone, table.GetDragState());
}

}  // namespace
