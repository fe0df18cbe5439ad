// The image-strip bars under Wine, driven by messages: cells and their remainder, hover faces
// from captured pictures, repaints, clicks and their messages, tooltip texts, the caption bar's
// colours, pairs and actions on the main window.
#include "Image_Buttons.h"
#include "Module.h"
#include "Page_Buttons.h"
#include "ScreenCapture.h"
#include "Setup_Buttons.h"
#include "SkinTesting.h"
#include "Title_Buttons.h"
#include "WidgetMessages.h"
#include "WinTesting.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives the image-strip bars with window messages and checks which cell they report, what they
// paint and what they send. Sheets of one solid colour each are written to a test folder, so a
// captured picture shows which sheet a cell was drawn from. The fixture's listener window is the
// parent of the bars and, once SetNotifyWnd names it, also the receiver of their messages, so its
// log shows what a click did. A bar has to be created, loaded and sized before mouse positions
// mean anything, because its cells come from the size of the normal sheet.
constexpr COLORREF kNormal = RGB(200, 0, 0);
constexpr COLORREF kHover = RGB(0, 0, 200);
constexpr COLORREF kRestored = RGB(0, 160, 0);
constexpr COLORREF kRestoredHover = RGB(240, 240, 0);

// A folder of solid sheets: 200 x 30 normal and hover sheets (3 columns of 66 pixels and 2 left).
const std::string& SheetFolder() {
    // Built on the first call and kept for the rest of the run, so the four sheets are written
    // once and shared by the tests.
    static const std::string folder = [] {
        const std::string path = MakeTestFolder("条图");
        WriteSolidImage(path + "\\normal.png", 200, 30, kNormal, "png");
        WriteSolidImage(path + "\\hover.png", 200, 30, kHover, "png");
        WriteSolidImage(path + "\\restored.png", 200, 30, kRestored, "png");
        WriteSolidImage(path + "\\restored_hover.png", 200, 30, kRestoredHover, "png");
        return path;
    }();
    return folder;
}

// Joins the path without looking for the file, which lets a test ask for a sheet that does not
// exist.
std::string Sheet(const char* name) { return SheetFolder() + "\\" + name; }

// Packs client coordinates as mouse messages carry them, x in the low word and y in the high word:
// At(70, 10) is 0x000A0046.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class ImageStripTest : public testing::Test {
protected:
    // The host is shown because hidden windows keep no update region, and the repaint checks
    // depend on one. Raising it to the top also matters for the test that reads the bar back from
    // the screen.
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no bar is created under a dead
        // parent.
        ASSERT_TRUE(m_host.IsWindow());
        SetWindowPos(m_host.GetHwnd(), HWND_TOP, 100, 100, 400, 200, SWP_SHOWWINDOW);
        SetForegroundWindow(m_host.GetHwnd());
        SetActiveWindow(m_host.GetHwnd());
    }
    // A bar as the owners create it: a visible child sized to its normal sheet.
    template <typename TBar>
    void CreateBar(TBar& bar, const std::string& normal, const std::string& hover, short cols,
                   short rows) {
        // The first rectangle is only a placeholder: the final size is known after LoadImages. A
        // failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(bar.Create(m_host.GetHwnd(), RECT{0, 0, 10, 10}, "", WS_CHILD | WS_VISIBLE));
        bar.LoadImages(normal.c_str(), hover.c_str(), cols, rows);
        // When the normal sheet could not be loaded, width and height are 0 and the bar shrinks to
        // nothing.
        SetWindowPos(bar.GetHwnd(), nullptr, 0, 0, bar.GetImageWidth(), bar.GetImageHeight(),
                     SWP_NOZORDER);
        UpdateWindow(m_host.GetHwnd());
    }
    // Keeps the order of arrival. WM_NCCALCSIZE is dropped because the listener logs it too, and
    // it comes from sizing windows, not from a bar.
    std::vector<UINT> ToldUserMessages() const {
        std::vector<UINT> out;
        for (UINT message : m_host.m_messages)
            if (message != WM_NCCALCSIZE) out.push_back(message);
        return out;
    }

    // Outlives the bars, which are locals of the test bodies and are destroyed before the fixture.
    CSkinListener m_host;  // records the messages the bars send it
};

}  // namespace

// The cell width is the whole quotient 200 / 3 = 66. Pixel 70 falls in cell 1 (66 to 131), while
// 198 = 3 * 66 is already past the last cell.
TEST_F(ImageStripTest, CellsOfTheSheetAndTheRemainder) {
    CImage_Buttons bar;
    CreateBar(bar, Sheet("normal.png"), Sheet("hover.png"), 3, 1);
    EXPECT_EQ(200, bar.GetImageWidth());
    EXPECT_EQ(30, bar.GetImageHeight());
    EXPECT_EQ(1, bar.HitTest(POINT{70, 10}));
    EXPECT_EQ(-1, bar.HitTest(POINT{198, 10}));
    // No valid cell gives -5, so a value left untouched can be told from one written.
    int x = -5, y = -5, w = -5, h = -5;
    bar.GetCellRect(2, x, y, w, h);
    EXPECT_EQ(132, x);
    EXPECT_EQ(66, w);
    EXPECT_EQ(30, h);
    x = -5;
    bar.GetCellRect(3, x, y, w, h);
    EXPECT_EQ(-5, x);  // unchanged outside the grid
    RECT tool = {};
    bar.GetToolRect(1, tool);
    EXPECT_EQ(66, tool.left);
    EXPECT_EQ(132, tool.right);

    // The size comes from the normal sheet alone: a hover sheet that loads does not help. Without
    // a cell width even the origin hits nothing.
    CImage_Buttons missing;
    CreateBar(missing, Sheet("nothing.png"), Sheet("hover.png"), 3, 1);
    EXPECT_EQ(0, missing.GetImageWidth());
    EXPECT_EQ(-1, missing.HitTest(POINT{0, 0}));
}

TEST_F(ImageStripTest, HoveredCellShowsTheHoverSheetAndRepaintsOnlyOnCellChanges) {
    CImage_Buttons bar;
    CreateBar(bar, Sheet("normal.png"), Sheet("hover.png"), 3, 1);
    EXPECT_TRUE(CCapture(bar.GetHwnd()).IsSolid(RECT{0, 0, 200, 30}, kNormal));

    SendMessageA(bar.GetHwnd(), WM_MOUSEMOVE, 0, At(70, 10));
    ASSERT_TRUE(bar.IsHovering());
    EXPECT_EQ(1, bar.GetHoveredCell());
    // Taking the pending update also clears it, so the next check sees only a repaint requested
    // later.
    EXPECT_TRUE(TakeUpdatePending(bar.GetHwnd()));
    const CCapture hovered(bar.GetHwnd());
    EXPECT_TRUE(hovered.IsSolid(RECT{66, 0, 132, 30}, kHover));
    EXPECT_TRUE(hovered.IsSolid(RECT{0, 0, 66, 30}, kNormal));
    // This range includes the 2 remainder pixels, 198 and 199, which are painted from the normal
    // sheet as well.
    EXPECT_TRUE(hovered.IsSolid(RECT{132, 0, 200, 30}, kNormal));

    // 100 / 66 is still 1, so nothing needs painting; 140 / 66 below is 2 and does.
    SendMessageA(bar.GetHwnd(), WM_MOUSEMOVE, 0, At(100, 20));  // same cell
    EXPECT_FALSE(TakeUpdatePending(bar.GetHwnd()));
    SendMessageA(bar.GetHwnd(), WM_MOUSEMOVE, 0, At(140, 20));  // next cell
    EXPECT_TRUE(TakeUpdatePending(bar.GetHwnd()));
    SendMessageA(bar.GetHwnd(), WM_MOUSEMOVE, 0, At(199, 20));  // the remainder: no cell
    EXPECT_EQ(-1, bar.GetHoveredCell());
    EXPECT_TRUE(CCapture(bar.GetHwnd()).IsSolid(RECT{0, 0, 200, 30}, kNormal));

    SendMessageA(bar.GetHwnd(), WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(bar.IsHovering());
    // Pressed elsewhere and moved over the bar: no hover.
    SendMessageA(bar.GetHwnd(), WM_MOUSEMOVE, MK_LBUTTON, At(10, 10));
    EXPECT_FALSE(bar.IsHovering());
}

TEST_F(ImageStripTest, SetupAndPageBarsSendTheirMessagesToTheNotifyWindow) {
    CSetup_Buttons setup;
    const std::string skin = DistFolder() + "\\skin\\";
    CreateBar(setup, skin + "setup_gray.png", skin + "setup_color.png", 4, 1);
    // The clicks below assume 112 / 4 = 28 pixels per cell, so another width has to stop the test
    // here.
    ASSERT_EQ(112, setup.GetImageWidth());
    SendMessageA(setup.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(2 * 28 + 5, 10));
    SendMessageA(setup.GetHwnd(), WM_LBUTTONUP, 0, At(2 * 28 + 5, 10));
    EXPECT_TRUE(ToldUserMessages().empty());  // no notify window yet: nothing goes anywhere
    setup.SetNotifyWnd(m_host.GetHwnd());
    for (int cell = 0; cell < 4; ++cell) {
        SendMessageA(setup.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(cell * 28 + 5, 10));
        SendMessageA(setup.GetHwnd(), WM_LBUTTONUP, 0, At(cell * 28 + 5, 10));
    }
    // Exactly one message per press and release, in cell order from left to right.
    EXPECT_EQ((std::vector<UINT>{WM_SETUP_SHOP, WM_SETUP_HELP, WM_SETUP_SETTINGS, WM_SETUP_EXIT}),
              ToldUserMessages());

    // The same host records for both bars, so the setup messages must go before the page bar is
    // judged.
    m_host.m_messages.clear();
    CPage_Buttons page;
    CreateBar(page, skin + "page_button_gray.png", skin + "page_button_color.png", 2, 1);
    page.SetNotifyWnd(m_host.GetHwnd());
    // Only presses are sent here, so the page bar acts on button down. The right cell is pressed
    // first, which puts WM_PAGE_NEXT ahead of WM_PAGE_PREV.
    SendMessageA(page.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(30, 5));
    SendMessageA(page.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    // Direct calls bypass the hit test. Cells -1 and 2 lie just outside the two columns and must
    // add nothing to the list.
    page.OnButtonClick(-1);
    page.OnButtonClick(2);
    EXPECT_EQ((std::vector<UINT>{WM_PAGE_NEXT, WM_PAGE_PREV}), ToldUserMessages());
}

// The column count is a divisor for the cell width, so 0 has to end in "no cell" for hit tests,
// moves and clicks alike. Tooltips are added per cell, hence none.
TEST_F(ImageStripTest, ZeroColumnsGiveABarWithoutCells) {
    CSetup_Buttons setup;
    CreateBar(setup, Sheet("normal.png"), Sheet("hover.png"), 0, 1);
    setup.SetNotifyWnd(m_host.GetHwnd());
    setup.CreateToolTips();
    EXPECT_EQ(-1, setup.HitTest(POINT{10, 10}));
    SendMessageA(setup.GetHwnd(), WM_MOUSEMOVE, 0, At(10, 10));
    SendMessageA(setup.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(10, 10));
    EXPECT_TRUE(ToldUserMessages().empty());
    EXPECT_EQ(0, SendMessageA(setup.GetToolTipHwnd(), TTM_GETTOOLCOUNT, 0, 0));
}

TEST_F(ImageStripTest, TooltipsAnswerForCellsWithTips) {
    CSetup_Buttons setup;
    const std::string skin = DistFolder() + "\\skin\\";
    CreateBar(setup, skin + "setup_gray.png", skin + "setup_color.png", 4, 1);
    for (const char* tip : {"商城", "帮助", "设置"}) setup.AddTip(tip);  // the fourth has none
    setup.CreateToolTips();
    ASSERT_NE(nullptr, setup.GetToolTipHwnd());
    // A tool is registered for each of the four cells, with or without a tip; the missing text
    // only shows when it is requested.
    EXPECT_EQ(4, SendMessageA(setup.GetToolTipHwnd(), TTM_GETTOOLCOUNT, 0, 0));
    // Plays the tooltip control's part by sending the text request itself. Tool ids are cell + 1,
    // so id 1 asks for cell 0.
    auto request = [&](UINT_PTR id) -> std::string {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = setup.GetToolTipHwnd();
        info.hdr.idFrom = id;
        info.hdr.code = TTN_NEEDTEXTA;
        SendMessageA(setup.GetHwnd(), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&info));
        // A handler may answer through the pointer or the built-in buffer, so both are read. The
        // structure starts zeroed, and an unanswered request therefore gives "(none)".
        return info.lpszText != nullptr ? info.lpszText : (info.szText[0] ? info.szText : "(none)");
    };
    EXPECT_EQ("商城", request(1));
    EXPECT_EQ("设置", request(3));
    // Id 0 belongs to no cell, and id 4 is the last cell, which has no tip.
    EXPECT_EQ("(none)", request(0));
    EXPECT_EQ("(none)", request(4));
}

TEST_F(ImageStripTest, TitleBarPaintsItsPairOnTheBackgroundColour) {
    CTitle_Buttons title;
    ASSERT_TRUE(title.Create(m_host.GetHwnd(), RECT{0, 0, 240, 40}, "", WS_CHILD | WS_VISIBLE));
    // The background before SetColor is called and before any sheet is loaded.
    EXPECT_TRUE(CCapture(title.GetHwnd()).IsSolid(RECT{0, 0, 240, 40}, RGB(9, 9, 9)));
    title.SetColor(RGB(10, 20, 30));
    EXPECT_TRUE(CCapture(title.GetHwnd()).IsSolid(RECT{0, 0, 240, 40}, RGB(10, 20, 30)));

    title.LoadImages(Sheet("normal.png").c_str(), Sheet("hover.png").c_str(),
                     Sheet("restored.png").c_str(), Sheet("restored_hover.png").c_str(), 3, 1);
    // At the old 240 x 40 the 200 x 30 sheets would leave background showing at the right and
    // bottom.
    SetWindowPos(title.GetHwnd(), nullptr, 0, 0, 200, 30, SWP_NOZORDER);
    EXPECT_TRUE(CCapture(title.GetHwnd()).IsSolid(RECT{0, 0, 200, 30}, kNormal));
    SendMessageA(title.GetHwnd(), WM_MOUSEMOVE, 0, At(150, 10));
    EXPECT_EQ(2, title.GetHoveredCell());
    EXPECT_TRUE(CCapture(title.GetHwnd()).IsSolid(RECT{132, 0, 198, 30}, kHover));
    // The hovered cell survives the change of pair: without another mouse move, cell 2 goes from
    // the hover sheet to the restored hover sheet.
    title.SetMaximized(FALSE);
    const CCapture restored(title.GetHwnd());
    EXPECT_TRUE(restored.IsSolid(RECT{0, 0, 132, 30}, kRestored));
    EXPECT_TRUE(restored.IsSolid(RECT{132, 0, 198, 30}, kRestoredHover));
}

TEST_F(ImageStripTest, TitleBarReachesTheXDisplay) {
    CTitle_Buttons title;
    ASSERT_TRUE(title.Create(m_host.GetHwnd(), RECT{0, 0, 240, 40}, "", WS_CHILD | WS_VISIBLE));
    title.SetColor(RGB(10, 20, 30));
    UpdateWindow(m_host.GetHwnd());
    POINT origin = {0, 0};
    // The screen picture uses screen coordinates, so the bar's client origin has to be converted
    // before comparing.
    ClientToScreen(title.GetHwnd(), &origin);
    const RECT bar = {origin.x, origin.y, origin.x + 240, origin.y + 40};
    const CScreenCapture screen = CScreenCapture::TakeWhen(
        "skin_title_bar",
        [&](const CScreenCapture& shot) { return shot.IsSolid(bar, RGB(10, 20, 30)); });
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    EXPECT_TRUE(screen.IsSolid(bar, RGB(10, 20, 30))) << screen.PngPath();
    // Compares the window's own picture with the screen at the bar's position; not one pixel may
    // differ.
    EXPECT_EQ(screen.CountDifferences(CCapture(title.GetHwnd()), origin.x, origin.y), 0)
        << screen.PngPath();
}

// The bar's parent is the host, yet the buttons act on the window given to SetMainWindow. A
// separate listener takes that role because the last step destroys it.
TEST_F(ImageStripTest, TitleBarActsOnTheMainWindow) {
    CSkinListener main;
    SetWindowPos(main.GetHwnd(), nullptr, 50, 50, 300, 200, SWP_NOZORDER | SWP_SHOWWINDOW);
    const HWND previousMain = GetMainWindow();
    SetMainWindow(main.GetHwnd());
    CTitle_Buttons title;
    ASSERT_TRUE(title.Create(m_host.GetHwnd(), RECT{0, 0, 200, 30}, "", WS_CHILD | WS_VISIBLE));
    title.LoadImages(Sheet("normal.png").c_str(), Sheet("hover.png").c_str(),
                     Sheet("restored.png").c_str(), Sheet("restored_hover.png").c_str(), 3, 1);

    SendMessageA(title.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(70, 10));  // maximise
    EXPECT_TRUE(IsZoomed(main.GetHwnd()));
    // The same cell toggles: 70 / 66 = 1 maximised the window above, and cell 1 now restores it.
    title.OnButtonClick(1);  // restore
    EXPECT_FALSE(IsZoomed(main.GetHwnd()));
    EXPECT_TRUE(title.IsMaximized());  // the shown pair follows only SetMaximized
    title.OnButtonClick(0);
    EXPECT_TRUE(IsIconic(main.GetHwnd()));
    // Brings the window back from the minimised state before the clicks that must do nothing.
    ShowWindow(main.GetHwnd(), SW_RESTORE);
    title.OnButtonClick(3);
    title.OnButtonClick(-1);
    SendMessageA(title.GetHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(199, 10));  // remainder
    // A close posted by mistake would only take effect once messages are pumped, so the window is
    // checked after this.
    PumpPendingMessages();
    EXPECT_TRUE(IsWindow(main.GetHwnd()));
    title.OnButtonClick(2);  // WM_CLOSE is posted
    EXPECT_TRUE(IsWindow(main.GetHwnd()));
    PumpPendingMessages();
    EXPECT_FALSE(IsWindow(main.GetHwnd()));
    // Later tests must not find the handle of the destroyed window as the main window.
    SetMainWindow(previousMain);
}
