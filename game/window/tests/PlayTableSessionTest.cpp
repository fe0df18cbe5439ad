// The play table in the table window against the practice server: the real table control
// (Sembra.dll) and rules control (tarvek.dll), registered in the test's Wine prefix, hosted by
// the table driver. The four persons seated on the display; my deal, the start of play and a
// play on both controls; the clock's time-out back to the driver; and the registrations that
// fail the start cleanly, with the hand's messages fed to the driver directly; and a whole hand
// the practice server deals and plays, mine played by my clock.
#include <winsock2.h>  // before any header that brings in windows.h

#include "PlayTableSessionFixture.h"

#include <oleauto.h>

// After login the four persons sit at their locations: me at the bottom, the seats after mine
// to the left, the top and the right; their names in white on the table colour (no skin: 0).
TEST_F(PlayTableSession, SeatsTheFourPlayers) {
    StartTable();
    const HWND table = TableControlWindow();
    ASSERT_NE(table, nullptr);
    char text[32] = {};
    GetWindowTextA(table, text, sizeof text);
    EXPECT_STREQ(text, "Sembra.TarvekTable");
    EXPECT_TRUE(m_table->GetControls()->HasControl(kRulesControlId));
    ASSERT_TRUE(WaitSeated(1, 15000));
    ExpectSeatedWithThreeOthers();
    EXPECT_TRUE(m_boxes.empty());

    ShowTable();
    const RECT area = TableOnScreen();
    const COLORREF colour = static_cast<COLORREF>(m_table->GetSkinLook().tableColour);
    struct Seat {
        const char* who;
        RECT names;
    };
    const Seat seats[] = {{"me (location 0)", Part(area, 0.0, 0.88, 0.5, 1.0)},
                          {"practice1 (location 1)", Part(area, 0.0, 0.62, 0.4, 0.82)},
                          {"practice2 (location 2)", Part(area, 0.3, 0.25, 0.7, 0.45)},
                          {"practice3 (location 3)", Part(area, 0.6, 0.62, 1.0, 0.82)}};
    const RECT empty[] = {Part(area, 0.4, 0.5, 0.6, 0.6), Part(area, 0.0, 0.0, 0.2, 0.2),
                          Part(area, 0.8, 0.0, 1.0, 0.2)};
    auto seated = [&](const CScreenCapture& shot) {
        for (const RECT& spot : empty)
            if (!shot.IsSolid(spot, colour)) return false;
        for (const Seat& seat : seats)
            if (shot.CountOtherThan(seat.names, colour) < 20) return false;
        return true;
    };
    const CScreenCapture screen = CScreenCapture::TakeWhen("play_table_seated", seated);
    ASSERT_TRUE(screen.IsValid()) << screen.Error();
    EXPECT_GT(area.right - area.left, 200);
    for (const RECT& spot : empty) EXPECT_TRUE(screen.IsSolid(spot, colour)) << screen.PngPath();
    for (const Seat& seat : seats)
        EXPECT_GE(screen.CountOtherThan(seat.names, colour), 20)
            << seat.who << " " << screen.PngPath();
}

// My deal and the start of play on both real controls (the rules control's StartNewHand comes
// back through the window's sink inside the start), then another seat's play at its location.
TEST_F(PlayTableSession, DealStartAndAPlayReachBothControls) {
    ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
    ASSERT_TRUE(WaitSeated(1, 15000));
    ShowTable();
    const RECT area = TableOnScreen();
    const RECT left = Part(area, 0.0, 0.2, 0.45, 0.8);  // location 1's side, above my hand
    const RECT hand = Part(area, 0.0, 0.75, 1.0, 1.0);
    const CScreenCapture before = CScreenCapture::TakeWhen(
        "play_table_before_deal", [&](const CScreenCapture&) { return true; });
    ASSERT_TRUE(before.IsValid()) << before.Error();
    EXPECT_FALSE(HasWhiteSquare(before, left)) << before.PngPath();
    EXPECT_FALSE(HasWhiteSquare(before, hand)) << before.PngPath();

    Driver()->GetPlayTable().MarkHandStarted();
    DealThirteen();
    EXPECT_TRUE(Driver()->GetPlayTable().IsInHand());
    EXPECT_EQ(TableHandCount(), 13);
    EXPECT_EQ(RulesHandCount(), 13);
    Driver()->OnStartPlay(1);  // practice1 leads
    EXPECT_EQ(TableHandCount(), 13);
    EXPECT_EQ(RulesHandCount(), 13);

    const uint8_t play[kPlayCodes] = {Code(3, 12)};
    Driver()->OnSeatCards(1, 1, 2, 1, play, sizeof play);
    ASSERT_EQ(Driver()->GetPlayTable().GetPlayRecords().size(), 1u);
    EXPECT_EQ(Driver()->GetPlayTable().GetPlayRecords()[0].m_nSeat, 1);
    EXPECT_EQ(TableHandCount(), 13) << "another's play leaves my hand";
    EXPECT_EQ(RulesHandCount(), 13);
    const CScreenCapture after =
        CScreenCapture::TakeWhen("play_table_a_play", [&](const CScreenCapture& shot) {
            return HasWhiteSquare(shot, left) && HasWhiteSquare(shot, hand);
        });
    ASSERT_TRUE(after.IsValid()) << after.Error();
    EXPECT_TRUE(HasWhiteSquare(after, hand)) << "my thirteen cards " << after.PngPath();
    EXPECT_TRUE(HasWhiteSquare(after, left)) << "the card at location 1 " << after.PngPath();
    EXPECT_FALSE(HasWhiteSquare(after, Part(area, 0.55, 0.2, 1.0, 0.7)))
        << "nothing at location 3 " << after.PngPath();
    EXPECT_TRUE(m_boxes.empty());
}

// My turn's clock runs out: the table control's TimeOut reaches the driver, which plays the
// rules control's choice for me (a 622 the server sees). One second per play.
TEST_F(PlayTableSession, ClockTimeOutReachesTheDriver) {
    m_app.m_nPlayTime = 1;
    StartTable();
    ASSERT_TRUE(WaitSeated(1, 15000));
    Driver()->GetPlayTable().MarkHandStarted();
    DealThirteen();
    Driver()->OnStartPlay(3);
    const uint8_t play[kPlayCodes] = {Code(0, 9)};
    Driver()->OnSeatCards(3, 3, 0, 1, play, sizeof play);  // practice3 plays, my turn
    EXPECT_EQ(Driver()->GetPlayTable().GetAutoPlayCount(), 0);
    EXPECT_TRUE(
        PumpMessagesUntil([&] { return Driver()->GetPlayTable().GetAutoPlayCount() > 0; }, 6000));
    EXPECT_EQ(Driver()->GetPlayTable().GetAutoPlayCount(), 1);
}

// A registration that is missing, too old or without its class: the start fails cleanly (the
// flag set, no control kept, no connection), with the version box only for a type library.
TEST_F(PlayTableSession, BrokenRegistrationFailsTheStartCleanly) {
    const std::string tableClass = "CLSID\\" + GuidText(CLSID_TarvekTable);
    const std::string rulesClass = "CLSID\\" + GuidText(CLSID_Arithmetic);
    const std::string tablePath = DefaultValue(tableClass + "\\InprocServer32");
    const std::string rulesPath = DefaultValue(rulesClass + "\\InprocServer32");
    ASSERT_FALSE(tablePath.empty());
    ASSERT_FALSE(rulesPath.empty());
    enum class EBreak { kNoTypeLibrary, kTypeLibrary11, kNoClass };
    struct Row {
        const char* what;
        bool table;  // the table control's registration, else the rules control's
        EBreak how;
        bool box;
        bool tableKept;
    };
    const Row rows[] = {
        {"table: no type library", true, EBreak::kNoTypeLibrary, true, false},
        {"table: type library 1.1 only", true, EBreak::kTypeLibrary11, true, false},
        {"table: class not registered", true, EBreak::kNoClass, false, false},
        {"rules: no type library", false, EBreak::kNoTypeLibrary, true, true},
        {"rules: class not registered", false, EBreak::kNoClass, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& path : {tablePath, rulesPath}) {
            const HMODULE dll = LoadLibraryA(path.c_str());
            ASSERT_NE(dll, nullptr) << path;
            auto reg = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
                reinterpret_cast<void*>(GetProcAddress(dll, "DllRegisterServer")));
            ASSERT_NE(reg, nullptr);
            ASSERT_TRUE(SUCCEEDED(reg()));
        }
        const GUID& library = row.table ? LIBID_SEMBRALib : LIBID_TARVEKLib;
        const std::string& path = row.table ? tablePath : rulesPath;
        if (row.how == EBreak::kNoClass) {
            ASSERT_EQ(
                RegDeleteTreeA(HKEY_CLASSES_ROOT, (row.table ? tableClass : rulesClass).c_str()),
                ERROR_SUCCESS);
        } else {
            ASSERT_TRUE(SUCCEEDED(UnRegisterTypeLib(library, 1, 2, 0, SYS_WIN64)));
            if (row.how == EBreak::kTypeLibrary11) {
                const std::string key = "TypeLib\\" + GuidText(library) + "\\1.1";
                ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, "old", 3),
                          ERROR_SUCCESS);
                ASSERT_EQ(RegSetValueA(HKEY_CLASSES_ROOT, (key + "\\0\\win64").c_str(), REG_SZ,
                                       path.c_str(), static_cast<DWORD>(path.size())),
                          ERROR_SUCCESS);
            }
        }
        m_app.m_bStartupFailed = 0;
        m_boxes.clear();
        CreateTable();
        m_table->InitPanes();
        EXPECT_EQ(m_app.m_bStartupFailed, 1);
        EXPECT_EQ(m_boxes, row.box ? std::vector<std::string>{kTextBadComponentVersion}
                                   : std::vector<std::string>{});
        ASSERT_NE(Driver(), nullptr);
        EXPECT_FALSE(Driver()->GetPlayTable().HasControls());
        EXPECT_EQ(Driver()->GetPlayTable().GetTableControl(), nullptr);
        EXPECT_EQ(m_table->GetControls()->HasControl(kTableControlId), row.tableKept);
        EXPECT_FALSE(m_table->GetControls()->HasControl(kRulesControlId));
        EXPECT_EQ(Driver()->GetSession(), nullptr) << "no connection starts";
        // The relays only write debugger lines.
        Driver()->UpdateSeat(0);
        Driver()->OnTimeOut(0);
        m_table.reset();
    }
}

// A whole hand as a player, every play of mine made by my clock running out (one second a
// play): 开始 clicked, the thirteen cards dealt and shown, 52 plays, the hand's score on the
// table; the server sees no violation (session_e2e checks its log).
TEST_F(PlayTableSession, WholeHandPlayedByTimeOuts) {
    m_app.m_nPlayTime = 1;
    ASSERT_NO_FATAL_FAILURE(StartFullSizeTable());
    ASSERT_TRUE(WaitSeated(1, 15000));
    ShowTable();
    const RECT area = TableOnScreen();
    const RECT hand = Part(area, 0.0, 0.75, 1.0, 1.0);

    const CPlayTable& play = Driver()->GetPlayTable();
    ASSERT_TRUE(PressStartAndWaitForMyDeal());
    const CScreenCapture dealt = CScreenCapture::TakeWhen(
        "play_table_hand_dealt",
        [&](const CScreenCapture& shot) { return HasWhiteSquare(shot, hand); });
    ASSERT_TRUE(dealt.IsValid()) << dealt.Error();
    EXPECT_TRUE(HasWhiteSquare(dealt, hand)) << "my thirteen cards " << dealt.PngPath();

    ASSERT_TRUE(PumpMessagesUntil([&] { return play.GetPlayRecords().size() >= 52; }, 120000))
        << "plays shown: " << play.GetPlayRecords().size()
        << ", my automatic plays: " << play.GetAutoPlayCount();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !play.IsInHand(); }, 10000)) << "the hand's score";
    EXPECT_EQ(play.GetAutoPlayCount(), 13);
    EXPECT_EQ(TableHandCount(), 0);
    EXPECT_EQ(RulesHandCount(), 0);
    int seen[4] = {};
    for (const CPlayRecord& record : play.GetPlayRecords())
        if (record.m_nSeat >= 0 && record.m_nSeat < 4) ++seen[record.m_nSeat];
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(seen[seat], 13) << "seat " << seat;
    EXPECT_EQ(m_app.m_pMe->winnum + m_app.m_pMe->losenum + m_app.m_pMe->equalnum, 1);

    // The score list at the table's top right, where the deal showed the bare table.
    const RECT list = Part(area, 0.64, 0.08, 0.98, 0.22);
    auto changed = [&](const CScreenCapture& shot) {
        int count = 0;
        for (LONG y = list.top; y < list.bottom; ++y)
            for (LONG x = list.left; x < list.right; ++x)
                if (shot.Pixel(x, y) != dealt.Pixel(x, y)) ++count;
        return count;
    };
    const CScreenCapture scored = CScreenCapture::TakeWhen(
        "play_table_hand_scored", [&](const CScreenCapture& shot) { return changed(shot) > 500; });
    ASSERT_TRUE(scored.IsValid()) << scored.Error();
    EXPECT_GT(changed(scored), 500) << "the score list " << scored.PngPath();
    EXPECT_TRUE(m_boxes.empty());
}
