// Whole pig hands in the table window against the practice server, under Wine: a hand watched
// from a seat (nothing sent), and the reconnections inside a hand (dropped at the ready signs, in
// the expose phase, in the middle of a trick), each restored to the table as it was and played
// to its score by my clock. Pictures of the display after the deal, mid-hand and at the score.
#include <winsock2.h>  // before any header that brings in windows.h

#include "PlayTableSessionFixture.h"

#include <algorithm>
#include <sstream>

namespace {

// A drop row's argument: the play after which the connection drops, then optionally the colour
// (0 to 3) whose exposable card I expose at the deal (the row's seed deals it to me).
struct CDropRow {
    size_t m_nPlay = 0;
    int m_nExposeColour = -1;
};

CDropRow ReadDropRow() {
    CDropRow row;
    std::istringstream in(EnvironmentText("TARVEK_TEST_ARG"));
    in >> row.m_nPlay >> row.m_nExposeColour;
    return row;
}

// What the driver holds of a running hand, read through the controls: what a person sees of his
// hand and what the rules would let him play.
struct CHandState {
    short m_nTableCount = -1;
    short m_nRulesCount = -1;
    short m_nHand = -1;
    short m_nTrick = -1;
    short m_nNextPlayer = -1;
    short m_nBiggest = -1;
    // The single cards the rules accept as my play now, by wire code. The rules judge the turn,
    // the colour led, which colours my hand holds and the expose rule, not whether I hold the
    // card itself, so this shows all of that at once.
    std::vector<int> m_legal;

    bool operator==(const CHandState& o) const {
        return m_nTableCount == o.m_nTableCount && m_nRulesCount == o.m_nRulesCount &&
               m_nHand == o.m_nHand && m_nTrick == o.m_nTrick && m_nNextPlayer == o.m_nNextPlayer &&
               m_nBiggest == o.m_nBiggest && m_legal == o.m_legal;
    }
};

std::ostream& operator<<(std::ostream& out, const CHandState& s) {
    out << "{table " << s.m_nTableCount << ", rules " << s.m_nRulesCount << ", hand " << s.m_nHand
        << ", trick " << s.m_nTrick << ", next " << s.m_nNextPlayer << ", biggest " << s.m_nBiggest
        << ", legal";
    for (int code : s.m_legal) out << ' ' << code;
    return out << '}';
}

// Pixels that differ between two pictures inside the area.
int CountChanged(const CPixelGrid& a, const CPixelGrid& b, const RECT& area) {
    int count = 0;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) ++count;
    return count;
}

}  // namespace

class PigHandSession : public PlayTableSession {
protected:
    void StartWatching() {
        m_app.m_pMe->watchno = 0;  // watching seat 0
        m_app.m_pMe->status = 5;
        m_app.m_bPlayer = 0;
    }
    void StartHandTable() {
        m_app.m_nPlayTime = 1;
        ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
        ASSERT_TRUE(WaitSeated(1, 15000));
        ShowTable();
        m_area = TableOnScreen();
    }
    // The player on seat 0, mine or the watched one (status 4 at my desk).
    const CPersonRecord* PlayerAtSeatZero() const {
        for (const CPersonRecord* person : m_app.m_persons.GetView())
            if (person->status == 4 && person->deskno == 3 && person->seatno == 0) return person;
        return nullptr;
    }
    const CPlayTable& Play() const { return Driver()->GetPlayTable(); }
    size_t PlaysShown() const { return Play().GetPlayRecords().size(); }

    // Areas of the table on the display: my hand along the bottom, the cards of a trick in the
    // middle (each location's card toward its seat).
    RECT HandArea() const { return Part(m_area, 0.0, 0.75, 1.0, 1.0); }
    RECT TrickArea() const { return Part(m_area, 0.2, 0.25, 0.8, 0.72); }

    CHandState ReadHandState() const {
        CHandState state;
        state.m_nTableCount = TableHandCount();
        IRulesControl* rules = Play().GetRulesControl();
        if (rules == nullptr) return state;
        state.m_nRulesCount = rules->GetLeftNum();
        state.m_nHand = rules->GetHandNo();
        state.m_nTrick = rules->GetTrickNo();
        state.m_nNextPlayer = rules->GetNextPlayer();
        state.m_nBiggest = rules->Compare(0);
        for (int colour = 0; colour < 4; ++colour)
            for (int value = 2; value <= 14; ++value) {
                const card one{colour, value};
                if (rules->IsChuPai(1, &one) != 0) state.m_legal.push_back(Code(colour, value));
            }
        return state;
    }

    // Back at the table after a reconnection (3002 state 2: start result 2) and its recovery
    // body taken (the session no longer skips the game's messages).
    bool WaitRecovered(DWORD ms = 20000) {
        return PumpMessagesUntil(
            [&] {
                const COrvSessionDriver* session = Driver()->GetSession();
                return Driver()->GetStartResultCount() == 2 &&
                       Driver()->GetLastStartResult() == 2 && session != nullptr &&
                       !session->IsRecovering();
            },
            ms);
    }

    // The rest of the hand played (52 plays shown in all) and its score come: one result more
    // for the person at the watched or my seat, the score list on the table's top right.
    void ExpectHandPlayedToItsScore(const CScreenCapture& dealt, const std::string& shotName) {
        ASSERT_TRUE(PumpMessagesUntil([&] { return PlaysShown() >= 52; }, 120000))
            << "plays shown: " << PlaysShown()
            << ", my automatic plays: " << Play().GetAutoPlayCount();
        ASSERT_TRUE(PumpMessagesUntil(
            [&] {
                const CPersonRecord* seated = PlayerAtSeatZero();
                return seated != nullptr &&
                       seated->winnum + seated->losenum + seated->equalnum == 1;
            },
            10000))
            << "the hand's score";
        EXPECT_EQ(PlaysShown(), 52u);
        int seen[4] = {};
        for (const CPlayRecord& record : Play().GetPlayRecords())
            if (record.m_nSeat >= 0 && record.m_nSeat < 4) ++seen[record.m_nSeat];
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(seen[seat], 13) << "seat " << seat;
        EXPECT_FALSE(Play().IsInHand());
        EXPECT_EQ(TableHandCount(), 0);

        const RECT list = Part(m_area, 0.64, 0.08, 0.98, 0.22);
        const CScreenCapture scored = CScreenCapture::TakeWhen(
            shotName,
            [&](const CScreenCapture& shot) { return CountChanged(shot, dealt, list) > 500; });
        ASSERT_TRUE(scored.IsValid()) << scored.Error();
        EXPECT_GT(CountChanged(scored, dealt, list), 500) << "the score list " << scored.PngPath();
        EXPECT_TRUE(m_boxes.empty());
    }

    // From the deal on: a picture mid-hand once a trick shows cards (after its first two plays),
    // the rest of the hand to its score (pictures named after shotPrefix), and the automatic
    // plays my clock made.
    void PlayOnToTheScore(const CScreenCapture& dealt, const std::string& shotPrefix,
                          int autoPlays) {
        ASSERT_TRUE(PumpMessagesUntil([&] { return PlaysShown() >= 2; }, 30000));
        TakeMidHand(shotPrefix + "_mid_hand");
        ExpectHandPlayedToItsScore(dealt, shotPrefix + "_scored");
        EXPECT_EQ(Play().GetAutoPlayCount(), autoPlays);
    }
    // A picture once the area shows a card (what names it, for the failure).
    CScreenCapture TakeWhenCardsIn(const std::string& shotName, const RECT& area,
                                   const char* what) {
        const CScreenCapture shot = CScreenCapture::TakeWhen(
            shotName, [&](const CScreenCapture& s) { return HasWhiteSquare(s, area); });
        EXPECT_TRUE(shot.IsValid()) << shot.Error();
        EXPECT_TRUE(HasWhiteSquare(shot, area)) << what << " " << shot.PngPath();
        return shot;
    }
    // A picture once my hand (or the watched seat's) shows on the table.
    CScreenCapture TakeDealt(const std::string& shotName) {
        return TakeWhenCardsIn(shotName, HandArea(), "the hand's cards");
    }
    // A picture once the trick in the middle shows cards.
    CScreenCapture TakeMidHand(const std::string& shotName) {
        return TakeWhenCardsIn(shotName, TrickArea(), "the trick's cards");
    }

    RECT m_area = {};
};

// A whole hand watched from seat 0: its thirteen cards shown, the 52 plays, the score; no 开始,
// and nothing of the hand goes out (the server sees no 602, 611 or 622).
TEST_F(PigHandSession, WatchedHandIsShownToItsScore) {
    StartWatching();
    ASSERT_NO_FATAL_FAILURE(StartHandTable());
    ASSERT_FALSE(Driver()->IsCountedPlayer());
    // The seat's thirteen cards less those it has played: the expose phase's modal notice holds
    // this loop for up to two seconds, in which the first plays may come.
    auto watchedHandShown = [&] {
        const auto& plays = Play().GetPlayRecords();
        const long played = std::count_if(plays.begin(), plays.end(),
                                          [](const CPlayRecord& p) { return p.m_nSeat == 0; });
        return TableHandCount() > 0 && TableHandCount() + played == 13;
    };
    ASSERT_TRUE(PumpMessagesUntil(watchedHandShown, 20000))
        << "the watched seat's deal: " << TableHandCount() << ", plays shown: " << PlaysShown();
    EXPECT_EQ(VisibleStartButton(TableControlWindow()), nullptr);
    const CScreenCapture dealt = TakeDealt("pig_watched_dealt");
    ASSERT_TRUE(dealt.IsValid());

    ASSERT_NO_FATAL_FAILURE(PlayOnToTheScore(dealt, "pig_watched", 0));
}

// The connection dropped right after play N of the hand (the row's argument): the client
// reconnects, gets the hand back (3002 state 2, 3010, 647) and holds what it held just before
// the drop: my hand in both controls, what the rules let me play (colour led, exposures), the
// trick's cards on the table, whose turn. Then the hand goes on to its score by my clock. (The
// rows drop after a trick's second or third play: the last trick's cards, which the table
// shows for a pause after it ends, are gone by then.)
TEST_F(PigHandSession, DroppedMidTrickIsRestoredAndFinished) {
    const CDropRow row = ReadDropRow();
    const size_t dropAfter = row.m_nPlay;
    ASSERT_GT(dropAfter, 0u) << "the row names the play after which the connection drops";
    ASSERT_NO_FATAL_FAILURE(StartHandTable());
    ASSERT_TRUE(PressStartAndWaitForMyDeal());
    if (row.m_nExposeColour >= 0) {
        // My exposure, as the table control's Expose event brings it when I choose the card.
        const exposeinfo mine{static_cast<int16_t>(row.m_nExposeColour), 1};
        Driver()->SendExpose(1, &mine);
    }
    const CScreenCapture dealt = TakeDealt("pig_drop_play_dealt");
    ASSERT_TRUE(dealt.IsValid());

    ASSERT_TRUE(PumpMessagesUntil([&] { return PlaysShown() >= dropAfter; }, 120000));
    const CHandState before = ReadHandState();
    if (row.m_nExposeColour >= 0) {
        // The row drops where the expose rule bars my exposed card, so the restored rules must
        // know of it to allow the same plays.
        const int exposable[4] = {Code(0, 11), Code(1, 10), Code(2, 14), Code(3, 12)};
        const int exposed = exposable[row.m_nExposeColour & 3];
        EXPECT_FALSE(before.m_legal.empty()) << "my turn";
        EXPECT_EQ(std::count(before.m_legal.begin(), before.m_legal.end(), exposed), 0) << before;
    }
    const CScreenCapture beforeShot = TakeMidHand("pig_drop_play_before");
    ASSERT_EQ(PlaysShown(), dropAfter) << "no play comes after the drop";
    // A drop in a trick that left the turn to me (seat 0): my clock plays once into the closed
    // connection, and the recovery takes that play back.
    const bool myTurnInTheGap = dropAfter % 4 != 0 && Play().GetPlayRecords().back().m_nSeat == 3;

    ASSERT_TRUE(WaitRecovered());
    EXPECT_TRUE(Play().IsInHand());
    EXPECT_EQ(PlaysShown(), dropAfter) << "the recovery came before the next play";
    const CHandState after = ReadHandState();
    EXPECT_EQ(after, before);
    const CScreenCapture afterShot = TakeMidHand("pig_drop_play_restored");
    EXPECT_EQ(CountChanged(afterShot, beforeShot, HandArea()), 0)
        << beforeShot.PngPath() << " " << afterShot.PngPath();
    EXPECT_EQ(CountChanged(afterShot, beforeShot, TrickArea()), 0)
        << beforeShot.PngPath() << " " << afterShot.PngPath();

    ExpectHandPlayedToItsScore(dealt, "pig_drop_play_scored");
    EXPECT_EQ(Play().GetAutoPlayCount(), myTurnInTheGap ? 14 : 13);
}

// The connection dropped right after the deal (643: my hand and the exposures so far): my
// thirteen cards as they were, my exposure still to make; the hand then goes to its score.
TEST_F(PigHandSession, DroppedInTheExposePhaseIsRestoredAndFinished) {
    ASSERT_NO_FATAL_FAILURE(StartHandTable());
    ASSERT_TRUE(PressStartAndWaitForMyDeal());
    const CScreenCapture dealt = TakeDealt("pig_drop_expose_dealt");
    ASSERT_TRUE(dealt.IsValid());
    const CHandState before = ReadHandState();

    ASSERT_TRUE(WaitRecovered());
    EXPECT_TRUE(Play().IsInHand());
    EXPECT_EQ(PlaysShown(), 0u);
    const CHandState after = ReadHandState();
    EXPECT_EQ(after.m_nTableCount, 13);
    EXPECT_EQ(after.m_nRulesCount, 13);
    EXPECT_EQ(after, before);

    ASSERT_NO_FATAL_FAILURE(PlayOnToTheScore(dealt, "pig_drop_expose", 13));
}

// The connection dropped right after the hand's start (641, my start mark still to give): the
// 开始 button is back, and pressing it deals the hand, which goes to its score.
TEST_F(PigHandSession, DroppedAtTheReadySignsIsRestoredAndFinished) {
    ASSERT_NO_FATAL_FAILURE(StartHandTable());
    ASSERT_TRUE(PumpMessagesUntil([&] { return Play().IsGameStarted(); }, 15000));
    ASSERT_TRUE(WaitRecovered());
    EXPECT_EQ(TableHandCount(), 0);
    ASSERT_TRUE(PressStartAndWaitForMyDeal());
    const CScreenCapture dealt = TakeDealt("pig_drop_ready_dealt");
    ASSERT_TRUE(dealt.IsValid());

    ASSERT_NO_FATAL_FAILURE(PlayOnToTheScore(dealt, "pig_drop_ready", 13));
}
