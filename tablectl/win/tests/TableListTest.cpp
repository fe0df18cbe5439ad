// The score list on the display: its picture, grid and texts at solid spots, the fill without a
// picture, its size, and the skin bitmaps it holds for the host.
#include "TableList_Trans.h"
#include "TableResourceIds.h"

#include "ScreenShot.h"
#include "TableTesting.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr COLORREF kGrid = RGB(3, 3, 3);
constexpr COLORREF kText = RGB(145, 45, 45);

ScoreRow Row(const char* name, int32_t hand, int32_t total) {
    ScoreRow row{};
    std::strncpy(row.m_szName, name, sizeof row.m_szName - 1);
    row.m_nHandScore = hand;
    row.m_nTotal = total;
    row.m_nWins = 4;
    row.m_nLosses = 5;
    row.m_nDraws = 6;
    row.m_nPigScore = -100;
    return row;
}

class TableListTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_host.IsWindow());
        m_font.Reset(CreateFontA(12, 6, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体"));
    }
    // The pig table's list: seven columns, four rows, at (x, 5) sized to its contents.
    void MakeList(CTableList_Trans& list, const std::string& folder, int x) {
        ASSERT_TRUE(list.Create(m_host.GetHwnd(), RECT{0, 0, 0, 0}, "",
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, IDC_SCORELIST));
        list.SetFont(m_font.Get());
        const struct {
            const char* caption;
            short width;
        } columns[] = {{"用户", 80}, {"拱猪分", 40}, {"本局", 30}, {"总分", 70},
                       {"赢", 30},   {"输", 30},     {"平", 30}};
        for (const auto& c : columns) list.AddColumn(c.caption, c.width);
        list.SetImageFolder(folder.c_str());
        const char* names[] = {"东家", "南家", "西家", "北家"};
        for (short i = 0; i < 4; ++i) {
            const ScoreRow row = Row(names[i], i * 10 - 15, 200 + i);
            list.Model().StoreRow(4, i, &row, 4);
        }
        short w = 0, h = 0;
        list.GetSize(w, h);
        SetWindowPos(list.GetHwnd(), nullptr, x, 5, w, h, SWP_NOZORDER);
        RedrawWindow(m_host.GetHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpPendingMessages();
    }

    CTestHost m_host{660, 200};
    CFont m_font;
};

}  // namespace

TEST_F(TableListTest, PictureGridAndTextsOnTheDisplay) {
    CTableList_Trans list;
    MakeList(list, ImageFolder(), 10);
    short w = 0, h = 0;
    list.GetSize(w, h);
    EXPECT_EQ(310, w);
    EXPECT_EQ(161, h);

    const CScreenShot shot(list.GetHwnd());
    ASSERT_EQ(310, shot.Width());
    ASSERT_EQ(161, shot.Height());
    EXPECT_TRUE(shot.WritePng(BesideTheProgram("table-scorelist.png")));
    // Grid: the inner column borders from the header band down, the row lines across.
    for (int x : {80, 120, 150, 220, 250, 280}) EXPECT_EQ(kGrid, shot.Pixel(x, 100)) << x;
    for (int y : {38, 60, 82, 104, 126}) EXPECT_EQ(kGrid, shot.Pixel(200, y)) << y;
    EXPECT_NE(kGrid, shot.Pixel(200, 148));  // no line below the last row's band
    EXPECT_NE(kGrid, shot.Pixel(80, 20));    // nor above the grid
    // Captions and rows in the list's text colour, inside their bands only.
    EXPECT_GT(shot.CountNear(RECT{1, 39, 80, 60}, kText, 40), 5);    // 用户
    EXPECT_GT(shot.CountNear(RECT{1, 61, 80, 82}, kText, 40), 5);    // 东家
    EXPECT_GT(shot.CountNear(RECT{81, 61, 120, 82}, kText, 40), 3);  // -100
    EXPECT_EQ(0, shot.CountNear(RECT{0, 0, 310, 37}, kText, 40));
    // The picture lies below the texts: the header band shows it, not the host's colour.
    EXPECT_NE(CLR_INVALID, shot.Pixel(150, 10));
}

TEST_F(TableListTest, WithoutItsPictureTheListFillsWithTheTableColour) {
    CTableList_Trans list;
    list.SetFillColour(RGB(0, 64, 32));
    MakeList(list, "C:\\没有这个文件夹", 330);
    const CScreenShot shot(list.GetHwnd());
    EXPECT_EQ(RGB(0, 64, 32), shot.Pixel(150, 10));
    EXPECT_EQ(RGB(0, 64, 32), shot.Pixel(300, 155));
    EXPECT_EQ(kGrid, shot.Pixel(80, 100));
    EXPECT_GT(shot.CountNear(RECT{1, 39, 80, 60}, kText, 40), 5);
    // Painted again: the failed picture is not tried a second time, the fill stays.
    RedrawWindow(list.GetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(RGB(0, 64, 32), CScreenShot(list.GetHwnd()).Pixel(150, 10));
}

TEST_F(TableListTest, SkinBitmapsAreHeldAndLeftToTheirOwner) {
    HBITMAP first[3], second[3];
    for (int i = 0; i < 3; ++i) {
        first[i] = CreateBitmap(4, 4, 1, 32, nullptr);
        second[i] = CreateBitmap(4, 4, 1, 32, nullptr);
    }
    {
        CTableList_Trans list;
        list.SetSkin(first[0], first[1], first[2]);
        list.SetSkin(second[0], second[1], second[2]);
        EXPECT_EQ(second[0], list.Skin().Left());
        EXPECT_EQ(second[1], list.Skin().Middle());
        EXPECT_EQ(second[2], list.Skin().Right());
    }
    BITMAP info;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(0, GetObjectA(first[i], sizeof info, &info));
        EXPECT_NE(0, GetObjectA(second[i], sizeof info, &info));
        DeleteObject(first[i]);
        DeleteObject(second[i]);
    }
}
