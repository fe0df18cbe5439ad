// The review of a stored hand on the real table control under Wine: a hand saved to a file and
// loaded for review shows my hand, and review steps put the plays on the table, as the display
// shows them.
#include "ControlContainer.h"
#include "Gdi.h"
#include "Handles.h"
#include "InterfacePtr.h"
#include "ReviewTexts.h"
#include "ScreenCapture.h"
#include "TestSupport.h"
#include "TrickReview.h"
#include "WinTesting.h"
#include "sembra.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr UINT kTableControlId = 32770;
constexpr int kTableWidth = 800;
constexpr int kTableHeight = 600;
// Every card face of the test's card bitmap, and the table's background: far from each other
// and from anything else the table draws.
constexpr COLORREF kFaceColour = RGB(230, 20, 170);
constexpr COLORREF kTableColour = RGB(0, 90, 40);
// The card bitmap: 13 columns by 5 rows of the face size.
constexpr int kFaceWidth = 73;
constexpr int kFaceHeight = 98;

class COleSession : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(OleInitialize(nullptr), S_OK);
        std::string path = "Z:" + std::string(SEMBRA_DLL_PATH);
        std::replace(path.begin(), path.end(), '/', '\\');
        ASSERT_EQ(RunRegsvr32(std::wstring(path.begin(), path.end()), false), 0u)
            << "regsvr32 could not register " << path;
    }
    void TearDown() override { OleUninitialize(); }
};
const auto* const g_environment = testing::AddGlobalTestEnvironment(new COleSession);

// The review's table port over the control's interface, as the play table gives it.
class CControlReviewTable : public IReviewTable {
public:
    explicit CControlReviewTable(ITarvekTable* table) : m_table(table) {}
    void StartOneTrick(short loc) override { m_table->StartOneTrick(loc); }
    void SetRecvCards(short loc, long count, const card* cards, short a, short b, short c,
                      short d) override {
        m_table->SetRecvCards(loc, static_cast<short>(count), const_cast<card*>(cards), a, b, c, d);
    }
    void DeleteAllFromMyHand() override { m_table->DeleteAllFromMyHand(); }
    void AddCardsToMyHandWithSort(long count, const card* cards) override {
        m_table->AddCardsToMyHandWithSort(static_cast<short>(count), const_cast<card*>(cards));
    }

private:
    ITarvekTable* m_table;
};

// Four players at desk 1, me at seat 0; the review file is the one the test saved.
class CTablePersons : public IReviewTablePersons, public IReviewDialogs {
public:
    CTablePersons() {
        for (short seat = 0; seat < 4; ++seat) {
            CPersonRecord p;
            p.id = 500 + seat;
            wsprintfA(p.nickname, "player%d", seat);
            p.deskno = 1;
            p.seatno = seat;
            p.status = kStatusPlaying;
            m_persons.push_back(p);
        }
    }
    short GetMyDesk() override { return 1; }
    short GetMySeat() override { return 0; }
    short GetSeatCount() override { return 4; }
    short GetSubType() override { return 1; }
    short GetLocFromSeatNo(short seat) override { return seat; }
    CPersonRecord* FindPerson(short, short seat, short) override {
        return seat >= 0 && seat < 4 ? &m_persons[seat] : nullptr;
    }
    std::vector<CPersonRecord> GetPersonsOfDesk(short, short) override { return m_persons; }
    std::string GetComInfo() override { return "review test"; }
    std::string GetReviewFileName() override { return m_sFile; }
    bool ChooseSaveFile(std::string& path) override {
        path = m_sFile;
        return !path.empty();
    }
    void ShowMessage(const char* text) override { m_messages.push_back(text); }

    std::string m_sFile;
    std::vector<std::string> m_messages;

private:
    std::vector<CPersonRecord> m_persons;
};

CPlayRecord Play(int16_t trick, int16_t seat, card c) {
    CPlayRecord play;
    play.m_nHand = 1;
    play.m_nTrick = trick;
    play.m_nSeat = seat;
    play.m_cards = {c};
    return play;
}

class ReviewTableTest : public testing::Test {
protected:
    void SetUp() override {
        m_host = CreateHostWindow();
        ASSERT_NE(m_host, nullptr);
        SetWindowPos(m_host, HWND_TOP, 0, 0, kTableWidth + 40, kTableHeight + 60, SWP_SHOWWINDOW);
        m_controls = std::make_unique<CControlContainer>(m_host);
        ASSERT_EQ(m_controls->CreateControl(CLSID_TarvekTable, kTableControlId,
                                            RECT{0, 0, kTableWidth, kTableHeight}),
                  S_OK);
        ASSERT_EQ(m_controls->QueryControl(kTableControlId, m_table), S_OK);
        MakeFaces();
        // The play table's set-up order: colour, the table, its bitmaps, the card layout.
        ASSERT_EQ(m_table->SetBkColor(static_cast<long>(kTableColour)), S_OK);
        const std::string folder = MakeTestFolder("review_table_images");
        ASSERT_EQ(m_table->InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder.c_str())),
                  S_OK);
        ASSERT_EQ(m_table->SetCardBitmap(reinterpret_cast<LONG_PTR>(m_faces.Get()),
                                         reinterpret_cast<LONG_PTR>(m_faces.Get())),
                  S_OK);
        ASSERT_EQ(m_table->SetMyCardBitmap(reinterpret_cast<LONG_PTR>(m_faces.Get()),
                                           reinterpret_cast<LONG_PTR>(m_faces.Get())),
                  S_OK);
        // Card spacing 13 and 15, raise 25: the layout is ready from here on.
        ASSERT_EQ(m_table->InitPoke(13, 15, 25, 0, static_cast<unsigned long>(kTableColour)), S_OK);
        // The four players in their seats (the table keeps the records), in review mode.
        for (short loc = 0; loc < 4; ++loc)
            ASSERT_EQ(m_table->SetPersonLocation(
                          loc, 0, reinterpret_cast<LONG_PTR>(m_persons.FindPerson(1, loc, 4))),
                      S_OK);
        ASSERT_EQ(m_table->SetReviewStyle(1), S_OK);
        m_tablePort = std::make_unique<CControlReviewTable>(m_table.Get());
        CReviewPorts ports;
        ports.m_pTable = m_tablePort.get();
        ports.m_pPersons = &m_persons;
        ports.m_pDialogs = &m_persons;
        m_review.SetPorts(ports);
        m_persons.m_sFile = MakeTestFolder("review_table_hand") + "\\hand.dat";
        PumpPendingMessages();
    }
    void TearDown() override {
        m_table.Reset();
        m_controls.reset();
        DestroyWindow(m_host);
    }

    void MakeFaces() {
        CClientDC screen(nullptr);
        m_faces = CBitmap(CreateCompatibleBitmap(screen.Get(), 13 * kFaceWidth, 5 * kFaceHeight));
        CMemoryDC dc(screen.Get());
        CSelectObject keep(dc.Get(), m_faces.Get());
        CBrush brush(CreateSolidBrush(kFaceColour));
        RECT all = {0, 0, 13 * kFaceWidth, 5 * kFaceHeight};
        FillRect(dc.Get(), &all, brush.Get());
    }

    // The table's rectangle on the screen.
    RECT TableOnScreen() const {
        return ScreenRectOf(GetDlgItem(m_host, static_cast<int>(kTableControlId)));
    }
    // The bounding box of the face colour inside area, empty when none shows.
    static RECT FaceBox(const CScreenCapture& shot, const RECT& area) {
        RECT box = {area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (shot.Pixel(x, y) == kFaceColour) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    static int FacePixels(const CScreenCapture& shot, const RECT& area) {
        const int all = (area.right - area.left) * (area.bottom - area.top);
        return all - shot.CountOtherThan(area, kFaceColour);
    }
    CScreenCapture Take(const char* name, int minimumFacePixels) {
        RedrawWindow(m_host, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const RECT table = TableOnScreen();
        return CScreenCapture::TakeWhen(name, [&](const CScreenCapture& shot) {
            return FacePixels(shot, table) >= minimumFacePixels;
        });
    }

    HWND m_host = nullptr;
    std::unique_ptr<CControlContainer> m_controls;
    CInterfacePtr<ITarvekTable> m_table;
    CBitmap m_faces;
    std::unique_ptr<CControlReviewTable> m_tablePort;
    CTablePersons m_persons;
    CTrickReview m_review;
};

}  // namespace

TEST_F(ReviewTableTest, SavedHandReviewedShowsMyHandThenThePlays) {
    // The hand as the play table recorded it: my seat (0) played three cards over two tricks.
    m_review.GetPlayRecords() = {Play(1, 0, {3, 12}), Play(1, 1, {3, 5}),  Play(1, 2, {3, 14}),
                                 Play(1, 3, {3, 2}),  Play(2, 0, {2, 10}), Play(2, 1, {2, 3}),
                                 Play(3, 0, {0, 11})};
    ASSERT_EQ(m_review.SaveOneHand(), EStoredHandResult::kOk);
    ASSERT_EQ(m_persons.m_messages, std::vector<std::string>{kTextSaveSucceeded});

    // A fresh review of the saved file.
    CTrickReview viewer;
    CReviewPorts ports;
    ports.m_pTable = m_tablePort.get();
    ports.m_pPersons = &m_persons;
    ports.m_pDialogs = &m_persons;
    viewer.SetPorts(ports);
    ASSERT_EQ(viewer.LoadReview(), EStoredHandResult::kOk);
    ASSERT_EQ(viewer.GetPlayRecords().size(), 7u);

    const RECT table = TableOnScreen();
    const RECT lower = {table.left, table.top + kTableHeight * 2 / 3, table.right, table.bottom};
    const CScreenCapture hand = Take("review-my-hand", kFaceWidth * kFaceHeight);
    ASSERT_TRUE(hand.IsValid()) << hand.Error();
    // My three cards at the foot of the table, 13 pixels apart: one solid block.
    const RECT handBox = FaceBox(hand, lower);
    EXPECT_EQ(handBox.right - handBox.left, kFaceWidth + 2 * 13) << hand.PngPath();
    EXPECT_EQ(handBox.bottom - handBox.top, kFaceHeight) << hand.PngPath();
    EXPECT_TRUE(hand.IsSolid(handBox, kFaceColour)) << hand.PngPath();
    // Nothing is played yet.
    EXPECT_EQ(FacePixels(hand, table), FacePixels(hand, lower)) << hand.PngPath();

    const int third = kTableWidth / 3;
    const RECT upper = {table.left, table.top, table.right, table.top + kTableHeight * 2 / 3};
    const RECT left = {table.left, upper.top, table.left + third, upper.bottom};
    const RECT right = {table.right - third, upper.top, table.right, upper.bottom};
    const RECT middle = {table.left + third, upper.top, table.right - third, upper.bottom};

    // Three plays, then two steps back: the second takes seat 2's card off the table (the
    // first finds the play of seat 3, which is not on the table yet).
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(viewer.ReviewStepForward()) << step;
    viewer.ReviewStepBack();
    viewer.ReviewStepBack();
    EXPECT_EQ(viewer.GetReviewStep(), 1);
    const CScreenCapture back = Take("review-step-back", 2 * kFaceWidth * kFaceHeight);
    ASSERT_TRUE(back.IsValid()) << back.Error();
    EXPECT_EQ(FacePixels(back, left), kFaceWidth * kFaceHeight) << back.PngPath();
    EXPECT_EQ(FacePixels(back, right), 0) << back.PngPath();
    EXPECT_EQ(FacePixels(back, middle), kFaceWidth * kFaceHeight) << back.PngPath();

    // Forward again through the first trick: each seat's card on the table, mine taken from my
    // hand.
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(viewer.ReviewStepForward()) << step;
    const int played = (kFaceWidth + 13) * kFaceHeight + 4 * kFaceWidth * kFaceHeight;
    const CScreenCapture trick = Take("review-first-trick", played);
    ASSERT_TRUE(trick.IsValid()) << trick.Error();
    const RECT handAfter = FaceBox(trick, lower);
    EXPECT_EQ(handAfter.right - handAfter.left, kFaceWidth + 13) << trick.PngPath();
    for (const RECT& side : {left, right}) {
        const RECT box = FaceBox(trick, side);
        EXPECT_EQ(box.right - box.left, kFaceWidth) << trick.PngPath();
        EXPECT_EQ(box.bottom - box.top, kFaceHeight) << trick.PngPath();
        EXPECT_TRUE(trick.IsSolid(box, kFaceColour)) << trick.PngPath();
    }
    // Seat 2's card and mine stand in the middle column, one above the other (touching).
    const RECT middleBox = FaceBox(trick, middle);
    EXPECT_EQ(middleBox.right - middleBox.left, kFaceWidth) << trick.PngPath();
    EXPECT_GT(middleBox.bottom - middleBox.top, kFaceHeight * 3 / 2) << trick.PngPath();
    EXPECT_LE(middleBox.bottom - middleBox.top, 2 * kFaceHeight) << trick.PngPath();
    EXPECT_TRUE(trick.IsSolid(middleBox, kFaceColour)) << trick.PngPath();

    // On to the end: the step says when no plays remain.
    EXPECT_TRUE(viewer.ReviewStepForward());
    EXPECT_TRUE(viewer.ReviewStepForward());
    EXPECT_FALSE(viewer.ReviewStepForward());
    EXPECT_FALSE(viewer.ReviewStepForward());
}
