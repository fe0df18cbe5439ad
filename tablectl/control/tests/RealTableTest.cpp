// The table control over its own card table, hosted at control id 32770 and set up in the game's
// order with the default skin and a dealt hand: the picture on the X display, mouse input
// synthesised at screen points, the events it fires with their arguments, and unloading the
// module and making the control again.
#include "SembraTestSupport.h"

#include "PersonRecord.h"
#include "ScreenCapture.h"
#include "SkinSheet.h"
#include "TableResourceIds.h"
#include "WinTesting.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kControlWidth = 800;
constexpr int kControlHeight = 600;

// The hand as the server deals it, unsorted.
const card kDealtHand[13] = {{0, 2}, {0, 11}, {0, 14}, {1, 10}, {1, 5}, {1, 13}, {2, 14},
                             {2, 3}, {2, 9},  {3, 12}, {3, 4},  {3, 8}, {3, 14}};

// The default skin's folder: the folder of its library, which holds its image folder.
std::string SkinFolder() {
    std::string folder = CSkinLibrary::DefaultPath();
    folder.erase(folder.find_last_of('\\'));
    return folder;
}

LONG_PTR Handle(const CBitmap& bitmap) { return reinterpret_cast<LONG_PTR>(bitmap.Get()); }

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The control as the game hosts it: a host window at the screen's top left, the control made in
// it at an empty rectangle with the module's own table, the table driver's set-up steps in their
// order (colour, table and image folder, clock, card sheets, layout, pattern, advertisement, hand
// gaps, list and corner bitmaps), the seats' people and a dealt hand of 13, and then the control
// moved over the host's 800 x 600 client area.
class CGameHostedTable {
public:
    explicit CGameHostedTable(const CSkinLibrary& skin) : m_skin(skin) {}
    ~CGameHostedTable() { Close(); }

    // ownTables false: the table maker the loaded module has is kept.
    void Open(bool ownTables = true) {
        LoadSkin();
        m_host = CreateHostWindow();
        ASSERT_NE(m_host, nullptr);
        SetWindowLongPtrW(m_host, GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
        SetWindowPos(m_host, HWND_TOPMOST, 0, 0, kControlWidth, kControlHeight,
                     SWP_SHOWWINDOW | SWP_FRAMECHANGED);
        m_controls = std::make_unique<CControlContainer>(m_host);
        // As the table driver hosts it: made with an empty rectangle, moved after its set-up.
        ASSERT_EQ(m_controls->CreateControl(CLSID_TarvekTable, kTableControlId, RECT{0, 0, 0, 0}),
                  S_OK);
        // A recording table maker an earlier test left in the loaded module goes.
        if (ownTables) {
            ASSERT_TRUE(UseModuleTables());
        }
        ASSERT_EQ(m_controls->QueryControl(kTableControlId, m_table), S_OK);
        for (DISPID dispid = 1; dispid <= 13; ++dispid)
            m_controls->Events().On(kTableControlId, dispid,
                                    [this, dispid](const CEventArgs& args) {
                                        fired.push_back(EventText(dispid, args));
                                        if (onEvent) onEvent(dispid);
                                    });
        SetUpAsTheGame();
        m_controls->MoveControl(kTableControlId, RECT{0, 0, kControlWidth, kControlHeight});
        Repaint();
    }

    void Close() {
        onEvent = nullptr;
        m_table.Reset();
        m_controls.reset();
        if (m_host) DestroyWindow(m_host);
        m_host = nullptr;
    }

    ITarvekTable& Table() { return *m_table.Get(); }
    CControlContainer& Controls() { return *m_controls; }
    HWND Window() const { return m_controls->ControlWindow(kTableControlId); }
    HWND Item(UINT id) const { return GetDlgItem(Window(), static_cast<int>(id)); }
    const CPixels& Pattern() const { return m_patternPixels; }
    short HandCount() {
        short count = -1;
        EXPECT_EQ(m_table->GetHandNum(&count), S_OK);
        return count;
    }

    void Repaint() {
        RedrawWindow(m_host, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpPendingMessages();
    }
    // Clicks at a point of the control window (client coordinates) and handles the messages
    // until `events` events have fired in all, or a few seconds pass.
    void ClickInWindow(POINT point, size_t events, bool right = false) {
        ClientToScreen(Window(), &point);
        ASSERT_TRUE(ClickAt(point, right));
        PumpMessagesUntil([&] { return fired.size() >= events; }, events ? 3000 : 300);
    }
    // Clicks the middle of a dialog item where the screen shows it.
    void ClickItem(UINT id, size_t events) {
        ASSERT_TRUE(ClickAt(Centre(ScreenRectOf(Item(id)))));
        PumpMessagesUntil([&] { return fired.size() >= events; }, events ? 3000 : 300);
    }

    std::vector<std::string> fired;
    std::function<void(DISPID)> onEvent;

private:
    void LoadSkin() {
        ASSERT_TRUE(m_skin.IsOpen()) << CSkinLibrary::DefaultPath();
        m_colour = static_cast<COLORREF>(m_skin.ReadNumber(101));
        m_faces = m_skin.LoadBitmap("CARDS_LARGE");
        m_back = m_skin.LoadBitmap("CARDS_BACK");
        m_pattern = m_skin.LoadBitmap("TABLE_BK2");
        m_listLeft = m_skin.LoadBitmap("IDB_LISTLEFT");
        m_listMid = m_skin.LoadBitmap("IDB_LISTMID");
        m_listRight = m_skin.LoadBitmap("IDB_LISTRIGHT");
        m_centre = m_skin.LoadBitmap("TABLE_CENTER1");
        ASSERT_TRUE(m_faces && m_back && m_pattern && m_listLeft && m_listMid && m_listRight &&
                    m_centre);
        m_patternPixels = CPixels::Of(m_pattern.Get());
        for (short i = 0; i < 4; ++i) {
            std::snprintf(m_people[i].username, sizeof m_people[i].username, "player%d", i);
            std::snprintf(m_people[i].nickname, sizeof m_people[i].nickname, "玩家%d", i);
        }
    }

    void SetUpAsTheGame() {
        ITarvekTable& t = *m_table.Get();
        const std::string folder = SkinFolder();
        ASSERT_EQ(t.SetBkColor(static_cast<LONG>(m_colour)), S_OK);
        ASSERT_EQ(t.InitTable_Avact(4, 1, 1, reinterpret_cast<LONG_PTR>(folder.c_str())), S_OK);
        ASSERT_EQ(t.SetSubType(1), S_OK);
        ASSERT_EQ(t.SetTimerOut(1000, 30), S_OK);
        ASSERT_EQ(t.SetCardBitmap(Handle(m_faces), Handle(m_back)), S_OK);
        ASSERT_EQ(t.InitPoke(13, 15, 25, 0, m_colour), S_OK);
        ASSERT_EQ(t.SetBkBitmap(Handle(m_pattern)), S_OK);
        ASSERT_EQ(t.SetAdvUrl(reinterpret_cast<LONG_PTR>("http://127.0.0.1/table")), S_OK);
        ASSERT_EQ(t.SetPokeSeparater(1), S_OK);
        ASSERT_EQ(t.SetListBitmap(Handle(m_listLeft), Handle(m_listMid), Handle(m_listRight)),
                  S_OK);
        HBITMAP corners[5] = {nullptr, nullptr, nullptr, nullptr, m_centre.Get()};
        ASSERT_EQ(t.SetJiaoBitmap(5, reinterpret_cast<LONG_PTR>(corners)), S_OK);
        ASSERT_EQ(t.ResetSound(0), S_OK);  // the player's sound setting: off
        const HICON icon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        for (short loc = 0; loc < 4; ++loc)
            ASSERT_EQ(t.SetPersonLocation(loc, reinterpret_cast<LONG_PTR>(icon),
                                          reinterpret_cast<LONG_PTR>(&m_people[loc])),
                      S_OK);
        ASSERT_EQ(t.StartOneHand(), S_OK);
        card hand[13];
        std::copy(std::begin(kDealtHand), std::end(kDealtHand), hand);
        ASSERT_EQ(t.AddCardsToMyHandWithSort(13, hand), S_OK);
    }

    const CSkinLibrary& m_skin;
    COLORREF m_colour = 0;
    CBitmap m_faces, m_back, m_pattern, m_listLeft, m_listMid, m_listRight, m_centre;
    CPixels m_patternPixels;
    CPersonRecord m_people[4] = {};
    HWND m_host = nullptr;
    std::unique_ptr<CControlContainer> m_controls;
    CInterfacePtr<ITarvekTable> m_table;
};

// Where the dealt hand stands in the 800 x 600 control: 13 cards of 73 x 98, 13 pixels apart and
// 7 more between the sorted groups (2♦ A♠ Q♠ 8♠ 4♠ | A♥ 9♥ 3♥ | K♣ 10♣ 5♣ | A♦ J♦), centred.
constexpr int kCardLefts[13] = {275, 288, 301, 314, 327, 347, 360, 373, 393, 406, 419, 439, 452};
constexpr int kCardTop = 430;
// Every face is white at its left middle (the default skin's card sheet).
constexpr int kFaceWhiteX = 8;
constexpr int kFaceWhiteY = 49;
// The sorted hand's cards by their index in it.
enum EHandIndex { kTwoOfDiamonds = 0, kAceOfSpades = 1, kQueenOfSpades = 2, kAceOfHearts = 5 };

// A point of card index's visible strip, below where a raised card's neighbour would cover it.
POINT CardPoint(int index) { return POINT{kCardLefts[index] + 6, kCardTop + 70}; }

// The hand's faces show at their places: each card's white at its left middle.
void ExpectHandShown(const CScreenCapture& shot, POINT windowOrigin) {
    for (int k = 0; k < 13; ++k)
        EXPECT_EQ(shot.Pixel(windowOrigin.x + kCardLefts[k] + kFaceWhiteX,
                             windowOrigin.y + kCardTop + kFaceWhiteY),
                  kWhite)
            << "card " << k << " " << shot.PngPath();
}

// The screen once the hand's last card shows its white.
CScreenCapture TakeWhenHandShows(const std::string& name, HWND window) {
    const RECT r = ScreenRectOf(window);
    return CScreenCapture::TakeWhen(name, [&](const CScreenCapture& shot) {
        return shot.Pixel(r.left + kCardLefts[12] + kFaceWhiteX, r.top + kCardTop + kFaceWhiteY) ==
               kWhite;
    });
}

class RealTableTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(game.Open()); }
    void TearDown() override { game.Close(); }

    CSkinLibrary skin{CSkinLibrary::DefaultPath()};
    CGameHostedTable game{skin};
};

TEST_F(RealTableTest, GameSetUpShowsTheDealtHandOverTheTablePicture) {
    const CScreenCapture shot = TakeWhenHandShows("sembra-host", game.Window());
    ASSERT_TRUE(shot.IsValid()) << shot.Error();
    EXPECT_TRUE(shot.HasScreenSize());
    EXPECT_EQ(game.HandCount(), 13);
    const RECT window = ScreenRectOf(game.Window());
    ASSERT_EQ(window.right - window.left, kControlWidth);
    ASSERT_EQ(window.bottom - window.top, kControlHeight);
    const POINT o{window.left, window.top};
    ExpectHandShown(shot, o);
    // The image folder's centre picture stretched over the table: its red and white suits.
    const COLORREF kSuitRed = RGB(200, 30, 30);
    EXPECT_EQ(shot.Pixel(o.x + 535, o.y + 293), kSuitRed) << "heart " << shot.PngPath();
    EXPECT_EQ(shot.Pixel(o.x + 250, o.y + 290), kSuitRed) << "diamond " << shot.PngPath();
    EXPECT_EQ(shot.Pixel(o.x + 400, o.y + 180), kWhite) << "spade " << shot.PngPath();
    // Outside the picture's rim the skin's pattern shows, tiled from the window's corner.
    const CPixels& pattern = game.Pattern();
    for (POINT at : {POINT{3, 3}, POINT{796, 3}, POINT{3, 596}})
        EXPECT_EQ(shot.Pixel(o.x + at.x, o.y + at.y),
                  pattern.At(at.x % pattern.Width(), at.y % pattern.Height()))
            << at.x << "," << at.y << " " << shot.PngPath();
}

// One way into the control: COM calls that bring the table to a phase, then a person's clicks.
struct SInputCase {
    const char* name;
    std::function<void(CGameHostedTable&)> prepare;  // may set the host's answers to events
    std::function<void(CGameHostedTable&)> input;
    std::vector<std::string> events;
    std::function<void(CGameHostedTable&)> after;  // checks of what the table shows afterwards
};

// The host answers RequestSend as the game does: the selection is legal, 出牌 may be pressed.
void EnableSendOnRequest(CGameHostedTable& game) {
    game.onEvent = [&game](DISPID dispid) {
        if (dispid == DISPID_TABLE_REQUESTSEND) {
            EXPECT_EQ(game.Table().EnableSend(1), S_OK);
        }
    };
}

void SelectCard(CGameHostedTable& game, int index) {
    game.ClickInWindow(CardPoint(index), game.fired.size() + 1);
}

bool Enabled(CGameHostedTable& game, UINT id) { return IsWindowEnabled(game.Item(id)) != FALSE; }

void NoPreparation(CGameHostedTable&) {}

// Each case on a control of its own, set up as the game does.
void RunInputCases(const std::vector<SInputCase>& cases) {
    CSkinLibrary skin{CSkinLibrary::DefaultPath()};
    for (const SInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameHostedTable game(skin);
        ASSERT_NO_FATAL_FAILURE(game.Open());
        c.prepare(game);
        game.fired.clear();
        c.input(game);
        EXPECT_EQ(game.fired, c.events);
        if (c.after) c.after(game);
    }
}

// Starts the local turn (or the expose phase) on a clock of three 20 ms ticks and waits up to
// waitMs for what it fires.
void RunClockOut(CGameHostedTable& g, bool expose, DWORD waitMs = 3000) {
    ASSERT_EQ(g.Table().SetTimerOut(20, 3), S_OK);
    ASSERT_EQ(expose ? g.Table().StartExpose(0) : g.Table().StartChoice(0), S_OK);
    PumpMessagesUntil([&] { return !g.fired.empty(); }, waitMs);
}

TEST(RealTableInput, ClicksAtScreenPointsFireTheirEventsWithTheirArguments) {
    const std::vector<SInputCase> cases = {
        {"a card click asks whether the selection may be sent",
         NoPreparation,
         [](CGameHostedTable& g) { SelectCard(g, kAceOfSpades); },
         {"RequestSend(1,3:14)"},
         [](CGameHostedTable& g) { EXPECT_FALSE(Enabled(g, IDC_SEND)) << "not the local turn"; }},
        {"a second click deselects the card without an event",
         NoPreparation,
         [](CGameHostedTable& g) {
             SelectCard(g, kAceOfSpades);
             g.ClickInWindow(CardPoint(kAceOfSpades), 2);
         },
         {"RequestSend(1,3:14)"},
         nullptr},
        {"出牌 in the local turn sends the selection; the host shows the play",
         [](CGameHostedTable& g) {
             g.onEvent = [&g](DISPID dispid) {
                 if (dispid == DISPID_TABLE_REQUESTSEND) {
                     EXPECT_EQ(g.Table().EnableSend(1), S_OK);
                 }
                 if (dispid == DISPID_TABLE_SENDCARD) {
                     card played = {2, 14};
                     EXPECT_EQ(g.Table().SetRecvCards(0, 1, &played, 0, 1, 0, 0), S_OK);
                 }
             };
         },
         [](CGameHostedTable& g) {
             SelectCard(g, kAceOfHearts);
             // The turn starts with a card selected: the table asks again before it returns.
             ASSERT_EQ(g.Table().StartChoice(0), S_OK);
             ASSERT_TRUE(Enabled(g, IDC_SEND));
             g.ClickItem(IDC_SEND, 3);
         },
         {"RequestSend(1,2:14)", "RequestSend(1,2:14)", "SendCard(1,2:14)"},
         [](CGameHostedTable& g) {
             EXPECT_EQ(g.HandCount(), 12);
             EXPECT_FALSE(Enabled(g, IDC_SEND));
         }},
        {"出牌 outside the local turn does nothing",
         EnableSendOnRequest,
         [](CGameHostedTable& g) {
             SelectCard(g, kAceOfHearts);
             g.ClickItem(IDC_SEND, 0);
         },
         {"RequestSend(1,2:14)"},
         [](CGameHostedTable& g) { EXPECT_EQ(g.HandCount(), 13); }},
        {"a right click in the local turn sends as 出牌 does",
         EnableSendOnRequest,
         [](CGameHostedTable& g) {
             ASSERT_EQ(g.Table().StartChoice(0), S_OK);
             SelectCard(g, kTwoOfDiamonds);
             g.ClickInWindow(POINT{400, 250}, 2, true);
         },
         {"RequestSend(1,0:2)", "SendCard(1,0:2)"},
         [](CGameHostedTable& g) { EXPECT_EQ(g.HandCount(), 13) << "shown only by the host"; }},
        {"a right click outside the local turn does nothing",
         EnableSendOnRequest,
         [](CGameHostedTable& g) {
             SelectCard(g, kTwoOfDiamonds);
             g.ClickInWindow(POINT{400, 250}, 0, true);
         },
         {"RequestSend(1,0:2)"},
         nullptr},
        {"亮牌 with the spades queen and the hearts ace",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartExpose(0), S_OK); },
         [](CGameHostedTable& g) {
             SelectCard(g, kQueenOfSpades);
             SelectCard(g, kAceOfHearts);
             g.ClickItem(IDC_EXPOSE, 3);
             g.ClickItem(IDC_EXPOSE, 0);  // disabled now: the choice is made once
         },
         {"RequestSend(1,3:12)", "RequestSend(2,3:12,2:14)", "Expose(4,-1:0,-1:0,2:1,3:1)"},
         [](CGameHostedTable& g) {
             EXPECT_FALSE(Enabled(g, IDC_EXPOSE));
             EXPECT_FALSE(Enabled(g, IDC_PASS));
         }},
        {"提示 selects the four special cards for 亮牌",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartExpose(0), S_OK); },
         [](CGameHostedTable& g) {
             g.ClickItem(IDC_PROMPT, 0);
             g.ClickItem(IDC_EXPOSE, 1);
         },
         {"Expose(4,0:1,1:1,2:1,3:1)"},
         nullptr},
        {"亮牌 with nothing selected",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartExpose(0), S_OK); },
         [](CGameHostedTable& g) { g.ClickItem(IDC_EXPOSE, 1); },
         {"Expose(0,null)"},
         nullptr},
        {"不亮",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartExpose(0), S_OK); },
         [](CGameHostedTable& g) { g.ClickItem(IDC_PASS, 1); },
         {"Expose(0,null)"},
         [](CGameHostedTable& g) {
             EXPECT_FALSE(Enabled(g, IDC_EXPOSE));
             EXPECT_FALSE(Enabled(g, IDC_PASS));
         }},
        {"开始 after the hand asks for the next deal",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartDeal(), S_OK); },
         [](CGameHostedTable& g) {
             ASSERT_TRUE(IsWindowVisible(g.Item(IDC_START)));
             g.ClickItem(IDC_START, 1);
         },
         {"RequestDeal()"},
         [](CGameHostedTable& g) { EXPECT_FALSE(IsWindowVisible(g.Item(IDC_START))); }},
        {"the control bar's cells: 上一轮 and 下一轮 review, 动作/魔法 asks for an action",
         NoPreparation,
         [](CGameHostedTable& g) {
             const RECT bar = ScreenRectOf(g.Item(IDC_CONTROLBAR));
             const int cell = (bar.bottom - bar.top) / 3;
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(
                     ClickAt(POINT{(bar.left + bar.right) / 2, bar.top + cell * i + cell / 2}));
                 PumpMessagesUntil([&] { return !g.fired.empty(); }, i < 2 ? 300 : 3000);
             }
         },
         {"SelectAction()"},
         nullptr},
    };
    RunInputCases(cases);
}

// The clocks and the table's timers over the real table, at short periods where they run.
TEST(RealTableEvents, ClocksAndTimersFireTheirEvents) {
    const std::vector<SInputCase> cases = {
        {"the local clock runs out in the play phase",
         NoPreparation,
         [](CGameHostedTable& g) { RunClockOut(g, false); },
         {"TimeOut(0)"},
         [](CGameHostedTable& g) { EXPECT_FALSE(Enabled(g, IDC_SEND)); }},
        {"the local clock runs out in the expose phase",
         NoPreparation,
         [](CGameHostedTable& g) { RunClockOut(g, true); },
         {"Expose(0,null)"},
         [](CGameHostedTable& g) {
             EXPECT_FALSE(Enabled(g, IDC_EXPOSE));
             EXPECT_FALSE(Enabled(g, IDC_PASS));
         }},
        {"in review mode a clock that fires is stopped",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().SetReviewStyle(1), S_OK); },
         [](CGameHostedTable& g) { RunClockOut(g, false, 300); },
         {},
         nullptr},
        {"the auto-start timer acts as 开始",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartDeal(), S_OK); },
         [](CGameHostedTable& g) { SendMessageA(g.Window(), WM_TIMER, 103, 0); },
         {"RequestDeal()"},
         [](CGameHostedTable& g) { EXPECT_FALSE(IsWindowVisible(g.Item(IDC_START))); }},
    };
    RunInputCases(cases);
}

// A host may end the table inside an event: the control, its table, the table's buttons and
// timers go while a click or a clock is still being handled.
TEST(RealTableEvents, HostThatReleasesTheControlInsideAnEventDoesNotCrashIt) {
    CSkinLibrary skin{CSkinLibrary::DefaultPath()};
    const std::vector<SInputCase> cases = {
        {"SendCard from a click on 出牌",
         EnableSendOnRequest,
         [](CGameHostedTable& g) {
             ASSERT_EQ(g.Table().StartChoice(0), S_OK);
             SelectCard(g, kAceOfSpades);
             g.ClickItem(IDC_SEND, 2);
         },
         {"RequestSend(1,3:14)", "SendCard(1,3:14)"},
         nullptr},
        {"Expose from a click on 不亮",
         [](CGameHostedTable& g) { ASSERT_EQ(g.Table().StartExpose(0), S_OK); },
         [](CGameHostedTable& g) { g.ClickItem(IDC_PASS, 1); },
         {"Expose(0,null)"},
         nullptr},
        {"TimeOut from the clock",
         NoPreparation,
         [](CGameHostedTable& g) { RunClockOut(g, false); },
         {"TimeOut(0)"},
         nullptr},
    };
    for (const SInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameHostedTable game(skin);
        ASSERT_NO_FATAL_FAILURE(game.Open());
        c.prepare(game);
        const std::function<void(DISPID)> answer = game.onEvent;
        game.onEvent = [&game, answer, &c](DISPID dispid) {
            if (answer) answer(dispid);
            if (game.fired.size() == c.events.size())
                game.Controls().DestroyControl(kTableControlId);
        };
        game.fired.clear();
        c.input(game);
        EXPECT_EQ(game.fired, c.events);
        EXPECT_FALSE(game.Controls().HasControl(kTableControlId));
        // Nothing of the table is left to fire: its clock and the module's windows are gone.
        PumpMessagesUntil([] { return false; }, 200);
        EXPECT_EQ(game.fired, c.events);
    }
}

// The module unloads when the host releases the last control and loads again for the next one:
// the second load makes its own card table again (the test maker handed to the first is gone with
// that load's data), registers its window classes afresh and shows the dealt hand.
TEST(RealTableModule, UnloadsWhenReleasedAndMakesItsOwnTableAgain) {
    CSkinLibrary skin{CSkinLibrary::DefaultPath()};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CGameHostedTable game(skin);
        ASSERT_NO_FATAL_FAILURE(game.Open(round == 0));
        EXPECT_EQ(game.HandCount(), 13);
        const std::string name = round == 0 ? "sembra-load" : "sembra-reload";
        const CScreenCapture shot = TakeWhenHandShows(name, game.Window());
        ASSERT_TRUE(shot.IsValid()) << shot.Error();
        const RECT window = ScreenRectOf(game.Window());
        ExpectHandShown(shot, POINT{window.left, window.top});
        // The first load is left with the recording maker: only a real unload forgets it.
        if (round == 0) {
            ASSERT_TRUE(UseRecordingTables());
        }
        game.Close();
        CoFreeUnusedLibraries();
        EXPECT_EQ(GetModuleHandleW(L"Sembra.dll"), nullptr) << "unloaded when nothing holds it";
    }
    EXPECT_EQ(LiveRecordingTables(), 0);
}

}  // namespace
