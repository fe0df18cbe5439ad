// The pig card table in dialog 104 under Wine, driven as the control window drives it (size,
// erase, timer and bar messages): a dealt hand, the expose phase and a trick on the X display
// checked at solid spots and written as PNGs, a clock run to its time-out, a resize after
// painting, and a second table taking the same dialog's items.
#include "PigPokeTable.h"
#include "TableMessages.h"
#include "TableResourceIds.h"

#include "PersonRecord.h"
#include "ScoreRow.h"
#include "ScreenCapture.h"
#include "ScreenShot.h"
#include "SkinSheet.h"
#include "TableTesting.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF kTableColour = RGB(0, 96, 48);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrid = RGB(3, 3, 3);
constexpr int kFaceWhiteX = 8;  // every face is white at its left middle
constexpr int kFaceWhiteY = 49;

// The control window's part: forwards what the control will forward and records what it fires.
struct SControlStandIn {
    CPigPokeTable* table = nullptr;
    std::vector<ETableEvent> fired;
    std::vector<short> requestSends;  // the counts of WM_REQUESTSEND
};

INT_PTR CALLBACK ControlDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return FALSE;
    }
    auto* control = reinterpret_cast<SControlStandIn*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (control == nullptr || control->table == nullptr) return FALSE;
    CPigPokeTable& table = *control->table;
    switch (message) {
        case WM_SIZE: {
            RECT client = {};
            GetClientRect(dialog, &client);
            table.Resize(&client);
            return TRUE;
        }
        case WM_ERASEBKGND:
            table.DrawTable(reinterpret_cast<HDC>(wParam));
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
            return TRUE;
        case WM_TIMER: {
            const ETableEvent event = table.OnTimer(static_cast<UINT>(wParam));
            if (event != ETableEvent::kNone) control->fired.push_back(event);
            return TRUE;
        }
        case WM_CONTROL_PRETRICK:
            table.ReviewPrevTrick();
            return TRUE;
        case WM_CONTROL_NEXTTRICK:
            table.ReviewNextTrick();
            return TRUE;
        case WM_REQUESTSEND:
            control->requestSends.push_back(static_cast<short>(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

// The default skin's folder: the image folder's parent.
std::string SkinFolder() {
    std::string folder = ImageFolder();
    folder.erase(folder.find_last_of('\\'));
    return folder;
}

// A bitmap's or a DC's pixels through a 32-bit DIB.
CPixels PixelsOfDC(HDC source, int width, int height) {
    CClientDC screen(nullptr);
    CBitmap copy(CreateCompatibleBitmap(screen.Get(), width, height));
    {
        CMemoryDC dc(screen.Get());
        CSelectObject keep(dc.Get(), copy.Get());
        BitBlt(dc.Get(), 0, 0, width, height, source, 0, 0, SRCCOPY);
    }
    return CPixels::Of(copy.Get());
}

RECT Offset(const RECT& r, const POINT& by) {
    return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

class CardTableTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_host.IsWindow());
        ASSERT_TRUE(m_skin.IsOpen()) << CSkinLibrary::DefaultPath();
        m_faces = m_skin.LoadBitmap("CARDS_LARGE");
        m_back = m_skin.LoadBitmap("CARDS_BACK");
        m_pattern = m_skin.LoadBitmap("TABLE_BK2");
        ASSERT_TRUE(m_faces && m_back && m_pattern);
        m_dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TARVEKTABLE),
                                      m_host.GetHwnd(), ControlDialogProc,
                                      reinterpret_cast<LPARAM>(&m_control));
        ASSERT_NE(nullptr, m_dialog);
        for (short i = 0; i < 4; ++i) {
            std::snprintf(m_people[i].username, sizeof m_people[i].username, "player%d", i);
            std::snprintf(m_people[i].nickname, sizeof m_people[i].nickname, "玩家%d", i);
        }
        MakeTable();
        SetWindowPos(m_dialog, nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_SHOWWINDOW);
        Repaint();
    }
    void TearDown() override {
        m_table.reset();
        m_control.table = nullptr;
        if (m_dialog != nullptr) DestroyWindow(m_dialog);
    }

    // The game's set-up order of InitTable_Avact and the calls after it.
    void MakeTable() {
        m_table = std::make_unique<CPigPokeTable>(m_dialog);
        m_control.table = m_table.get();
        CPigPokeTable& t = *m_table;
        t.SetImageFolder(SkinFolder().c_str());
        t.SetBackgroundColour(kTableColour);
        t.CreateButtons();
        t.CreateScoreList(1, 1, m_dialog);
        t.ShowStartButton(0);
        t.SetPlayMode(1);
        t.InitLocation(4, 1);
        t.LoadImages();
        t.SetSoundOn(0);
        t.SetTimerOut(1000, 30);
        t.SetCardBitmap(m_faces.Get(), m_back.Get());
        t.InitPoke(13, 15, 25, 0, kTableColour);
        t.SetLayoutReady(1);
        t.SetBkBitmap(m_pattern.Get());
        for (short i = 0; i < 4; ++i) t.GetSeat(i)->SetPerson(&m_people[i]);
    }
    void Repaint() {
        RedrawWindow(m_dialog, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpPendingMessages();
    }
    void Deal() {
        const int cards[][2] = {{2, 0}, {11, 0}, {14, 0}, {10, 1}, {5, 1}, {13, 1}, {14, 2},
                                {3, 2}, {9, 2},  {12, 3}, {4, 3},  {8, 3}, {14, 3}};
        for (const auto& c : cards)
            m_table->GetHand().AddCard(static_cast<int16_t>(c[0]), static_cast<int16_t>(c[1]));
        m_table->RedrawMyHand();
    }
    void ShowScores() {
        const char* names[] = {"东家", "南家", "西家", "北家"};
        for (short i = 0; i < 4; ++i) {
            ScoreRow row{};
            std::strncpy(row.m_szName, names[i], sizeof row.m_szName - 1);
            row.m_nHandScore = i * 10 - 15;
            row.m_nTotal = 100 + i;
            m_table->SetScoreInfo(4, i, &row);
        }
        m_table->ShowScoreInfo(TRUE);
    }
    POINT DialogOnScreen() const {
        POINT origin{0, 0};
        ClientToScreen(m_dialog, &origin);
        return origin;
    }
    // The screen once the table's window shows the back buffer where nothing else stands.
    CScreenCapture Take(const char* name) {
        Repaint();
        return CScreenCapture::TakeWhen(name, [&](const CScreenCapture& shot) {
            const POINT o = DialogOnScreen();
            return shot.Pixel(o.x + 400, o.y + 590) != CLR_INVALID &&
                   shot.Pixel(o.x + m_table->GetMyHandRect().left + kFaceWhiteX,
                              o.y + m_table->GetMyHandRect().top + 25 + kFaceWhiteY) == kWhite;
        });
    }
    // A button shows its normal image's middle pixel, drawn 1:1 over the table colour.
    void ExpectButtonImage(const CScreenCapture& shot, UINT id, const char* image) {
        CGdiPlusImage picture;
        ASSERT_TRUE(picture.LoadFromFile((ImageFolder() + "\\" + image).c_str()));
        const int w = static_cast<int>(picture.GetWidth());
        const int h = static_cast<int>(picture.GetHeight());
        CClientDC screen(nullptr);
        CMemoryDC dc(screen.Get());
        CBitmap canvas(CreateCompatibleBitmap(screen.Get(), w, h));
        CPixels expected;
        {
            CSelectObject keep(dc.Get(), canvas.Get());
            picture.Draw(dc.Get(), 0, 0, w, h);
        }
        expected = CPixels::Of(canvas.Get());
        const RECT r = ScreenRectOf(GetDlgItem(m_dialog, static_cast<int>(id)));
        ASSERT_EQ(w, r.right - r.left) << image;
        ASSERT_EQ(h, r.bottom - r.top) << image;
        EXPECT_EQ(expected.At(w / 2, h - 4), shot.Pixel(r.left + w / 2, r.bottom - 4))
            << image << " " << shot.PngPath();
    }
    // Copied next to the test program for a person to look at.
    static void Keep(const CScreenCapture& shot, const char* name) {
        EXPECT_TRUE(shot.WritePng(BesideTheProgram(name))) << name;
    }

    CTestHost m_host{800, 600};
    CSkinLibrary m_skin{CSkinLibrary::DefaultPath()};
    CBitmap m_faces, m_back, m_pattern;
    HWND m_dialog = nullptr;
    SControlStandIn m_control;
    std::array<CPersonRecord, 4> m_people{};
    std::unique_ptr<CPigPokeTable> m_table;
};

}  // namespace

TEST_F(CardTableTest, DealtHandWithTheScoreListOnTheDisplay) {
    EXPECT_EQ(73, m_table->GetCardSize().cx);
    EXPECT_EQ(98, m_table->GetCardSize().cy);
    Deal();
    ShowScores();
    m_table->ShowStartButton(1);
    const CScreenCapture shot = Take("table-deal");
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    Keep(shot, "table-deal.png");
    const POINT o = DialogOnScreen();
    // Every card of the hand shows its face's white at its left middle.
    const RECT hand = m_table->GetMyHandRect();
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(kWhite, shot.Pixel(o.x + hand.left + k * 13 + kFaceWhiteX,
                                     o.y + hand.top + 25 + kFaceWhiteY))
            << k << " " << shot.PngPath();
    // The score list in the top-right corner, its first row line in the grid colour.
    const RECT list = ScreenRectOf(m_table->GetScoreList().GetHwnd());
    EXPECT_EQ(800 - 2, list.right - o.x);
    EXPECT_EQ(5, list.top - o.y);
    const int rowLine = CScoreListModel::kHeaderHeight;
    EXPECT_EQ(kGrid, shot.Pixel(list.left + 40, list.top + rowLine)) << shot.PngPath();
    ExpectButtonImage(shot, IDC_START, "start.png");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(m_dialog, IDC_START)));
}

TEST_F(CardTableTest, ExposePhaseShowsItsButtonsAndTheLocalClock) {
    Deal();
    m_table->SetTimerOut(40, 30);
    m_table->StartExpose(0);
    EXPECT_EQ(kPhaseExpose, m_table->Model().Phase());
    // A few ticks: the clock shows a count below the full one.
    ASSERT_TRUE(PumpMessagesUntil([&] { return m_table->GetSeat(0)->GetClockCount() <= 27; }));
    m_table->SetTimerOut(100000, 30);  // the clock stands still for the picture
    const CScreenCapture shot = Take("table-expose");
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    Keep(shot, "table-expose.png");
    for (UINT id : {IDC_EXPOSE, IDC_PASS, IDC_PROMPT})
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(m_dialog, static_cast<int>(id)))) << id;
    ExpectButtonImage(shot, IDC_EXPOSE, "light.png");
    ExpectButtonImage(shot, IDC_PASS, "guo.png");
    ExpectButtonImage(shot, IDC_PROMPT, "prompt.png");
    // The clock stands above the expose row and shows white digits over its picture.
    const POINT o = DialogOnScreen();
    const RECT clock = Offset(m_table->GetSeat(0)->GetClockRect(), o);
    ASSERT_GT(clock.right - clock.left, 10);
    EXPECT_LE(m_table->GetSeat(0)->GetClockRect().bottom, m_table->ExposeRowTop());
    const CPixels back = PixelsOfDC(m_table->BackBufferDC(), 800, 600);
    int changed = 0;
    for (int y = clock.top; y < clock.bottom; ++y)
        for (int x = clock.left; x < clock.right; ++x)
            changed += shot.Pixel(x, y) != back.At(x - o.x, y - o.y) ? 1 : 0;
    EXPECT_GT(changed, (clock.right - clock.left) * (clock.bottom - clock.top) / 3)
        << shot.PngPath();
}

TEST_F(CardTableTest, ChoosingWhetherToExposeDisablesBothExposeButtons) {
    const struct {
        const char* name;
        bool (*click)(CPigPokeTable&);
    } cases[] = {
        {"亮牌",
         [](CPigPokeTable& t) {
             short count = -1;
             exposeinfo entries[4] = {};
             return t.OnClickedExpose(&count, entries);
         }},
        {"不亮", [](CPigPokeTable& t) { return t.OnClickedNoExpose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_table->StartExpose(0);
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_EXPOSE)));
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_PASS)));
        EXPECT_TRUE(c.click(*m_table));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_EXPOSE)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_PASS)));
    }
}

TEST_F(CardTableTest, TrickInProgressShowsEachSeatsCards) {
    Deal();
    m_table->StartOneHand();
    m_table->StartOneTrick(1);
    card plays[3][1] = {{{1, 7}}, {{1, 12}}, {{1, 4}}};
    for (short seat = 1; seat <= 3; ++seat) m_table->SetRecvCards(seat, 1, plays[seat - 1], 1);
    card mine[1] = {{1, 10}};
    m_table->SetRecvCards(0, 1, mine, 1);
    EXPECT_EQ(12, m_table->GetHand().GetCount());
    const CScreenCapture shot = Take("table-trick");
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    Keep(shot, "table-trick.png");
    const POINT o = DialogOnScreen();
    for (short seat = 0; seat < 4; ++seat) {
        const RECT cards = m_table->GetSeat(seat)->GetCardsRect();
        EXPECT_EQ(73, cards.right - cards.left) << seat;
        EXPECT_EQ(kWhite, shot.Pixel(o.x + cards.left + kFaceWhiteX, o.y + cards.top + kFaceWhiteY))
            << seat << " " << shot.PngPath();
    }
    // The played cards of seat 0 stand above the send button, the hand below them.
    EXPECT_LE(m_table->GetSeat(0)->GetCardsRect().bottom, m_table->SendButtonTop());
    EXPECT_LE(m_table->GetSeat(0)->GetCardsRect().bottom, m_table->GetMyHandRect().top);
}

TEST_F(CardTableTest, LocalClockAtAShortPeriodRunsOutIntoTimeOut) {
    Deal();
    m_table->StartOneHand();
    m_table->SetTimerOut(20, 3);
    m_table->GetHand().Click(HandPoint{2, 30});  // one card selected
    m_table->StartChoice(0);
    EXPECT_EQ(std::vector<short>{1}, m_control.requestSends);
    m_table->EnableSendButton(1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_SEND)));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_control.fired.empty(); }));
    EXPECT_EQ(std::vector<ETableEvent>{ETableEvent::kTimeOut}, m_control.fired);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_SEND)));
    EXPECT_EQ(1, m_table->GetSeat(0)->GetClockCount());  // the last count shown
    // No late verdict enables 出牌 again in this trick.
    m_table->EnableSendButton(1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(m_dialog, IDC_SEND)));
    // The next turn is shortened to min(N, 5) = 3 ticks and runs out again.
    m_control.fired.clear();
    m_table->StartChoice(0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !m_control.fired.empty(); }));
    EXPECT_EQ(std::vector<ETableEvent>{ETableEvent::kTimeOut}, m_control.fired);
}

TEST_F(CardTableTest, ResizeAfterPaintingLeavesNoUnpaintedStrip) {
    SetWindowPos(m_dialog, nullptr, 0, 0, 640, 480, SWP_NOZORDER);
    Repaint();
    Deal();
    SetWindowPos(m_dialog, nullptr, 0, 0, 800, 600, SWP_NOZORDER);
    PumpPendingMessages();
    EXPECT_EQ(800, m_table->GetBackBufferSize().cx);
    EXPECT_EQ(600, m_table->GetBackBufferSize().cy);
    const POINT o = DialogOnScreen();
    const CPixels back = PixelsOfDC(m_table->BackBufferDC(), 800, 600);
    // The new strips below and right of the old area, where no seat, button or card stands.
    const RECT strips[] = {{200, 545, 600, 596}, {650, 10, 670, 200}, {650, 420, 796, 470}};
    const CScreenCapture shot =
        CScreenCapture::TakeWhen("table-resize", [&](const CScreenCapture& s) {
            return s.Pixel(o.x + 400, o.y + 590) == back.At(400, 590);
        });
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    for (const RECT& r : strips) {
        int wrong = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                wrong += shot.Pixel(o.x + x, o.y + y) != back.At(x, y) ? 1 : 0;
        EXPECT_EQ(0, wrong) << r.left << "," << r.top << " " << shot.PngPath();
    }
    // The layout is this size's: the control bar in the bottom-right corner, the hand centred.
    const RECT bar = ScreenRectOf(GetDlgItem(m_dialog, IDC_CONTROLBAR));
    EXPECT_EQ(o.x + 800, bar.right);
    EXPECT_EQ(o.y + 600, bar.bottom);
    const RECT hand = m_table->GetMyHandRect();
    EXPECT_NEAR(800 - hand.right, hand.left, 1);
}

TEST_F(CardTableTest, ASecondTableTakesTheSameDialogsItems) {
    Deal();
    m_table->ShowStartButton(1);
    m_table.reset();
    m_control.table = nullptr;
    // The items are the dialog's own again; the list is gone; no table timer is left.
    for (UINT id : {IDC_SEND, IDC_START, IDC_EXPOSE, IDC_PASS, IDC_PROMPT, IDC_CONTROLBAR})
        EXPECT_EQ(nullptr, CWindow::FromHandle(GetDlgItem(m_dialog, static_cast<int>(id)))) << id;
    EXPECT_EQ(nullptr, GetDlgItem(m_dialog, IDC_SCORELIST));
    EXPECT_FALSE(KillTimer(m_dialog, kTimerAutoStart));

    MakeTable();
    Repaint();
    Deal();
    m_table->StartExpose(0);
    const CScreenCapture shot = Take("table-second");
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    ExpectButtonImage(shot, IDC_EXPOSE, "light.png");
    const POINT o = DialogOnScreen();
    const RECT hand = m_table->GetMyHandRect();
    EXPECT_EQ(kWhite, shot.Pixel(o.x + hand.left + kFaceWhiteX, o.y + hand.top + 25 + kFaceWhiteY));
    EXPECT_NE(nullptr, GetDlgItem(m_dialog, IDC_SCORELIST));
}
