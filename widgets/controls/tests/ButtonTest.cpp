// The owner-drawn buttons under Wine, driven by messages: faces from captured bitmaps (solid
// areas only), hover, toggle and push modes, focus rules, tooltip texts.
#include "GameButton.h"
#include "ImageButton.h"
#include "NoticeDialogIds.h"
#include "ScreenCapture.h"
#include "WidgetTesting.h"
#include "WinTesting.h"

#include <commctrl.h>

#include <gtest/gtest.h>

namespace {

// The tests put CImageButton and CGameButton objects on real buttons of a host dialog, send them
// mouse, focus and notify messages, and check both their state and their painted pixels.
// SendMessageA returns after the button has handled the message, so a state can be read on the
// next line. A CCapture is a picture of one moment, so a fresh one is taken after each change that
// should be visible. The button objects are locals of the test body and therefore die before the
// fixture's host window does.
const RECT kWholeButton = {0, 0, 80, 40};

class ButtonTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a host that was
    // not created.
    void SetUp() override {
        ASSERT_TRUE(m_host.CreateModeless(nullptr));
        ShowWindow(m_host.GetHwnd(), SW_SHOW);
        SetForegroundWindow(m_host.GetHwnd());
        m_first = m_host.GetDlgItem(IDOK);
        m_second = m_host.GetDlgItem(IDCANCEL);
    }
    // ORs into the current style, because writing the new bit alone would drop the button's type,
    // child and visible bits.
    void AddStyle(HWND button, DWORD style) {
        SetWindowLongA(button, GWL_STYLE, GetWindowLongA(button, GWL_STYLE) | style);
    }
    // The middle of an 80 x 40 button in client coordinates, packed as mouse messages carry it: x
    // in the low word, y in the high word.
    static LPARAM Centre() { return MAKELPARAM(40, 20); }

    CButtonHost m_host;
    HWND m_first = nullptr;
    HWND m_second = nullptr;
};

TEST_F(ButtonTest, ImageButtonWithoutImagesShowsItsTextOnGrey) {
    CImageButton button;
    ASSERT_TRUE(button.SubclassWindow(m_first));
    SetWindowTextA(m_first, "确定");
    CCapture capture(m_first);
    const COLORREF grey = RGB(0x80, 0x80, 0x80);
    EXPECT_TRUE(capture.IsSolid(RECT{0, 0, 80, 8}, grey));  // above the text line
    EXPECT_TRUE(capture.IsSolid(RECT{0, 32, 80, 40}, grey));
    // Only "some pixels differ" is asked, since the exact glyph shapes depend on the installed
    // font.
    EXPECT_GT(capture.CountOtherThan(RECT{20, 10, 60, 30}, grey), 0);  // the text is drawn
}

TEST_F(ButtonTest, ImageButtonShowsNormalDisabledAndHoverImages) {
    CImageButton button;
    ASSERT_TRUE(button.SubclassWindow(m_first));
    const std::string& folder = SkinFolder();
    // The order of the files is normal, disabled, hover. Each image is one solid colour, so the
    // colour of the whole face tells which one was drawn.
    button.SetImagesWithHover((folder + "\\ok.png").c_str(), (folder + "\\off.png").c_str(),
                              (folder + "\\hover.png").c_str());
    EXPECT_TRUE(CCapture(m_first).IsSolid(kWholeButton, kOkColour));

    EnableWindow(m_first, FALSE);
    EXPECT_TRUE(CCapture(m_first).IsSolid(kWholeButton, kOffColour));
    EnableWindow(m_first, TRUE);

    // Hover needs EnableHover and BS_FLAT; without them a move changes nothing.
    SendMessageA(m_first, WM_MOUSEMOVE, 0, Centre());
    EXPECT_FALSE(button.IsHovering());
    // The two conditions are added one at a time, so the failed hover after this line shows that
    // EnableHover alone is not enough.
    button.EnableHover(TRUE);
    SendMessageA(m_first, WM_MOUSEMOVE, 0, Centre());
    EXPECT_FALSE(button.IsHovering());
    AddStyle(m_first, BS_FLAT);

    // A press that started elsewhere and moves over the button does not hover it.
    SendMessageA(m_first, WM_MOUSEMOVE, MK_LBUTTON, Centre());
    EXPECT_FALSE(button.IsHovering());

    // The same move as before but with no mouse button held: with both conditions met, this one
    // starts the hover.
    SendMessageA(m_first, WM_MOUSEMOVE, 0, Centre());
    ASSERT_TRUE(button.IsHovering());
    EXPECT_TRUE(CCapture(m_first).IsSolid(kWholeButton, kHoverColour));
    EnableWindow(m_first, FALSE);  // disabled wins over hover
    EXPECT_TRUE(CCapture(m_first).IsSolid(kWholeButton, kOffColour));
    EnableWindow(m_first, TRUE);

    // Sent by hand, so the result does not depend on where the real pointer stands.
    SendMessageA(m_first, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button.IsHovering());
    EXPECT_TRUE(CCapture(m_first).IsSolid(kWholeButton, kOkColour));

    SendMessageA(m_first, WM_MOUSEMOVE, 0, Centre());
    ASSERT_TRUE(button.IsHovering());
    // Losing the focus ends the hover as well, without any WM_MOUSELEAVE.
    SendMessageA(m_first, WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(button.IsHovering());
}

TEST_F(ButtonTest, ImageButtonFaceReachesTheXDisplay) {
    CImageButton button;
    ASSERT_TRUE(button.SubclassWindow(m_first));
    const std::string& folder = SkinFolder();
    button.SetImagesWithHover((folder + "\\ok.png").c_str(), (folder + "\\off.png").c_str(),
                              (folder + "\\hover.png").c_str());
    UpdateWindow(m_host.GetHwnd());
    POINT origin = {0, 0};
    // Maps the button's client origin to screen coordinates, because the screen capture is
    // addressed in those. An origin of (200, 150) gives the face {200, 150, 280, 190}.
    ClientToScreen(m_first, &origin);
    const RECT face = {origin.x, origin.y, origin.x + 80, origin.y + 40};
    // The condition describes the finished face. It is checked again below, so a capture that
    // never met it fails with the path of its picture.
    const CScreenCapture screen = CScreenCapture::TakeWhen(
        "widgets_image_button",
        [&](const CScreenCapture& shot) { return shot.IsSolid(face, kOkColour); });
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    EXPECT_TRUE(screen.IsSolid(face, kOkColour)) << screen.PngPath();
    // Compares the screen at the button's position with the window's own capture; not a single
    // pixel may differ.
    EXPECT_EQ(screen.CountDifferences(CCapture(m_first), origin.x, origin.y), 0)
        << screen.PngPath();
}

TEST_F(ButtonTest, ImageButtonWhoseFilesDidNotLoadStaysUnpainted) {
    CImageButton button;
    ASSERT_TRUE(button.SubclassWindow(m_first));
    // The folder does not exist. Naming images is enough to turn the text fallback off, even when
    // loading them fails.
    button.SetImages("C:\\没有\\ok.png", "C:\\没有\\off.png");
    const CCapture capture(m_first);
    EXPECT_NE(capture.Pixel(5, 5), RGB(0x80, 0x80, 0x80));  // no text fallback
    EXPECT_EQ(capture.Pixel(5, 5), RGB(1, 2, 3));           // the capture's untouched marker
}

TEST_F(ButtonTest, TooltipTextIsTheWindowTextInTheFormAsked) {
    CImageButton image;
    CGameButton game;
    ASSERT_TRUE(image.SubclassWindow(m_first));
    ASSERT_TRUE(game.SubclassWindow(m_second));
    SetWindowTextA(m_first, "同意");
    SetWindowTextA(m_second, "音效");

    NMTTDISPINFOA ansi = {};
    // Only the notification code is filled in; sender and id stay empty, so the button has to
    // answer from the code and its own window text.
    ansi.hdr = {nullptr, 0, TTN_NEEDTEXTA};
    SendMessageA(m_first, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ansi));
    EXPECT_STREQ(ansi.lpszText, "同意");

    NMTTDISPINFOW wide = {};
    wide.hdr = {nullptr, 0, TTN_NEEDTEXTW};
    SendMessageA(m_second, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    // The escapes are the UTF-16 form of 音效, which shows that the ANSI window text was converted
    // and not just widened byte by byte.
    EXPECT_EQ(std::wstring(wide.lpszText), L"\u97F3\u6548");
    // The structure still holds the first button's answer, so this passes only if the second
    // button overwrites it.
    SendMessageA(m_second, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&ansi));
    EXPECT_STREQ(ansi.lpszText, "音效");
}

// Dotted pixels of the checked (18 x 18) focus square beyond the unchecked one (15 x 15).
int PixelsOfTheCheckedSquare(const CCapture& capture, COLORREF face) {
    // The top edge of the large square covers x 0 to 17 and that of the small one x 0 to 14, so x
    // 15 to 17 in row 0 belong to the large one alone; column 0 works the same way downwards. The
    // line is dotted, so a checked button gives more than 0 but not a fixed count out of these 6
    // pixels.
    return capture.CountOtherThan(RECT{15, 0, 18, 1}, face) +
           capture.CountOtherThan(RECT{0, 15, 1, 18}, face);
}

TEST_F(ButtonTest, GameButtonToggleAndPushModesShowTheirState) {
    const COLORREF face = RGB(0, 200, 0);
    CGameButton button;
    ASSERT_TRUE(button.SubclassWindow(m_first));
    SetWindowTextA(m_first, "音效");
    button.SetColors(face, RGB(255, 255, 255));
    const RECT freeAreas[] = {{20, 19, 60, 27}, {25, 0, 40, 12}};  // no text in either state

    CCapture unchecked(m_first);
    for (const RECT& area : freeAreas) EXPECT_TRUE(unchecked.IsSolid(area, face));
    EXPECT_EQ(PixelsOfTheCheckedSquare(unchecked, face), 0);

    // The first argument turns toggling on, the second leaves out the release on focus loss.
    button.SetToggle(TRUE, FALSE);
    // Three clicks give on, off, on, so the loop ends with the button checked for the capture that
    // follows.
    for (bool expected : {true, false, true}) {
        SendMessageA(m_first, WM_LBUTTONDOWN, MK_LBUTTON, Centre());
        SendMessageA(m_first, WM_LBUTTONUP, 0, Centre());
        EXPECT_EQ(button.GetCheck() != FALSE, expected);
    }
    CCapture checked(m_first);
    for (const RECT& area : freeAreas) EXPECT_TRUE(checked.IsSolid(area, face));
    EXPECT_GT(PixelsOfTheCheckedSquare(checked, face), 0);
    // m_first is the host's IDOK button, hence one IDOK for each of the three clicks.
    EXPECT_EQ(m_host.m_commands, (std::vector<UINT>{IDOK, IDOK, IDOK}));  // clicks still reported

    // The button is still checked from the third click; in push mode neither the press nor the
    // release may leave a check behind.
    button.SetToggle(FALSE, FALSE);
    SendMessageA(m_first, WM_LBUTTONDOWN, MK_LBUTTON, Centre());
    EXPECT_FALSE(button.GetCheck());
    SendMessageA(m_first, WM_LBUTTONUP, 0, Centre());
    EXPECT_FALSE(button.GetCheck());
    EXPECT_EQ(PixelsOfTheCheckedSquare(CCapture(m_first), face), 0);

    button.SetCheck(TRUE);  // set by the owner, shown at once
    EXPECT_GT(PixelsOfTheCheckedSquare(CCapture(m_first), face), 0);
}

TEST_F(ButtonTest, GameButtonLosingFocusReleasesOnlyForAnotherGameButtonButAlwaysLetsGo) {
    CGameButton first, second;
    ASSERT_TRUE(first.SubclassWindow(m_first));
    ASSERT_TRUE(second.SubclassWindow(m_second));
    // With the second argument set, the check is given up when the focus goes to another game
    // button.
    first.SetToggle(TRUE, TRUE);

    // Focus to a window that is no game button: the check stays, the press is let go.
    SetFocus(m_first);
    SendMessageA(m_first, WM_LBUTTONDOWN, MK_LBUTTON, Centre());
    ASSERT_TRUE(first.GetCheck());
    // A pressed button holds the mouse capture, which has to be given back when the focus leaves
    // in the middle of a press.
    EXPECT_EQ(GetCapture(), m_first);
    SetFocus(m_host.m_focusTarget);
    EXPECT_TRUE(first.GetCheck());
    EXPECT_NE(GetCapture(), m_first);
    EXPECT_FALSE(SendMessageA(m_first, BM_GETSTATE, 0, 0) & BST_PUSHED);

    // Focus to another game button: released.
    SetFocus(m_first);
    // The press was already let go with the focus, so this late button-up must not toggle the
    // check.
    SendMessageA(m_first, WM_LBUTTONUP, 0, Centre());
    ASSERT_TRUE(first.GetCheck());
    SetFocus(m_second);
    EXPECT_FALSE(first.GetCheck());

    // Without the release flag another game button changes nothing.
    first.SetToggle(TRUE, FALSE);
    first.SetCheck(TRUE);
    // The focus has to return to the first button, or the next SetFocus would send it no
    // WM_KILLFOCUS and the test would prove nothing.
    SetFocus(m_first);
    SetFocus(m_second);
    EXPECT_TRUE(first.GetCheck());
}

// Records the mouse moves relayed to a tooltip.
class CRelayRecorder : public CWindow {
public:
    std::vector<MSG> m_relayed;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == TTM_RELAYEVENT) {
            // Copies the MSG, because the pointer in lParam is only good while the message is
            // being handled.
            m_relayed.push_back(*reinterpret_cast<const MSG*>(lParam));
            return 0;
        }
        return CWindow::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ButtonTest, FlatGameButtonHoversAndRelaysMovesToItsTooltip) {
    CGameButton button;
    ASSERT_TRUE(button.SubclassWindow(m_first));
    CRelayRecorder tooltip;
    ASSERT_TRUE(tooltip.Create(nullptr, RECT{0, 0, 10, 10}, "", WS_POPUP));
    button.SetToolTipWnd(tooltip.GetHwnd());

    SendMessageA(m_first, WM_MOUSEMOVE, 0, Centre());  // not flat yet: nothing
    EXPECT_FALSE(button.IsHovering());
    EXPECT_TRUE(tooltip.m_relayed.empty());

    AddStyle(m_first, BS_FLAT);
    CCapture paint(m_first);  // the first paint with BS_FLAT makes the button flat
    // The key flag and the uneven position make a relayed message recognisable: MAKELPARAM(7, 9)
    // is 0x00090007.
    SendMessageA(m_first, WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(7, 9));
    EXPECT_TRUE(button.IsHovering());
    // Exactly one entry: the move sent before the button was flat was not relayed.
    ASSERT_EQ(tooltip.m_relayed.size(), 1u);
    EXPECT_EQ(tooltip.m_relayed[0].hwnd, m_first);
    EXPECT_EQ(tooltip.m_relayed[0].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(tooltip.m_relayed[0].wParam, static_cast<WPARAM>(MK_CONTROL));
    EXPECT_EQ(tooltip.m_relayed[0].lParam, MAKELPARAM(7, 9));

    SendMessageA(m_first, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button.IsHovering());
}

TEST(GameButton, DeletesOnlyTheBrushItCreated) {
    const HBRUSH system = GetSysColorBrush(COLOR_BTNFACE);
    { CGameButton untouched; }
    // GetObjectType returns 0 for a handle that is no longer a GDI object, so this shows that the
    // system's shared brush outlived the button.
    EXPECT_NE(GetObjectType(system), 0u);
    {
        CGameButton coloured;
        coloured.SetColors(RGB(1, 2, 3), RGB(0, 0, 0));
        // The second call replaces a brush the button made itself, and the end of the scope
        // disposes of the last one; neither may touch the system brush.
        coloured.SetColors(RGB(4, 5, 6), RGB(0, 0, 0));
    }
    EXPECT_NE(GetObjectType(system), 0u);
    LOGBRUSH info = {};
    // Reading the brush back returns the size of LOGBRUSH only if the handle still names a brush.
    EXPECT_EQ(GetObjectA(system, sizeof info, &info), static_cast<int>(sizeof info));
}

TEST(GameButton, KeepsIconsAndTheFlatRequestForItsOwner) {
    CGameButton button;
    button.SetIcon(7, 9);
    // The first argument, 7, lands in slots 1 and 2 and the second, 9, in slots 0 and 3. No window
    // is needed for this.
    EXPECT_EQ(button.GetIcons()[0], 9u);
    EXPECT_EQ(button.GetIcons()[1], 7u);
    EXPECT_EQ(button.GetIcons()[2], 7u);
    EXPECT_EQ(button.GetIcons()[3], 9u);
    EXPECT_EQ(button.GetIconSize().cx, 32);
    button.SetFlat(TRUE);
    EXPECT_TRUE(button.GetFlatRequest());
}

}  // namespace

namespace {

TEST_F(ButtonTest, TemplatesCarryTheirGbkTextsAndFonts) {
    char text[32] = {};
    GetWindowTextA(m_first, text, sizeof text);
    // Compares bytes, so the literal and the template text must be in the same code page. 同意 takes
    // four bytes in GBK, well within the buffer.
    EXPECT_STREQ(text, "同意");
    GetWindowTextA(m_second, text, sizeof text);
    EXPECT_STREQ(text, "不同意");

    CDialog message(IDD_MESSAGEDIALOG);
    ASSERT_TRUE(message.CreateModeless(nullptr));
    GetWindowTextA(message.GetDlgItem(IDOK), text, sizeof text);
    EXPECT_STREQ(text, "确定");
    LOGFONTA font = {};
    // The dialog answers WM_GETFONT with the font made from its template, and GetObjectA gives the
    // face name behind that handle.
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(message.GetHwnd(), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "宋体");
}

}  // namespace
