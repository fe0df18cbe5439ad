// The magic-action picker under Wine with the shipped catalogue and dialog images, over a fake
// play table: placement, choosing, paging, tooltips, the keys, sending, previewing, and how the
// two dialogs look on the display.
#include "ActionItem.h"
#include "ActionSelectDlg.h"
#include "ActionWordDlg.h"
#include "Action_Manager.h"
#include "CatalogueFakes.h"
#include "MagicActionIds.h"
#include "ScreenCapture.h"
#include "ShippedFiles.h"
#include "WinCatalogueFiles.h"
#include "WinTesting.h"
#include "Window.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Works the real dialogs through window messages and then checks window state, control contents
// and what the fake table recorded. The fixture builds the table, the catalogue, a hidden parent
// window and both dialogs anew for each test, with the word dialog made first because the choice
// dialog refers to it. Most tests show the choice dialog and click a cell by its client
// coordinates, which carries the click through the grid and the choice dialog to the word dialog.
// The last test looks at real screen pixels instead. Positions and counts below follow from the
// 800 x 600 parent and from pages of 6 x 4 cells.
constexpr RECT kTableRect = {60, 40, 860, 640};         // the table window stand-in, on the screen
constexpr COLORREF kPanel = RGB(0xF4, 0xEE, 0xDC);      // the dialog backgrounds' inner panel
constexpr COLORREF kLaughFace = RGB(0xF0, 0xC0, 0x20);  // the first action's preview face

// Owns all the objects a test needs. The three persons become receiver entries 1 to 3, after entry
// 0 for everybody, and the second of them is a watcher.
class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dist = ShippedDistFolder();
        m_table.m_imageFolder = dist + "\\skin";
        m_table.AddPerson(11, "张三", "zs");
        m_table.AddPerson(22, "看客", "kk", kStatusWatching);
        m_table.AddPerson(33, "李四", "ls");
        m_actions.SetBaseFolder((dist + "\\base").c_str());
        // The owner and the base folder are set before the catalogue is loaded.
        m_actions.SetOwner(&m_table);
        m_actions.LoadConfig();
        // More than one page of 24 is needed, or the paging test would have no second page to turn
        // to.
        ASSERT_GT(m_actions.GetItems().size(), 24u);
        // Hidden: the dialogs are placed from its client area, and nothing of it covers them.
        ASSERT_TRUE(m_window.Create(nullptr, kTableRect, "table", WS_POPUP));
        m_word = std::make_unique<CActionWordDlg>(m_table, m_actions, m_window.GetHwnd());
        m_select =
            std::make_unique<CActionSelectDlg>(m_table, m_actions, *m_word, m_window.GetHwnd());
        ASSERT_TRUE(m_select->CreateDlg(m_window.GetHwnd()));
        ASSERT_TRUE(m_word->CreateDlg(m_window.GetHwnd()));
        // Needs the handle of the choice dialog, so it comes after both CreateDlg calls.
        m_word->SetChoiceWindow(m_select->GetHwnd());
    }
    void TearDown() override {
        // The choice dialog goes first because it holds a reference to the word dialog; the parent
        // window of both goes last.
        m_select.reset();
        m_word.reset();
        m_window.DestroyWindow();
    }

    HWND Select() const { return m_select->GetHwnd(); }
    HWND Word() const { return m_word->GetHwnd(); }
    HWND Grid() const { return m_select->GetPreview().GetHwnd(); }
    static RECT WindowRect(HWND window) {
        RECT rect = {};
        GetWindowRect(window, &rect);
        return rect;
    }
    void ClickGrid(int x, int y) {
        SendMessageA(Grid(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(Grid(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        // Handles whatever the click has posted before the test looks at the result.
        PumpPendingMessages();
    }
    // A cell's centre on the current page.
    void ClickCell(int cell) { ClickGrid(cell % 6 * 40 + 20, cell / 6 * 40 + 20); }
    void ClickPageButton(int cell) {
        const HWND bar = m_select->GetPageButtons().GetHwnd();
        // The buttons are 24 wide and 20 high, so this hits their middle: x = 12 for the first and
        // 36 for the second.
        SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell * 24 + 12, 10));
        SendMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(cell * 24 + 12, 10));
    }
    void SetWords(const char* words) { SetDlgItemTextA(Word(), IDC_WORDS, words); }
    void SelectReceiver(int entry) {
        SendDlgItemMessageA(Word(), IDC_RECEIVER, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }
    int SelectedReceiver() const {
        return static_cast<int>(SendDlgItemMessageA(Word(), IDC_RECEIVER, CB_GETCURSEL, 0, 0));
    }
    // BM_CLICK makes the button act as if pressed and released, so its parent gets BN_CLICKED
    // through the usual WM_COMMAND.
    void Click(UINT id) { SendMessageA(GetDlgItem(Word(), static_cast<int>(id)), BM_CLICK, 0, 0); }

    CFakeMagicActionTable m_table;
    CWinCatalogueFiles m_files;
    // Built from m_files, which therefore has to be declared above it.
    CAction_Manager m_actions{m_files};
    CWindow m_window;
    std::unique_ptr<CActionWordDlg> m_word;
    std::unique_ptr<CActionSelectDlg> m_select;
};

TEST_F(Picker, ShowsAtTheTableWindowsBottomRightOnTheScreen) {
    // Creating the dialogs must not show them.
    EXPECT_FALSE(IsWindowVisible(Select()));
    EXPECT_FALSE(IsWindowVisible(Word()));
    m_select->ShowAt(m_window.GetHwnd());
    EXPECT_TRUE(IsWindowVisible(Select()));
    const RECT at = WindowRect(Select());
    // 270 of width and a gap of 5: 860 - 275 = 585. The top is 640 - 234 = 406, which leaves no
    // gap at the bottom.
    EXPECT_EQ(at.left, kTableRect.right - 275);
    EXPECT_EQ(at.top, kTableRect.bottom - 234);
    EXPECT_EQ(at.right - at.left, 270);
    EXPECT_EQ(at.bottom - at.top, 234);
    RECT grid = WindowRect(Grid());
    // Two points make the mapping convert both corners of the rect from the screen to the dialog's
    // client area.
    MapWindowPoints(nullptr, Select(), reinterpret_cast<POINT*>(&grid), 2);
    EXPECT_EQ(grid.left, 12);
    EXPECT_EQ(grid.top, 33);
    // The grid keeps its full 246 x 174 and is not cut to the 240 x 160 its cells cover.
    EXPECT_EQ(grid.right - grid.left, 246);
    EXPECT_EQ(grid.bottom - grid.top, 174);
    RECT bar = WindowRect(m_select->GetPageButtons().GetHwnd());
    MapWindowPoints(nullptr, Select(), reinterpret_cast<POINT*>(&bar), 2);
    EXPECT_EQ(bar.left, 188);
    EXPECT_EQ(bar.top, 212);
    // Two buttons of 24 x 20 side by side; the size comes from the loaded images.
    EXPECT_EQ(bar.right - bar.left, 48);
    EXPECT_EQ(bar.bottom - bar.top, 20);
}

TEST_F(Picker, ClickOnAPreviewShowsTheWordDialogAboveThenChangesItsAction) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    ASSERT_TRUE(IsWindowVisible(Word()));
    EXPECT_EQ(m_word->GetItem(), m_actions.GetItems()[0]);
    const RECT choice = WindowRect(Select()), word = WindowRect(Word());
    // The two dialogs touch without overlapping, and the word dialog ends 5 pixels short of the
    // right edge.
    EXPECT_EQ(word.bottom, choice.top);
    EXPECT_EQ(word.right, choice.right - 5);
    // Receivers: everybody, then the persons with the watcher marked, preselected "全部".
    const HWND box = GetDlgItem(Word(), IDC_RECEIVER);
    ASSERT_EQ(SendMessageA(box, CB_GETCOUNT, 0, 0), 4);
    const char* texts[] = {"全部", "张三(zs)", "看客(kk)(旁观)", "李四(ls)"};
    const LPARAM ids[] = {-1, 11, 22, 33};
    for (int i = 0; i < 4; ++i) {
        char text[64] = {};
        SendMessageA(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, texts[i]);
        // Compared as a 32-bit value, as ReadChoice reads it, so that -1 matches whatever the
        // width of item data.
        EXPECT_EQ(static_cast<int32_t>(SendMessageA(box, CB_GETITEMDATA, i, 0)), ids[i]);
    }
    EXPECT_EQ(SelectedReceiver(), 0);
    // Visible: another preview only changes the action; the receiver stays as chosen.
    SelectReceiver(3);
    // Cell 7 is the second column of the second row, clicked at (60, 60).
    ClickCell(7);
    EXPECT_EQ(m_word->GetItem(), m_actions.GetItems()[7]);
    // A refill would have put the selection back to entry 0, so entry 3 proves that only the
    // action changed.
    EXPECT_EQ(SelectedReceiver(), 3);
    EXPECT_EQ(WindowRect(Word()).top, word.top);
}

TEST_F(Picker, PreselectsTheSelectedPersonOrEverybodyWhenHeLeft) {
    m_select->ShowAt(m_window.GetHwnd());
    m_actions.SetSelectedPerson(33);
    ClickCell(0);
    EXPECT_EQ(SelectedReceiver(), 3);
    // Has to be hidden first: a click while it is visible would not fill the receivers again.
    ShowWindow(Word(), SW_HIDE);
    m_actions.SetSelectedPerson(22);
    // He is removed after being selected, so the catalogue still holds an id that no longer
    // matches any entry.
    m_table.RemovePerson(22);
    ClickCell(1);
    EXPECT_EQ(SelectedReceiver(), 0) << "a person who left gives 全部";
}

TEST_F(Picker, PagesTurnWithTheirToolsAndImagesAndEndsRefuse) {
    m_select->ShowAt(m_window.GetHwnd());
    const CImage_Preview& grid = m_select->GetPreview();
    const size_t count = m_actions.GetItems().size();
    EXPECT_EQ(grid.GetLoadedImageCount(), 24u) << "page 1 only";
    const HWND tips = grid.GetToolTipHwnd();
    ASSERT_NE(tips, nullptr);
    // Asks the grid for the tooltip handle on each call because turning a page replaces that
    // window; the handle in tips is good for the first page only.
    auto firstToolId = [&]() -> UINT_PTR {
        TTTOOLINFOA info = {};
        // The V2 size leaves out the last field of the structure, which older versions of the
        // common controls do not accept.
        info.cbSize = TTTOOLINFOA_V2_SIZE;
        if (!SendMessageA(grid.GetToolTipHwnd(), TTM_ENUMTOOLSA, 0,
                          reinterpret_cast<LPARAM>(&info)))
            return 0;
        return info.uId;
    };
    EXPECT_EQ(firstToolId(), 1u);
    // One tool for each of the 24 cells.
    EXPECT_EQ(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 24);
    ClickPageButton(0);  // no page before the first
    EXPECT_EQ(grid.GetPages().GetCurrentPage(), 0);
    ClickPageButton(1);
    EXPECT_EQ(grid.GetPages().GetCurrentPage(), 1);
    // The second page adds its images to those of the first, so the whole catalogue is loaded now.
    EXPECT_EQ(grid.GetLoadedImageCount(), count);
    EXPECT_EQ(firstToolId(), 25u) << "the first cell now names item 24";
    ClickPageButton(1);  // no page after the last
    EXPECT_EQ(grid.GetPages().GetCurrentPage(), 1);
    // An empty cell of the last page, and the right and bottom rest, choose nothing.
    ClickCell(static_cast<int>(count - 24));
    // x = 243 lies in the window but beyond the last column, which ends at 240.
    ClickGrid(243, 10);
    // y = 170 lies below the last row, which ends at 160, and still inside the height of 174.
    ClickGrid(10, 170);
    EXPECT_FALSE(IsWindowVisible(Word()));
    ClickCell(0);
    // The first cell of the second page stands for 1 * 24 + 0, item 24.
    EXPECT_EQ(m_word->GetItem(), m_actions.GetItems()[24]);
    ClickPageButton(0);
    EXPECT_EQ(grid.GetPages().GetCurrentPage(), 0);
    EXPECT_EQ(firstToolId(), 1u);
}

TEST_F(Picker, TooltipNamesTheItemOfTheCell) {
    m_select->ShowAt(m_window.GetHwnd());
    // The request is made by hand, so the test needs no real pointer resting on a cell. The sender
    // has to be the grid's tooltip window or the grid would pass the message to its base.
    NMTTDISPINFOA request = {};
    request.hdr.hwndFrom = m_select->GetPreview().GetToolTipHwnd();
    request.hdr.idFrom = 1;
    request.hdr.code = TTN_NEEDTEXTA;
    EXPECT_TRUE(SendMessageA(Grid(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request)));
    ASSERT_NE(request.lpszText, nullptr);
    EXPECT_STREQ(request.lpszText, m_actions.GetItems()[0]->m_szName);
    // An id past the catalogue gets no answer, which the sender sees as a zero result.
    request.hdr.idFrom = 9999;
    request.lpszText = nullptr;
    EXPECT_FALSE(SendMessageA(Grid(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request)));
}

TEST_F(Picker, EnterHidesBothEscOnlyTheChoice) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    ASSERT_TRUE(IsWindowVisible(Word()));
    SetForegroundWindow(Select());
    SendMessageA(Select(), WM_COMMAND, IDOK, 0);  // what the dialog manager makes of Enter
    EXPECT_FALSE(IsWindowVisible(Select()));
    EXPECT_FALSE(IsWindowVisible(Word()));
    // Enter has hidden both dialogs, so both are brought back before Esc is tried.
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    SendMessageA(Select(), WM_COMMAND, IDCANCEL, 0);  // Esc
    EXPECT_FALSE(IsWindowVisible(Select()));
    // Esc in the choice dialog leaves the word dialog open, unlike Enter above.
    EXPECT_TRUE(IsWindowVisible(Word()));
    Click(IDCANCEL);  // 离开
    EXPECT_FALSE(IsWindowVisible(Word()));
}

TEST_F(Picker, KeysThroughTheDialogManager) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    SetForegroundWindow(Select());
    SetFocus(Select());
    // Posted, not sent, because Esc becomes a cancel command in the message loop and not in the
    // window procedure.
    PostMessageA(Select(), WM_KEYDOWN, VK_ESCAPE, 0);
    // Waits up to two seconds for the dialog to go.
    EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindowVisible(Select()); }, 2000));
    EXPECT_TRUE(IsWindowVisible(Word()));
}

TEST_F(Picker, SendSendsKindZeroWithTrimmedWordsAndHides) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(2);
    // Each case gives the entry to select, the words typed, and the receiver id and text expected
    // at the table. "(null)" stands for the null pointer passed when nothing is left after
    // trimming, and "%s%n" has to arrive unchanged as plain text.
    const struct {
        int entry;
        const char* words;
        int32_t receiver;
        const char* sent;
    } cases[] = {{0, "  hi  ", -1, "hi"},
                 {1, "", 11, "(null)"},
                 {3, " \r\n\t ", 33, "(null)"},
                 {2, "%s%n", 22, "%s%n"}};
    for (const auto& c : cases) {
        // Shown again for each case because sending hides the dialog.
        m_word->ShowForItem(TRUE, m_actions.GetItems()[2]);
        SelectReceiver(c.entry);
        SetWords(c.words);
        Click(IDC_SEND);
        // Stops here if nothing was recorded, since back() on an empty list is undefined.
        ASSERT_FALSE(m_table.m_sent.empty());
        const SPlayedAction& sent = m_table.m_sent.back();
        EXPECT_EQ(sent.receiverId, c.receiver) << c.entry;
        EXPECT_EQ(sent.kind, 0);
        EXPECT_EQ(sent.item, m_actions.GetItems()[2]);
        EXPECT_EQ(sent.text, c.sent) << '"' << c.words << '"';
        EXPECT_FALSE(IsWindowVisible(Word()));
    }
    EXPECT_EQ(m_table.m_sent.size(), 4u);
    // Nothing is sent while no receiver entry is selected.
    m_word->ShowForItem(TRUE, m_actions.GetItems()[2]);
    // -1 clears the selection, so ReadChoice fails and neither button reaches the table.
    SelectReceiver(-1);
    Click(IDC_SEND);
    Click(IDC_PREVIEW_BTN);
    EXPECT_EQ(m_table.m_sent.size(), 4u);
    EXPECT_TRUE(m_table.m_previewed.empty());
}

TEST_F(Picker, PreviewPlaysHereAndStaysOpen) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    SelectReceiver(1);
    SetWords(" 你好 ");
    Click(IDC_PREVIEW_BTN);
    ASSERT_EQ(m_table.m_previewed.size(), 1u);
    EXPECT_EQ(m_table.m_previewed[0].receiverId, 11);
    EXPECT_EQ(m_table.m_previewed[0].text, "你好");
    // Previewing and sending are recorded apart, so this proves that nothing went out to the
    // table.
    EXPECT_TRUE(m_table.m_sent.empty());
    EXPECT_TRUE(IsWindowVisible(Word()));
}

TEST_F(Picker, CloseBoxHidesOnlyTheClickedDialog) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    RECT client = {};
    // The close box is reached from the right edge, so the test needs the real width of the client
    // area.
    GetClientRect(Word(), &client);
    // A press that is not a real button press (the key state says up) starts no drag.
    SendMessageA(Word(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 20, 20));
    SendMessageA(Word(), WM_LBUTTONUP, 0, MAKELPARAM(client.right - 20, 20));
    PumpPendingMessages();
    EXPECT_FALSE(IsWindowVisible(Word()));
    // Both dialogs share the press handling but hide only the window that was pressed.
    EXPECT_TRUE(IsWindowVisible(Select()));
    // Outside the box a press hides nothing.
    SendMessageA(Select(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 220));
    // (100, 220) lies under the grid, which ends at y = 207, and left of the page bar, which
    // starts at x = 188, so the dialog's own background is pressed.
    SendMessageA(Select(), WM_LBUTTONUP, 0, MAKELPARAM(100, 220));
    PumpPendingMessages();
    EXPECT_TRUE(IsWindowVisible(Select()));
}

TEST_F(Picker, BothDialogsOnTheDisplay) {
    m_select->ShowAt(m_window.GetHwnd());
    ClickCell(0);
    const RECT choice = WindowRect(Select()), word = WindowRect(Word());
    RECT grid = WindowRect(Grid());
    // Turns offsets within a window into a screen rect, since the capture is checked in screen
    // coordinates.
    auto at = [](const RECT& base, int x0, int y0, int x1, int y1) {
        return RECT{base.left + x0, base.top + y0, base.left + x1, base.top + y1};
    };
    const int wordWidth = word.right - word.left, wordHeight = word.bottom - word.top;
    // Strips 4 pixels wide near the left edge of each dialog, where neither text nor controls
    // cover the background.
    const RECT panels[] = {at(choice, 6, 100, 10, 140),  // left of the grid
                           at(word, 6, wordHeight / 2 - 10, 10, wordHeight / 2 + 10)};
    const RECT firstPreview = at(grid, 15, 20, 22, 24);         // inside the first action's face
    // One pixel wide at x = 40, the first column line, and ending at y = 38 to stay clear of the
    // row line at 40.
    const RECT firstLine = at(grid, 40, 2, 41, 38);             // the grid's first column line
    const RECT headline = at(word, 25, 10, wordWidth / 2, 22);  // "名称:哈哈笑 价格:免费"
    // Describes the finished picture: both backgrounds, an image, a grid line and the headline.
    // More than 20 differing pixels count as text, so the test does not depend on exact glyph
    // shapes.
    auto shown = [&](const CScreenCapture& shot) {
        return shot.IsSolid(panels[0], kPanel) && shot.IsSolid(panels[1], kPanel) &&
               shot.IsSolid(firstPreview, kLaughFace) && shot.IsSolid(firstLine, RGB(3, 3, 3)) &&
               shot.CountOtherThan(headline, kPanel) > 20;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("magic_action_picker", shown);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    // The areas are checked again one by one, so that a failure names the area and the saved
    // picture.
    for (const RECT& panel : panels)
        EXPECT_EQ(screen.CountOtherThan(panel, kPanel), 0)
            << screen.PngPath() << " panel at " << panel.left << "," << panel.top;
    EXPECT_EQ(screen.CountOtherThan(firstPreview, kLaughFace), 0) << screen.PngPath();
    EXPECT_EQ(screen.CountOtherThan(firstLine, RGB(3, 3, 3)), 0) << screen.PngPath();
    EXPECT_GT(screen.CountOtherThan(headline, kPanel), 20) << screen.PngPath();
}

}  // namespace
