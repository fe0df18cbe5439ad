// Paints hands from a generated face sheet into a bitmap and reads back which card is where.
#include "HandPainter.h"
#include "SortSettings.h"

#include "Gdi.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr int kW = 71;
constexpr int kH = 96;
constexpr COLORREF kBackground = RGB(255, 0, 255);
constexpr COLORREF kBackColor = RGB(1, 2, 3);

// Each cell of the generated sheet is one solid colour that names it.
COLORREF CellColor(int column, int row) { return RGB(10 + column * 18, 20 + row * 45, 128); }

// A top-down 32-bit DIB section with its pixels readable.
class CTestBitmap {
public:
    CTestBitmap(int width, int height) : m_width(width) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_bitmap.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        m_bits = static_cast<DWORD*>(bits);
    }

    HBITMAP Get() const { return m_bitmap.Get(); }
    void Fill(int left, int top, int right, int bottom, COLORREF color) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                m_bits[y * m_width + x] =
                    (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
            }
        }
    }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const DWORD p = m_bits[y * m_width + x];
        return RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
    }

private:
    int m_width;
    CBitmap m_bitmap;
    DWORD* m_bits = nullptr;
};

class HandPainterTest : public ::testing::Test {
protected:
    HandPainterTest()
        : m_sheet(13 * kW, 5 * kH),
          m_back(kW, kH),
          m_target(320, 200),
          m_dc(nullptr),
          m_selectTarget(m_dc.Get(), m_target.Get()) {
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 13; ++column) {
                m_sheet.Fill(column * kW, row * kH, (column + 1) * kW, (row + 1) * kH,
                             CellColor(column, row));
            }
        }
        m_back.Fill(0, 0, kW, kH, kBackColor);
        m_target.Fill(0, 0, 320, 200, kBackground);
    }
    void SetUp() override { ResetSortSettings(); }
    void TearDown() override { ResetSortSettings(); }

    bool PaintAt(int left, int top) {
        const RECT rc = {left, top, left + 200, top + 130};
        return m_painter.Paint(m_dc.Get(), rc, m_hand);
    }

    CTestBitmap m_sheet;
    CTestBitmap m_back;
    CTestBitmap m_target;
    CMemoryDC m_dc;
    CSelectObject m_selectTarget;
    CPokeHand m_hand;
    CHandPainter m_painter;
};

TEST_F(HandPainterTest, PaintsEachCardFromItsCellRaisedWhenSelected) {
    InitPaintedHand(m_hand, m_painter, 1, 13, 15, 25, RGB(0, 128, 0), m_back.Get(), m_sheet.Get());
    m_hand.SetSeparate(1);
    m_hand.SetTrumpSuit(3);
    m_hand.SetMainRank(-1, 1);
    m_hand.AddCard(2, 2);             // heart two
    m_hand.AddCard(11, 0);            // jack of diamonds
    m_hand.AddCard(14, 3);            // ace of spades
    m_hand.Click(HandPoint{30, 60});  // the heart two, at 20 after the spades' gap
    ASSERT_TRUE(PaintAt(10, 20));

    const COLORREF spadeAce = CellColor(12, 3);
    const COLORREF heartTwo = CellColor(0, 2);
    const COLORREF diamondJack = CellColor(9, 0);
    // The ace of spades lies lowered at (10, 45); above it is background.
    EXPECT_EQ(spadeAce, m_target.At(10, 45));
    EXPECT_EQ(spadeAce, m_target.At(29, 140));
    EXPECT_EQ(kBackground, m_target.At(10, 44));
    EXPECT_EQ(kBackground, m_target.At(15, 30));
    // The raised heart two covers the ace from x 30 and starts at the top.
    EXPECT_EQ(heartTwo, m_target.At(30, 20));
    EXPECT_EQ(heartTwo, m_target.At(49, 115));
    EXPECT_EQ(spadeAce, m_target.At(35, 130));
    // The jack of diamonds, last, lowered at (10 + 40, 45), shown whole.
    EXPECT_EQ(heartTwo, m_target.At(55, 44));
    EXPECT_EQ(diamondJack, m_target.At(50, 45));
    EXPECT_EQ(diamondJack, m_target.At(120, 140));
    EXPECT_EQ(kBackground, m_target.At(121, 140));
    EXPECT_EQ(kBackground, m_target.At(120, 141));
    EXPECT_EQ(kBackground, m_target.At(9, 100));
}

TEST_F(HandPainterTest, MixHandPaintsFaceDownCardsFromTheBack) {
    InitPaintedHand(m_hand, m_painter, 9, 13, 15, 25, RGB(0, 128, 0), m_back.Get(), m_sheet.Get());
    m_hand.AddCardNoSort(-1, -1);
    m_hand.AddCardNoSort(4, 5);  // joker of colour 5
    m_hand.Click(HandPoint{40, 60});
    ASSERT_TRUE(PaintAt(0, 0));
    EXPECT_EQ(kBackColor, m_target.At(0, 0));
    EXPECT_EQ(kBackColor, m_target.At(12, 95));
    EXPECT_EQ(CellColor(1, 4), m_target.At(13, 0));  // level with the other, though selected
    EXPECT_EQ(CellColor(1, 4), m_target.At(83, 95));
    EXPECT_EQ(kBackground, m_target.At(20, 96));
}

TEST_F(HandPainterTest, PaintsNothingWithoutCardsOrFaces) {
    EXPECT_FALSE(PaintAt(0, 0));  // no style yet
    InitPaintedHand(m_hand, m_painter, 1, 13, 15, 25, RGB(0, 128, 0), m_back.Get(), nullptr);
    EXPECT_FALSE(PaintAt(0, 0));  // no cards
    m_hand.AddCard(14, 3);
    EXPECT_EQ(0, m_hand.GetStyle()->GetCardWidth());
    PaintAt(0, 0);
    EXPECT_EQ(kBackground, m_target.At(0, 25));
    EXPECT_EQ(kBackground, m_target.At(1, 26));
}

TEST_F(HandPainterTest, KeepsOneBrushAndTheCallersBitmaps) {
    InitPaintedHand(m_hand, m_painter, 1, 13, 15, 25, RGB(0, 128, 0), m_back.Get(), m_sheet.Get());
    const HBRUSH first = m_painter.GetBkBrush();
    ASSERT_NE(nullptr, first);
    InitPaintedHand(m_hand, m_painter, 1, 13, 15, 25, RGB(0, 0, 128), m_back.Get(), m_sheet.Get());
    EXPECT_EQ(first, m_painter.GetBkBrush());
    EXPECT_EQ(RGB(0, 0, 128), m_painter.GetBkColor());
    m_painter.SetBkPattern(nullptr);
    EXPECT_EQ(first, m_painter.GetBkBrush());
    m_painter.SetBkColor(RGB(9, 9, 9));
    EXPECT_NE(nullptr, m_painter.GetBkBrush());
    m_painter.SetBkPattern(m_back.Get());
    EXPECT_NE(nullptr, m_painter.GetBkBrush());
    // The sheet is still the caller's and still readable after painting.
    m_hand.AddCard(14, 3);
    PaintAt(0, 0);
    BITMAP info = {};
    EXPECT_NE(0, GetObjectA(m_sheet.Get(), sizeof(info), &info));
}

}  // namespace
