// Paints hands from the default skin's card sheet through a double-buffered view and checks the
// captured client area: each card's visible part is its own cell of the sheet, at its place.
#include "HandPainter.h"
#include "SkinSheet.h"
#include "SortSettings.h"

#include "BufferedView.h"
#include "Gdi.h"
#include "ScreenCapture.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr int kCardW = 73;
constexpr int kCardH = 98;
constexpr int kXStep = 13;
constexpr int kGap = 7;
constexpr int kRaise = 25;
// The view's own fill, a colour the sheet does not use, so unpainted pixels show.
constexpr COLORREF kMarker = RGB(255, 0, 255);

// A window that paints one hand with its top left at `origin` over the marker colour.
class CHandView : public CBufferedView {
public:
    CHandView(const CPokeHand& hand, CHandPainter& painter, POINT origin)
        : m_hand(hand), m_painter(painter), m_origin(origin) {}

protected:
    void DoPaint(HDC dc, const RECT& client) override {
        CBrush fill(CreateSolidBrush(kMarker));
        FillRect(dc, &client, fill.Get());
        const RECT rc = {m_origin.x, m_origin.y, client.right, client.bottom};
        m_painter.Paint(dc, rc, m_hand);
    }

private:
    const CPokeHand& m_hand;
    CHandPainter& m_painter;
    POINT m_origin;
};

// Where a card must appear: its cell of the sheet (or the back) and its offset in the hand.
struct CPlacedCard {
    int column;  // -1: the card back
    int row;
    int x;
    int top;
};

class SkinHandPaintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_library = new CSkinLibrary(CSkinLibrary::DefaultPath());
        s_faces = new CBitmap(s_library->LoadBitmap("CARDS_LARGE"));
        s_back = new CBitmap(s_library->LoadBitmap("CARDS_BACK"));
        s_facePixels = new CPixels(CPixels::Of(s_faces->Get()));
        s_backPixels = new CPixels(CPixels::Of(s_back->Get()));
    }
    static void TearDownTestSuite() {
        delete s_backPixels;
        delete s_facePixels;
        delete s_back;
        delete s_faces;
        delete s_library;
    }
    void SetUp() override {
        ResetSortSettings();
        ASSERT_TRUE(s_library->IsOpen()) << CSkinLibrary::DefaultPath();
        ASSERT_TRUE(*s_faces && *s_back);
        ASSERT_EQ(13 * kCardW, s_facePixels->Width());
        ASSERT_EQ(5 * kCardH, s_facePixels->Height());
        ASSERT_EQ(kCardW, s_backPixels->Width());
        m_felt = static_cast<COLORREF>(s_library->ReadNumber(101));
    }
    void TearDown() override { ResetSortSettings(); }

    void InitHand(int16_t pokeType) {
        InitPaintedHand(m_hand, m_painter, pokeType, kXStep, 15, kRaise, m_felt, s_back->Get(),
                        s_faces->Get());
    }

    // The hand painted at `origin` in a view of the given size, as the window shows it.
    CPixels Capture(POINT origin, int width, int height) {
        CHandView view(m_hand, m_painter, origin);
        const RECT rect = {0, 0, width, height};
        EXPECT_TRUE(view.Create(nullptr, rect, "hand", WS_POPUP));
        const CCapture capture(view.GetHwnd());
        CPixels pixels(capture.Width(), capture.Height(), kMarker);
        for (int y = 0; y < capture.Height(); ++y) {
            for (int x = 0; x < capture.Width(); ++x) pixels.Set(x, y, capture.Pixel(x, y));
        }
        return pixels;
    }

    // What the view must show: the marker, then each card copied whole, first card first.
    static CPixels Expected(POINT origin, int width, int height,
                            const std::vector<CPlacedCard>& cards) {
        CPixels expected(width, height, kMarker);
        for (const CPlacedCard& c : cards) {
            const CPixels& sheet = c.column < 0 ? *s_backPixels : *s_facePixels;
            const int column = c.column < 0 ? 0 : c.column;
            expected.CopyFrom(sheet, column * kCardW, c.row * kCardH, kCardW, kCardH,
                              origin.x + c.x, origin.y + c.top);
        }
        return expected;
    }

    static void ExpectSamePicture(const CPixels& expected, const CPixels& actual) {
        ASSERT_EQ(expected.Width(), actual.Width());
        ASSERT_EQ(expected.Height(), actual.Height());
        int wrong = 0;
        std::string first;
        for (int y = 0; y < actual.Height(); ++y) {
            for (int x = 0; x < actual.Width(); ++x) {
                if (expected.At(x, y) == actual.At(x, y)) continue;
                if (wrong++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
            }
        }
        EXPECT_EQ(0, wrong) << "pixels differ, the first at " << first;
    }

    static CSkinLibrary* s_library;
    static CBitmap* s_faces;
    static CBitmap* s_back;
    static CPixels* s_facePixels;
    static CPixels* s_backPixels;
    COLORREF m_felt = 0;
    CPokeHand m_hand;
    CHandPainter m_painter;
};

CSkinLibrary* SkinHandPaintTest::s_library = nullptr;
CBitmap* SkinHandPaintTest::s_faces = nullptr;
CBitmap* SkinHandPaintTest::s_back = nullptr;
CPixels* SkinHandPaintTest::s_facePixels = nullptr;
CPixels* SkinHandPaintTest::s_backPixels = nullptr;

// The comparisons below tell the cards apart by their uncovered strips: no two faces of the
// sheet share the left x-step columns.
TEST_F(SkinHandPaintTest, EveryFaceDiffersInItsLeftStrip) {
    std::vector<POINT> cells;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 13; ++column) cells.push_back({column, row});
    }
    cells.push_back({0, 4});
    cells.push_back({1, 4});
    for (size_t a = 0; a < cells.size(); ++a) {
        for (size_t b = a + 1; b < cells.size(); ++b) {
            EXPECT_FALSE(s_facePixels->SameBlock(cells[a].x * kCardW, cells[a].y * kCardH,
                                                 cells[b].x * kCardW, cells[b].y * kCardH, kXStep,
                                                 kCardH))
                << "cells " << cells[a].x << "," << cells[a].y << " and " << cells[b].x << ","
                << cells[b].y;
        }
    }
}

// The pig game's hand with every card of the pack and both jokers, two cards raised: each card
// shows its own face, in suit order with a gap between suits, from the skin's sheet.
TEST_F(SkinHandPaintTest, FullPigHandShowsEveryCardAtItsPlace) {
    InitHand(1);
    m_hand.SetSeparate(1);
    m_hand.SetTrumpSuit(3);
    m_hand.SetMainRank(-1, 1);
    // Dealt in a mixed order: diamonds up, then the jokers, clubs, spades, hearts.
    for (int16_t color : {0, 4, 1, 3, 2}) {
        if (color == 4) {
            m_hand.AddCard(17, 4);
            m_hand.AddCard(18, 5);
            continue;
        }
        for (int16_t value = 2; value <= 14; ++value) m_hand.AddCard(value, color);
    }
    ASSERT_EQ(54, m_hand.GetCount());

    // The hand reads: joker 18, joker 17, spades, hearts, clubs, diamonds, each from the ace
    // down; the jokers join the spades' group.
    std::vector<CPlacedCard> cards = {{1, 4, 0, kRaise}, {0, 4, kXStep, kRaise}};
    int group = 0;
    for (int row : {3, 2, 1, 0}) {
        for (int column = 12; column >= 0; --column) {
            const int index = static_cast<int>(cards.size());
            cards.push_back({column, row, index * kXStep + group * kGap, kRaise});
        }
        ++group;
    }
    // Raise the queen of spades (index 4) and the ten of clubs (index 32) by clicks in their
    // strips.
    for (int index : {4, 32}) {
        const int x = cards[index].x + 5;
        ASSERT_EQ(index, m_hand.Click(HandPoint{x, kRaise + 40}));
        cards[index].top = 0;
    }

    const POINT origin = {20, 30};
    const int width = 53 * kXStep + 3 * kGap + kCardW + 40;
    const int height = kRaise + kCardH + 50;
    const CPixels shown = Capture(origin, width, height);
    ExpectSamePicture(Expected(origin, width, height, cards), shown);

    // Solid spots: each card's rounded corner shows the table colour of the sheet (a plain
    // copy, no transparency) and its left middle the white card body.
    for (const CPlacedCard& c : cards) {
        const int left = origin.x + c.x;
        const int top = origin.y + c.top;
        EXPECT_EQ(m_felt, shown.At(left, top)) << "corner of " << c.column << "," << c.row;
        EXPECT_EQ(RGB(255, 255, 255), shown.At(left + 8, top + 49))
            << "body of " << c.column << "," << c.row;
    }
    // Above a lowered card and past the last card nothing is painted.
    EXPECT_EQ(kMarker, shown.At(origin.x + 1, origin.y + kRaise - 1));
    EXPECT_EQ(kMarker, shown.At(origin.x + cards.back().x + kCardW, origin.y + kRaise + 10));
    EXPECT_EQ(kMarker, shown.At(origin.x - 1, origin.y + kRaise + 10));
    // The raised queen reaches the hand's top.
    EXPECT_NE(kMarker, shown.At(origin.x + cards[4].x + 20, origin.y));
}

// A mixed hand shows a card given as colour -1 from the card back and paints a selected card
// level with the others.
TEST_F(SkinHandPaintTest, MixHandShowsFaceDownCardsFromTheBack) {
    InitHand(9);
    m_hand.AddCardNoSort(-1, -1);
    m_hand.AddCardNoSort(14, 2);  // the ace of hearts
    m_hand.AddCardNoSort(-1, -1);
    ASSERT_EQ(1, m_hand.Click(HandPoint{kXStep + 5, kRaise + 40}));

    const POINT origin = {10, 5};
    const int width = 2 * kXStep + kCardW + 20;
    const int height = kCardH + 20;
    const CPixels shown = Capture(origin, width, height);
    ExpectSamePicture(Expected(origin, width, height,
                               {{-1, 0, 0, 0}, {12, 2, kXStep, 0}, {-1, 0, 2 * kXStep, 0}}),
                      shown);
    // The back's white rim, left of its lattice.
    EXPECT_EQ(RGB(255, 255, 255), shown.At(origin.x + 2 * kXStep + 2, origin.y + 49));
}

// The same hand in a shown window: the X display shows exactly the painted picture.
TEST_F(SkinHandPaintTest, ShownHandReachesTheXDisplay) {
    InitHand(9);
    m_hand.AddCardNoSort(-1, -1);
    m_hand.AddCardNoSort(14, 2);  // the ace of hearts
    const POINT origin = {10, 5};
    const int width = kXStep + kCardW + 30;
    const int height = kCardH + 20;
    const POINT at = {60, 50};
    CHandView view(m_hand, m_painter, origin);
    ASSERT_TRUE(view.Create(nullptr, RECT{at.x, at.y, at.x + width, at.y + height}, "hand",
                            WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST));
    UpdateWindow(view.GetHwnd());
    const CPixels expected = Expected(origin, width, height, {{-1, 0, 0, 0}, {12, 2, kXStep, 0}});
    auto differences = [&](const CScreenCapture& shot) {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (shot.Pixel(at.x + x, at.y + y) != expected.At(x, y)) ++count;
        return count;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen(
        "hand_painter", [&](const CScreenCapture& shot) { return differences(shot) == 0; });
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_TRUE(screen.HasScreenSize());
    EXPECT_EQ(differences(screen), 0) << screen.PngPath();
    // Solid spots: the view's own fill right of the cards, the back's white rim.
    const int cardsRight = at.x + origin.x + kXStep + kCardW;
    EXPECT_TRUE(screen.IsSolid(RECT{cardsRight + 2, at.y, at.x + width, at.y + height}, kMarker))
        << screen.PngPath();
    EXPECT_EQ(screen.Pixel(at.x + origin.x + 2, at.y + origin.y + 49), RGB(255, 255, 255));
}

// Painting twice gives the same picture, and between paints the face sheet is selected into
// no device context of the hand (a bitmap can be selected into one context only).
TEST_F(SkinHandPaintTest, RepaintGivesTheSheetsBack) {
    InitHand(1);
    m_hand.AddCard(14, 3);
    const POINT origin = {0, 0};
    const CPixels first = Capture(origin, kCardW, kRaise + kCardH);
    const CPixels second = Capture(origin, kCardW, kRaise + kCardH);
    ExpectSamePicture(first, second);
    ExpectSamePicture(Expected(origin, kCardW, kRaise + kCardH, {{12, 3, 0, kRaise}}), second);

    CMemoryDC other(nullptr);
    {
        CSelectObject select(other.Get(), s_faces->Get());
        EXPECT_EQ(s_faces->Get(), GetCurrentObject(other.Get(), OBJ_BITMAP));
    }
}

}  // namespace
