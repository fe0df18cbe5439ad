// Paints hands from a generated face sheet into a bitmap and reads back which card is where.
#include "HandPainter.h"
#include "SortSettings.h"

#include "DibSection.h"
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
                m_sheet.Fill(RECT{column * kW, row * kH, (column + 1) * kW, (row + 1) * kH},
                             CellColor(column, row));
            }
        }
        m_back.Fill(RECT{0, 0, kW, kH}, kBackColor);
        m_target.Fill(RECT{0, 0, 320, 200}, kBackground);
    }
    void SetUp() override { ResetSortSettings(); }
    void TearDown() override { ResetSortSettings(); }

    bool PaintAt(int left, int top) {
        const RECT rc = {left, top, left + 200, top + 130};
        return m_painter.Paint(m_dc.Get(), rc, m_hand);
    }

    CDibSection m_sheet;
    CDibSection m_back;
    CDibSection m_target;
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
    EXPECT_EQ(spadeAce, m_target.Pixel(10, 45));
    EXPECT_EQ(spadeAce, m_target.Pixel(29, 140));
    EXPECT_EQ(kBackground, m_target.Pixel(10, 44));
    EXPECT_EQ(kBackground, m_target.Pixel(15, 30));
    // The raised heart two covers the ace from x 30 and starts at the top.
    EXPECT_EQ(heartTwo, m_target.Pixel(30, 20));
    EXPECT_EQ(heartTwo, m_target.Pixel(49, 115));
    EXPECT_EQ(spadeAce, m_target.Pixel(35, 130));
    // The jack of diamonds, last, lowered at (10 + 40, 45), shown whole.
    EXPECT_EQ(heartTwo, m_target.Pixel(55, 44));
    EXPECT_EQ(diamondJack, m_target.Pixel(50, 45));
    EXPECT_EQ(diamondJack, m_target.Pixel(120, 140));
    EXPECT_EQ(kBackground, m_target.Pixel(121, 140));
    EXPECT_EQ(kBackground, m_target.Pixel(120, 141));
    EXPECT_EQ(kBackground, m_target.Pixel(9, 100));
}

TEST_F(HandPainterTest, MixHandPaintsFaceDownCardsFromTheBack) {
    InitPaintedHand(m_hand, m_painter, 9, 13, 15, 25, RGB(0, 128, 0), m_back.Get(), m_sheet.Get());
    m_hand.AddCardNoSort(-1, -1);
    m_hand.AddCardNoSort(4, 5);  // joker of colour 5
    m_hand.Click(HandPoint{40, 60});
    ASSERT_TRUE(PaintAt(0, 0));
    EXPECT_EQ(kBackColor, m_target.Pixel(0, 0));
    EXPECT_EQ(kBackColor, m_target.Pixel(12, 95));
    EXPECT_EQ(CellColor(1, 4), m_target.Pixel(13, 0));  // level with the other, though selected
    EXPECT_EQ(CellColor(1, 4), m_target.Pixel(83, 95));
    EXPECT_EQ(kBackground, m_target.Pixel(20, 96));
}

TEST_F(HandPainterTest, PaintsNothingWithoutCardsOrFaces) {
    EXPECT_FALSE(PaintAt(0, 0));  // no style yet
    InitPaintedHand(m_hand, m_painter, 1, 13, 15, 25, RGB(0, 128, 0), m_back.Get(), nullptr);
    EXPECT_FALSE(PaintAt(0, 0));  // no cards
    m_hand.AddCard(14, 3);
    EXPECT_EQ(0, m_hand.GetStyle()->GetCardWidth());
    PaintAt(0, 0);
    EXPECT_EQ(kBackground, m_target.Pixel(0, 25));
    EXPECT_EQ(kBackground, m_target.Pixel(1, 26));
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
