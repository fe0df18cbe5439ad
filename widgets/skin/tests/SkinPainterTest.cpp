// The bar and frame painters with the default skin libraries, on pictures in memory: the colours
// at solid spots, the inset, the stretched title, missing pieces, the frame cache, and a reload of
// the variant skin that shows at once.
#include "Bar_Bitmaps.h"
#include "DibCanvas.h"
#include "Frame_Bitmaps.h"
#include "SkinIds.h"
#include "SkinLibrary.h"
#include "SkinTesting.h"

#include <gtest/gtest.h>

namespace {

// Paints the skin's bars and frames onto pictures in memory and compares single pixels with the
// bitmaps they should come from. Each canvas starts in a marker colour, so a leftover marker pixel
// means "not painted": counting them finds gaps inside a shape, and probing next to it finds
// spills. The fixture opens the default and the variant skin library for each test. A painter is
// loaded from a library, given its fill or grip colour where it needs one, and then drawn; the
// cache test repeats these steps to see when a stored frame is rendered again.
constexpr COLORREF kMarker = RGB(255, 0, 255);  // a colour no skin uses

// Takes a reference to an array of exactly eight names, so a shorter list does not compile. No
// overlay name is passed on.
void LoadBorder(CFrame_Bitmaps& frame, HINSTANCE library, const char* const (&names)[8]) {
    frame.Load(library, names[0], names[1], names[2], names[3], names[4], names[5], names[6],
               names[7]);
}

// Right and bottom are exclusive, as usual for a RECT, and each match adds 1. A result of 0 for
// the marker means the area is fully covered.
int CountColour(const CDibCanvas& canvas, const RECT& area, COLORREF colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) count += canvas.Pixel(x, y) == colour;
    return count;
}

class SkinPainterTest : public testing::Test {
protected:
    void SetUp() override {
        // Index 0 is the default skin and index 1 the variant. If either fails to open, gtest
        // skips the test body.
        ASSERT_TRUE(m_skin.Open(SkinLibraryPath(0).c_str())) << SkinLibraryPath(0);
        ASSERT_TRUE(m_variant.Open(SkinLibraryPath(1).c_str()));
    }
    HINSTANCE Skin() const { return m_skin.Get(); }

    CResourceLibrary m_skin;
    CResourceLibrary m_variant;
};

}  // namespace

TEST_F(SkinPainterTest, LibrariesOpenOnlyByFullPath) {
    // A bare name would leave the choice of file to the system's DLL search order, so it is
    // refused like a null or missing path.
    EXPECT_EQ(nullptr, OpenResourceLibrary("vornel01.dll"));
    EXPECT_EQ(nullptr, OpenResourceLibrary(nullptr));
    EXPECT_EQ(nullptr, OpenResourceLibrary((DistFolder() + "\\missing.dll").c_str()));
    EXPECT_EQ(28, ReadSkinNumber(Skin(), kSkinTitleHeight));
    EXPECT_EQ(0, ReadSkinNumber(Skin(), 117));  // never written: a missing string reads 0
    // Starts with text in it to show that a missing string empties the target and does not leave
    // the old value behind.
    std::string text = "old";
    LoadResString(Skin(), 117, text);
    EXPECT_EQ("", text);
    LoadResString(Skin(), kSkinFolderName, text);
    EXPECT_FALSE(text.empty());
}

// The bar is placed away from the canvas edges, at (10, 5), so that marker pixels remain around it
// to reveal painting outside.
TEST_F(SkinPainterTest, PaneBarWithGripShowsItsPiecesAndTheGripColour) {
    CBar_Bitmaps bar;
    bar.Load(Skin(), SkinNames::kPaneBar[0], SkinNames::kPaneBar[1], SkinNames::kPaneBar[2]);
    const SIZE piece = bar.GetPieceSize();
    EXPECT_EQ(24, piece.cy);  // the bar height of the table window
    ASSERT_GT(piece.cx, 0);
    const COLORREF grip = static_cast<COLORREF>(ReadSkinNumber(Skin(), kSkinGripColour));
    bar.SetColor(grip);
    CDibCanvas canvas(320, 40, kMarker);
    const int x = 10, y = 5, width = 288;
    bar.DrawWithGrip(canvas.GetDC(), x, y, width);
    // The grip is centred with whole numbers: (288 - 35) / 2 = 126, so this probe is at (136, 7)
    // and the next, 39 further right and one lower, at (175, 8).
    EXPECT_EQ(grip, canvas.Pixel(x + (width - 35) / 2, y + 2));
    EXPECT_EQ(grip, canvas.Pixel(x + (width - 35) / 2 + 39, y + 3));
    // Caps and tiles unscaled where the pieces belong; nothing outside the bar.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER41", 2, 12), canvas.Pixel(x + 2, y + 12));
    // The first middle tile begins right after the left cap, one piece width in.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER42", 5, 12), canvas.Pixel(x + piece.cx + 5, y + 12));
    // The right cap ends flush with the bar: its last column lands on x = 10 + 288 - 1 = 297.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER43", piece.cx - 1, 20),
              canvas.Pixel(x + width - 1, y + 20));
    EXPECT_EQ(0, CountColour(canvas, RECT{x, y, x + width, y + piece.cy}, kMarker));
    EXPECT_EQ(kMarker, canvas.Pixel(x - 1, y + 12));
    EXPECT_EQ(kMarker, canvas.Pixel(x + width, y + 12));
    EXPECT_EQ(kMarker, canvas.Pixel(x + 20, y + piece.cy));
}

TEST_F(SkinPainterTest, TitleBarTiledInsetAndStretched) {
    CBar_Bitmaps title;
    title.Load(Skin(), SkinNames::kTitleBar[0], SkinNames::kTitleBar[1], SkinNames::kTitleBar[2]);
    EXPECT_EQ(ReadSkinNumber(Skin(), kSkinTitleHeight), title.GetPieceSize().cy);
    EXPECT_EQ(28, title.GetPieceSize().cy);

    CDibCanvas inset(400, 28, kMarker);
    title.DrawTiledInset(inset.GetDC(), 0, 0, 400);
    // Three columns of 28 rows stay unpainted at the left.
    EXPECT_EQ(28 * 3, CountColour(inset, RECT{0, 0, 3, 28}, kMarker));
    // Pixel 3 shows column 3 of the bitmap, not column 0: the inset cuts off the first columns and
    // does not shift the piece.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_TITLE1", 3, 10), inset.Pixel(3, 10));
    EXPECT_EQ(0, CountColour(inset, RECT{3, 0, 400, 28}, kMarker));

    CDibCanvas stretched(1000, 28, kMarker);
    title.DrawStretched(stretched.GetDC(), 0, 0, 1000, 28);
    // Loaded separately just to learn its width, since the centred position depends on it.
    const CBitmap overlayPiece(LoadNamedBitmap(Skin(), "IDB_TITLE2"));
    const int overlayWidth = GetBitmapSize(overlayPiece.Get()).cx;
    // Whole-number halving, matching the painter: an odd rest puts the extra pixel on the right.
    const int overlayLeft = (1000 - overlayWidth) / 2;
    // Column 1 of the piece is found 1 pixel in, so the middle piece keeps its own scale while the
    // bar is stretched around it.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_TITLE2", 1, 14), stretched.Pixel(overlayLeft + 1, 14));
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_TITLE1", 0, 14), stretched.Pixel(0, 14));
    EXPECT_EQ(0, CountColour(stretched, RECT{0, 0, 1000, 28}, kMarker));
}

// The second and third names are valid, so this shows that the first piece alone decides whether
// pieces are drawn.
TEST_F(SkinPainterTest, BarWithoutItsFirstBitmapPaintsNothing) {
    CBar_Bitmaps bar;
    bar.Load(Skin(), "NO_SUCH_BITMAP", SkinNames::kPaneBar[1], SkinNames::kPaneBar[2]);
    CDibCanvas canvas(100, 30, kMarker);
    bar.DrawWithGrip(canvas.GetDC(), 0, 0, 100);  // the grip is drawn; the pieces are not
    bar.DrawTiled(canvas.GetDC(), 0, 0, 100);
    bar.DrawStretched(canvas.GetDC(), 0, 0, 100, 24);
    // Both probes keep clear of the grip, which is centred around x = (100 - 35) / 2 = 32 and
    // beyond.
    EXPECT_EQ(kMarker, canvas.Pixel(10, 12));
    EXPECT_EQ(kMarker, canvas.Pixel(99, 20));
}

// With 6 x 6 pieces, a 200 x 150 frame at (10, 10) has its interior from (16, 16) up to (203,
// 153). The probes sit on both sides of that boundary, where an error of one pixel would show.
TEST_F(SkinPainterTest, FrameFillsItsInteriorWithTheTableColourAndLeavesNoGap) {
    CFrame_Bitmaps frame;
    LoadBorder(frame, Skin(), SkinNames::kWindowBorder);
    const COLORREF table = static_cast<COLORREF>(ReadSkinNumber(Skin(), kSkinTableColour));
    frame.SetFillColor(table);
    const SIZE piece = frame.GetPieceSize();
    EXPECT_EQ(6, piece.cx);
    EXPECT_EQ(6, piece.cy);
    CDibCanvas canvas(240, 170, kMarker);
    ASSERT_EQ(1, frame.Draw(canvas.GetDC(), 10, 10, 200, 150));
    EXPECT_EQ(table, canvas.Pixel(110, 85));
    EXPECT_EQ(table, canvas.Pixel(10 + 6, 10 + 6 + 20));        // just inside the left edge
    EXPECT_EQ(table, canvas.Pixel(10 + 200 - 6 - 1, 10 + 75));  // just inside the right edge
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER51", 0, 0), canvas.Pixel(10, 10));
    // The frame's last pixel, (209, 159), must be the last pixel of the corner piece.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER59", 5, 5), canvas.Pixel(10 + 199, 10 + 149));
    // The right edge starts at x = 10 + 200 - 6 = 204 and its first tile at y = 16, below the
    // corner.
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER56", 2, 3), canvas.Pixel(10 + 194 + 2, 10 + 6 + 3));
    EXPECT_EQ(0, CountColour(canvas, RECT{10, 10, 210, 160}, kMarker));
    EXPECT_EQ(kMarker, canvas.Pixel(9, 50));
    EXPECT_EQ(kMarker, canvas.Pixel(210, 50));
}

// All eight pieces are needed: with one edge missing, neither the border nor the fill is drawn,
// and Draw reports 0. The partial repaint follows the same rule.
TEST_F(SkinPainterTest, FrameWithAMissingPiecePaintsNothing) {
    CFrame_Bitmaps frame;
    const auto& n = SkinNames::kTableBorder;
    frame.Load(Skin(), n[0], n[1], n[2], n[3], n[4], "NO_SUCH_BITMAP", n[6], n[7]);
    frame.SetFillColor(RGB(1, 2, 3));
    CDibCanvas canvas(100, 100, kMarker);
    EXPECT_EQ(0, frame.Draw(canvas.GetDC(), 0, 0, 100, 100));
    frame.DrawWithOffset(canvas.GetDC(), 0, 0, 100, 100, 0, 0, 100, 100);
    EXPECT_EQ(kMarker, canvas.Pixel(50, 50));
    EXPECT_EQ(kMarker, canvas.Pixel(0, 0));
}

// DrawWithOffset takes the whole frame's rectangle first and then the part to paint. The render
// count tells whether a call reused the stored picture or made a new one.
TEST_F(SkinPainterTest, FrameCacheRendersOncePerSizeAndReloadsShowAtOnce) {
    CFrame_Bitmaps frame;
    LoadBorder(frame, Skin(), SkinNames::kTableBorder);
    const COLORREF table = static_cast<COLORREF>(ReadSkinNumber(Skin(), kSkinTableColour));
    frame.SetFillColor(table);
    CDibCanvas canvas(300, 200, kMarker);
    // The top strip of a frame at (20, 30), 260 x 160, repainted twice at the same size.
    frame.DrawWithOffset(canvas.GetDC(), 20, 30, 260, 160, 20, 30, 260, 40);
    frame.DrawWithOffset(canvas.GetDC(), 20, 30, 260, 160, 20, 30, 260, 40);
    EXPECT_EQ(1, frame.GetCacheRenderCount());
    EXPECT_EQ(table, canvas.Pixel(150, 60));
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_BORDER61", 1, 1), canvas.Pixel(21, 31));
    // The part covers rows 30 to 69, so row 71 keeps the marker although the frame itself goes on
    // down to row 189.
    EXPECT_EQ(kMarker, canvas.Pixel(150, 71));  // below the part: not painted
    // One pixel more in frame width, 261 for 260, is enough to render again.
    frame.DrawWithOffset(canvas.GetDC(), 20, 30, 261, 160, 20, 30, 100, 40);
    EXPECT_EQ(2, frame.GetCacheRenderCount());

    // The variant skin: new pieces and another table colour show on the next partial repaint.
    const COLORREF variantTable =
        static_cast<COLORREF>(ReadSkinNumber(m_variant.Get(), kSkinTableColour));
    // With equal colours the check after the reload would pass even on a stale picture.
    ASSERT_NE(table, variantTable);
    LoadBorder(frame, m_variant.Get(), SkinNames::kTableBorder);
    frame.SetFillColor(variantTable);
    // The size equals that of the previous call, so only the reload can make the stored picture
    // outdated. New pieces and a new colour together cost one render, because rendering waits for
    // the next draw.
    frame.DrawWithOffset(canvas.GetDC(), 20, 30, 261, 160, 20, 30, 261, 40);
    EXPECT_EQ(3, frame.GetCacheRenderCount());
    EXPECT_EQ(variantTable, canvas.Pixel(150, 60));
    EXPECT_EQ(BitmapPixel(m_variant.Get(), "IDB_BORDER61", 1, 1), canvas.Pixel(21, 31));
    // A changed fill colour alone also discards the stored picture.
    frame.SetFillColor(table);
    frame.DrawWithOffset(canvas.GetDC(), 20, 30, 261, 160, 20, 30, 261, 40);
    EXPECT_EQ(4, frame.GetCacheRenderCount());
    EXPECT_EQ(table, canvas.Pixel(150, 60));
}

TEST_F(SkinPainterTest, TopOverlayIsCentredAndKeptWhenNoNameIsGiven) {
    CFrame_Bitmaps frame;
    const auto& n = SkinNames::kColumnBorder;
    // The optional ninth name is the overlay drawn over the top of the frame.
    frame.Load(Skin(), n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], "IDB_DLG_BUTTON_BK");
    frame.SetFillColor(RGB(0, 0, 0));
    frame.Load(Skin(), n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);  // the overlay stays
    CDibCanvas canvas(300, 100, kMarker);
    ASSERT_EQ(1, frame.Draw(canvas.GetDC(), 0, 0, 300, 100));
    const CBitmap overlayPiece(LoadNamedBitmap(Skin(), "IDB_DLG_BUTTON_BK"));
    const SIZE overlay = GetBitmapSize(overlayPiece.Get());
    // Left edge of the centred overlay; the check below finds its pixels unscaled from here,
    // starting at the frame's top row.
    const int left = (300 - overlay.cx) / 2;
    EXPECT_EQ(BitmapPixel(Skin(), "IDB_DLG_BUTTON_BK", 3, overlay.cy - 2),
              canvas.Pixel(left + 3, overlay.cy - 2));
}
