// GDI wrappers, GDI+ images from GBK paths, and tooltip text answers.
#include "AnsiText.h"
#include "DibSection.h"
#include "Gdi.h"
#include "GdiPlus.h"
#include "ToolTip.h"
#include "Window.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

// GetObjectType returns 0 for a handle that is no longer a GDI object, which makes it the test for
// deletion. The inner block ends the owners' lives before the last checks.
TEST(Gdi, OwnedObjectsAreDeletedWhenReplacedOrGoneAndKeptWhenReleased) {
    HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
    HBRUSH second = CreateSolidBrush(RGB(2, 2, 2));
    HBRUSH kept = nullptr;
    {
        CBrush brush(first);
        brush.Reset(second);
        EXPECT_EQ(GetObjectType(first), 0u);  // deleted on replacement
        // The move leaves brush empty, so of the two owners only moved deletes the second brush at
        // the end of the block.
        CBrush moved(std::move(brush));
        EXPECT_FALSE(brush);
        EXPECT_EQ(moved.Get(), second);
        CBrush released(CreateSolidBrush(RGB(3, 3, 3)));
        kept = released.Release();
    }
    EXPECT_EQ(GetObjectType(second), 0u);
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_BRUSH));
    // After Release no wrapper owns this brush, so the test deletes it itself.
    DeleteObject(kept);
}

TEST(Gdi, ScopedSelectionPutsThePreviousObjectBack) {
    CMemoryDC dc(nullptr);
    CBitmap bitmap(CreateBitmap(4, 4, 1, 32, nullptr));
    const HGDIOBJ before = GetCurrentObject(dc.Get(), OBJ_BITMAP);
    {
        // Declared after the bitmap and in a block of its own: the selection must end before the
        // bitmap is deleted, since GDI does not delete a bitmap that is still selected into a DC.
        CSelectObject select(dc.Get(), bitmap.Get());
        EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), bitmap.Get());
    }
    EXPECT_EQ(GetCurrentObject(dc.Get(), OBJ_BITMAP), before);
}

TEST(DibSection, PixelsWrittenDirectlyAndByGdiReadBackInsideTheSectionOnly) {
    CDibSection section(8, 6);
    ASSERT_TRUE(section.IsValid());
    section.Fill(RECT{-5, -5, 100, 100}, RGB(10, 20, 30));  // cut to the section
    // Right and bottom are exclusive: the rectangle covers x 2 to 3 and y 1 to 2. So (3, 2) takes
    // the new colour, while (4, 2) keeps the first fill.
    section.Fill(RECT{2, 1, 4, 3}, RGB(200, 100, 50));
    EXPECT_EQ(section.Pixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(section.Pixel(7, 5), RGB(10, 20, 30));
    EXPECT_EQ(section.Pixel(2, 1), RGB(200, 100, 50));
    EXPECT_EQ(section.Pixel(3, 2), RGB(200, 100, 50));
    EXPECT_EQ(section.Pixel(4, 2), RGB(10, 20, 30));
    {
        CMemoryDC dc(nullptr);
        CSelectObject select(dc.Get(), section.Get());
        CBrush brush(CreateSolidBrush(RGB(0, 255, 0)));
        const RECT corner = {6, 4, 8, 6};
        FillRect(dc.Get(), &corner, brush.Get());
        EXPECT_EQ(section.Pixel(7, 5), RGB(0, 255, 0));  // GDI's drawing flushed before the read
    }
    // Each point lies one step beyond one edge of the 8 x 6 section, whose last pixel is (7, 5).
    for (const POINT outside : {POINT{-1, 0}, POINT{0, -1}, POINT{8, 0}, POINT{0, 6}})
        EXPECT_EQ(section.Pixel(outside.x, outside.y), CLR_INVALID)
            << outside.x << "," << outside.y;

    for (const SIZE empty : {SIZE{0, 5}, SIZE{5, 0}, SIZE{-3, 4}}) {
        CDibSection none(empty.cx, empty.cy);
        EXPECT_FALSE(none.IsValid());
        EXPECT_EQ(none.Get(), nullptr);
        EXPECT_EQ(none.Pixel(0, 0), CLR_INVALID);
        none.Fill(RECT{0, 0, 5, 5}, RGB(1, 1, 1));  // nothing to fill, nothing happens
    }
}

// The image drawn stretched over a black 20 x 20 square, read at one point.
COLORREF DrawnAt(const CGdiPlusImage& image, int x, int y) {
    CClientDC screen(nullptr);
    CMemoryDC memory(screen.Get());
    // Made compatible with the screen, not with the memory DC: a new memory DC holds a monochrome
    // bitmap, and a target like that would lose the colours.
    CBitmap target(CreateCompatibleBitmap(screen.Get(), 20, 20));
    CSelectObject select(memory.Get(), target.Get());
    RECT all = {0, 0, 20, 20};
    // The black ground makes an image that draws nothing read back as RGB(0, 0, 0), which the
    // missing-file test relies on.
    FillRect(memory.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    image.Draw(memory.Get(), 0, 0, 20, 20);
    return GetPixel(memory.Get(), x, y);
}

COLORREF DrawnCentre(const CGdiPlusImage& image) { return DrawnAt(image, 10, 10); }
// (19, 19) is the last pixel of the target. Scaling that blends the border with the background
// would darken it while the centre stayed right.
COLORREF DrawnCorner(const CGdiPlusImage& image) { return DrawnAt(image, 19, 19); }

TEST(GdiPlus, PngAndGifLoadFromGbkPaths) {
    // The folder and file names hold Chinese characters, while GDI+ takes wide paths, so loading
    // works only if the GBK bytes are converted correctly.
    const std::string folder = MakeTestFolder("图片测试");
    struct SCase {
        const char* file;
        const char* format;
        COLORREF colour;
    };
    for (const SCase& c :
         {SCase{"\\红色.png", "png", RGB(255, 0, 0)}, SCase{"\\蓝色.gif", "gif", RGB(0, 0, 255)}}) {
        const std::string path = folder + c.file;
        ASSERT_TRUE(WriteSolidImage(path, 6, 4, c.colour, c.format)) << c.format;
        CGdiPlusImage image;
        ASSERT_TRUE(image.LoadFromFile(path.c_str())) << c.format;
        EXPECT_EQ(image.GetWidth(), 6u);
        EXPECT_EQ(image.GetHeight(), 4u);
        EXPECT_EQ(DrawnCentre(image), c.colour) << c.format;  // stretched over the target
        EXPECT_EQ(DrawnCorner(image), c.colour) << c.format;  // up to its edges

        // The upper left quarter of the 6 x 4 image. The copy has its own size and is stretched
        // over the whole target when drawn.
        const CGdiPlusImage cell = image.CloneArea(0, 0, 3, 2);
        EXPECT_EQ(cell.GetWidth(), 3u);
        EXPECT_EQ(DrawnCentre(cell), c.colour);
        DeleteFileA(path.c_str());
    }
}

TEST(GdiPlus, MissingFileLeavesAnEmptyImageThatDrawsNothing) {
    CGdiPlusImage image;
    EXPECT_FALSE(image.LoadFromFile("C:\\没有\\这个.png"));
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetWidth(), 0u);
    // Drawing an empty image must leave the black ground untouched.
    EXPECT_EQ(DrawnCentre(image), RGB(0, 0, 0));
    EXPECT_FALSE(image.CloneArea(0, 0, 1, 1).IsLoaded());
}

TEST(ToolTip, TextRequestIsAnsweredInTheFormItArrivesIn) {
    // One object answers both requests and must outlive the structures' use, because lpszText
    // points to text kept elsewhere.
    CToolTipText answer;
    const std::string text = "帮助";

    NMTTDISPINFOA ansi = {};
    ansi.hdr.code = TTN_NEEDTEXTA;
    ASSERT_TRUE(answer.Answer(&ansi.hdr, text));
    EXPECT_EQ(std::string(ansi.lpszText), text);

    NMTTDISPINFOW wide = {};
    wide.hdr.code = TTN_NEEDTEXTW;
    ASSERT_TRUE(answer.Answer(&wide.hdr, text));
    // The two GBK characters, four bytes, arrive as two UTF-16 units.
    EXPECT_EQ(std::wstring(wide.lpszText), L"\u5E2E\u52A9");
    EXPECT_EQ(std::string(ansi.lpszText), text);  // the ANSI answer is still alive

    // A notification that asks for no text is refused, as is a null header, so a caller can pass
    // it on to other handling.
    NMHDR other = {nullptr, 0, NM_CLICK};
    EXPECT_FALSE(answer.Answer(&other, text));
    EXPECT_FALSE(answer.Answer(nullptr, text));
}

TEST(ToolTip, ControlTakesToolsOfAWindowAndOfItsAreas) {
    CWindow owner;
    ASSERT_TRUE(owner.Create(nullptr, RECT{0, 0, 100, 50}, "", WS_POPUP | WS_VISIBLE));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(owner.GetHwnd(), TTS_ALWAYSTIP));
    const RECT cell = {0, 0, 50, 50};
    // The first tool is a part of the window with id 1, the second the whole window with id 0.
    // They count as two tools although they share one window.
    EXPECT_TRUE(tips.AddTool(owner.GetHwnd(), 1, &cell));
    EXPECT_TRUE(tips.AddTool(owner.GetHwnd(), 0, nullptr));
    EXPECT_EQ(SendMessageA(tips.GetHwnd(), TTM_GETTOOLCOUNT, 0, 0), 2);
    tips.Activate(true);
    // The point (5, 5) lies inside the cell. No result is checked: the call only has to get
    // through with a live control.
    tips.RelayEvent(owner.GetHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    const HWND hwnd = tips.GetHwnd();
    tips.Destroy();
    EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
