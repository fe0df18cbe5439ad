// The table driver's save and review under Wine: a test subclass of the driver with the real
// table control, the real save dialog (answered by the test) and the real message dialog.
#include "ControlContainer.h"
#include "LobbySettings.h"
#include "NoticeWatcher.h"
#include "OrvPokeVelmotImp.h"
#include "ReviewTableSupport.h"
#include "ReviewTexts.h"
#include "StoredHandFile.h"
#include "WinTesting.h"

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CNoTimers : public ITableTimers {
public:
    void SetTimer(unsigned, unsigned) override {}
    void KillTimer(unsigned) override {}
};

// The framework driver with the table control's port added, as the play table adds it. It makes
// no controls of its own: the test's real table control is its table.
class CReviewTestDriver : public COrvPokeVelmotImp {
public:
    using COrvPokeVelmotImp::COrvPokeVelmotImp;
    std::unique_ptr<ITableControl> CreateTableControl() override { return nullptr; }
    std::unique_ptr<IRulesControl> CreateRulesControl() override { return nullptr; }
    void AttachTable(IReviewTable* table) {
        CReviewPorts ports;
        ports.m_pTable = table;
        ports.m_pPersons = &GetReviewPorts();
        ports.m_pDialogs = &GetReviewPorts();
        GetReview().SetPorts(ports);
    }
};

// Answers the common save dialog with a file name and its overwrite question with Yes, from a
// thread timer while the dialog's modal loop runs. A dialog still open after three seconds is
// cancelled, so that a test fails instead of waiting.
class CSaveDialogAnswer {
public:
    explicit CSaveDialogAnswer(std::string path) : m_path(std::move(path)) {
        g_answer = this;
        m_timer = ::SetTimer(nullptr, 0, 50, &CSaveDialogAnswer::OnTick);
    }
    ~CSaveDialogAnswer() {
        ::KillTimer(nullptr, m_timer);
        g_answer = nullptr;
    }
    CSaveDialogAnswer(const CSaveDialogAnswer&) = delete;
    CSaveDialogAnswer& operator=(const CSaveDialogAnswer&) = delete;

    int m_nFileNamesGiven = 0;
    int m_nOverwritesAgreed = 0;
    bool m_bCancelled = false;

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
        if (g_answer) g_answer->Look();
    }
    static BOOL CALLBACK OnWindow(HWND window, LPARAM self) {
        auto* answer = reinterpret_cast<CSaveDialogAnswer*>(self);
        char className[32] = {};
        GetClassNameA(window, className, sizeof className);
        if (!IsWindowVisible(window) || std::string(className) != "#32770") return TRUE;
        answer->m_bDialogSeen = true;
        if (GetDlgItem(window, IDYES)) {
            ++answer->m_nOverwritesAgreed;
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
            return TRUE;
        }
        HWND name = GetDlgItem(window, cmb13);
        if (!name) name = GetDlgItem(window, edt1);
        if (!name) return TRUE;
        if (GetTickCount() - answer->m_nStarted > 3000) {
            answer->m_bCancelled = true;
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return TRUE;
        }
        SetWindowTextA(name, answer->m_path.c_str());
        ++answer->m_nFileNamesGiven;
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return TRUE;
    }
    void Look() {
        EnumThreadWindows(GetCurrentThreadId(), &CSaveDialogAnswer::OnWindow,
                          reinterpret_cast<LPARAM>(this));
    }

    static inline CSaveDialogAnswer* g_answer = nullptr;
    std::string m_path;
    UINT_PTR m_timer = 0;
    DWORD m_nStarted = GetTickCount();
    bool m_bDialogSeen = false;
};

std::vector<CPersonRecord> Players() {
    std::vector<CPersonRecord> players(4);
    for (short seat = 0; seat < 4; ++seat) {
        players[seat].id = 700 + seat;
        wsprintfA(players[seat].nickname, "seat%d", seat);
        players[seat].deskno = 2;
        players[seat].seatno = seat;
        players[seat].status = kStatusPlaying;
    }
    return players;
}

class DriverReviewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_table.IsReady());
        for (const CPersonRecord& player : Players())
            m_app.m_persons.Add(std::make_unique<CPersonRecord>(player));
        m_app.m_pMe = m_app.m_persons[0];
        m_app.m_nSeatNum = 4;
        m_app.m_sComInfo = "driver review";
        m_folder = MakeTestFolder("driver_review");
        m_driver = MakeDriver();
        m_driver->GetReview().GetPlayRecords() = {
            ReviewPlay(1, 0, {3, 12}), ReviewPlay(1, 1, {3, 5}), ReviewPlay(1, 2, {3, 14}),
            ReviewPlay(1, 3, {3, 2}), ReviewPlay(2, 0, {2, 10})};
    }
    void TearDown() override {
        m_driver.reset();
        m_app.ClearPersons();
    }
    std::unique_ptr<CReviewTestDriver> MakeDriver() {
        auto driver = std::make_unique<CReviewTestDriver>(m_app);
        // In review mode: no connection, no connecting notice over the table.
        CSessionSettings settings;
        settings.m_bReviewMode = true;
        driver->SetTableSettings(settings, CJointSeats());
        driver->Create(m_table.Host(), m_controls, m_timers);
        driver->AttachTable(m_table.Port());
        return driver;
    }
    // SaveOneHand through the real save dialog answered with path.
    void SaveThroughTheDialog(const std::string& path) {
        CSaveDialogAnswer answer(path);
        m_driver->SaveOneHand();
        EXPECT_FALSE(answer.m_bCancelled) << "the save dialog did not take " << path;
        EXPECT_GE(answer.m_nFileNamesGiven, 1);
        m_nOverwrites = answer.m_nOverwritesAgreed;
    }

    CLobbySettings m_app;
    CNoTimers m_timers;
    CHostedReviewTable m_table{Players()};
    CControlContainer m_controls{m_table.Host()};
    std::unique_ptr<CReviewTestDriver> m_driver;
    std::string m_folder;
    CNoticeWatcher m_notices;
    int m_nOverwrites = 0;
};

}  // namespace

TEST_F(DriverReviewTest, HandSavedThroughTheDialogReviewsOnTheTable) {
    m_notices.PressOkOn(kTextSaveSucceeded);
    const std::string path = m_folder + "\\saved.dat";
    SaveThroughTheDialog(path);
    EXPECT_EQ(m_notices.Seen(kTextSaveSucceeded), 1);
    CHandStorage saved;
    ASSERT_EQ(LoadStoredHandFile(path, saved), EStoredHandResult::kOk);
    EXPECT_EQ(saved.m_nOwnerId, 700);
    EXPECT_EQ(saved.m_sTitle, "driver review");
    EXPECT_EQ(saved.m_persons.size(), 4u);
    EXPECT_EQ(saved.m_plays.size(), 5u);

    // Saving again over it: the dialog asks, and the file is replaced.
    m_driver->GetReview().GetPlayRecords().pop_back();
    SaveThroughTheDialog(path);
    EXPECT_EQ(m_nOverwrites, 1);
    EXPECT_EQ(m_notices.Seen(kTextSaveSucceeded), 2);
    CHandStorage again;
    ASSERT_EQ(LoadStoredHandFile(path, again), EStoredHandResult::kOk);
    EXPECT_EQ(again.m_plays.size(), 4u);

    // Review mode: the lobby's review file shows my two cards of it, then the plays.
    m_app.m_sReviewFileName = path;
    auto viewer = MakeDriver();
    viewer->LoadReview();
    ASSERT_EQ(viewer->GetReview().GetPlayRecords().size(), 4u);
    const RECT table = m_table.OnScreen();
    const CScreenCapture hand = m_table.Take("driver-review-hand", kFaceWidth * kFaceHeight);
    ASSERT_TRUE(hand.IsValid()) << hand.Error();
    const RECT handBox = FaceBox(hand, table);
    EXPECT_EQ(handBox.right - handBox.left, kFaceWidth) << "my one card " << hand.PngPath();
    EXPECT_EQ(handBox.bottom - handBox.top, kFaceHeight) << hand.PngPath();
    EXPECT_TRUE(hand.IsSolid(handBox, kFaceColour)) << hand.PngPath();
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(viewer->OnReviewStep()) << step;
    EXPECT_FALSE(viewer->OnReviewStep());
    const CScreenCapture plays = m_table.Take("driver-review-plays", 4 * kFaceWidth * kFaceHeight);
    ASSERT_TRUE(plays.IsValid()) << plays.Error();
    // My hand's card is played too: four cards on the table, none in my hand.
    EXPECT_GE(FacePixels(plays, table), 4 * kFaceWidth * kFaceHeight - 3 * kFaceWidth)
        << plays.PngPath();
    const RECT lower = {table.left, table.top + kTableHeight * 2 / 3, table.right, table.bottom};
    EXPECT_EQ(FacePixels(plays, lower), 0) << plays.PngPath();
    const RECT left = {table.left, table.top, table.left + kTableWidth / 3, lower.top};
    const RECT leftBox = FaceBox(plays, left);
    EXPECT_EQ(leftBox.right - leftBox.left, kFaceWidth) << plays.PngPath();
    EXPECT_EQ(leftBox.bottom - leftBox.top, kFaceHeight) << plays.PngPath();
    EXPECT_TRUE(plays.IsSolid(leftBox, kFaceColour)) << plays.PngPath();
}

TEST_F(DriverReviewTest, FailedSavesSaySoAndKeepTheOldFile) {
    m_notices.PressOkOn(kTextSaveFailed);
    // A read-only file, chosen in the dialog (which asks before overwriting it).
    const std::string readOnly = m_folder + "\\readonly.dat";
    const std::vector<uint8_t> old = {1, 2, 3, 4};
    ASSERT_EQ(WriteStoredHandFile(readOnly, old), EStoredHandResult::kOk);
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    SaveThroughTheDialog(readOnly);
    EXPECT_EQ(m_notices.Seen(kTextSaveFailed), 1);
    EXPECT_EQ(m_notices.Seen(kTextSaveSucceeded), 0);
    std::vector<uint8_t> kept;
    EXPECT_EQ(ReadStoredHandFile(readOnly, kept), EStoredHandResult::kOk);
    EXPECT_EQ(kept, old);
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);

    // A folder that does not exist (the dialog itself would refuse it: the test answers for it).
    m_driver->GetReviewPorts().SetSaveDialogHook([&](std::string& path) {
        path = m_folder + "\\missing\\hand.dat";
        return true;
    });
    m_driver->SaveOneHand();
    EXPECT_EQ(m_notices.Seen(kTextSaveFailed), 2);
    EXPECT_EQ(GetFileAttributesA((m_folder + "\\missing").c_str()), INVALID_FILE_ATTRIBUTES);

    // Cancel saves nothing and says nothing.
    m_driver->GetReviewPorts().SetSaveDialogHook([](std::string&) { return false; });
    const size_t seenBefore = m_notices.SeenTexts().size();
    m_driver->SaveOneHand();
    PumpMessagesUntil([] { return false; }, 200);
    EXPECT_EQ(m_notices.SeenTexts().size(), seenBefore);
    EXPECT_EQ(m_notices.Seen(kTextSaveFailed), 2);
    EXPECT_EQ(m_notices.Seen(kTextSaveSucceeded), 0);
}

TEST_F(DriverReviewTest, BadReviewFilesShowTheirTexts) {
    CHandStorage hand;
    hand.m_plays = {ReviewPlay(1, 0, {3, 12})};
    const std::vector<uint8_t> good = StoreHand(hand);
    std::vector<uint8_t> damaged = good;
    damaged[4 + 1 + 4 + 3] = 0xFF;  // a negative person count
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool exists;
        const char* text;
    } cases[] = {
        {"missing.dat", {}, false, kTextCannotOpenHand},
        {"truncated.dat", {good.begin(), good.end() - 1}, true, kTextHandIncomplete},
        {"damaged.dat", damaged, true, kTextHandDamaged},
    };
    for (const Case& c : cases) {
        m_notices.PressOkOn(c.text);
        m_app.m_sReviewFileName = m_folder + "\\" + c.name;
        if (c.exists) {
            ASSERT_EQ(WriteStoredHandFile(m_app.m_sReviewFileName, c.bytes),
                      EStoredHandResult::kOk);
        }
        auto viewer = MakeDriver();
        viewer->LoadReview();
        EXPECT_EQ(m_notices.Seen(c.text), 1) << c.name;
        EXPECT_TRUE(viewer->GetReview().GetPlayRecords().empty()) << c.name;
        EXPECT_FALSE(viewer->OnReviewStep()) << c.name;
    }
    // Nothing reached the table.
    const CScreenCapture shot = m_table.Take("driver-review-bad-files", 0);
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    EXPECT_EQ(FacePixels(shot, m_table.OnScreen()), 0) << shot.PngPath();
}
