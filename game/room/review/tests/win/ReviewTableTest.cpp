// The review of a stored hand on the real table control under Wine: a hand saved to a file and
// loaded for review shows my hand, and review steps put the plays on the table, as the display
// shows them.
#include "ReviewTableSupport.h"
#include "ReviewTexts.h"
#include "TrickReview.h"
#include "WinTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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

    const std::vector<CPersonRecord>& Players() const { return m_persons; }

    std::string m_sFile;
    std::vector<std::string> m_messages;

private:
    std::vector<CPersonRecord> m_persons;
};

class ReviewTableTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_table.IsReady());
        CReviewPorts ports;
        ports.m_pTable = m_table.Port();
        ports.m_pPersons = &m_persons;
        ports.m_pDialogs = &m_persons;
        m_review.SetPorts(ports);
        m_persons.m_sFile = MakeTestFolder("review_table_hand") + "\\hand.dat";
    }

    CTablePersons m_persons;
    CHostedReviewTable m_table{m_persons.Players()};
    CTrickReview m_review;
};

}  // namespace

TEST_F(ReviewTableTest, SavedHandReviewedShowsMyHandThenThePlays) {
    // The hand as the play table recorded it: my seat (0) played three cards over two tricks.
    m_review.GetPlayRecords() = {ReviewPlay(1, 0, {3, 12}), ReviewPlay(1, 1, {3, 5}),
                                 ReviewPlay(1, 2, {3, 14}), ReviewPlay(1, 3, {3, 2}),
                                 ReviewPlay(2, 0, {2, 10}), ReviewPlay(2, 1, {2, 3}),
                                 ReviewPlay(3, 0, {0, 11})};
    ASSERT_EQ(m_review.SaveOneHand(), EStoredHandResult::kOk);
    ASSERT_EQ(m_persons.m_messages, std::vector<std::string>{kTextSaveSucceeded});

    // A fresh review of the saved file.
    CTrickReview viewer;
    CReviewPorts ports;
    ports.m_pTable = m_table.Port();
    ports.m_pPersons = &m_persons;
    ports.m_pDialogs = &m_persons;
    viewer.SetPorts(ports);
    ASSERT_EQ(viewer.LoadReview(), EStoredHandResult::kOk);
    ASSERT_EQ(viewer.GetPlayRecords().size(), 7u);

    const RECT table = m_table.OnScreen();
    const RECT lower = {table.left, table.top + kTableHeight * 2 / 3, table.right, table.bottom};
    const CScreenCapture hand = m_table.Take("review-my-hand", kFaceWidth * kFaceHeight);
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
    const CScreenCapture back = m_table.Take("review-step-back", 2 * kFaceWidth * kFaceHeight);
    ASSERT_TRUE(back.IsValid()) << back.Error();
    EXPECT_EQ(FacePixels(back, left), kFaceWidth * kFaceHeight) << back.PngPath();
    EXPECT_EQ(FacePixels(back, right), 0) << back.PngPath();
    EXPECT_EQ(FacePixels(back, middle), kFaceWidth * kFaceHeight) << back.PngPath();

    // Forward again through the first trick: each seat's card on the table, mine taken from my
    // hand.
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(viewer.ReviewStepForward()) << step;
    const int played = (kFaceWidth + 13) * kFaceHeight + 4 * kFaceWidth * kFaceHeight;
    const CScreenCapture trick = m_table.Take("review-first-trick", played);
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
