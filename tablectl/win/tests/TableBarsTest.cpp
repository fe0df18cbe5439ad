// Dialog 104 and the table's bars under Wine: the six buttons of the template, the sounds, the
// control bar's cells sending their messages, and the suit bar answering only active cells.
#include "Control_Buttons.h"
#include "Show_Buttons.h"
#include "TableMessages.h"
#include "TableResourceIds.h"

#include "TableTesting.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the dialog template and two button bars with synthetic clicks, then checks what the
// dialog was told. RecordingDialogProc appends to this list, which SetUp empties before each test.
// The tests read it straight after clicking, without pumping messages, so a notification has to
// arrive during the click itself. Within a test the list keeps growing until it is compared.
std::vector<UINT> g_told;  // the messages of the WM_USER range the dialog was sent

INT_PTR CALLBACK RecordingDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    // Messages below WM_USER, such as painting and sizing, are left out so that the tests can
    // compare the whole list exactly.
    if (message >= WM_USER) g_told.push_back(message);
    return FALSE;
}

class TableBarsTest : public testing::Test {
protected:
    void SetUp() override {
        g_told.clear();
        ASSERT_TRUE(m_host.IsWindow());
        m_dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TARVEKTABLE),
                                      m_host.GetHwnd(), RecordingDialogProc, 0);
        ASSERT_NE(nullptr, m_dialog);
        // Gives the dialog the host's full client size, so the bars placed at fixed positions
        // later fit inside it.
        SetWindowPos(m_dialog, nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    // Objects local to a test body, such as its bar, are destroyed before this runs, while m_host
    // outlives it as a fixture member.
    void TearDown() override { DestroyWindow(m_dialog); }
    void Click(HWND window, int x, int y) {
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    std::string Image(const char* name) const { return ImageFolder() + "\\" + name; }

    CTestHost m_host{640, 480};
    HWND m_dialog = nullptr;
};

}  // namespace

TEST_F(TableBarsTest, DialogHoldsTheSixOwnerDrawnButtons) {
    // The two masked bits are ignored, so the check holds whether or not the system sets them on
    // the created dialog.
    EXPECT_EQ(static_cast<LONG>(WS_CHILD | DS_SETFONT | WS_VISIBLE),
              GetWindowLongA(m_dialog, GWL_STYLE) & ~(WS_CLIPSIBLINGS | DS_3DLOOK));
    const struct {
        int id;
        const wchar_t* caption;
        DWORD style;
    } items[] = {{IDC_SEND, L"出牌", 0x5001000B},         {IDC_START, L"开始", 0x5001000B},
                 {IDC_CONTROLBAR, L"上一轮", 0x5001800B}, {IDC_EXPOSE, L"亮牌", 0x5001000B},
                 {IDC_PASS, L"不亮", 0x5001000B},         {IDC_PROMPT, L"提示", 0x5001000B}};
    for (const auto& item : items) {
        const HWND button = GetDlgItem(m_dialog, item.id);
        ASSERT_NE(nullptr, button) << item.id;
        // Read through the wide call so that the Chinese captions do not depend on the ANSI code
        // page.
        wchar_t text[16] = {};
        GetWindowTextW(button, text, 16);
        EXPECT_EQ(std::wstring(item.caption), text) << item.id;
        EXPECT_EQ(item.style, static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE))) << item.id;
    }
    for (const char* name : {"IDW_PING", "IDW_DEAL"}) {
        const HRSRC found = FindResourceA(GetModuleHandleA(nullptr), name, "WAVE");
        ASSERT_NE(nullptr, found) << name;
        const char* data =
            static_cast<const char*>(LockResource(LoadResource(GetModuleHandleA(nullptr), found)));
        ASSERT_NE(nullptr, data);
        // Resource data has no terminating zero, so exactly four bytes are taken for the
        // comparison with the RIFF signature.
        EXPECT_EQ(0, std::string(data, 4).compare("RIFF")) << name;
        EXPECT_GT(SizeofResource(GetModuleHandleA(nullptr), found), 1000u) << name;
    }
}

TEST_F(TableBarsTest, ControlBarCellsSendTheirCommands) {
    CControl_Buttons bar;
    ASSERT_TRUE(bar.SubclassDlgItem(IDC_CONTROLBAR, m_dialog));
    // One column by three rows: the 84-pixel image height makes each cell 28 pixels high.
    bar.LoadImages(Image("control_button.png").c_str(), Image("control_button_light.png").c_str(),
                   1, 3);
    for (const char* tip : {"上一轮", "下一轮", "动作/魔法"}) bar.AddTip(tip);
    ASSERT_EQ(28, bar.GetImageWidth());
    ASSERT_EQ(84, bar.GetImageHeight());
    SetWindowPos(bar.GetHwnd(), nullptr, 600, 380, 28, 84, SWP_NOZORDER);
    Click(bar.GetHwnd(), 14, 40);
    EXPECT_TRUE(g_told.empty());  // no notify window yet
    bar.SetNotifyWnd(m_dialog);
    bar.CreateToolTips();
    // Dividing y by 28 gives rows 0, 1 and 2 for 10, 40 and 70, while 90 is past the 84-pixel
    // image and must add nothing.
    for (int y : {10, 40, 70, 90}) Click(bar.GetHwnd(), 14, y);  // 90: below the cells
    EXPECT_EQ(
        (std::vector<UINT>{WM_CONTROL_PRETRICK, WM_CONTROL_NEXTTRICK, WM_CONTROL_SELECTACTION}),
        g_told);
    // Pins the numeric values as well, since renumbering the constants would still satisfy the
    // comparison above.
    EXPECT_EQ((std::vector<UINT>{1324, 1325, 1326}), g_told);
}

TEST_F(TableBarsTest, SuitBarAnswersOnlyItsActiveCells) {
    CShow_Buttons bar;
    ASSERT_TRUE(bar.Create(m_dialog, RECT{10, 10, 20, 20}, "", WS_CHILD | WS_VISIBLE));
    // Four columns by one row, so each cell is 96 / 4 = 24 pixels wide and cell * 24 + 12 is its
    // centre.
    bar.LoadImages(Image("show_gray.png").c_str(), Image("show_color.png").c_str(), 4, 1);
    for (const char* tip : {"方片", "梅花", "红桃", "黑桃"}) bar.AddTip(tip);
    bar.SetNotifyWnd(m_dialog);
    bar.CreateToolTips();
    ASSERT_EQ(96, bar.GetImageWidth());
    SetWindowPos(bar.GetHwnd(), nullptr, 10, 10, 96, 24, SWP_NOZORDER);
    // Taken before any cell is active, this is the baseline for both the hover check and the later
    // activation check.
    const CCapture plain(bar.GetHwnd());
    for (int cell = 0; cell < 4; ++cell) Click(bar.GetHwnd(), cell * 24 + 12, 12);
    EXPECT_TRUE(g_told.empty());
    // Hovering draws nothing different.
    SendMessageA(bar.GetHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(36, 12));
    const CCapture hovered(bar.GetHwnd());
    for (int x = 0; x < 96; x += 3) EXPECT_EQ(plain.Pixel(x, 12), hovered.Pixel(x, 12)) << x;

    // Cell 2 is added twice on purpose: duplicates are kept, and one click on it sends its message
    // twice. Cells 0 and 1 stay silent, so four clicks give three messages.
    bar.AddActiveCell(2);
    bar.AddActiveCell(2);
    bar.AddActiveCell(3);
    for (int cell = 0; cell < 4; ++cell) Click(bar.GetHwnd(), cell * 24 + 12, 12);
    EXPECT_EQ((std::vector<UINT>{WM_SHOW_BUTTON + 2, WM_SHOW_BUTTON + 2, WM_SHOW_BUTTON + 3}),
              g_told);
    // WM_USER is 1024, so cell 2 reports as WM_USER + 3.
    EXPECT_EQ(1027u, g_told.front());
    const CCapture active(bar.GetHwnd());
    int changed = 0, elsewhere = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 96; ++x) {
            const bool differs = active.Pixel(x, y) != plain.Pixel(x, y);
            // Active cells 2 and 3 start at x = 2 * 24 = 48. Some pixels there must change, while
            // the left half must match the baseline exactly.
            if (x >= 48)
                changed += differs;
            else
                elsewhere += differs;
        }
    EXPECT_GT(changed, 50);
    EXPECT_EQ(0, elsewhere);
}
